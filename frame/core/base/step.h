#pragma once

namespace frame {

// A step of a main window, as its Steps announce it: one value of its program's enumeration of
// steps. The frame's own steps, which every program has, come first, so each program's
// enumeration begins with them and goes on with its buttons' handlers:
//   enum class Step : frame::StepId {
//       PasteMatrix = frame::pasteMatrixStep, Restore = frame::restoreStep,
//       Edit = frame::editStep, Button1Click = frame::firstProgramStep, ... };
// Every listener converts the value to its program's enumeration and switches over it without a
// default, so the compiler names each listener a new step has to be handled in.
using StepId = int;

// A matrix pasted through the matrix clipboard.
inline constexpr StepId pasteMatrixStep = 0;
// An undo, or a return to an entry of the journal.
inline constexpr StepId restoreStep = 1;
// The typing between two steps, as the journal records it (never run by Steps).
inline constexpr StepId editStep = 2;
// The first value of a program's own steps.
inline constexpr StepId firstProgramStep = 3;

} // namespace frame
