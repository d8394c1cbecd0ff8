#pragma once

namespace frame {

class CellGrid;

// Keys between the cells of a grid, as a spreadsheet has them, on keys the edit boxes leave
// unused. In a cell: Down and Up move to the cell below and above; Enter (Return or the keypad's
// Enter) to the next shown cell in row order, wrapping into the next row, Shift+Enter to the
// previous one; Ctrl+Home and Ctrl+End to the first and last shown cell. In either size field,
// Enter moves to the first cell of the grid. Only shown cells are reached: at the edge of the
// shown grid, and when no cell is shown, such a key does nothing. The cell reached has the
// keyboard focus and its whole text selected, as after Tab, and is scrolled into view where the
// window scrolls. Left, Right, Home, End, Tab and every other key keep their meaning. The keys
// move the focus only: no text changes and no handler runs.
void addGridKeys(CellGrid *grid);

} // namespace frame
