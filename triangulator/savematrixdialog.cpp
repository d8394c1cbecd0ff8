/*
 * Saves the matrix shown in the main window as text, reading sizes and cells from its controls
 * when the button handler runs. The handler passes a writer to saveAndClose, which supplies the
 * file.
 */
#include "savematrixdialog.h"

#include "mainwindow.h"

#include "frame/core/base/names.h"
#include "frame/core/files/textfile.h"
#include "frame/core/numbers/numbertext.h"

namespace triangulator {

namespace {

frame::SaveDialogLayout saveMatrixLayout()
{
    return {
        .caption = QStringLiteral("Сохранить матрицу"),
        .position = { 332, 263 },
        .defaultFileName = QStringLiteral("2.txt"),
        .dialogFontOk = true,
        .outerSize = { 274, 127 },
    };
}

} // namespace

TForm5::TForm5(TForm1 *mainWindow)
    : frame::SaveDialog(saveMatrixLayout(), QStringLiteral("Form5"), mainWindow)
    , m_main(mainWindow)
{ }

void TForm5::Button1Click()
{
    saveAndClose([this](frame::TextFile &file) {
        // A control the window lacks reads as empty, which no conversion accepts.
        const frame::View &main = m_main->view();
        const int rows = frame::parseInteger(main.text(QStringLiteral("bb")));
        // A line break precedes each row, so the text starts with one. The row count is read once,
        // before the loop.
        for (int r = 1; r <= rows; ++r) {
            file.writeLine();
            // The column count is read anew for every row.
            const int columns = frame::parseInteger(main.text(QStringLiteral("aa")));
            for (int c = 1; c <= columns; ++c) {
                file.write(main.text(frame::cellName(QStringLiteral("z"), r, c)));
                // The separator follows the last cell too: a row of 1 and 2 is written as "1 | 2 |
                // ".
                file.write(QStringLiteral(" | "));
            }
        }
        file.writeLine();
    });
}

} // namespace triangulator
