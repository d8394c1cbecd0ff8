#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace frame {

class MainForm;
class TeachingAnswers;

// Under the answers of the companion window: "Скрыть ответ" folds the answer sections for the
// run ("Показать ответ" unfolds them); where the program offers it, "Матрица системы (A | b)"
// ("asSystem") takes any matrix as the augmented matrix of a system; and "Проверить свой ответ"
// opens a check: the answer to check ("checkWhat": det A, a minor, an entry, a whole matrix, as the
// program offers them), a field for the student's answer ("checkAnswer": a number, a fraction, or a
// matrix pasted row by row) and "Проверить", whose verdict ("checkVerdict") is "верно", or
// "неверно" with the first wrong entry, or why the text is not an answer; the known answer is never
// shown. Nothing here is kept beyond the run; without the teaching the panel is hidden.
class AnswerCheckPanel : public QWidget
{
    Q_OBJECT
public:
    // refresh brings the companion window's answers up to date.
    AnswerCheckPanel(MainForm &form, std::function<void()> refresh, QWidget *parent);

    // Opens or closes the check; folds or unfolds the answers.
    void setCheckOpen(bool open);
    void setFolded(bool folded);
    void setAsSystem(bool on);
    // Checks the answer in the field against the one chosen.
    void check();

private:
    void updateNames();

    TeachingAnswers *m_teaching = nullptr;
    QPushButton *m_fold = nullptr;
    QPushButton *m_open = nullptr;
    QCheckBox *m_system = nullptr;
    QWidget *m_area = nullptr;
    QComboBox *m_what = nullptr;
    QPlainTextEdit *m_answer = nullptr;
    QLabel *m_verdict = nullptr;
};

} // namespace frame
