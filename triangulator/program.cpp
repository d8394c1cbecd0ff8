/*
 * Supplies the fixed texts and window geometry of the program and wires its windows together: the
 * layout functions feed the base class constructor, and the save-matrix dialog is then linked with
 * the main window.
 */
#include "program.h"

namespace triangulator {

QString applicationTitle()
{
    return QStringLiteral("Опеределитель");
}

frame::AboutLayout aboutLayout()
{
    frame::AboutLayout layout;
    layout.position = QPoint(490, 259);
    layout.outerSize = QSize(503, 260);
    // The memo ends at y = 30 + 165 = 195, so the button at y = 200 clears it by 5; changing
    // either rectangle means checking the other.
    layout.memo = QRect(18, 30, 463, 165);
    layout.button = QRect(210, 200, 75, 23);
    layout.windowIcon = false;
    layout.lines = QStringList{
        QStringLiteral("  Это эксперементальная программа, служащая для "),
        QStringLiteral("приведения матрицы к треугольному виду, она "),
        QStringLiteral("облегчит выполнение операций над матрицами."),
        QStringLiteral("  Программу разработал и реализовал студент первого "),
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
    layout.position = QPoint(232, 362);
    layout.defaultFileName = QStringLiteral("1.txt");
    layout.promptLabel = true;
    layout.cancelButton = false;
    layout.dialogFontOk = false;
    return layout;
}

// The base is built before form5, so form1 already exists when its address is passed.
Program::Program()
    : ProgramWindows(saveAnswerLayout(), QPoint(272, 581), false, aboutLayout())
    , form5(&form1)
{
    // The link back must wait until form5 exists; BitBtn3Click shows the dialog through this
    // pointer, which starts as null.
    form1.setMatrixDialog(&form5);
}

} // namespace triangulator
