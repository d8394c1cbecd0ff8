#pragma once

#include "frame/core/journal/journal.h"

namespace triangulator {

// The controls the workbench's journal keeps: aa and bb, the cells z11 ... z88, the multipliers
// y2 ... y8, the row factors ym1 ... ym8, the exchange and combination fields and Znak, each
// field with the title the journal calls it by.
frame::JournalLayout journalLayout();

// A workbench step as the journal shows it, from the window before and after it: the heading
// ("Переставлены строки 1 и 2: знак меняется", "II − 2 · I → II", "Подобраны множители: y₂ =
// −2, y₃ = −1/2") and the matrix after it with the rows or columns the step changed marked; the
// elimination step shows its result as a matrix, from the state it stored.
frame::StepView stepView(frame::StepId step, const frame::JournalLayout &layout,
                         const frame::Snapshot &before, const frame::Snapshot &after);

} // namespace triangulator
