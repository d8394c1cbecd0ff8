#pragma once

#include "frame/core/answers/answersection.h"

#include <QList>

#include <functional>
#include <utility>

namespace frame {

// What a program computes from the texts of its window and its state between steps (never
// while a handler runs). The companion window asks for the sections after every step while it
// is open; nothing is computed while nobody asks.
class AnswerSource
{
public:
    virtual ~AnswerSource() = default;
    virtual QList<AnswerSection> sections() = 0;
};

// The sections a function computes when they are asked for.
class ComputedAnswers : public AnswerSource
{
public:
    explicit ComputedAnswers(std::function<QList<AnswerSection>()> compute)
        : m_compute(std::move(compute))
    { }
    QList<AnswerSection> sections() override { return m_compute(); }

private:
    std::function<QList<AnswerSection>()> m_compute;
};

} // namespace frame
