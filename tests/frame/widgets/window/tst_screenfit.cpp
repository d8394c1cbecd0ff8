// Where a window of fixed size goes on an available area: unchanged where it fits, the largest
// size that fits (with room for the scroll bar across) and a position inside the area otherwise.

#include "frame/widgets/window/screenfit.h"

#include <QTest>

class ScreenFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("placed");

        const QMargins none;
        const QMargins thin(2, 2, 2, 2);
        const QRect fullHd(0, 0, 1920, 1080);
        QTest::newRow("fits where it is") << QSize(997, 400) << none << QPoint(234, 156) << fullHd
                                          << true << QSize(997, 400) << QPoint(234, 156);
        // The frame counts towards the size: 1916 + 2 + 2 = 1920 and 1076 + 2 + 2 = 1080.
        QTest::newRow("fits exactly, frame included")
            << QSize(1916, 1076) << thin << QPoint(0, 0) << fullHd << true << QSize(1916, 1076)
            << QPoint(0, 0);
        // The size is kept and x becomes 1920 - 997 = 923. A move alone is enough to make fits
        // false.
        QTest::newRow("off the right edge moves left")
            << QSize(997, 400) << none << QPoint(1000, 156) << fullHd << false << QSize(997, 400)
            << QPoint(923, 156);
        QTest::newRow("off the top left moves inside")
            << QSize(300, 200) << thin << QPoint(-50, -10) << QRect(0, 30, 1280, 994) << false
            << QSize(300, 200) << QPoint(0, 30);
        // 738 is cut to 720, and the width grows to 854 + 16 = 870. As 234 + 870 is below 1280, x
        // stays.
        QTest::newRow("too tall scrolls down, wider by a scroll bar")
            << QSize(854, 738) << none << QPoint(234, 128) << QRect(0, 0, 1280, 720) << false
            << QSize(870, 720) << QPoint(234, 0);
        // The width is 640 - 4 = 636 and the height 381 + 16 = 397, or 401 with the frame; y then
        // becomes 512 - 401 = 111.
        QTest::newRow("too wide scrolls across, taller by a scroll bar")
            << QSize(997, 381) << thin << QPoint(234, 156) << QRect(0, 0, 640, 512) << false
            << QSize(636, 397) << QPoint(0, 111);
        QTest::newRow("too wide and too tall takes the whole area")
            << QSize(854, 738) << none << QPoint(234, 128) << QRect(0, 0, 640, 512) << false
            << QSize(640, 512) << QPoint(0, 0);
        // A height of 505 fits in 512 by itself, but 505 + 16 = 521 does not, so both sides are
        // cut.
        QTest::newRow("the scroll bar across makes it too tall")
            << QSize(997, 505) << none << QPoint(0, 0) << QRect(0, 0, 640, 512) << false
            << QSize(640, 512) << QPoint(0, 0);
        QTest::newRow("an area off the origin")
            << QSize(503, 233) << none << QPoint(490, 259) << QRect(1920, 0, 1280, 1024) << false
            << QSize(503, 233) << QPoint(1920, 259);
    }

    void fitWindow()
    {
        QFETCH(QSize, window);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, position);
        QFETCH(QRect, available);
        // The local variable frame does not hide the namespace, because a name before :: is looked
        // up among namespaces and types only. The 16 is the scroll bar thickness that the expected
        // sizes count on.
        const frame::ScreenFit fit = frame::fitWindow(window, frame, position, available, 16);
        QTEST(fit.fits, "fits");
        QTEST(fit.size, "size");
        QTEST(fit.position, "placed");
    }
};

// Only value types are used, so no GUI application is needed.
QTEST_GUILESS_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
