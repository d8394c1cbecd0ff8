#pragma once

// Every matrix of a program's window at its largest size, each cell a small integer (the diagonal
// raised, so that an elimination has pivots): the matrices the companion benchmark and pictures
// of many steps work on.

#include "frame/core/base/names.h"
#include "frame/widgets/grid/cellgrid.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace testsupport {

inline void fillEveryMatrix(QWidget *area, int capacity)
{
    for (const char *size : { "aa", "bb", "aa2", "bb2" }) {
        if (QLineEdit *field = frame::findCell(area, QString::fromLatin1(size))) {
            field->setText(QString::number(capacity));
        }
    }
    for (const char *prefix : { "z", "q" }) {
        for (int r = 1; r <= capacity; ++r) {
            for (int c = 1; c <= capacity; ++c) {
                if (QLineEdit *cell
                    = frame::findCell(area, frame::cellName(QString::fromLatin1(prefix), r, c))) {
                    cell->setText(QString::number((r * 7 + c * 3) % 11 - 5 + (r == c ? 9 : 0)));
                }
            }
        }
    }
}

} // namespace testsupport
