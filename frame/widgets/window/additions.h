#pragma once

#include "frame/widgets/companion/companion.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/grid/gridkeys.h"
#include "frame/widgets/grid/matrixclipboard.h"
#include "frame/widgets/steps/buttonkeys.h"

#include <QList>

#include <span>
#include <utility>

namespace frame {

// What every main window carries beside its operations, none of which changes what a user who
// does not use it sees: the keys between the cells of its grids, its buttons' tooltips and
// keys, the matrix clipboard of its grids, and the companion window "Ход решения" whose journal
// shows each step as wording(step, layout, before, after) describes it (a frame::StepView).
template <typename Form, typename Wording>
void attachAdditions(Form *form, QList<CellGrid *> grids, std::span<const ButtonKey> keys,
                     const JournalLayout &layout, Wording wording)
{
    for (CellGrid *grid : grids) {
        addGridKeys(grid);
    }
    addButtonKeys(form->client(), keys);
    new MatrixClipboard(*form, form->view(), std::move(grids));
    attachCompanion(form, layout,
                    [layout, wording = std::move(wording)](StepId step, const Snapshot &before,
                                                           const Snapshot &after) {
                        return wording(step, layout, before, after);
                    });
}

} // namespace frame
