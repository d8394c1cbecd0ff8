#pragma once

#include "frame/core/journal/journal.h"

namespace minorlister {

// The controls the journal keeps: the size fields and the cells of the grid z11 ... z88.
frame::JournalLayout journalLayout();

// A step as the journal shows it, from the window before and after it: its heading ("Выписаны
// миноры матрицы 3 × 3") and the matrix after it; the listing is the answer panel's text.
frame::StepView stepView(frame::StepId step, const frame::JournalLayout &layout,
                         const frame::Snapshot &before, const frame::Snapshot &after);

} // namespace minorlister
