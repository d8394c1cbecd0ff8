#include "frame/widgets/companion/answerview.h"

#include <QCache>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace frame {

namespace {

// The table's geometry as rich text lays out a table with border="1" cellspacing="0"
// cellpadding="3": a rule around the table, one around each cell, the padding inside it.
constexpr int tableRule = 1;
constexpr int cellRule = 1;
constexpr int cellPadding = 3;
// The space between two paragraphs of rich text, and above a table.
constexpr int paragraphSpace = 12;
constexpr int tableSpace = 4;

int textWidth(const QFontMetricsF &metrics, const QString &text)
{
    return int(std::ceil(metrics.horizontalAdvance(text)));
}

// The exact value a link names shows at once, as a label's link does on hover.
void showExact(const QString &link, const QPoint &globalPosition, QWidget *widget)
{
    const QString exact = exactOfLink(link);
    if (exact.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(globalPosition, exact, widget);
    }
}

} // namespace

AnswerTable::AnswerTable(QList<QStringList> cells, QList<QStringList> links, QWidget *parent)
    : QWidget(parent)
    , m_cells(std::move(cells))
    , m_links(std::move(links))
{
    setObjectName(QStringLiteral("answerCells"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void AnswerTable::measure() const
{
    if (!m_left.isEmpty()) {
        return;
    }
    const QFontMetricsF metrics(font());
    qsizetype columns = 0;
    for (const QStringList &row : m_cells) {
        columns = std::max(columns, row.size());
    }
    QList<int> widths(columns, 0);
    for (const QStringList &row : m_cells) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], textWidth(metrics, row.at(c)));
        }
    }
    m_left.clear();
    int x = tableRule;
    for (const int width : widths) {
        m_left << x;
        x += width + 2 * (cellPadding + cellRule);
    }
    m_left << x;
    m_rowHeight = int(std::ceil(metrics.height())) + 2 * (cellPadding + cellRule);
}

QSize AnswerTable::sizeHint() const
{
    measure();
    return { m_left.constLast() + tableRule, int(m_cells.size()) * m_rowHeight + 2 * tableRule };
}

std::pair<int, int> AnswerTable::entryAt(const QPoint &position) const
{
    measure();
    const int row = position.y() < tableRule ? -1 : (position.y() - tableRule) / m_rowHeight;
    if (row < 0 || row >= m_cells.size()) {
        return { -1, -1 };
    }
    for (int c = 0; c + 1 < m_left.size(); ++c) {
        if (position.x() >= m_left.at(c) && position.x() < m_left.at(c + 1)) {
            return c < m_cells.at(row).size() ? std::pair(row, c) : std::pair(-1, -1);
        }
    }
    return { -1, -1 };
}

QRect AnswerTable::entryRect(int row, int column) const
{
    measure();
    if (row < 0 || row >= m_cells.size() || column < 0 || column + 1 >= m_left.size()) {
        return {};
    }
    return { m_left.at(column), tableRule + row * m_rowHeight,
             m_left.at(column + 1) - m_left.at(column), m_rowHeight };
}

void AnswerTable::paintEvent(QPaintEvent *event)
{
    measure();
    QPainter painter(this);
    const QSize size = sizeHint();
    // Rich text's rules: the table's raised (light above and left), each cell's sunken.
    const QColor light(0xb8, 0xb8, 0xb8);
    const QColor dark(0x80, 0x80, 0x80);
    const auto frame
        = [&painter](const QRect &r, const QColor &topLeft, const QColor &bottomRight) {
              painter.setPen(topLeft);
              painter.drawLine(r.topLeft(), r.topRight());
              painter.drawLine(r.topLeft(), r.bottomLeft());
              painter.setPen(bottomRight);
              painter.drawLine(r.bottomLeft(), r.bottomRight());
              painter.drawLine(r.topRight(), r.bottomRight());
          };
    frame(QRect(QPoint(0, 0), size), light, dark);
    const QColor text = palette().color(foregroundRole());
    const QColor link = palette().color(QPalette::Link);
    const int lineHeight = m_rowHeight - 2 * (cellPadding + cellRule);
    for (int r = 0; r < m_cells.size(); ++r) {
        const int top = tableRule + r * m_rowHeight;
        if (top > event->rect().bottom() || top + m_rowHeight < event->rect().top()) {
            continue;
        }
        const QStringList &row = m_cells.at(r);
        for (int c = 0; c < row.size(); ++c) {
            const int left = m_left.at(c);
            const int width = m_left.at(c + 1) - left;
            if (left > event->rect().right() || left + width < event->rect().left()) {
                continue;
            }
            frame(QRect(left, top, width, m_rowHeight), dark, light);
            const bool linked
                = r < m_links.size() && c < m_links.at(r).size() && !m_links.at(r).at(c).isEmpty();
            painter.setPen(linked ? link : text);
            const int inset = cellRule + cellPadding;
            painter.drawText(QRect(left + inset, top + inset, width - 2 * inset, lineHeight),
                             Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, row.at(c));
        }
    }
}

