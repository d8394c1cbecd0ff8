// The windows of one program at the screen's scale factor (run at 1 and under QT_SCALE_FACTOR=2):
// every caption's ink lies inside its control where the style draws it, and every picture is
// drawn for the screen's device pixels rather than enlarged. Compiled once per program (PROGRAM
// names its namespace, PROGRAM_NAME its name).

#include "program.h"
#include "support/dialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Where the ink of a line of text lies when the style draws it in rect with alignment, at the
// given device pixel ratio: drawn on a canvas larger than the control, so that nothing is cut
// off, and measured by its pixels (the faintest edge pixels of smoothing left out).
QRect inkRect(const QFont &font, const QRect &rect, int alignment, const QString &text, qreal ratio)
{
    const int margin = 2 * QFontMetrics(font).height();
    const QSize logical = rect.size() + QSize(2 * margin, 2 * margin);
    QImage canvas(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::black);
        QApplication::style()->drawItemText(&painter, QRect(QPoint(margin, margin), rect.size()),
                                            alignment, palette, true, text);
    }
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) < 96) {
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        return QRect();
    }
    const auto toLogical = [ratio](int device) { return int(std::floor(device / ratio)); };
    const QRect ink(QPoint(toLogical(left), toLogical(top)),
                    QPoint(toLogical(right), toLogical(bottom)));
    return ink.translated(rect.topLeft() - QPoint(margin, margin));
}

QString describe(const QWidget *widget, const QRect &ink, const QRect &room)
{
    QString text;
    QDebug(&text) << widget->window()->objectName() << widget->objectName() << "ink" << ink
                  << "room" << room;
    return text;
}

QList<QWidget *> windowsOf(QWidget *mainWindow)
{
    QList<QWidget *> windows{ mainWindow };
    for (QDialog *dialog : testsupport::builtDialogs(mainWindow)) {
        windows << dialog;
    }
    return windows;
}

} // namespace

class ScalingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program = std::make_unique<PROGRAM::Program>();
        for (QWidget *window : windowsOf(&m_program->form1)) {
            window->ensurePolished();
        }
    }

    void cleanup() { m_program.reset(); }

    void labelCaptionsFit()
    {
        const qreal ratio = m_program->form1.devicePixelRatio();
        int checked = 0;
        QStringList clipped;
        for (QWidget *window : windowsOf(&m_program->form1)) {
            for (QLabel *label : window->findChildren<QLabel *>()) {
                if (label->text().isEmpty() || label->window() != window) {
                    continue;
                }
                const QRect room = label->rect();
                const QRect ink = inkRect(label->font(), label->contentsRect(),
                                          int(label->alignment()), label->text(), ratio);
                if (!room.contains(ink)) {
                    clipped << describe(label, ink, room);
                }
                ++checked;
            }
        }
        QVERIFY(checked > 0);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
    }

    // A push button's caption is centred in the style's contents rectangle; its ink stays off
    // the button's frame.
    void buttonCaptionsFit()
    {
        const qreal ratio = m_program->form1.devicePixelRatio();
        QStringList clipped;
        for (QWidget *window : windowsOf(&m_program->form1)) {
            for (QPushButton *button : window->findChildren<QPushButton *>()) {
                if (button->text().isEmpty() || button->window() != window) {
                    continue;
                }
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const QRect contents = button->style()->subElementRect(
                    QStyle::SE_PushButtonContents, &option, button);
                const QRect ink
                    = inkRect(button->font(), contents, Qt::AlignCenter, button->text(), ratio);
                const QRect room = button->rect().adjusted(1, 1, -1, -1);
                if (!room.contains(ink)) {
                    clipped << describe(button, ink, room);
                }
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
    }

    void groupCaptionFitsAtTheLargestSize()
    {
        auto *group = m_program->form3.findChild<QGroupBox *>(QStringLiteral("GroupBox1"));
        QVERIFY(group);
        const QString longest = group->title() + QStringLiteral(" 25");
        const int width = group->fontMetrics().horizontalAdvance(longest);
        QVERIFY2(width < group->width() - 20, qPrintable(QString::number(width)));
    }

    // Each picture is drawn at the size asked for in device pixels: at a scale factor of 2 a
    // 14-pixel picture is drawn on 28 × 28 device pixels, not a 14 × 14 one enlarged.
    void picturesAreDrawnForTheDevicePixels()
    {
        const qreal ratio = m_program->form1.devicePixelRatio();
        int checked = 0;
        const auto buttons = m_program->form1.client()->findChildren<QAbstractButton *>(
            Qt::FindDirectChildrenOnly);
        for (QAbstractButton *button : buttons) {
            if (button->icon().isNull()) {
                continue;
            }
            const QSize size = button->iconSize();
            const QPixmap picture = button->icon().pixmap(size, ratio);
            QCOMPARE(picture.size(), size * ratio);
            QCOMPARE(picture.devicePixelRatio(), ratio);
            ++checked;
        }
        QVERIFY(checked > 0);
        const QPixmap icon = m_program->form1.windowIcon().pixmap(QSize(32, 32), ratio);
        QCOMPARE(icon.size(), QSize(32, 32) * ratio);
    }

    // The sharp picture differs from the 1x one enlarged: it has detail between the 1x pixels.
    void picturesAreNotEnlarged()
    {
        const qreal ratio = m_program->form1.devicePixelRatio();
        if (ratio < 2) {
            QSKIP("needs a scale factor of 2 or more");
        }
        auto *save
            = m_program->form1.client()->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"));
        QVERIFY(save);
        const QSize size = save->iconSize();
        const QImage sharp = save->icon().pixmap(size, ratio).toImage();
        const QImage enlarged
            = save->icon()
                  .pixmap(size, 1.0)
                  .toImage()
                  .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .convertToFormat(sharp.format());
        QVERIFY(sharp != enlarged);
    }

private:
    std::unique_ptr<PROGRAM::Program> m_program;
};

int main(int argc, char **argv)
{
    frame::Application app(argc, argv, PROGRAM::applicationTitle());
    ScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
