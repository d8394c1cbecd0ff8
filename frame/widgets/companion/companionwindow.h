#pragma once

#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace frame {

class Companion;
class MainForm;

// "Ход решения": a tool window of the main window that does not keep the program alive. The
// journal is a tree "journal": per entry its number and wording, then the matrices after it
// (one row per matrix row, a value per column, its tooltip the whole text and its fraction), the
// error and the answer lines. Its context menu: "Вернуться к этому шагу" and the copies. Below,
// the buttons "Отменить шаг", "Копировать как текст", "Копировать как LaTeX", and the sections of
// the program's answer source ("answers"), each with its own copy buttons; none without a source.
class CompanionWindow : public QWidget
{
    Q_OBJECT
public:
    CompanionWindow(Companion &companion, MainForm &form);

    QTreeWidget *journal() const { return m_journal; }
    // The journal's entries again from the start, and the answer sections.
    void rebuild();
    // The entries added since the last rebuild or refresh, and the answer sections.
    void refresh();
    // The answer sections alone, computed afresh (after typing; nothing while hidden).
    void refreshAnswers();

    static QString title() { return QStringLiteral("Ход решения"); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTreeWidgetItem *itemOf(int index) const;
    void showMenu(const QPoint &position);

    Companion &m_companion;
    MainForm &m_form;
    QTreeWidget *m_journal;
    QWidget *m_answers;
    QVBoxLayout *m_answerLayout;
    int m_shown = 0;
    int m_shownDropped = 0;
};

} // namespace frame
