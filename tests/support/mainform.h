#pragma once

// A main window's client area as a test reaches it: its edit boxes and buttons by name, typing a
// matrix into its cells, clicks that report their message boxes, the keyboard order of its
// controls, and the answer panel's text as lines.

#include "support/userinput.h"

#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/window/shell.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <functional>

namespace testsupport {

// The edit box named name among the client area's controls (cells and fields). A test that
// names one the window lacks cannot go on: it stops there.
inline QLineEdit *clientEdit(const frame::MainForm &form, const QString &name)
{
    QLineEdit *edit = frame::findCell(form.client(), name);
    if (!edit) {
        qFatal("no edit box %s", qPrintable(name));
    }
    return edit;
}

// The push button named name among the client area's controls; stops the test when none.
inline QPushButton *clientButton(const frame::MainForm &form, const char *name)
{
    auto *button = form.client()->findChild<QPushButton *>(QString::fromLatin1(name),
                                                           Qt::FindDirectChildrenOnly);
    if (!button) {
        qFatal("no button %s", name);
    }
    return button;
}

// Clicks the client area's button name; returns the texts of the message boxes the click
// showed, each closed with OK.
inline QStringList click(const frame::MainForm &form, const char *name)
{
    return clickForMessages(clientButton(form, name));
}

// Types a grid's cells row by row, each over its old text: rows lists the rows, the texts of a
// row separated by blanks, "_" for an empty text.
inline void typeCells(const frame::MainForm &form, const QString &prefix, const QStringList &rows)
{
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList texts = rows.at(r).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int c = 0; c < texts.size(); ++c) {
            QLineEdit *cell = clientEdit(form, frame::cellName(prefix, r + 1, c + 1));
            typeOver(cell, texts.at(c) == QLatin1String("_") ? QString() : texts.at(c));
        }
    }
}

// Types text(r, c) over each cell of rows 1 ... rows and columns 1 ... columns, row by row.
inline void fillCells(const frame::MainForm &form, const QString &prefix, int rows, int columns,
                      const std::function<QString(int, int)> &text)
{
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            typeOver(clientEdit(form, frame::cellName(prefix, r, c)), text(r, c));
        }
    }
}

// The names of area's own controls that take the focus by Tab, in the keyboard order starting
// from first.
inline QStringList focusOrder(QWidget *area, QWidget *first)
{
    QStringList names;
    QWidget *widget = first;
    do {
        if (widget->parentWidget() == area && (widget->focusPolicy() & Qt::TabFocus)) {
            names << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != first && names.size() < 1000);
    return names;
}

// Lines joined by "\n", the way the panel's text reads.
inline QString lines(const QStringList &list)
{
    return list.join(QLatin1Char('\n'));
}

} // namespace testsupport
