/*
 * Tells the journal which controls to keep and how to word a step. journalLayout gives the size
 * fields in writing order with their Russian names; stepView takes that layout and two snapshots,
 * has gridMatrices build the matrices, and picks the heading by the step and, for a calculation,
 * by the operation.
 */
#include "journal.h"

#include "answers.h"
#include "operations.h"
#include "steps.h"

namespace matrixops {

// The field order matters: with bb = 3 and aa2 = 2, writing aa2 first would lose the 2, because
// bb's handler then puts 3 there.
frame::JournalLayout journalLayout()
{
    // bb's handler writes bb into aa2: aa2 is written after it, bb2 last.
    return frame::JournalLayout({ QStringLiteral("aa"), QStringLiteral("bb"), QStringLiteral("aa2"),
                                  QStringLiteral("bb2") },
                                grids(), {},
                                { { QStringLiteral("aa"), QStringLiteral("число столбцов A") },
                                  { QStringLiteral("bb"), QStringLiteral("число строк A") },
                                  { QStringLiteral("aa2"), QStringLiteral("число столбцов B") },
                                  { QStringLiteral("bb2"), QStringLiteral("число строк B") } });
}

frame::StepView stepView(frame::StepId step, const frame::JournalLayout &layout,
                         const frame::Snapshot &before, const frame::Snapshot &after, int operation)
{
    // Sizes come from the later snapshot, rows first: bb = 2 and aa = 3 read as 2 × 3.
    const auto size = [&layout, &after](const char *rows, const char *columns) {
        return frame::journalSize(layout.text(after, QString::fromLatin1(rows)),
                                  layout.text(after, QString::fromLatin1(columns)));
    };
    frame::StepView view;
    view.matrices = frame::gridMatrices(layout, before, after);
    switch (Step(step)) {
    case Step::Button1Click: {
        switch (operation) {
        case int(Operation::Product):
            view.heading = QStringLiteral("Произведение A · B (%1 на %2)")
                               .arg(size("bb", "aa"), size("bb2", "aa2"));
            break;
        case int(Operation::Sum):
            view.heading = QStringLiteral("Сумма A + B (%1)").arg(size("bb", "aa"));
            break;
        case int(Operation::Difference):
            view.heading = QStringLiteral("Разность A − B (%1)").arg(size("bb", "aa"));
            break;
        // Reached with -1, when the selector's field holds a text that is no item's; the step
        // still gets a heading.
        default:
            view.heading = QStringLiteral("Вычисление без выбранной операции");
        }
        break;
    }
    case Step::Button3Click: {
        view.heading = QStringLiteral("Матрица A скопирована в B");
        break;
    }
    case Step::Button4Click: {
        view.heading = QStringLiteral("Сброшено всё: ячейки 0");
        break;
    }
    case Step::BitBtn1Click: {
        view.heading = QStringLiteral("Сохранение ответа в файл");
        // Saving is the one step that turns this flag off; the others leave StepView's default.
        view.answer = false;
        break;
    }
    case Step::PasteMatrix: {
        view.heading = QStringLiteral("Вставлена матрица");
        break;
    }
    case Step::Restore:
    case Step::Edit:
        break; // worded by the journal itself
    }
    return view;
}

} // namespace matrixops
