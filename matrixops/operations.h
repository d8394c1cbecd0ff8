#pragma once

namespace matrixops {
} // namespace matrixops
