#pragma once

namespace triangulator {
} // namespace triangulator
