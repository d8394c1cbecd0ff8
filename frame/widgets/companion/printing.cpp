/*
 * Resolves the print module's entry point on demand and keeps the pointer for later calls.
 */
#include "frame/widgets/companion/printing.h"

#include <QCoreApplication>
#include <QLibrary>

namespace frame {

PrintDocument printDocumentFunction(QString *why)
{
    // Loaded once and kept for the process's life.
    static QLibrary module;
    static PrintDocument entry = nullptr;
    // Only success is kept: after a failure entry stays null and the next call tries again.
    if (!entry) {
        module.setFileName(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/" MW_PRINT_MODULE_FOLDER "/mw_print"));
        entry = reinterpret_cast<PrintDocument>(module.resolve(printDocumentName));
        if (!entry && why) {
            *why = module.errorString();
        }
    }
    return entry;
}

} // namespace frame
