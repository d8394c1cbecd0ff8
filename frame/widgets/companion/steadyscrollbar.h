#pragma once

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace frame {

// A scroll bar that repaints on a change of its range or value only when that changes how it is
// drawn: where its handle, groove and arrows are, which parts are active, whether it stands at
// an end, its state and palette. A journal that grows by an entry at every step while it shows
// its newest keeps its handle at the bottom, at its shortest, for most of a long run: nothing of
// the bar changes and nothing is drawn again. Anything else (hover, presses, style and palette
// changes, resizing) repaints as a scroll bar does.
class SteadyScrollBar : public QScrollBar
{
public:
    explicit SteadyScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // What the style draws the bar from, but for its value and range as such.
    struct Look
    {
        QStyleOptionSlider option;
        QRect parts[4]; // groove, handle, the line up and the line down
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look &other) const;
    };
    Look look() const;

    Look m_drawn;
    bool m_hasDrawn = false;
    bool m_checkQueued = false;
};

} // namespace frame
