#include "savematrixdialog.h"

#include "mainwindow.h"

#include "frame/core/numbertext.h"
#include "frame/core/textfile.h"
#include "frame/widgets/cellgrid.h"

#include <QLineEdit>

namespace triangulator {

namespace {

frame::SaveDialogLayout saveMatrixLayout()
{
    frame::SaveDialogLayout layout;
    layout.caption = QStringLiteral("Сохранить матрицу");
    layout.position = QPoint(332, 263);
    layout.defaultFileName = QStringLiteral("2.txt");
    layout.dialogFontOk = true;
    layout.outerSize = QSize(274, 127);
    return layout;
}

// The text of a size field or cell of the main window; a missing control reads as empty, which
// no conversion accepts.
QString textOf(TForm1 *mainWindow, const QString &name)
{
    const QLineEdit *edit = frame::findCell(mainWindow->client(), name);
    return edit ? edit->text() : QString();
}

} // namespace

TForm5::TForm5(TForm1 *mainWindow)
    : frame::SaveDialog(saveMatrixLayout(), QStringLiteral("Form5"), mainWindow)
    , m_main(mainWindow)
{ }

void TForm5::Button1Click()
{
    saveAndClose([this](frame::TextFile &file) {
        const int rows = frame::parseInteger(textOf(m_main, QStringLiteral("bb")));
        for (int r = 1; r <= rows; ++r) {
            file.writeLine();
            // The column count is read anew for every row.
            const int columns = frame::parseInteger(textOf(m_main, QStringLiteral("aa")));
            for (int c = 1; c <= columns; ++c) {
                file.write(textOf(m_main, frame::cellName(QStringLiteral("z"), r, c)));
                file.write(QStringLiteral(" | "));
            }
        }
        file.writeLine();
    });
}

} // namespace triangulator
