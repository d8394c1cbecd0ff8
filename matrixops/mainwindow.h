#pragma once

#include "frame/widgets/shell.h"

namespace frame {
class AnswerPanel;
}

namespace matrixops {

// TForm1, the main window.
class TForm1 : public frame::MainForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    frame::AnswerPanel *panel() const { return m_panel; }
    // n of the save-answer dialog: the size-field formula, converting the fields in order.
    int answerLineCount() const;

private:
    frame::AnswerPanel *m_panel;
};

} // namespace matrixops