void AnswerTable::mouseMoveEvent(QMouseEvent *event)
{
    const std::pair<int, int> entry = entryAt(event->position().toPoint());
    if (entry != m_hovered) {
        m_hovered = entry;
        const auto [row, column] = entry;
        const QString link = row >= 0 && row < m_links.size() && column < m_links.at(row).size()
            ? m_links.at(row).at(column)
            : QString();
        if (link.isEmpty()) {
            unsetCursor();
        } else {
            setCursor(Qt::PointingHandCursor);
        }
        showExact(link, event->globalPosition().toPoint(), this);
    }
    QWidget::mouseMoveEvent(event);
}

void AnswerTable::leaveEvent(QEvent *event)
{
    if (m_hovered.first >= 0) {
        m_hovered = { -1, -1 };
        unsetCursor();
        QToolTip::hideText();
    }
    QWidget::leaveEvent(event);
}

void AnswerTable::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_left.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

AnswerLines::AnswerLines(QStringList lines, QWidget *parent)
    : QWidget(parent)
    , m_lines(std::move(lines))
{
    setObjectName(QStringLiteral("answerLines"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int AnswerLines::pitch() const
{
    return fontMetrics().height() + paragraphSpace;
}

QSize AnswerLines::sizeHint() const
{
    if (m_width < 0) {
        // The sum of the characters' advances, until the lines are drawn and measured as laid
        // out: a section's worked lines are long, and most are below the view at first.
        const QFontMetricsF metrics(font());
        QHash<char16_t, qreal> advances;
        qreal widest = 0;
        for (const QString &line : m_lines) {
            qreal width = 0;
            for (const QChar c : line) {
                auto known = advances.constFind(c.unicode());
                if (known == advances.constEnd()) {
                    known = advances.insert(c.unicode(), metrics.horizontalAdvance(c));
                }
                width += *known;
            }
            widest = std::max(widest, width);
        }
        m_width = int(std::ceil(widest)) + 1;
    }
    return { m_width, int(m_lines.size()) * pitch() - paragraphSpace };
}

void AnswerLines::paintEvent(QPaintEvent *event)
{
    if (!m_measured) {
        m_measured = true;
        const QFontMetricsF metrics(font());
        int widest = 0;
        for (const QString &line : m_lines) {
            widest = std::max(widest, textWidth(metrics, line));
        }
        if (widest > sizeHint().width()) {
            // Wider as laid out: the section's box grows to it once this paint is done.
            m_width = widest;
            updateGeometry();
            QTimer::singleShot(0, this, [this] {
                if (parentWidget()) {
                    parentWidget()->adjustSize();
                }
            });
        }
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int step = pitch();
    const int first = std::max(0, event->rect().top() / step);
    const int last = std::min(int(m_lines.size()) - 1, event->rect().bottom() / step);
    for (int i = first; i <= last; ++i) {
        painter.drawText(QRect(0, i * step, std::max(width(), 1), fontMetrics().height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, m_lines.at(i));
    }
}

void AnswerLines::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_width = -1;
        m_measured = false;
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

namespace {

// What a label of rich text measures, by everything that decides it: its text, wrapping, font,
// margins, interaction, style and the screen's resolution. Labels of the same text are made
// again and again (a section that changes back, a hint that follows the cursor): each text is
// laid out for its sizes once in the run, not at every new label. Bounded by the characters the
// keys hold; the least recently used go first.
struct LabelSizes
{
    QSize hint;
    QSize minimum;
    QHash<int, int> heights; // by width
};

QCache<QString, LabelSizes> &labelSizes()
{
    static QCache<QString, LabelSizes> sizes(4 * 1024 * 1024);
    return sizes;
}

// A label whose text and look are set before it is first measured; its sizes come from
// labelSizes.
class AnswerLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return hints().hint; }
    QSize minimumSizeHint() const override { return hints().minimum; }

    int heightForWidth(int width) const override
    {
        const LabelSizes &sizes = hints();
        const auto known = sizes.heights.constFind(width);
        if (known != sizes.heights.constEnd()) {
            return *known;
        }
        const int height = QLabel::heightForWidth(width);
        hints().heights.insert(width, height); // found again: measuring may have made room
        return height;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        m_key.clear(); // its font or style may have changed
        QLabel::changeEvent(event);
    }

private:
    // The text and everything else its sizes depend on; made again when either changed.
    const QString &key() const
    {
        const QString shown = text();
        if (m_key.isEmpty() || shown.constData() != m_keyText.constData()) {
            const QMargins margins = contentsMargins();
            m_keyText = shown;
            m_key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7,%8,%9,%10|%11|%12|%13|%14|%15|")
                        .arg(font().key())
                        .arg(int(wordWrap()))
                        .arg(int(textFormat()))
                        .arg(int(textInteractionFlags()))
                        .arg(int(alignment()))
                        .arg(margin())
                        .arg(margins.left())
                        .arg(margins.top())
                        .arg(margins.right())
                        .arg(margins.bottom())
                        .arg(indent())
                        .arg(maximumWidth())
                        .arg(devicePixelRatioF())
                        .arg(logicalDpiY())
                        .arg(style()->name())
                + shown;
        }
        return m_key;
    }

    // The sizes kept for this label's text and look; a text too long to keep has its own.
    LabelSizes &hints() const
    {
        const QString &k = key();
        if (LabelSizes *known = labelSizes().object(k)) {
            return *known;
        }
        if (m_own && m_ownKey == k) {
            return *m_own;
        }
        LabelSizes measured{ QLabel::sizeHint(), QLabel::minimumSizeHint(), {} };
        if (labelSizes().insert(k, new LabelSizes(measured), k.size())) {
            return *labelSizes().object(k);
        }
        m_own = std::move(measured);
        m_ownKey = k;
        return *m_own;
    }

    mutable QString m_key;
    mutable QString m_keyText; // the text m_key was made for
    mutable std::optional<LabelSizes> m_own;
    mutable QString m_ownKey;
};

} // namespace

QLabel *answerLabel(const QString &html, bool wrap, const QString &title, QWidget *parent)
{
    auto *label = new AnswerLabel(parent);
    label->setTextFormat(Qt::RichText);
    // A label that wraps lays its text out again at every width asked: only sentences wrap.
    label->setWordWrap(wrap);
    label->setText(html); // once its format and wrapping are set: laid out once
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   | Qt::LinksAccessibleByMouse);
    label->setAccessibleName(title);
    // A value shown in scientific form is a link to its exact value: the hover shows it.
    QObject::connect(label, &QLabel::linkHovered, label,
                     [label](const QString &link) { showExact(link, QCursor::pos(), label); });
    return label;
}

void addAnswerPieces(QWidget *parent, const QList<AnswerPiece> &pieces, const QString &title)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const AnswerPiece &piece = pieces.at(i);
        if (i > 0) {
            // As rich text spaces them: a table close under the line before it.
            layout->addSpacing(piece.kind == AnswerPiece::Table ? tableSpace : paragraphSpace);
        }
        QWidget *shown = nullptr;
        switch (piece.kind) {
        case AnswerPiece::Html:
            shown = answerLabel(piece.html, false, title, parent);
            break;
        case AnswerPiece::Line: {
            // Consecutive paragraphs of plain text are one widget.
            QStringList lines{ piece.html };
            while (i + 1 < pieces.size() && pieces.at(i + 1).kind == AnswerPiece::Line) {
                lines << pieces.at(++i).html;
            }
            // What is drawn, for a screen reader.
            shown = new AnswerLines(lines, parent);
            shown->setAccessibleDescription(lines.join(QLatin1Char('\n')));
            break;
        }
        case AnswerPiece::Table: {
            shown = new AnswerTable(piece.cells, piece.links, parent);
            QStringList rows;
            for (const QStringList &row : piece.cells) {
                rows << row.join(QStringLiteral("  "));
            }
            shown->setAccessibleDescription(rows.join(QLatin1Char('\n')));
            break;
        }
        }
        shown->setAccessibleName(title);
        layout->addWidget(shown, 0, Qt::AlignLeft);
    }
}

