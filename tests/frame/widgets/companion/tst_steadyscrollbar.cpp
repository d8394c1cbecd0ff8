// A scroll bar that skips the repaints which would draw it as it is: what the window shows of
// it after each change of range and value is what it draws afresh.

#include "frame/widgets/companion/steadyscrollbar.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace frame;

namespace {

// What the window shows (its backing store, as last flushed) where widget is.
QImage shown(QWidget *window, QWidget *widget)
{
    const QImage all = window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
    const qreal scale = qreal(all.width()) / window->width(); // the picture's pixels a unit
    const QRectF where(QPointF(widget->mapTo(window, QPoint(0, 0))) * scale,
                       QSizeF(widget->size()) * scale);
    return all.copy(where.toAlignedRect());
}

} // namespace

class TestSteadyScrollBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row a run of changes as a growing journal makes them: the range grows and the value
    // follows it to the end, falls behind it for a moment, or moves on its own; after each
    // change, once the events are handled, the window shows the bar as it is drawn afresh.
    void showsWhatItDraws_data()
    {
        QTest::addColumn<QList<QPoint>>("changes"); // (maximum, value) after each change
        QList<QPoint> growing;
        for (int i = 1; i <= 60; ++i) {
            growing << QPoint(i * 40, i * 40);
        }
        QList<QPoint> lagging; // the range first, then the value to its end, in one step
        for (int i = 1; i <= 40; ++i) {
            lagging << QPoint(i * 300, (i - 1) * 300) << QPoint(i * 300, i * 300);
        }
        QTest::newRow("follows the end") << growing;
        QTest::newRow("value behind the range") << lagging;
        QTest::newRow("back and forth")
            << QList<QPoint>{ { 1000, 1000 }, { 1000, 0 },    { 1000, 500 },     { 2000, 500 },
                              { 0, 0 },       { 5000, 5000 }, { 5000, 4999 },    { 5000, 5000 },
                              { 10, 5 },      { 10, 10 },     { 100000, 100000 } };
    }

    void showsWhatItDraws()
    {
        QFETCH(QList<QPoint>, changes);
        QWidget window;
        window.setFixedSize(60, 280);
        auto *bar = new SteadyScrollBar(Qt::Vertical, &window);
        bar->setPageStep(300);
        bar->setGeometry(20, 20, bar->sizeHint().width(), 240); // away from the pointer
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        int step = 0;
        for (const QPoint &change : changes) {
            // In one handler, as a step makes them: the range, then the value.
            bar->setRange(0, change.x());
            bar->setValue(change.y());
            QApplication::processEvents();
            QApplication::processEvents();
            const QImage kept = shown(&window, bar);
            bar->repaint(); // drawn afresh as it is now
            QVERIFY2(kept == shown(&window, bar),
                     qPrintable(QStringLiteral("after change %1").arg(step)));
            ++step;
        }
    }
};

QTEST_MAIN(TestSteadyScrollBar)
#include "tst_steadyscrollbar.moc"
