#pragma once

#include <QKeyCombination>
#include <QString>

#include <span>

class QWidget;

namespace frame {

// Enter (Return or the keypad's Enter, without other modifiers) on a focused push button presses
// it, as Space does, in every window of the program: on each button with which Qt itself does
// nothing on Enter, that is every one that is not a dialog's default or auto-default button
// (those Qt presses already, so a message box's OK is pressed once). Only a focused button
// takes it: Enter in an edit box of a dialog still presses no button. Installed once for the
// application; every main window asks for it.
void pressFocusedButtonsWithEnter();

// A push button's tooltip and key. name: the button's objectName among the window's controls;
// what: what it does, in the interface's language; key: a shortcut of its window, or none. A key
// with Return stands for both Enter keys (Return and the keypad's Enter).
struct ButtonKey
{
    const char16_t *name;
    const char16_t *what;
    QKeyCombination key = {};
};

// For each row, the button among area's direct children gets the tooltip what, followed by its
// key in brackets when it has one, and the key becomes a shortcut of the button's window that
// presses the button (a click: the handler connected to it runs exactly as for the mouse). The
// shortcut works while that window is the active one, so never while a modal dialog or a message
// box is open, and leaves the keyboard focus where it is. An editable combo box among area's
// children keeps Enter with any modifier, which confirms its typed text, and a multi-line text
// box (the answer panel) keeps it as its own key: there no shortcut takes it. A row naming no
// button of area is a programming error (Q_ASSERT).
void addButtonKeys(QWidget *area, std::span<const ButtonKey> keys);

// How the tooltips write a key: "Ctrl+Enter", "F5", "Ctrl+Shift+S".
QString keyText(QKeyCombination key);

} // namespace frame
