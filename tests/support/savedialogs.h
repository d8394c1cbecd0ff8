#pragma once

// Driving the save dialogs as the user does: typing into their fields (Cyrillic too) and
// pressing their buttons, with every message box closed and recorded.

#include "support/userinput.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace testsupport {

// The dialog's push button of that name, or nullptr.
inline QPushButton *buttonOf(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

inline QLineEdit *editOf(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Presses the dialog's OK button (Button1) with a plain click.
inline void pressOk(QDialog *dialog)
{
    QTest::mouseClick(buttonOf(dialog, "Button1"), Qt::LeftButton);
}

struct ModalRun
{
    QList<SeenBox> boxes; // the message boxes shown, each closed with OK
    bool stayedOpen = false; // the dialog was still open after them (then closed by its frame)
};

// Clicks opener (a main window's picture button), which shows dialog modally; once the dialog
// is up, steps(dialog) types and clicks like the user (plain clicks: a box it opens is answered
// here). Message boxes are recorded and closed with OK; when the dialog is still open after one,
// it is closed by its frame.
inline ModalRun runModal(QAbstractButton *opener, QDialog *dialog,
                         const std::function<void(QDialog *)> &steps)
{
    ModalRun run;
    int showings = 0;
    answerModalsOrFail([opener] { QTest::mouseClick(opener, Qt::LeftButton); },
                       [&](QWidget *modal) {
                           if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                               run.boxes.append(closeBox(box));
                           } else if (modal == dialog && showings++ == 0) {
                               // Outside the polling timer, so that it sees the boxes steps opens.
                               QTimer::singleShot(0, dialog, [&steps, dialog] { steps(dialog); });
                           } else if (modal == dialog) {
                               run.stayedOpen = true;
                               dialog->close();
                           }
                       });
    return run;
}

} // namespace testsupport
