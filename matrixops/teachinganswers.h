#pragma once

namespace matrixops {

class TForm1;

// The calculator's teaching in the companion window: "Что дальше" (which row of A and column of B
// make the entry of the result the panel's cursor is on, c₁₁ elsewhere), after the result every
// entry written out and the ranks of A, B and C; the check offers C and each of its entries.
// Computed only when the window asks. A line of the panel's working tells the same on hover.
void installTeaching(TForm1 &form);

} // namespace matrixops
