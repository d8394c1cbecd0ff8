#pragma once

// Driving the save dialogs as the user does: typing into their fields (Cyrillic too) and
// pressing their buttons, with every message box closed and recorded.

#include "support/modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

// Types text into widget key by key. QTest::keyClicks goes through Latin-1, so other
// characters are sent as key events carrying their text.
inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
}

// Replaces the text of an edit box the way a user does: select all, delete, type.
inline void retype(QLineEdit *edit, const QString &text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

inline QPushButton *buttonOf(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

inline QLineEdit *editOf(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Clicks a dialog's button; returns the message boxes it showed, each closed with OK.
inline QList<SeenBox> click(QWidget *dialog, const char *button)
{
    QPushButton *target = buttonOf(dialog, button);
    if (!target) {
        QTest::qFail("no such button", __FILE__, __LINE__);
        return {};
    }
    return closeMessageBoxes([target] { QTest::mouseClick(target, Qt::LeftButton); });
}

} // namespace testsupport
