/*
 * Builds icons that are painted by code instead of being loaded from image files. Each picture is
 * a plain function that paints into a rectangle; an icon engine holds a pointer to it and calls it
 * whenever Qt asks for a paint or a pixmap. Every such function first maps a 16-unit square onto
 * the rectangle with toGrid, so its later coordinates are in those units. saveIcon and programIcon
 * pass the drawn icon to the theme lookup as the fallback, while multiplyRowsIcon returns it
 * directly.
 */
#include "pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace frame {

namespace {

using Draw = void (*)(QPainter &, const QRectF &);

// A picture drawn at the size asked for, only when it is first shown: nothing is drawn while
// the windows are built.
class DrawnIconEngine : public QIconEngine
{
public:
    explicit DrawnIconEngine(Draw draw)
        : m_draw(draw)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // The draw function shifts and scales the coordinate system and leaves its own pen and
        // brush set; without save and restore these would carry over into whatever the caller
        // paints next.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        m_draw(*painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // A new pixmap starts with undefined content, so the parts the picture leaves uncovered
        // need this fill.
        picture.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixmap is handed to the style or
            // returned.
            QPainter painter(&picture);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        // paint ignores the mode, so the other looks, such as disabled, are derived here from the
        // finished picture by the application's style and palette.
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    // The function pointer is the engine's whole state, so a copy needs nothing else.
    QIconEngine *clone() const override { return new DrawnIconEngine(m_draw); }
    QString key() const override { return QStringLiteral("frame-drawn"); }

private:
    Draw m_draw;
};

QIcon drawnIcon(Draw draw)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(draw));
}

// All pictures are laid out on a 16 × 16 grid and scaled to the rectangle.
void toGrid(QPainter &painter, const QRectF &rect)
{
    // The shorter side sets the scale and the square is centred: a 32 × 16 rectangle at the origin
    // gives side 16, a shift of (8, 0) and a scale of 1. The shift must precede the scale, because
    // it is measured in the caller's units.
    const qreal side = qMin(rect.width(), rect.height());
    painter.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    painter.scale(side / 16.0, side / 16.0);
}

const QColor olive(0x80, 0x80, 0x00);
const QColor nearBlack(0x20, 0x20, 0x18);
const QColor cellBlue(0x2d, 0x5f, 0xa8);
const QColor cellGrey(0xd7, 0xdb, 0xe2);
const QColor paper(0xf4, 0xf1, 0xe8);

void drawFloppy(QPainter &painter, const QRectF &rect)
{
    toGrid(painter, rect);
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    painter.setPen(QPen(nearBlack, 1.0));
    painter.setBrush(olive);
    painter.drawPath(body);
    // Metal shutter with its window.
    painter.setPen(Qt::NoPen);
    painter.setBrush(nearBlack);
    painter.drawRect(QRectF(4, 1.5, 8, 5));
    painter.setBrush(olive);
    painter.drawRect(QRectF(9, 2.5, 2, 3));
    // Label.
    painter.setBrush(paper);
    painter.drawRect(QRectF(3.5, 9, 9, 5));
    painter.setPen(QPen(nearBlack, 0.6));
    painter.drawLine(QPointF(5, 11), QPointF(11, 11));
    painter.drawLine(QPointF(5, 12.6), QPointF(11, 12.6));
}

void drawMultiplyRows(QPainter &painter, const QRectF &rect)
{
    toGrid(painter, rect);
    // A multiplication sign before three rows, each with its factor.
    painter.setPen(QPen(nearBlack, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(1.5, 5.5), QPointF(5.5, 9.5));
    painter.drawLine(QPointF(5.5, 5.5), QPointF(1.5, 9.5));
    for (int row = 0; row < 3; ++row) {
        // The rows start at 2.5, 7 and 11.5, so the last square ends at 14.5. The bar is 2 high
        // beside a square of 3, and its offset of 0.5 centres it.
        const qreal y = 2.5 + row * 4.5;
        painter.setPen(Qt::NoPen);
        painter.setBrush(olive);
        painter.drawRoundedRect(QRectF(7.5, y, 3, 3), 0.6, 0.6);
        painter.setBrush(cellBlue);
        painter.drawRect(QRectF(11.5, y + 0.5, 4, 2));
    }
}

// A 4 × 4 matrix; filled(row, column) tells which cells are dark.
template <typename Filled>
void drawMatrix(QPainter &painter, qreal left, qreal top, qreal cell, int n, Filled filled)
{
    // cell is the distance between neighbouring cells; the square drawn takes 0.8 of it and the
    // rest is the gap. From 2.2 with cell 3 and n 4, the last square runs from 11.2 to 13.6.
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            painter.setBrush(filled(row, column) ? cellBlue : cellGrey);
            painter.drawRoundedRect(
                QRectF(left + column * cell, top + row * cell, cell * 0.8, cell * 0.8), cell * 0.15,
                cell * 0.15);
        }
    }
}

void drawPaper(QPainter &painter)
{
    painter.setPen(QPen(olive.darker(140), 0.6));
    painter.setBrush(paper);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
}

void drawTriangulator(QPainter &painter, const QRectF &rect)
{
    toGrid(painter, rect);
    drawPaper(painter);
    drawMatrix(painter, 2.2, 2.2, 3, 4, [](int row, int column) { return column >= row; });
}

void drawMinorLister(QPainter &painter, const QRectF &rect)
{
    toGrid(painter, rect);
    drawPaper(painter);
    drawMatrix(painter, 2.2, 2.2, 3, 4,
               [](int row, int column) { return row != 1 && column != 2; });
    // The struck-out row and column.
    painter.setPen(QPen(QColor(0xb0, 0x30, 0x20), 1.0, Qt::SolidLine, Qt::RoundCap));
    // Row 1 spans 5.2 to 7.6 and column 2 spans 8.2 to 10.6, so 6.4 and 9.4 are their middles;
    // these lines have to move with the arguments of drawMatrix above.
    painter.drawLine(QPointF(1.5, 6.4), QPointF(14.5, 6.4));
    painter.drawLine(QPointF(9.4, 1.5), QPointF(9.4, 14.5));
}

void drawMatrixOps(QPainter &painter, const QRectF &rect)
{
    toGrid(painter, rect);
    drawPaper(painter);
    // The left matrix ends at 6.1 and the right one starts at 9.8, which leaves room for the sign
    // between 7 and 9.
    drawMatrix(painter, 1.6, 5, 2.5, 2, [](int, int) { return true; });
    drawMatrix(painter, 9.8, 5, 2.5, 2, [](int row, int column) { return row == column; });
    painter.setPen(QPen(nearBlack, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(7, 6.2), QPointF(9, 8.2));
    painter.drawLine(QPointF(9, 6.2), QPointF(7, 8.2));
}

} // namespace

QIcon saveIcon()
{
    return QIcon::fromTheme(QStringLiteral("document-save"), drawnIcon(drawFloppy));
}

QIcon multiplyRowsIcon()
{
    return drawnIcon(drawMultiplyRows);
}

QIcon programIcon(const QString &program)
{
    // A name that matches neither test below keeps this picture.
    Draw draw = drawTriangulator;
    if (program == QLatin1String("minorlister")) {
        draw = drawMinorLister;
    } else if (program == QLatin1String("matrixops")) {
        draw = drawMatrixOps;
    }
    // The installed desktop icon where there is one, named by the program's application id.
    return QIcon::fromTheme(QStringLiteral("ru.matrixworkbench.") + program, drawnIcon(draw));
}

} // namespace frame
