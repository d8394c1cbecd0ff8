#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <functional>

class QLineEdit;

namespace frame {

class AnswerPanel;

struct SaveAnswerLayout
{
    QString caption;            // "Сохранить ответ" or "Сохранить"
    QPoint position;            // window left, top
    QString defaultFileName;    // "1.txt" or "3.txt"
    bool promptLabel = true;    // Label2 "Укажите путь для сохранения" (not in matrixops)
    bool cancelButton = false;  // Button2 "Отмена" (minorlister)
    bool dialogFontOk = false;  // Button1 in the dialog font (matrixops) instead of Times 19
};

// TForm2, the save-answer dialog: appends the panel's text lines to the file named by Edit1
// (drive) and Edit2 (the rest), then closes. lineCount gives the program's n (the size-field
// formula, converting the fields in the program's order); the dialog writes lines 0 ... n and
// at least every text line the panel holds, then one empty line.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    TForm2(const SaveAnswerLayout &layout, AnswerPanel *panel, std::function<int()> lineCount,
           QWidget *parent = nullptr);

    void Button1Click();   // "OK": save, then close
    void Button2Click();   // "Отмена": close without saving

private:
    AnswerPanel *m_panel;
    std::function<int()> m_lineCount;
    QLineEdit *m_drive;
    QLineEdit *m_name;
};

} // namespace frame
