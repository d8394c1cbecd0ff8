#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace frame {

// The answer panel (Memo1): an editable multi-line text box whose text is the answer. Text lines
// are the text cut at line breaks, whatever the screen wraps; in a file they end with CR LF.
// The panel is the source of truth for its text, including what the user typed into it.
//
// Operations made while a guarded handler runs are collected and applied to the document once,
// when the outermost handler ends or an error is about to be shown (HandlerEvents::settle), so a
// handler's run costs about one document update; lineAt and lineCount see them at once.
class AnswerPanel : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit AnswerPanel(QWidget *parent = nullptr);

    // The text becomes empty; caret at 0, selection empty.
    void clear();
    // Replaces the selection by s (inserts at the caret when it is empty); caret after s.
    void append(const QString &s);
    // Appends one line break at the end of the text; caret at the end.
    void addLine();
    // Text line i without its line break; empty past the end; at most its first 4096 characters.
    QString lineAt(int i) const;
    // Number of text lines: line breaks + 1 (the empty text has one, empty line).
    int lineCount() const;
    // The whole text with "\n" between lines.
    QString text() const;

    // Applies collected operations to the document now.
    void settle();
};

} // namespace frame