namespace {

QString plainTextOf(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

QString answerBoxText(const QGroupBox *box)
{
    const auto *sideways = box->findChild<QScrollArea *>(QStringLiteral("answerTable"));
    if (!sideways || !sideways->widget() || !sideways->widget()->layout()) {
        const auto *label = box->findChild<QLabel *>();
        return label ? plainTextOf(label->text()) : QString();
    }
    QStringList parts;
    QLayout *layout = sideways->widget()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *shown = layout->itemAt(i)->widget();
        if (const auto *label = qobject_cast<QLabel *>(shown)) {
            parts << plainTextOf(label->text());
        } else if (const auto *lines = dynamic_cast<const AnswerLines *>(shown)) {
            parts
                << lines->lines().join(QLatin1Char('\n')).replace(QChar(0x00a0), QLatin1Char(' '));
        } else if (const auto *table = dynamic_cast<const AnswerTable *>(shown)) {
            QStringList entries;
            for (const QStringList &row : table->cells()) {
                entries << row;
            }
            // As rich text's plain text has them: a non-breaking space as a space.
            parts << entries.join(QLatin1Char('\n')).replace(QChar(0x00a0), QLatin1Char(' '));
        }
    }
    return parts.join(QLatin1Char('\n'));
}

} // namespace frame
