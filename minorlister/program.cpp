/*
 * Holds the fixed data of the program's windows: the title, and the texts, positions and sizes of
 * the About and save-answer dialogs. Each of the three functions builds its value afresh from
 * literals, and the constructor passes both layouts on.
 */
#include "program.h"

namespace minorlister {

QString applicationTitle()
{
    return QStringLiteral("Опеределитель");
}

frame::AboutLayout aboutLayout()
{
    // Designated initializers have to follow the order in which the layout type declares its
    // fields; one moved out of that order does not compile.
    return {
        .position = { 405, 299 },
        .outerSize = { 544, 260 },
        .memo = { 18, 30, 495, 165 },
        .button = { 230, 200, 75, 23 },
        .lines = {
            QStringLiteral("Это эксперементальная программа, служащая для... "),
            QStringLiteral("Сам не могу понять, на хрена она нужна, вроде помогает "),
            QStringLiteral("находить обратную матрицу по формуле, там где Алг. д-я."),
            QStringLiteral("Программу разработал и реализовал студент первого "),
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
        .position = { 231, 449 },
        .defaultFileName = QStringLiteral("3.txt"),
        .promptLabel = true,
        .cancelButton = true,
        .dialogFontOk = false,
    };
}

Program::Program()
    : ProgramWindows(saveAnswerLayout(), QPoint(537, 209), false, aboutLayout())
{ }

} // namespace minorlister
