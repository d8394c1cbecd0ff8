#include "mainwindow.h"

#include "frame/widgets/answerpanel.h"

namespace matrixops {

TForm1::TForm1(QWidget *parent)
    : frame::MainForm(QStringLiteral("Нахождение произведения  и суммы матриц  и ход решения"), QPoint(234, 128),
                      QSize(862, 751), QStringLiteral("matrixops"))
    , m_panel(new frame::AnswerPanel(client()))
{
    setParent(parent);
    m_panel->setObjectName(QStringLiteral("Memo1"));
}

int TForm1::answerLineCount() const
{
    return 0;
}

} // namespace matrixops
