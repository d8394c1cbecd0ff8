/*
 * Chooses which controls the step journal keeps and words the entry for each kind of step. The
 * field names given to the layout are the ones stepView reads back from the snapshots, so both
 * must change together.
 */
#include "journal.h"

#include "answers.h"
#include "operations.h"
#include "steps.h"

namespace minorlister {

frame::JournalLayout journalLayout()
{
    return frame::JournalLayout({ QStringLiteral("aa"), QStringLiteral("bb") }, grids(), {},
                                { { QStringLiteral("aa"), QStringLiteral("число столбцов") },
                                  { QStringLiteral("bb"), QStringLiteral("число строк") } });
}

frame::StepView stepView(frame::StepId step, const frame::JournalLayout &layout,
                         const frame::Snapshot &before, const frame::Snapshot &after)
{
    // Rows come first, so bb is passed before aa; the size is read from the later snapshot, so a
    // paste that resizes the matrix is headed with its new size.
    const QString size = frame::journalSize(layout.text(after, QStringLiteral("bb")),
                                            layout.text(after, QStringLiteral("aa")));
    frame::StepView view;
    view.matrices = frame::gridMatrices(layout, before, after);
    switch (Step(step)) {
    case Step::Button1Click: {
        view.heading = QStringLiteral("Выписаны миноры матрицы ") + size;
        break;
    }
    case Step::Button4Click: {
        // The reset writes all 64 cells whatever the size fields hold, so this heading names no
        // size.
        view.heading = QStringLiteral("Сброшено всё: ячейки 0");
        break;
    }
    case Step::BitBtn1Click: {
        view.heading = QStringLiteral("Сохранение ответа в файл");
        // Only this step turns the answer off; the others keep the default of StepView.
        view.answer = false;
        break;
    }
    case Step::PasteMatrix: {
        view.heading = QStringLiteral("Вставлена матрица ") + size;
        break;
    }
    case Step::Restore:
    case Step::Edit:
        break; // worded by the journal itself
    }
    return view;
}

} // namespace minorlister
