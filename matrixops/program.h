#pragma once

#include "mainwindow.h"

#include "frame/widgets/window/programwindows.h"

namespace matrixops {

// The application title: task-bar text and caption of the error boxes.
QString applicationTitle();

frame::AboutLayout aboutLayout();
frame::SaveDialogLayout saveAnswerLayout();

// The program's windows: the main window and the shared dialogs.
struct Program : frame::ProgramWindows<TForm1>
{
    Program();
};

} // namespace matrixops
