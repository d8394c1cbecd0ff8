#pragma once

#include "hints.h"
#include "reference.h"

#include "frame/core/journal/journal.h"

#include <QList>

#include <vector>

namespace triangulator {

class TForm1;

// The student's own steps since the matrix typed was last typed, pasted or reset, from the
// journal, as the reference solution's steps are: the exchanges that flipped the sign, the picks
// with their exact quotients, the elimination steps with their exact results (the multipliers
// "Подобрать" wrote taken for its quotients), the transfers with the matrix they left, and the
// other steps (scaling, the combination) with the grid they left read exactly. Typing between
// steps that changes neither the sizes nor a cell is no step; the saves are none.
std::vector<WorkStep> studentSteps(const QList<frame::JournalEntry> &entries,
                                   const frame::JournalLayout &layout,
                                   const frame::ExactMatrix &typed);

// The workbench's teaching in the companion window: "Что дальше" (the next step with its key),
// after the determinant ledger the reference solution with the comparison of the student's
// steps, for a matrix of n rows and n + 1 columns the system (ranks, solution, Cramer's rule) and
// the back substitution from the student's own echelon rows, and the rank; the check offers
// det A, the rank and the unknowns of a unique solution. Computed only when the window asks.
void installTeaching(TForm1 &form);

} // namespace triangulator
