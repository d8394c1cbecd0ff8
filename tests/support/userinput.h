#pragma once

// Typing and clicking as the user does: key by key (Cyrillic too), over a selected text, and
// clicks whose message boxes are closed and recorded.

#include "support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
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

// Gives widget the keyboard focus, then types text into it key by key.
inline void typeInto(QWidget *widget, const QString &text)
{
    widget->setFocus();
    typeText(widget, text);
}

// Replaces the whole text of an edit box by typing over its selection, without emptying it
// first (a size field reacts to an emptied text at once). An empty text deletes the selection
// with Backspace.
inline void typeOver(QLineEdit *edit, const QString &text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        typeText(edit, text);
    }
}

// Clicks button; returns the message boxes the click showed, each closed with OK.
inline QList<SeenBox> clickAndCloseBoxes(QAbstractButton *button)
{
    return closeMessageBoxes([button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Clicks button; returns the texts of the message boxes the click showed, each closed with OK.
inline QStringList clickForMessages(QAbstractButton *button)
{
    QStringList messages;
    for (const SeenBox &box : clickAndCloseBoxes(button)) {
        messages << box.text;
    }
    return messages;
}

} // namespace testsupport
