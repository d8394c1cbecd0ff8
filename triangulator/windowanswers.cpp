/*
 * Feeds every step of the window to the determinant ledger and turns the ledger's report into a
 * single answer section. The ledger gets the view and state twice per step, before it runs and
 * after it finishes, while the report is drawn up on request from the view as it then stands. The
 * section and the tooltip of Znak read the same report.
 */
#include "windowanswers.h"

#include "mainwindow.h"

#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/computedtooltip.h"
#include "frame/widgets/steps/steps.h"

#include <QLabel>

namespace triangulator {

WorkbenchAnswers::WorkbenchAnswers(TForm1 &form)
    : m_form(form)
{
    // The ledger is a model: it takes each step in the models' stage, before the journal records
    // it and before any view asks for the sections (Steps::settled).
    connect(&form.steps(), &frame::Steps::aboutToRun, this,
            [this] { m_ledger.aboutToRun(m_form.view(), m_form.state()); });
    connect(&form.steps(), &frame::Steps::finished, this,
            [this](frame::StepId step, const QString &error) {
                m_ledger.finished(Step(step), error, m_form.view(), m_form.state());
            });
    // Its state is part of every snapshot of the journal: an undo or a return puts it back.
    if (frame::Companion *companion = frame::companionOf(&form)) {
        // Snapshots hold the ledger's state as an untyped shared pointer, so the cast on the way
        // back is valid only while the first function hands out a DeterminantLedger::State.
        companion->keepInSnapshots(
            [this] { return std::shared_ptr<const void>(m_ledger.state()); },
            [this](const std::shared_ptr<const void> &state) {
                m_ledger.setState(std::static_pointer_cast<const DeterminantLedger::State>(state));
            });
    }
}

const LedgerReport &WorkbenchAnswers::report() const
{
    return m_ledger.report(m_form.view());
}

QList<frame::AnswerSection> WorkbenchAnswers::sections()
{
    const LedgerReport &r = report();
    frame::AnswerSection section;
    section.title = QStringLiteral("Определитель");
    section.html = QStringLiteral("<p>") + r.shownLine.toHtmlEscaped() + QStringLiteral("</p>");
    section.text = r.line;
    section.latex = r.latex;
    if (!r.directLine.isEmpty()) {
        section.html
            += QStringLiteral("<p>") + r.shownDirectLine.toHtmlEscaped() + QStringLiteral("</p>");
        section.text += QLatin1Char('\n') + r.directLine;
        // The separator comes out as two backslashes and a newline, a LaTeX line break, so each
        // added line stands below the previous one.
        section.latex += QStringLiteral(" \\\\\n") + r.directLatex;
    }
    if (!r.note.isEmpty()) {
        section.html += QStringLiteral("<p>") + r.note.toHtmlEscaped() + QStringLiteral("</p>");
        section.text += QLatin1Char('\n') + r.note;
        section.latex += QStringLiteral(" \\\\\n\\text{") + r.note + QLatin1Char('}');
    }
    return { section };
}

void installAnswers(TForm1 &form)
{
    auto answers = std::make_unique<WorkbenchAnswers>(form);
    // Taken before the move below empties answers; the object keeps its address when the form
    // takes it over, so the tooltip's pointer still holds.
    WorkbenchAnswers *source = answers.get();
    frame::installComputedToolTip(form.client()->findChild<QLabel *>(QStringLiteral("Znak")),
                                  form.steps(),
                                  [source](QPoint) { return source->report().toolTip(); });
    form.setAnswerSource(std::move(answers));
}

} // namespace triangulator
