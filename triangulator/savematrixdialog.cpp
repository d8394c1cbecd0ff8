#include "savematrixdialog.h"

#include "mainwindow.h"

namespace triangulator {

TForm5::TForm5(TForm1 *mainWindow) : QDialog(mainWindow), m_main(mainWindow)
{
    setObjectName(QStringLiteral("Form5"));
}

void TForm5::Button1Click() {}

} // namespace triangulator
