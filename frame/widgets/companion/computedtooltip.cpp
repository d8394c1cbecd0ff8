/*
 * An event filter, owned by the widget it watches, turns that widget's tooltip requests into calls
 * of a text function.
 */
#include "frame/widgets/companion/computedtooltip.h"

#include "frame/widgets/steps/steps.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace frame {

namespace {

class ComputedToolTip : public QObject
{
public:
    ComputedToolTip(QWidget *widget, const Steps &steps, std::function<QString(QPoint)> text)
        : QObject(widget)
        , m_widget(widget)
        , m_steps(steps)
        , m_text(std::move(text))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_widget || event->type() != QEvent::ToolTip || m_steps.running()) {
            return false;
        }
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = m_text(help->pos());
        if (text.isEmpty()) {
            return false;
        }
        QToolTip::showText(help->globalPos(), text, m_widget);
        // True ends the event here, so the widget's own tooltip handling does not replace the text
        // just shown.
        return true;
    }

private:
    QWidget *m_widget;
    // Held by reference, so the steps must outlive the widget.
    const Steps &m_steps;
    std::function<QString(QPoint)> m_text;
};

} // namespace

void installComputedToolTip(QWidget *widget, const Steps &steps,
                            std::function<QString(QPoint)> text)
{
    // The widget, as parent, deletes the filter. A second call adds another filter, and the last
    // installed is asked first.
    new ComputedToolTip(widget, steps, std::move(text));
}

} // namespace frame
