#include "frame/widgets/window/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <iterator>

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
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        m_draw(*painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    QIconEngine *clone() const override { return new DrawnIconEngine(m_draw); }
    QString key() const override { return QStringLiteral("frame-drawn"); }

private:
    Draw m_draw;
};

QIcon drawnIcon(Draw draw)
{
    return QIcon(new DrawnIconEngine(draw));
}

// All pictures are laid out on a 16 × 16 grid and scaled to the rectangle.
void toGrid(QPainter &painter, const QRectF &rect)
{
    const qreal side = qMin(rect.width(), rect.height());
    painter.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    painter.scale(side / 16.0, side / 16.0);
}

const QColor olive(0x80, 0x80, 0x00);
const QColor nearBlack(0x20, 0x20, 0x18);
const QColor cellBlue(0x2d, 0x5f, 0xa8);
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
        const qreal y = 2.5 + row * 4.5;
        painter.setPen(Qt::NoPen);
        painter.setBrush(olive);
        painter.drawRoundedRect(QRectF(7.5, y, 3, 3), 0.6, 0.6);
        painter.setBrush(cellBlue);
        painter.drawRect(QRectF(11.5, y + 0.5, 4, 2));
    }
}

// The program's picture from its own resources, in the sizes a window manager takes (16 and 32
// pixels). A larger size, as on a scaled screen, is decoded from the next larger picture only
// when asked for; nothing is decoded before the window is shown.
class ProgramIconEngine : public QIconEngine
{
public:
    explicit ProgramIconEngine(const QString &program)
        : m_program(program)
    { }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return { QSize(16, 16), QSize(32, 32) };
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = qMax(size.width(), size.height());
        const int *found = std::find_if(std::begin(sides), std::end(sides) - 1,
                                        [side](int s) { return s >= side; });
        QPixmap picture
            = resourcePicture(QStringLiteral(":/icons/%1x%1/%2.png").arg(*found).arg(m_program));
        if (picture.size() != size) {
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    QIconEngine *clone() const override { return new ProgramIconEngine(m_program); }
    QString key() const override { return QStringLiteral("frame-program"); }

private:
    // A picture of the resources, read as PNG, as it is: Qt's own reader of an image file first
    // loads every image format plugin to ask each whether it knows the file, which these pictures
    // need not wait for (and which is most of the cost of the window's first picture).
    static QPixmap resourcePicture(const QString &path)
    {
        QPixmap picture;
        if (!QPixmapCache::find(path, &picture)) {
            QImageReader reader(path, "png");
            reader.setAutoDetectImageFormat(false);
            picture = QPixmap::fromImage(reader.read());
            QPixmapCache::insert(path, picture);
        }
        return picture;
    }

    // The sizes the resources hold, smallest first.
    static constexpr int sides[] = { 16, 32, 48, 64, 128, 256 };
    QString m_program;
};

} // namespace

QIcon saveIcon()
{
    return drawnIcon(drawFloppy);
}

QIcon multiplyRowsIcon()
{
    return drawnIcon(drawMultiplyRows);
}

QIcon programIcon(const QString &program)
{
    return QIcon(new ProgramIconEngine(program));
}

} // namespace frame
