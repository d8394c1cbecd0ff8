#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QAbstractButton;
class QLabel;
class QPushButton;
class QWidget;

namespace frame {

class LimitedLineEdit;

// Small factories for the controls the windows place at fixed positions. Each control gets its
// objectName, text, geometry and, where given, its font; a default-constructed QFont keeps the
// window's font.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect,
                  const QFont &font = QFont());
LimitedLineEdit *makeEdit(QWidget *parent, const QString &name, const QString &text,
                          const QRect &rect, int typingLimit, const QFont &font = QFont());
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &rect, const QFont &font = QFont());

// A push button of a dialog that is never the dialog's default: Enter presses none of them.
QPushButton *makeDialogButton(QWidget *parent, const QString &name, const QString &caption,
                              const QRect &rect, const QFont &font = QFont());

// The windows give their outer size, frame and caption bar included: a border of 4 pixels on
// each side and a caption bar of 19. The client area is the outer size less these (and less
// the menu bar's height, for a main window).
QSize clientSize(QSize outerSize, int menuHeight = 0);
// Places a window at its screen position with the fixed client size of its outer size, kept on
// a screen too small for it by keepOnScreen (screenfit.h).
void placeWindow(QWidget *window, QPoint position, QSize outerSize);

// Sets the keyboard focus order from the windows' tab numbers: the widgets are chained in
// increasing order of their number.
void applyTabOrder(std::initializer_list<std::pair<int, QWidget *>> order);
void applyTabOrder(std::vector<std::pair<int, QWidget *>> order);

} // namespace frame
