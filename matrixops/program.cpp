/*
 * Supplies the fixed title, texts and window geometry of this program and passes the two dialog
 * layouts to the shared ProgramWindows base when Program is constructed. The layout functions
 * build a fresh value on each call and keep no state.
 */
#include "program.h"

namespace matrixops {

QString applicationTitle()
{
    return QStringLiteral("Умножение");
}

frame::AboutLayout aboutLayout()
{
    frame::AboutLayout layout;
    layout.position = QPoint(375, 182);
    layout.outerSize = QSize(556, 278);
    // QRect takes x, y, width and height, so the memo ends at 30 + 179 = 209, just above the
    // button's top at 216; changing one height means moving the other.
    layout.memo = QRect(18, 30, 511, 179);
    layout.button = QRect(236, 216, 75, 23);
    layout.windowIcon = true;
    layout.lines = QStringList{
        QStringLiteral("     Это эксперементальная программа, служащая для"),
        QStringLiteral("сложения и симуляции перемножения двух матриц,"),
        QStringLiteral("она делает перемножение и сложение  матриц плёвым делом."),
        QStringLiteral("     Программу разработал и реализовал студент первого "),
        QStringLiteral("курса учебного факультета, гр. 1-1, автор упражнений."),
        QStringLiteral("Предложения и дополнения присылать на  "),
        QStringLiteral("matrix.exercises@example.org"),
    };
    return layout;
}

frame::SaveDialogLayout saveAnswerLayout()
{
    frame::SaveDialogLayout layout;
    layout.caption = QStringLiteral("Сохранить");
    layout.position = QPoint(735, 326);
    layout.defaultFileName = QStringLiteral("1.txt");
    layout.promptLabel = false;
    layout.cancelButton = false;
    layout.dialogFontOk = true;
    return layout;
}

Program::Program()
    : ProgramWindows(saveAnswerLayout(), QPoint(239, 247), true, aboutLayout())
{ }

} // namespace matrixops
