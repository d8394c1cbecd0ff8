/*
 * Connects the exact answer to the window: the compute button gets a tooltip and the form a source
 * of answer sections. Both keep a reference to the form and compute afresh from its current view
 * and selection at each request, so no result is stored here.
 */
#include "answertips.h"

#include "answers.h"
#include "mainwindow.h"

#include "frame/widgets/answersource.h"
#include "frame/widgets/computedtooltip.h"

#include <QPushButton>

namespace matrixops {

namespace {

class CalculatorSource : public frame::AnswerSource
{
public:
    explicit CalculatorSource(const TForm1 &form)
        : m_form(form)
    { }

    QList<frame::AnswerSection> sections() override
    {
        QList<frame::AnswerSection> list;
        const CalculatorAnswer answer = calculatorAnswer(m_form.view(), m_form.selectedOperation());
        for (const frame::AnswerText &t : calculatorSections(answer)) {
            list << frame::AnswerSection{ t.title, t.html, t.text, t.latex };
        }
        return list;
    }

private:
    const TForm1 &m_form;
};

} // namespace

void installAnswers(TForm1 &form)
{
    // Button1 must already be a direct child of the client area, so the layout is built first.
    auto *compute = form.client()->findChild<QPushButton *>(QStringLiteral("Button1"),
                                                            Qt::FindDirectChildrenOnly);
    frame::installComputedToolTip(compute, form.steps(), [&form](QPoint) {
        return computeToolTip(calculatorAnswer(form.view(), form.selectedOperation()));
    });
    form.setAnswerSource(std::make_unique<CalculatorSource>(form));
}

} // namespace matrixops
