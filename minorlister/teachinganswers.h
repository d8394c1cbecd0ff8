#pragma once

namespace minorlister {

class TForm1;

// The listing's teaching in the companion window: "Что дальше" (how the inverse follows from the
// listing, and for the cell the cursor is in which minor and sign make that entry of A⁻¹),
// after the minors the inverse worked through its cofactors and the rank; the check offers
// det A, every minor Mij and complement Aij, and A⁻¹. Computed only when the window asks.
void installTeaching(TForm1 &form);

} // namespace minorlister
