#pragma once

#include "frame/core/clipboard/matrixblock.h"

#include <QList>
#include <QObject>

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
//   from the first cell: the size fields get the block's size, then the cells its texts.
// - Ctrl+V (any key of the paste binding) of a block (isBlockText, or exact texts of more than
//   one cell) pastes it from the cell that has the focus, growing the sizes to cover it and never
//   shrinking them. A single value is left to the cell's own paste, as before.
// Every write is a program write through the window's View, sizes first (columns, then rows), so
// the size fields' change handlers nest inside the writes as they do for any write; a paste runs
// as the window's step "pasteMatrix". A block that does not fit the capacity, or an empty one, is
// refused whole and a tooltip at the cell says why; so is a single value longer than the cell's
// typing limit. Nothing acts while a step is running. The Latin keys also work as the keys of
// the same places on a Russian layout (С, М).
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

    // The block the clipboard holds: the exact texts when it has them, else its plain text
    // parsed by parseBlock.
    static MatrixBlock clipboardBlock();
    // Whether the clipboard's content is a block rather than one value.
    static bool clipboardHoldsBlock();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The cell's row and column in its grid.
    QPoint placeOf(const CellGrid *grid, const QLineEdit *cell) const;
    // Says what happened in a tooltip at the cell.
    void tell(QLineEdit *cell, const QString &what);

    MainForm &m_form;
    View &m_view;
    QList<CellGrid *> m_grids;
};

// The MIME data a copy of block puts on the clipboard: plain text, HTML and the exact texts.
QMimeData *mimeDataOfBlock(const MatrixBlock &block);

} // namespace frame
