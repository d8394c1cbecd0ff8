#pragma once

namespace minorlister {

class TForm1;

// Gives form its answer source (the minors, complements, determinant and inverse of the matrix
// inside the sizes, computed when the companion window asks) and the tooltips of the cells (the
// cell's minor and complement) and of the panel's minor numbers (the struck-out cell).
void installAnswers(TForm1 &form);

} // namespace minorlister
