#include "frame/widgets/companion/documentprint.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

namespace frame {

namespace {

// The resolution of the units a document's frame margins are given in when its layout paints on
// another device (the layout scales them from it to the device): the primary screen's logical
// resolution, 96 where the application asks for that, 100 before there is a screen.
QPointF layoutUnitsPerInch()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) {
        return { 96, 96 };
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        return { qreal(qRound(screen->logicalDotsPerInchX())),
                 qreal(qRound(screen->logicalDotsPerInchY())) };
    }
    return { 100, 100 };
}

// Whether a block of the document's text ends below y, laid out as far as that block: then the
// document, whose frame holds its text and margins, has more pages than y takes.
bool reachesBelow(const QTextDocument &document, qreal y)
{
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (block.isValid() && layout->blockBoundingRect(block).bottom() > y) {
            return true;
        }
    }
    return false;
}

// One page (from 1) of a document laid out in pages of body's size, and its number at
// pageNumberPosition (below the page's text, right-aligned there).
void printPage(int index, QPainter &painter, const QTextDocument &document, const QRectF &body,
               const QPointF &pageNumberPosition)
{
    painter.save();
    painter.translate(body.left(), body.top() - (index - 1) * body.height());
    const QRectF view(0, (index - 1) * body.height(), body.width(), body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    painter.setClipRect(view);
    context.clip = view;
    // Black text on the paper, whatever the colour of text in the application's palette.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    if (!pageNumberPosition.isNull()) {
        painter.setClipping(false);
        painter.setFont(QFont(document.defaultFont()));
        const QString number = QString::number(index);
        painter.drawText(
            qRound(pageNumberPosition.x() - painter.fontMetrics().horizontalAdvance(number)),
            qRound(pageNumberPosition.y() + view.top()), number);
    }
    painter.restore();
}

} // namespace

void printDocument(QTextDocument &document, QPagedPaintDevice &printer)
{
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    if (margins.left() == 0. && margins.right() == 0. && margins.top() == 0.
        && margins.bottom() == 0.) {
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    }
    QPainter painter(&printer);
    if (!painter.isActive()) {
        return;
    }
    // Laid out for the printer, in the printer's page rectangle less the 2 cm margins (given in
    // layout units, which the layout scales to the printer).
    const QPointF unitsPerInch = layoutUnitsPerInch();
    const qreal scaleX = qreal(printer.logicalDpiX()) / unitsPerInch.x();
    const qreal scaleY = qreal(printer.logicalDpiY()) / unitsPerInch.y();
    const int horizontalMargin = int((2 / 2.54) * unitsPerInch.x());
    const int verticalMargin = int((2 / 2.54) * unitsPerInch.y());
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(horizontalMargin);
    frame.setRightMargin(horizontalMargin);
    frame.setTopMargin(verticalMargin);
    frame.setBottomMargin(verticalMargin);
    document.rootFrame()->setFrameFormat(frame);
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    layout->setPaintDevice(&printer);
    const int dpiY = printer.logicalDpiY();
    const QRectF body(0, 0, printer.width(), printer.height());
    const QPointF pageNumberPosition(body.width() - horizontalMargin * scaleX,
                                     body.height() - verticalMargin * scaleY
                                         + QFontMetrics(document.defaultFont(), &printer).ascent()
                                         + 5 * dpiY / 72.0);
    document.setPageSize(body.size());

    // The pages of the printer's range that the document has. The document is laid out as far
    // as the last page printed (drawing a page lays it out down to that page), and to its end
    // only where the range may end past it: its page count takes the whole layout.
    const QPageRanges ranges = printer.pageRanges();
    int fromPage = ranges.firstPage();
    int toPage = ranges.lastPage();
    if (fromPage == 0 && toPage == 0) {
        fromPage = 1;
        toPage = document.pageCount();
    } else if (!reachesBelow(document, (toPage - 1) * body.height())) {
        toPage = qMin(document.pageCount(), toPage);
    }
    fromPage = qMax(1, fromPage);
    if (toPage < fromPage) {
        return; // a range past the last page: nothing of it to print
    }
    for (int page = fromPage;; ++page) {
        if (ranges.isEmpty() || ranges.contains(page)) {
            printPage(page, painter, document, body, pageNumberPosition);
        }
        if (page == toPage || !printer.newPage()) {
            break;
        }
    }
}

} // namespace frame
