#pragma once

#include <QDialog>

namespace triangulator {

class TForm1;

// TForm5, the save-matrix dialog: appends the grid's cell texts row by row to a text file.
class TForm5 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm5(TForm1 *mainWindow);
    void Button1Click();

private:
    TForm1 *m_main;
};

} // namespace triangulator
