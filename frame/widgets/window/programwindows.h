#pragma once

#include "frame/widgets/dialogs/aboutdialog.h"
#include "frame/widgets/dialogs/saveanswerdialog.h"
#include "frame/widgets/dialogs/settingsdialog.h"

#include <QPoint>

namespace frame {

// A program's main window and the dialogs every program has, created in this order (the
// members' order): the main window, then the save-answer, settings and About dialogs, each a
// child of the main window and opened from its menu or its save button. Every window lives as
// long as the program; a dialog that closes is only hidden. MainWindow is a MainForm with
// panel() and answerLineCount(), the count the save-answer dialog writes after the first line.
// A program's own windows are members of a struct derived from this one, created after these.
template <typename MainWindow> struct ProgramWindows
{
    ProgramWindows(const SaveDialogLayout &saveAnswer, QPoint settingsPosition,
                   bool settingsWindowIcon, const AboutLayout &about)
        : form1()
        , form2(
              saveAnswer, form1.panel(), [this] { return form1.answerLineCount(); }, &form1)
        , form3(form1.panel(), settingsPosition, settingsWindowIcon, &form1)
        , form4(about, &form1)
    {
        form1.setDialogs(&form2, &form3, &form4);
    }
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    MainWindow form1;
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
};

} // namespace frame
