#pragma once

#include "frame/core/answers/answerformat.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;

namespace frame {

// A table of an answer section drawn cell by cell, as the rich-text table it stands for looked:
// each column as wide as its widest entry, entries right-aligned with three pixels of padding,
// a one-pixel rule around every cell. An entry valueHtml made a link of (a value in scientific
// form) is in the link colour, and its exact value shows as soon as the pointer is on it. Its
// columns are measured when its size is first asked for and again only when its font changes.
class AnswerTable : public QWidget
{
public:
    AnswerTable(QList<QStringList> cells, QList<QStringList> links, QWidget *parent);

    // The entries' texts as drawn, by row.
    const QList<QStringList> &cells() const { return m_cells; }
    // Where the entry (row, column; from 0) is drawn.
    QRect entryRect(int row, int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void measure() const;
    // The entry (row, column) at a position; (-1, -1) for none.
    std::pair<int, int> entryAt(const QPoint &position) const;

    QList<QStringList> m_cells;
    QList<QStringList> m_links;
    std::pair<int, int> m_hovered{ -1, -1 };
    mutable QList<int> m_left; // each column's left rule, then the right one
    mutable int m_rowHeight = 0;
};

// Paragraphs of plain text drawn one a line, never wrapped (in a section that scrolls sideways),
// with the space between them that paragraphs have; only the lines in view are drawn. Its width
// is the sum of its characters' advances until it is first drawn, then what the lines take as
// laid out, if that is more (it grows; nothing is cut).
class AnswerLines : public QWidget
{
public:
    AnswerLines(QStringList lines, QWidget *parent);

    const QStringList &lines() const { return m_lines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int pitch() const;

    QStringList m_lines;
    mutable int m_width = -1;
    bool m_measured = false; // as laid out, once drawn
};

// The widgets that show a section holding a table, in order, inside parent (which scrolls
// sideways): its tables as AnswerTable, its paragraphs of plain text as AnswerLines, any other
// HTML as a rich-text label that does not wrap. Each is named by the section's title for
// accessibility, a drawn one described by its text; a link's hover in a label shows its exact
// value.
void addAnswerPieces(QWidget *parent, const QList<AnswerPiece> &pieces, const QString &title);

// A label showing rich text (a section with no table: wrapped to the width given), selectable,
// whose links show the exact value they name on hover.
QLabel *answerLabel(const QString &html, bool wrap, const QString &title, QWidget *parent);

// The text an answer box of the companion window shows, as the plain text of its rich text: its
// paragraphs one a line, a table's entries one a line, row by row.
QString answerBoxText(const QGroupBox *box);

} // namespace frame
