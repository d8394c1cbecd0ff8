// The companion window's drawn answer pieces as they show: a table's entries whole and
// right-aligned in their columns, a linked entry's exact value on hover, long lines never cut.

#include "frame/widgets/companion/answerview.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

using namespace frame;

namespace {

// The rightmost column of rect in image holding ink (a pixel much darker than the background);
// -1 for none.
int inkRight(const QImage &image, const QRect &rect)
{
    const QRgb background = image.pixel(rect.center().x(), rect.top() + 1);
    for (int x = rect.right(); x >= rect.left(); --x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) + 80 < qGray(background)) {
                return x;
            }
        }
    }
    return -1;
}

QString hoverAt(QWidget *widget, const QPoint &at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestAnswerView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableEntriesWholeAndAligned()
    {
        const QList<QStringList> cells{ { "1", "−12345/678" }, { "−100", "7" } };
        AnswerTable table(cells, { { "", "" }, { "", "" } }, nullptr);
        table.resize(table.sizeHint());
        const QImage image = table.grab().toImage();
        const QFontMetrics metrics(table.font());
        for (int c = 0; c < 2; ++c) {
            int right = -1;
            for (int r = 0; r < 2; ++r) {
                const QRect entry = table.entryRect(r, c);
                QVERIFY(QRect(QPoint(0, 0), table.sizeHint()).contains(entry));
                QVERIFY2(entry.width() >= metrics.horizontalAdvance(cells[r][c]) + 8,
                         qPrintable(cells[r][c]));
                // The ink inside the entry's rules, ending at the same place in the column.
                const QRect inside = entry.adjusted(1, 1, -2, -2);
                const int ink = inkRight(image, inside);
                QVERIFY2(ink > inside.left() && ink <= inside.right() - 2, qPrintable(cells[r][c]));
                if (right >= 0) {
                    QVERIFY2(qAbs(ink - right) <= 1, qPrintable(cells[r][c]));
                }
                right = ink;
            }
        }
    }

    void linkedEntryShowsItsExactValue()
    {
        const QString exact = QStringLiteral("7") + QString(300, u'0');
        AnswerTable table({ { QStringLiteral("7\u00a0·\u00a010³⁰⁰"), "1/3" } },
                          { { QStringLiteral("exact:") + exact, "" } }, nullptr);
        table.resize(table.sizeHint());
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QString tip = hoverAt(&table, table.entryRect(0, 0).center());
        QCOMPARE(QString(tip).remove(u'\n'), exact);
        // Off the linked entry, the value goes.
        hoverAt(&table, table.entryRect(0, 1).center());
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(hoverAt(&table, table.entryRect(0, 0).center()).remove(u'\n'), exact);
        QToolTip::hideText();
    }

    // A section's pieces in order: consecutive plain paragraphs one drawn widget, a table drawn,
    // other HTML a label; each named by the section's title, a drawn one described by its text.
    void piecesInOrder()
    {
        QWidget holder;
        addAnswerPieces(&holder,
                        answerPieces(QStringLiteral("<p>A =</p><p>B</p>")
                                     + tableHtml({ { "1", "−2" }, { "3", "4" } })
                                     + QStringLiteral("<p>a<sub>1</sub></p>")),
                        QStringLiteral("Раздел"));
        QStringList shown;
        for (int i = 0; i < holder.layout()->count(); ++i) {
            if (QWidget *w = holder.layout()->itemAt(i)->widget()) {
                QCOMPARE(w->accessibleName(), QStringLiteral("Раздел"));
                const auto *label = qobject_cast<QLabel *>(w);
                shown << w->objectName() + QLatin1Char(':')
                        + (label ? label->text() : w->accessibleDescription());
            }
        }
        QCOMPARE(shown,
                 (QStringList{ "answerLines:A =\nB", "answerCells:1  −2\n3  4",
                               ":<p>a<sub>1</sub></p>" }));
    }

    // A label of a section measures as a plain label of the same text and look: its size hints
    // and its height at each width, for a label made again with a text measured before (the
    // sizes are kept by text), with another font or without wrapping, and after its font
    // changed.
    void labelMeasuresAsAPlainLabel()
    {
        const QStringList htmls{
            QStringLiteral("<p>%1</p><p>a<sub>1</sub> = 2</p>")
                .arg(QStringLiteral("слово ").repeated(40)),
            QStringLiteral("<p style=\"font-size: large\">A<sub>ij</sub> = (−1)<sup>i+j</sup> "
                           "M<sub>ij</sub></p>"),
            QStringLiteral("<p>det A = <a href=\"x\">1,5·10⁴⁰</a></p>"),
        };
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        const QList<std::pair<bool, QFont>> looks{ { true, QApplication::font() },
                                                   { true, larger },
                                                   { false, QApplication::font() },
                                                   { true, QApplication::font() } };
        const auto plainLike = [](const QString &html, bool wrap, const QFont &font) {
            auto plain = std::make_unique<QLabel>();
            plain->setTextFormat(Qt::RichText);
            plain->setWordWrap(wrap);
            plain->setText(html);
            plain->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                           | Qt::LinksAccessibleByMouse);
            plain->setFont(font);
            return plain;
        };
        for (const QString &html : htmls) {
            for (const auto &[wrap, font] : looks) {
                QWidget holder;
                QLabel *shown = answerLabel(html, wrap, QStringLiteral("T"), &holder);
                shown->setFont(font);
                const auto plain = plainLike(html, wrap, font);
                const QString what = html.left(30) + (wrap ? " wrapped " : " ") + font.toString();
                QVERIFY2(shown->sizeHint() == plain->sizeHint(), qPrintable(what));
                QVERIFY2(shown->minimumSizeHint() == plain->minimumSizeHint(), qPrintable(what));
                for (const int width : { 300, 120, 300, 600 }) {
                    QVERIFY2(shown->heightForWidth(width) == plain->heightForWidth(width),
                             qPrintable(what + QString::number(width)));
                }
            }
        }
        QWidget holder;
        QLabel *shown = answerLabel(htmls.at(0), true, QStringLiteral("T"), &holder);
        const int before = shown->heightForWidth(300);
        shown->setFont(larger);
        QCOMPARE(shown->heightForWidth(300),
                 plainLike(htmls.at(0), true, larger)->heightForWidth(300));
        QVERIFY(shown->heightForWidth(300) > before);
    }

    // Lines of letters whose pairs are kerned, and of wide and narrow characters: once drawn,
    // the widget is as wide as the widest line laid out, so the sideways scrolling reaches its
    // end.
    void longLinesNeverCut()
    {
        const QStringList lines{ QString(80, u'i'), QStringLiteral("AV").repeated(60),
                                 QStringLiteral("Ta To Ty Wa Yo ").repeated(12),
                                 QStringLiteral("M₁₂ = det(−1, 2; 3, 4) ≈ 1,5 · 10⁴⁰") };
        // Held as a section's pieces are: in a layout, its holder sized to them.
        QWidget holder;
        auto *layout = new QVBoxLayout(&holder);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *shown = new AnswerLines(lines, &holder);
        layout->addWidget(shown, 0, Qt::AlignLeft);
        holder.adjustSize();
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        shown->grab();
        QApplication::processEvents();
        const QFontMetrics metrics(shown->font());
        for (const QString &line : lines) {
            QVERIFY2(shown->width() >= metrics.horizontalAdvance(line), qPrintable(line));
        }
        QCOMPARE(shown->height(), shown->sizeHint().height());
    }
};

QTEST_MAIN(TestAnswerView)
#include "tst_answerview.moc"
