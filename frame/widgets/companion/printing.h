#pragma once

#include <QString>

class QTextDocument;
class QWidget;

namespace frame {

// Printing lives in a module of its own (mw_print), which links Qt's printing library: a program
// loads it the first time the user prints, so that start-up neither loads nor relocates that
// library. The module is installed in <prefix>/<libdir>/matrix-workbench and, in the build tree,
// at the same place under the build folder; a program finds it there from its own folder.

// The module's one entry point: shows Qt's print dialog titled title over parent and prints
// document when the user accepts it; false when the dialog was cancelled.
using PrintDocument = bool (*)(QTextDocument *document, QWidget *parent, const QString &title);
inline constexpr char printDocumentName[] = "mwPrintDocument";

// The module's entry point, loading the module the first time; nullptr, with why set to the
// loader's reason, when the module cannot be loaded.
PrintDocument printDocumentFunction(QString *why);

} // namespace frame
