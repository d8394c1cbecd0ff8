/*
 * Spares a scroll bar the repaints that would draw the same picture again. Each paint records the
 * look it drew. A later range or value change queues one comparison of the current look with that
 * record, and the bar is updated only when the two differ.
 */
#include "frame/widgets/companion/steadyscrollbar.h"

#include <QStyle>

namespace frame {

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{ }

bool SteadyScrollBar::Look::operator==(const Look &other) const
{
    const QStyleOptionSlider &a = option;
    const QStyleOptionSlider &b = other.option;
    for (int i = 0; i < 4; ++i) {
        if (parts[i] != other.parts[i]) {
            return false;
        }
    }
    // Slider value and range are left out on purpose: if both maximum and value go from 500 to
    // 501, atMaximum stays true, and with unmoved parts the looks are equal. Palettes match by
    // cacheKey, so an equal-coloured copy with its own data merely costs a repaint.
    return atMinimum == other.atMinimum && atMaximum == other.atMaximum && a.rect == b.rect
        && a.state == b.state && a.direction == b.direction
        && a.palette.cacheKey() == b.palette.cacheKey() && a.orientation == b.orientation
        && a.subControls == b.subControls && a.activeSubControls == b.activeSubControls
        && a.upsideDown == b.upsideDown && a.styleObject == b.styleObject;
}

SteadyScrollBar::Look SteadyScrollBar::look() const
{
    Look out;
    initStyleOption(&out.option);
    const QStyle::SubControl parts[4]
        = { QStyle::SC_ScrollBarGroove, QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarSubLine,
            QStyle::SC_ScrollBarAddLine };
    for (int i = 0; i < 4; ++i) {
        // The rectangles are worked out from the option, so it has to be filled first.
        out.parts[i] = style()->subControlRect(QStyle::CC_ScrollBar, &out.option, parts[i], this);
    }
    out.atMinimum = out.option.sliderValue == out.option.minimum;
    out.atMaximum = out.option.sliderValue == out.option.maximum;
    return out;
}

void SteadyScrollBar::sliderChange(SliderChange change)
{
    if ((change != SliderRangeChange && change != SliderValueChange) || !m_hasDrawn || !isVisible()
        || underMouse() || isSliderDown()) {
        // The base class repaints at once; the path below skips it, which needs an earlier paint
        // to compare with.
        QScrollBar::sliderChange(change);
        return;
    }
    // A step may change the range and then the value back to where the handle was drawn: the
    // look is compared once the step is over, before the window repaints (its repaint is
    // posted at a lower priority than this).
    if (!m_checkQueued) {
        m_checkQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared first, so that a change from here on queues a check of its own.
                m_checkQueued = false;
                if (!(look() == m_drawn)) {
                    update();
                }
            },
            Qt::QueuedConnection);
    }
}

void SteadyScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    m_drawn = look();
    m_hasDrawn = true;
}

} // namespace frame
