#pragma once

#include "frame/core/journal/journal.h"

namespace matrixops {

// The controls the journal keeps: the size fields and the cells of the grids (A: z with aa,
// bb; B: q with aa2, bb2).
frame::JournalLayout journalLayout();

// A step as the journal shows it, from the window before and after it and the index of the
// operation selected when it ran (-1 for none): its heading ("Произведение A · B (2 × 3 на
// 3 × 2)") and the matrices A and B after it; the working is the answer panel's text.
frame::StepView stepView(frame::StepId step, const frame::JournalLayout &layout,
                         const frame::Snapshot &before, const frame::Snapshot &after,
                         int operation);

} // namespace matrixops
