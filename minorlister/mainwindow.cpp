#include "mainwindow.h"

#include "frame/widgets/answerpanel.h"

namespace minorlister {

TForm1::TForm1(QWidget *parent)
    : frame::MainForm(QStringLiteral("Миноры - для транспонирования по формуле"), QPoint(234, 156),
                      QSize(862, 504), QStringLiteral("minorlister"))
    , m_panel(new frame::AnswerPanel(client()))
{
    setParent(parent);
    m_panel->setObjectName(QStringLiteral("Memo1"));
}

int TForm1::answerLineCount() const
{
    return 0;
}

} // namespace minorlister
