#pragma once

// What the answer panel's tests share: running operations written as a list, and reading the
// panel as its user and its document see it.

#include "frame/widgets/panel/answerpanel.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace paneltest {

using frame::AnswerPanel;

// A run of panel operations written as a list: "clear", "addLine", or "+text" for append(text).
inline void perform(AnswerPanel &panel, const QStringList &operations)
{
    for (const QString &operation : operations) {
        if (operation == QLatin1String("clear")) {
            panel.clear();
        } else if (operation == QLatin1String("addLine")) {
            panel.addLine();
        } else {
            panel.append(operation.mid(1));
        }
    }
}

inline QStringList linesOf(const AnswerPanel &panel)
{
    QStringList lines;
    for (int i = 0; i < panel.lineCount(); ++i) {
        lines << panel.lineAt(i);
    }
    return lines;
}

// What the user sees: the document's own blocks.
inline QStringList shownLines(const AnswerPanel &panel)
{
    QStringList lines;
    for (QTextBlock block = panel.document()->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines;
}

inline bool caretAtEnd(const AnswerPanel &panel)
{
    const QTextCursor caret = panel.textCursor();
    return !caret.hasSelection() && caret.position() == panel.document()->characterCount() - 1;
}

// The paragraphs holding each text line of the panel: a text line's paragraphs follow each other
// and their texts make up the line.
inline QList<QStringList> paragraphsOfLines(const AnswerPanel &panel)
{
    QList<QStringList> held;
    QTextBlock block = panel.document()->begin();
    for (const QString &line : panel.text().split(u'\n')) {
        QStringList paragraphs{ block.text() };
        qsizetype length = block.text().size();
        for (block = block.next(); length < line.size(); block = block.next()) {
            paragraphs << block.text();
            length += block.text().size();
        }
        held << paragraphs;
    }
    return held;
}

inline void placeCaret(AnswerPanel &panel, int position)
{
    QTextCursor caret(panel.document());
    caret.setPosition(position);
    panel.setTextCursor(caret);
}

// A text line of count characters without blanks, each digit its position's last one, so that
// what was deleted or moved shows.
inline QString digits(int count)
{
    QString line;
    for (int i = 0; i < count; ++i) {
        line += QChar(u'0' + i % 10);
    }
    return line;
}

// Answer rows, "-0,333 | " and the like, of at least count characters.
inline QString rows(int count)
{
    const QString values[] = { QStringLiteral("0,333 | "), QStringLiteral("-12,5 | "),
                               QStringLiteral("7 | "), QStringLiteral("1\u00a0234,567 | ") };
    QString line;
    for (int i = 0; line.size() < count; ++i) {
        line += values[i % 4];
    }
    return line;
}

} // namespace paneltest
