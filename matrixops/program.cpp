/*
 * Supplies the calculator's fixed texts and window geometry as plain values and hands them to the
 * shared window framework. Program adds no behaviour of its own here: its constructor passes the
 * save dialog's and the about box's layouts to its base, which sets up the windows from them.
 */
#include "program.h"

namespace matrixops {

QString applicationTitle()
{
    return QStringLiteral("Умножение");
}

frame::AboutLayout aboutLayout()
{
    return {
        .position = { 375, 182 },
        .outerSize = { 556, 278 },
        .memo = { 18, 30, 511, 179 },
        .button = { 236, 216, 75, 23 },
        .lines = {
            QStringLiteral("     Это эксперементальная программа, служащая для"),
            QStringLiteral("сложения и симуляции перемножения двух матриц,"),
            QStringLiteral("она делает перемножение и сложение  матриц плёвым делом."),
            QStringLiteral("     Программу разработал и реализовал студент первого "),
            QStringLiteral("курса учебного факультета, гр. 1-1, автор упражнений."),
            QStringLiteral("Предложения и дополнения присылать на  "),
            QStringLiteral("matrix.exercises@example.org"),
        },
        .windowIcon = true,
    };
}

frame::SaveDialogLayout saveAnswerLayout()
{
    return {
        .caption = QStringLiteral("Сохранить"),
        .position = { 735, 326 },
        .defaultFileName = QStringLiteral("1.txt"),
        .promptLabel = false,
        .cancelButton = false,
        .dialogFontOk = true,
    };
}

// Both layout functions run before the base is constructed, so they can't use any state of
// Program; they build their values from literals alone.
Program::Program()
    : ProgramWindows(saveAnswerLayout(), QPoint(239, 247), true, aboutLayout())
{ }

} // namespace matrixops
