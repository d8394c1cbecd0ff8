#pragma once

#include <QList>
#include <QString>

namespace frame {

// One table or line of answers a program computes from its window: shown in the companion
// window under its title, copied as plain text or as LaTeX.
struct AnswerSection
{
    QString title;
    QString html; // rich text for the companion window
    QString text; // plain text for the clipboard
    QString latex; // LaTeX for the clipboard
};

// What a program computes from the texts of its window and its state between steps (never
// while a handler runs). The companion window asks for the sections after every step while it
// is open; nothing is computed while nobody asks.
class AnswerSource
{
public:
    virtual ~AnswerSource() = default;
    virtual QList<AnswerSection> sections() = 0;
};

} // namespace frame
