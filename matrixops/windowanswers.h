#pragma once

namespace matrixops {

class TForm1;

// Gives form its answer source (the exact result of the selected operation with its shape and
// any mismatch of the shapes, computed when the companion window asks) and the tooltip of the
// compute button Button1 (the shape and the mismatch).
void installAnswers(TForm1 &form);

} // namespace matrixops
