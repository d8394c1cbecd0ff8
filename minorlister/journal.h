#pragma once

#include "frame/core/journal/journal.h"

namespace minorlister {

// The controls the journal keeps: the size fields and the cells of the grid z11 ... z88.
frame::JournalLayout journalLayout();

// The wording of a step in the journal, from the window before and after it.
QString stepWording(frame::StepId step, const frame::JournalLayout &layout,
                    const frame::Snapshot &before, const frame::Snapshot &after);

} // namespace minorlister
