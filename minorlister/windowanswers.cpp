/*
 * Connects the main window's cells, its panel and its answer source to the texts computed from the
 * matrix. The tooltips are made when they are asked for, from the view and state of that moment,
 * so no update is needed after an edit. The lambdas keep references to the form and must not be
 * called after it is gone.
 */
#include "windowanswers.h"

#include "answers.h"
#include "mainwindow.h"

#include "frame/core/base/names.h"
#include "frame/core/journal/journal.h"
#include "frame/widgets/companion/answersource.h"
#include "frame/widgets/companion/computedtooltip.h"
#include "frame/widgets/panel/answerpanel.h"

#include <QLineEdit>
#include <QTextBlock>

namespace minorlister {

void installAnswers(TForm1 &form)
{
    for (int r = 1; r <= capacity; ++r) {
        for (int c = 1; c <= capacity; ++c) {
            auto *cell = form.client()->findChild<QLineEdit *>(
                frame::cellName(QStringLiteral("z"), r, c), Qt::FindDirectChildrenOnly);
            // The cell's own value comes first, as in every cell, then its minor.
            frame::installComputedToolTip(cell, form.steps(), [&form, cell, r, c](QPoint) {
                const QString minor = cellToolTip(form.view(), r, c);
                // An empty cell has no value line, so its tooltip is the minor alone.
                const QString value = cell->text().isEmpty()
                    ? QString()
                    : frame::valueTip(cell->text(), form.view().origin(cell->objectName()));
                if (minor.isEmpty() || value.isEmpty()) {
                    return minor;
                }
                return value + QLatin1Char('\n') + minor;
            });
        }
    }
    frame::AnswerPanel *panel = form.panel();
    frame::installComputedToolTip(panel->viewport(), form.steps(), [&form, panel](QPoint pos) {
        // The block under the mouse gives both the line number, counted from 0, and its text.
        const QTextBlock block = panel->cursorForPosition(pos).block();
        return panelToolTip(form.view(), form.state(), block.blockNumber(), block.text());
    });
    // The form takes ownership of the source.
    form.setAnswerSource(std::make_unique<frame::ComputedAnswers>(
        [&form] { return currentMinorSections(form.view()); }));
}

} // namespace minorlister
