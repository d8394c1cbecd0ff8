/*
 * Connects the calculator's form to its computed answers: the compute button's tooltip and the
 * form's answer source each get a callback that evaluates the form's current view and selected
 * operation anew.
 */
#include "windowanswers.h"

#include "answers.h"
#include "mainwindow.h"

#include "frame/widgets/companion/answersource.h"
#include "frame/widgets/companion/computedtooltip.h"

#include <QPushButton>

namespace matrixops {

void installAnswers(TForm1 &form)
{
    auto *compute = form.client()->findChild<QPushButton *>(QStringLiteral("Button1"),
                                                            Qt::FindDirectChildrenOnly);
    // This callback and the next hold form by reference, so it must outlive them.
    frame::installComputedToolTip(compute, form.steps(), [&form](QPoint) {
        return computeToolTip(calculatorAnswer(form.view(), form.selectedOperation()));
    });
    form.setAnswerSource(std::make_unique<frame::ComputedAnswers>([&form] {
        return calculatorSections(calculatorAnswer(form.view(), form.selectedOperation()));
    }));
}

} // namespace matrixops
