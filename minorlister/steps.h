#pragma once

#include "frame/core/base/step.h"

#include <string_view>
#include <utility>

namespace minorlister {

// The steps of the minors lister: the frame's own, then one per button handler, named after it.
enum class Step : frame::StepId {
    PasteMatrix = frame::pasteMatrixStep,
    Restore = frame::restoreStep,
    Edit = frame::editStep,
    Button1Click = frame::firstProgramStep,
    Button4Click,
    BitBtn1Click,
};

// Each step by the name of its handler (the frame's by "pasteMatrix", "undo" and "edit"), for
// tests and tools that name steps as the window's handlers are named.
inline constexpr std::pair<std::u16string_view, Step> namedSteps[] = {
    { u"pasteMatrix", Step::PasteMatrix },
    { u"undo", Step::Restore },
    { u"edit", Step::Edit },
    { u"Button1Click", Step::Button1Click },
    { u"Button4Click", Step::Button4Click },
    { u"BitBtn1Click", Step::BitBtn1Click },
};

} // namespace minorlister
