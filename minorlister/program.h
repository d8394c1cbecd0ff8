#pragma once

#include "mainwindow.h"

#include "frame/widgets/aboutdialog.h"
#include "frame/widgets/saveanswerdialog.h"
#include "frame/widgets/settingsdialog.h"

namespace minorlister {

// The application title: task-bar text and caption of the error boxes.
QString applicationTitle();

frame::AboutLayout aboutLayout();
frame::SaveDialogLayout saveAnswerLayout();

// The program's windows, created in this order (the members' order): the main window, then
// the save-answer, settings and About dialogs. Every window
// lives as long as the program; a dialog that closes is only hidden.
struct Program
{
    Program();

    TForm1 form1;
    frame::TForm2 form2;
    frame::TForm3 form3;
    frame::TForm4 form4;
};

} // namespace minorlister
