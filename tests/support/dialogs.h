#pragma once

// The dialogs as a test reaches them: their controls are made when a dialog is first shown, so a
// test that reads the controls of a dialog not shown yet builds them first.

#include "frame/widgets/dialogs/lazydialog.h"

#include <QList>
#include <QWidget>

namespace testsupport {

// dialog, with its controls made.
template <typename Dialog> Dialog &built(Dialog &dialog)
{
    dialog.ensureBuilt();
    return dialog;
}

// The main window's dialogs in the order they were created, each with its controls made.
inline QList<QDialog *> builtDialogs(QWidget *mainWindow)
{
    const auto dialogs = mainWindow->findChildren<QDialog *>(Qt::FindDirectChildrenOnly);
    for (QDialog *dialog : dialogs) {
        if (auto *lazy = qobject_cast<frame::LazyDialog *>(dialog)) {
            lazy->ensureBuilt();
        }
    }
    return dialogs;
}

} // namespace testsupport
