#pragma once

#include "frame/core/base/step.h"

#include <string_view>
#include <utility>

namespace triangulator {

// The steps of the workbench: the frame's own, then one per button handler, named after it.
enum class Step : frame::StepId {
    PasteMatrix = frame::pasteMatrixStep,
    Restore = frame::restoreStep,
    Edit = frame::editStep,
    Button1Click = frame::firstProgramStep,
    Button2Click,
    Button3Click,
    Button4Click,
    Button5Click,
    Button6Click,
    Button7Click,
    Button8Click,
    Button9Click,
    BitBtn1Click,
    BitBtn2Click,
    BitBtn3Click,
};

// Each step by the name of its handler (the frame's by "pasteMatrix", "undo" and "edit"), for
// tests and tools that name steps as the window's handlers are named.
inline constexpr std::pair<std::u16string_view, Step> namedSteps[] = {
    { u"pasteMatrix", Step::PasteMatrix },
    { u"undo", Step::Restore },
    { u"edit", Step::Edit },
    { u"Button1Click", Step::Button1Click },
    { u"Button2Click", Step::Button2Click },
    { u"Button3Click", Step::Button3Click },
    { u"Button4Click", Step::Button4Click },
    { u"Button5Click", Step::Button5Click },
    { u"Button6Click", Step::Button6Click },
    { u"Button7Click", Step::Button7Click },
    { u"Button8Click", Step::Button8Click },
    { u"Button9Click", Step::Button9Click },
    { u"BitBtn1Click", Step::BitBtn1Click },
    { u"BitBtn2Click", Step::BitBtn2Click },
    { u"BitBtn3Click", Step::BitBtn3Click },
};

} // namespace triangulator
