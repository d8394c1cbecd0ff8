#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace frame {

// Where a window of fixed size goes on a screen whose available area is too small for it.
// window is the window's own size (menu bar included, frame excluded), frame its frame around
// it, position the top left of the frame, available the screen's available area; where the
// window's body scrolls, its scroll bars take scrollBarExtent pixels. Where the framed window fits
// at position, nothing changes: fits is true, size is window and position is the one given.
// Otherwise each dimension too large for the area takes the largest size that fits, the other grows
// by a scroll bar where the first one scrolls (as far as the area allows), and the position moves
// just far enough to put the framed window inside the area (its top left first, where the area is
// smaller still).
struct ScreenFit
{
    bool fits = true;
    QSize size;
    QPoint position;
};
ScreenFit fitWindow(QSize window, QMargins frame, QPoint position, QRect available,
                    int scrollBarExtent);

// Keeps a window of fixed size inside the available area of its screen each time it is shown:
// where it fits at its position nothing is touched (same widgets, position and size). Where it
// is too large, its body moves once into a frameless scroll area that takes the body's place
// (the central widget of a QMainWindow; for another window, every child control, gathered into
// one body widget of the window's size), so the controls keep their geometry and their tab
// order and are reached by scrolling; the window takes the size and position fitWindow gives.
// Where only the position puts it partly outside, it is moved inside.
void keepOnScreen(QWidget *window);

} // namespace frame
