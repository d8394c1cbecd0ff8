// The print module (printing.h): Qt's print dialog and printer, loaded by a program when the user
// first prints.
#include "frame/widgets/companion/printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <type_traits>

extern "C" Q_DECL_EXPORT bool mwPrintDocument(QTextDocument *document, QWidget *parent,
                                              const QString &title)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    document->print(&printer);
    return true;
}

// The entry point has the type the programs call it through.
static_assert(std::is_same_v<decltype(&mwPrintDocument), frame::PrintDocument>);
