/*
 * Supplies the fixed texts and window layouts of the triangulator and joins its windows. The
 * layout functions feed the base class, which is built first; the save-matrix dialog and the main
 * window are then given pointers to one another.
 */
#include "program.h"

namespace triangulator {

QString applicationTitle()
{
    return QStringLiteral("Опеределитель");
}

frame::AboutLayout aboutLayout()
{
    return {
        .position = { 490, 259 },
        .outerSize = { 503, 260 },
        .memo = { 18, 30, 463, 165 },
        .button = { 210, 200, 75, 23 },
        .lines = {
            QStringLiteral("  Это эксперементальная программа, служащая для "),
            QStringLiteral("приведения матрицы к треугольному виду, она "),
            QStringLiteral("облегчит выполнение операций над матрицами."),
            QStringLiteral("  Программу разработал и реализовал студент первого "),
            QStringLiteral("курса учебного факультета, гр. 1-1, автор упражнений."),
            QStringLiteral("Предложения и дополнения присылать на  "),
            QStringLiteral("matrix.exercises@example.org"),
        },
        .windowIcon = false,
    };
}

frame::SaveDialogLayout saveAnswerLayout()
{
    return {
        .caption = QStringLiteral("Сохранить ответ"),
        .position = { 232, 362 },
        .defaultFileName = QStringLiteral("1.txt"),
        .promptLabel = true,
        .cancelButton = false,
        .dialogFontOk = false,
    };
}

// Bases are constructed before members, so form1 exists when form5 takes its address. The opposite
// link has to wait for the body, where form5 is constructed too.
Program::Program()
    : ProgramWindows(saveAnswerLayout(), QPoint(272, 581), false, aboutLayout())
    , form5(&form1)
{
    form1.setMatrixDialog(&form5);
}

} // namespace triangulator
