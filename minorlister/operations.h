#pragma once

namespace minorlister {
} // namespace minorlister
