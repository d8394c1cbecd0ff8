/*
 * Holds the fixed captions, texts and geometry from which the program's windows are built. Each
 * layout function fills a fresh structure and returns it by value, and the constructor of Program
 * passes both on when the windows are created. The title is fetched separately, by main, before
 * Program exists.
 */
#include "program.h"

namespace minorlister {

QString applicationTitle()
{
    return QStringLiteral("Опеределитель");
}

frame::AboutLayout aboutLayout()
{
    frame::AboutLayout layout;
    layout.position = QPoint(405, 299);
    layout.outerSize = QSize(544, 260);
    layout.memo = QRect(18, 30, 495, 165);
    layout.button = QRect(230, 200, 75, 23);
    layout.windowIcon = false;
    layout.lines = QStringList{
        QStringLiteral("Это эксперементальная программа, служащая для... "),
        QStringLiteral("Сам не могу понять, на хрена она нужна, вроде помогает "),
        QStringLiteral("находить обратную матрицу по формуле, там где Алг. д-я."),
        QStringLiteral("Программу разработал и реализовал студент первого "),
        QStringLiteral("курса учебного факультета, гр. 1-1, автор упражнений."),
        QStringLiteral("Предложения и дополнения присылать на  "),
        QStringLiteral("matrix.exercises@example.org"),
    };
    return layout;
}

frame::SaveDialogLayout saveAnswerLayout()
{
    frame::SaveDialogLayout layout;
    layout.caption = QStringLiteral("Сохранить ответ");
    layout.position = QPoint(231, 449);
    layout.defaultFileName = QStringLiteral("3.txt");
    layout.promptLabel = true;
    layout.cancelButton = true;
    layout.dialogFontOk = false;
    return layout;
}

// Both layouts are temporaries that end with this initializer, so anything needed later has to be
// copied out of them.
Program::Program()
    : ProgramWindows(saveAnswerLayout(), QPoint(537, 209), false, aboutLayout())
{ }

} // namespace minorlister
