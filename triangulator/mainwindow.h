#pragma once

#include "frame/widgets/shell.h"

namespace frame {
class AnswerPanel;
}

namespace triangulator {

// TForm1, the main window.
class TForm1 : public frame::MainForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    frame::AnswerPanel *panel() const { return m_panel; }
    // n of the save-answer dialog: the size-field formula, converting the fields in order.
    int answerLineCount() const;
    void setMatrixDialog(QDialog *dialog) { m_saveMatrix = dialog; }
    void BitBtn3Click();

private:
    frame::AnswerPanel *m_panel;
    QDialog *m_saveMatrix = nullptr;
};

} // namespace triangulator
