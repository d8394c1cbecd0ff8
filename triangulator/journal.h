#pragma once

#include "frame/core/journal/journal.h"

namespace triangulator {

// The controls the workbench's journal keeps: aa and bb, the cells z11 ... z88, the multipliers
// y2 ... y8, the row factors ym1 ... ym8, the exchange and combination fields and Znak.
frame::JournalLayout journalLayout();

// The wording of a workbench step in the journal, from the window before and after it:
// "Переставлены строки 1 и 2: знак меняется", "К строке 3 прибавлена строка 1, умноженная на
// (−2)", "Переход к матрице 3 × 3", ...
QString stepWording(frame::StepId step, const frame::JournalLayout &layout,
                    const frame::Snapshot &before, const frame::Snapshot &after);

} // namespace triangulator
