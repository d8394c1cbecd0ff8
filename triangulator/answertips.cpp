/*
 * Keeps a determinant ledger in step with the window and turns its report into text for the answer
 * section and for the tooltip of Znak. The step signals feed the ledger before and after each
 * operation, while both readers ask for the report afresh, so typing between steps is noticed too.
 */
#include "answertips.h"

#include "mainwindow.h"

#include "frame/widgets/companion/computedtooltip.h"
#include "frame/widgets/steps/steps.h"

#include <QLabel>

namespace triangulator {

WorkbenchAnswers::WorkbenchAnswers(TForm1 &form)
    : m_form(form)
{
    connect(&form.steps(), &frame::Steps::aboutToRun, this,
            [this] { m_ledger.aboutToRun(m_form.view(), m_form.state()); });
    connect(&form.steps(), &frame::Steps::finished, this,
            [this](frame::StepId step, const QString &error) {
                m_ledger.finished(Step(step), error, m_form.view(), m_form.state());
            });
}

LedgerReport WorkbenchAnswers::report() const
{
    return m_ledger.report(m_form.view());
}

QList<frame::AnswerSection> WorkbenchAnswers::sections()
{
    const LedgerReport r = report();
    frame::AnswerSection section;
    section.title = QStringLiteral("Определитель");
    section.html = QStringLiteral("<p>") + r.line.toHtmlEscaped() + QStringLiteral("</p>");
    section.text = r.line;
    section.latex = r.latex;
    // Without a direct value the section stays at one line, with no empty paragraph and no stray
    // LaTeX line break.
    if (!r.directLine.isEmpty()) {
        section.html
            += QStringLiteral("<p>") + r.directLine.toHtmlEscaped() + QStringLiteral("</p>");
        section.text += QLatin1Char('\n') + r.directLine;
        section.latex += QStringLiteral(" \\\\\n") + r.directLatex;
    }
    return { section };
}

void installAnswers(TForm1 &form)
{
    auto answers = std::make_unique<WorkbenchAnswers>(form);
    // The pointer is taken before the move below empties answers. The tooltip's lambda only
    // borrows the object, which must therefore live as long as the tooltip.
    WorkbenchAnswers *source = answers.get();
    frame::installComputedToolTip(form.client()->findChild<QLabel *>(QStringLiteral("Znak")),
                                  form.steps(),
                                  [source](QPoint) { return source->report().toolTip(); });
    form.setAnswerSource(std::move(answers));
}

} // namespace triangulator
