#pragma once

#include "frame/core/clipboard/matrixblock.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QLineEdit;
class QMimeData;

namespace frame {

class CellGrid;
class MainForm;
class View;

// The matrix clipboard of a main window's grids, reached from any cell of a grid and applying
// to that grid:
// - Ctrl+Shift+C or the cell's menu item "Копировать матрицу": the cell texts inside the grid's
//   size as they stand, as plain text (tabs and line breaks), an HTML table and the exact texts
//   (cellTextsMimeType); "Копировать матрицу в LaTeX" puts the LaTeX pmatrix as plain text.
// - Ctrl+Shift+V or "Вставить матрицу": replaces the grid's matrix by the clipboard's block,
//   from the first cell: the size fields get the block's size, then the cells its texts. The
//   same key anywhere else in the window (a size field, the panel, a button; no cell shown yet)
//   replaces the matrix of the size field's grid, or of the first grid.
// - Ctrl+V (any key of the paste binding) of a block (isBlockText, or exact texts of more than
//   one cell) pastes it from the cell that has the focus, growing the sizes to cover it and never
//   shrinking them. A single value is left to the cell's own paste, as before.
// The clipboard is read with readCellTexts, readBlock or readHtmlTable (matrixblock.h), within
// the room from the cell the paste starts at: at most that many rows and columns are ever read,
// and a block is refused whole, no cell written, when it does not fit, holds a value longer than
// longestCellText or with a character no one can type, or cannot be read; a single value is
// refused when longer than the cell's typing limit or holding such a character. A tooltip at the
// cell says what was read ("Вставлена матрица 3 × 4", the form and what was read forgivingly)
// or why nothing was and what is accepted. Every write is a program write through the window's
// View, sizes first (columns, then rows), so the size fields' change handlers nest inside the
// writes as they do for any write; a paste runs as the window's step "pasteMatrix". Right after
// a block paste, Ctrl+Z in the cell it left the focus in undoes the whole paste as the
// companion's Ctrl+Alt+Z does (any other step, or typing in the cell, ends that). Nothing acts
// while a step is running. The Latin keys also work as the keys of the same places on a Russian
// layout (С, М).
class MatrixClipboard : public QObject
{
    Q_OBJECT
public:
    enum class Paste { Replace, FromCell };

    // Watches the cells of grids, all of them on form's client area; view is the window's View.
    // Owned by form.
    MatrixClipboard(MainForm &form, View &view, QList<CellGrid *> grids);

    // The grid whose cell this is, or nullptr.
    CellGrid *gridOf(const QLineEdit *cell) const;

    // What the keys and menu items do, for the cell they were used in.
    void copyMatrix(QLineEdit *cell, bool latex = false);
    void pasteMatrix(QLineEdit *cell, Paste how);
    // Ctrl+Shift+V outside the cells: replaces the matrix of grid, the tooltip shown at at.
    void replaceMatrix(CellGrid *grid, QWidget *at);

    // The block the clipboard holds, read within limits: the exact texts when it has readable
    // ones, else its text, else its HTML table.
    static BlockReading readClipboard(const BlockLimits &limits);
    // Whether the clipboard's content is a block rather than one value.
    static bool clipboardHoldsBlock();

Q_SIGNALS:
    // After a paste, for each cell that received a value read from a fraction p/q: the cell's
    // name and the fraction reduced ("2/3", "-1/4"). The cell holds the decimal text formatReal
    // writes for it; a listener that keeps exact values can take the fraction from here.
    void fractionPasted(const QString &cellName, const QString &fraction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The cell's row and column in its grid.
    QPoint placeOf(const CellGrid *grid, const QLineEdit *cell) const;
    // Says what happened in a tooltip at the control.
    void tell(QWidget *at, const QString &what);
    void paste(CellGrid *grid, QPoint origin, Paste how, QLineEdit *cell, QWidget *at);
    // Ctrl+Z in cell right after a block paste: undoes the paste; false when that is not so.
    bool undoPaste(QLineEdit *cell);

    MainForm &m_form;
    View &m_view;
    QList<CellGrid *> m_grids;
    // The cell a block paste left the focus in, while Ctrl+Z there undoes the paste.
    QPointer<QLineEdit> m_pastedAt;
};

// The MIME data a copy of block puts on the clipboard: plain text, HTML and the exact texts.
QMimeData *mimeDataOfBlock(const MatrixBlock &block);

} // namespace frame
