#include "mainwindow.h"

#include "frame/widgets/answerpanel.h"

namespace triangulator {

TForm1::TForm1(QWidget *parent)
    : frame::MainForm(QStringLiteral("Cведение матрицы к треугольному виду"), QPoint(234, 156),
                      QSize(1005, 427), QStringLiteral("triangulator"))
    , m_panel(new frame::AnswerPanel(client()))
{
    setParent(parent);
    m_panel->setObjectName(QStringLiteral("Memo1"));
}

int TForm1::answerLineCount() const
{
    return 0;
}

void TForm1::BitBtn3Click()
{
    frame::showModal(m_saveMatrix);
}

} // namespace triangulator
