#pragma once

#include "frame/core/base/view.h"
#include "frame/widgets/panel/longlineedit.h"

#include <QRect>
#include <QString>
#include <QStringList>

namespace frame {

// The answer panel (Memo1): an editable multi-line text box whose text is the answer. Text lines
// are the text cut at line breaks, whatever the screen wraps; in a file they end with CR LF.
// The panel is the source of truth for its text, including what the user typed into it.
//
// Operations made while a guarded handler runs are collected and applied to the document once,
// when the outermost handler ends or an error is about to be shown (HandlerEvents::settle), so a
// handler's run costs about one document update; lineAt and lineCount see them at once.
//
// A text line of a megabyte stays cheap (LongLineEdit): in a wrapping panel a long text line is
// held in several paragraphs, and every reader here sees it whole.
class AnswerPanel : public LongLineEdit, public AnswerView
{
    Q_OBJECT
public:
    // The font is Times New Roman of 19 pixels.
    explicit AnswerPanel(QWidget *parent = nullptr);

    // How the text lines run on the screen: cut at the panel's width, or on past it.
    enum class Wrapping { AtWidth, None };
    // Sets the panel up in its window: objectName Memo1, the spoken name "Ответ", geometry rect,
    // the wrapping, the vertical scroll bar always shown and the horizontal one shown exactly
    // when the lines run on past the width.
    void place(const QRect &rect, Wrapping wrapping);

    // The text becomes empty; caret at 0, selection empty.
    void clear() override;
    // Replaces the selection by s (inserts at the caret when it is empty); caret after s.
    void append(const QString &s) override;
    // Appends one line break at the end of the text; caret at the end.
    void addLine() override;
    // Text line i without its line break; empty past the end; at most its first 4096 characters.
    QString lineAt(int i) const override;
    // Number of text lines: line breaks + 1 (the empty text has one, empty line).
    int lineCount() const;
    // The whole text with "\n" between lines.
    QString text() const;

    // Applies collected operations to the document now.
    void settle();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool deferring() const;
    bool caretAtEndEmpty() const;
    void beginPending();
    void appendToPending(const QString &s);

    // Collected operations: the text is the document's blocks with the last one continued by
    // m_tail[0] and followed by the rest of m_tail, or m_tail alone after a clear.
    bool m_pending = false;
    bool m_replaceAll = false;
    QStringList m_tail;
};

} // namespace frame
