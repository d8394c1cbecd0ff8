#pragma once

#include "frame/widgets/dialogs/saveanswerdialog.h"

namespace triangulator {

class TForm1;

// TForm5, the save-matrix dialog: appends the grid's cell texts row by row to the file named by
// Edit1 (drive) and Edit2 (the rest, "2.txt" at start), then closes. One block is, for every
// row inside bb, a line break followed by the texts of the row's cells inside aa, each followed
// by " | ", and then one closing line break. The texts are written as the cells hold them,
// shown or not. The file is opened (created when missing) before the sizes are converted; after
// an error the dialog stays open with its fields as they were. Closing it by its frame writes
// nothing.
class TForm5 : public frame::SaveDialog
{
    Q_OBJECT
public:
    explicit TForm5(TForm1 *mainWindow);
    void Button1Click() override; // "OK": save, then close

private:
    TForm1 *m_main;
};

} // namespace triangulator
