#pragma once

#include "mainwindow.h"
#include "savematrixdialog.h"

#include "frame/widgets/window/programwindows.h"

namespace triangulator {

// The application title: task-bar text and caption of the error boxes.
QString applicationTitle();

frame::AboutLayout aboutLayout();
frame::SaveDialogLayout saveAnswerLayout();

// The program's windows: the main window and the shared dialogs, then the save-matrix dialog.
struct Program : frame::ProgramWindows<TForm1>
{
    Program();

    TForm5 form5;
};

} // namespace triangulator
