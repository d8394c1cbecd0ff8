#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace frame {

class Steps;

// A tooltip computed when it is asked for: on the widget's ToolTip event, text is called with
// the position in the widget's coordinates and its result shown there. Nothing is computed while
// a step of steps runs, and an empty text shows nothing, leaving the event to whatever else
// handles it (another filter, the widget's own tooltip).
void installComputedToolTip(QWidget *widget, const Steps &steps,
                            std::function<QString(QPoint)> text);

} // namespace frame
