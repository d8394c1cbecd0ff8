#pragma once

#include "frame/core/base/view.h"
#include "frame/core/exact/exactmatrix.h"

#include <QString>
#include <QStringList>

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace triangulator {

// What the workbench's state is, as the next-step hint reads it.
struct WorkbenchSituation
{
    // Why the grid is not a matrix of numbers (exactGrid's problem); empty when it is.
    QString problem;
    // The matrix in the cells inside the sizes, exactly: the ledger's current matrix while it
    // holds (the cells hold its values rounded), else exactGrid of the window.
    frame::ExactMatrix grid;
    // The texts of y2 … y(bb) as the fields hold them, and the texts «Подобрать» would write
    // into them now (pickTexts of the window): the multipliers are picked when the two agree.
    QStringList multiplierTexts;
    QStringList pickTexts;
    // The stored result of the last "Вычислить" against the grid and multipliers now: none
    // computed since the grid was typed or transferred, computed from other texts, or current.
    enum Step { NoStep, StaleStep, CurrentStep };
    Step step = NoStep;
    // Take the grid as (A | b): pivots only in the columns of A.
    bool system = false;
    // The determinant ledger's line, for a matrix down to 1 × 1.
    QString ledgerLine;
};

// The step a teacher would suggest next, with its key as the window's shortcuts have it.
struct Hint
{
    enum Kind {
        FixGrid, // a cell or size is no number
        EmptyGrid, // no row or no column
        ExchangeRows, // z11 = 0 and a row below has a non-zero first entry: F2
        ExchangeColumns, // (A | b): the first column is zero, a column of A is not: F3
        ZeroColumn, // a square matrix with a first column of zeros: det A = 0
        ZeroCoefficients, // (A | b): what is left of A is zero
        Pick, // the multipliers do not clear the first column: F5
        Compute, // picked, but "Вычислить" not run since, or run on other texts: Ctrl+Enter
        Transfer, // the step is computed and clears the first column: F6
        Done, // one row left: the determinant is found, or the echelon rows are complete
    };
    Kind kind = FixGrid;
    QString key; // "F2", "F3", "F5", "Ctrl+Enter", "F6"; empty when no key does it
    QString sentence;

    bool operator==(const Hint &) const = default;
};
Hint nextStep(const WorkbenchSituation &situation);

// The texts «Подобрать» would write into y2 … y(bb) for the window as it is, computed by the
// pick itself on a copy of what it reads (nothing is written to the window); empty when the
// pick writes nothing (z11 is 0) or fails on a text.
QStringList pickTexts(const frame::View &view);

} // namespace triangulator
