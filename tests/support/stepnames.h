#pragma once
// Steps by their handlers' names, for a test compiled once per program (PROGRAM names its
// namespace).

#include "steps.h"

#include <QString>
#include <QStringList>

namespace testsupport {

// The name of a step of PROGRAM's window ("Button1Click", "pasteMatrix", "undo", "edit").
inline QString stepName(frame::StepId id)
{
    for (const auto &[name, step] : PROGRAM::namedSteps) {
        if (frame::StepId(step) == id) {
            return QString::fromUtf16(name.data(), qsizetype(name.size()));
        }
    }
    return QStringLiteral("step %1").arg(id);
}

} // namespace testsupport
