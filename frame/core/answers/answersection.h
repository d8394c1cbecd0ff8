#pragma once

#include <QString>

namespace frame {

// One table or line of computed answers, in the three forms the companion window and the
// clipboard take: its title, rich text for the window, plain text and LaTeX.
struct AnswerSection
{
    QString title;
    QString html;
    QString text;
    QString latex;

    bool operator==(const AnswerSection &) const = default;
};

} // namespace frame
