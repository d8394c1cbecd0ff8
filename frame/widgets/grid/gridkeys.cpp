/*
 * Turns key presses in a grid's cells and size fields into focus moves. One event filter hangs on
 * the grid: for a key press it asks moveOf which move the key means, finds the target by its
 * row-major index and hands it to reach. In a cell, a key that means a move is consumed even when
 * there is no target; other keys go on to the edit box. The filter stores no position, but works
 * out the current cell from the watched object at each press.
 */
#include "frame/widgets/grid/gridkeys.h"

#include "frame/widgets/grid/cellgrid.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>

namespace frame {

namespace {

enum class Move { None, Down, Up, Next, Previous, First, Last };

// The move a key asks for; the keypad's keys count as the others.
Move moveOf(const QKeyEvent &key)
{
    // Qt sets KeypadModifier on the keypad's Enter, so without the mask the comparisons with
    // NoModifier and ShiftModifier below would fail for it.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Down:
        return modifiers == Qt::NoModifier ? Move::Down : Move::None;
    case Qt::Key_Up:
        return modifiers == Qt::NoModifier ? Move::Up : Move::None;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers == Qt::NoModifier) {
            return Move::Next;
        }
        return modifiers == Qt::ShiftModifier ? Move::Previous : Move::None;
    case Qt::Key_Home:
        return modifiers == Qt::ControlModifier ? Move::First : Move::None;
    case Qt::Key_End:
        return modifiers == Qt::ControlModifier ? Move::Last : Move::None;
    default:
        return Move::None;
    }
}

class GridKeys : public QObject
{
public:
    explicit GridKeys(CellGrid *grid)
        : QObject(grid)
        , m_grid(grid)
    {
        for (int r = 1; r <= grid->capacity(); ++r) {
            for (int c = 1; c <= grid->capacity(); ++c) {
                if (QLineEdit *cell = grid->cell(r, c)) {
                    cell->installEventFilter(this);
                }
            }
        }
        grid->columnsField()->installEventFilter(this);
        grid->rowsField()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const Move move = moveOf(*static_cast<QKeyEvent *>(event));
        if (move == Move::None) {
            return false;
        }
        if (watched == m_grid->columnsField() || watched == m_grid->rowsField()) {
            if (move != Move::Next) {
                return false;
            }
            reach(watched, shownCell(0, 1));
            return true;
        }
        const int at = indexOf(watched);
        if (at < 0) {
            return false;
        }
        const int n = m_grid->capacity();
        switch (move) {
        case Move::Down:
            // With capacity 8, row 2, column 3 has index 10, and Down gives 18, which is row 3,
            // column 3. shownAt does not search further, so a hidden neighbour ends the move.
            reach(watched, shownAt(at + n));
            break;
        case Move::Up:
            reach(watched, shownAt(at - n));
            break;
        case Move::Next:
            // The search passes over hidden cells, which makes the wrap: with 2 × 3 cells shown of
            // 8 × 8, index 2 skips 3 to 7 and reaches 8, the start of row 2.
            reach(watched, shownCell(at + 1, 1));
            break;
        case Move::Previous:
            reach(watched, shownCell(at - 1, -1));
            break;
        case Move::First:
            reach(watched, shownCell(0, 1));
            break;
        case Move::Last:
            reach(watched, shownCell(n * n - 1, -1));
            break;
        case Move::None:
            break;
        }
        return true;
    }

private:
    // Cells by their row-major index, 0 ... capacity² - 1.
    QLineEdit *cellAt(int index) const
    {
        const int n = m_grid->capacity();
        if (index < 0 || index >= n * n) {
            return nullptr;
        }
        return m_grid->cell(index / n + 1, index % n + 1);
    }

    int indexOf(QObject *cell) const
    {
        const int n = m_grid->capacity();
        for (int i = 0; i < n * n; ++i) {
            if (cellAt(i) == cell) {
                return i;
            }
        }
        return -1;
    }

    QLineEdit *shownAt(int index) const
    {
        QLineEdit *cell = cellAt(index);
        // isHidden reads the cell's own flag, as the grid sets it, and so does not depend on
        // whether the window itself is on screen.
        return cell && !cell->isHidden() ? cell : nullptr;
    }

    // The first shown cell from index on, in steps of step (1 forwards, -1 backwards).
    QLineEdit *shownCell(int index, int step) const
    {
        const int n = m_grid->capacity();
        for (int i = index; i >= 0 && i < n * n; i += step) {
            if (QLineEdit *cell = shownAt(i)) {
                return cell;
            }
        }
        return nullptr;
    }

    // Moves the focus from the control from to cell; nothing when there is no cell to reach.
    static void reach(QObject *from, QLineEdit *cell)
    {
        // A move that ends where it began, such as Ctrl+Home in the first cell, leaves the caret
        // and selection as they are.
        if (!cell || cell == from) {
            return;
        }
        cell->setFocus(Qt::TabFocusReason);
        cell->selectAll();
        for (QWidget *w = cell->parentWidget(); w; w = w->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(w)) {
                area->ensureWidgetVisible(cell);
                break;
            }
        }
    }

    CellGrid *m_grid;
};

} // namespace

void addGridKeys(CellGrid *grid)
{
    // The grid is the filter's QObject parent and deletes it, so no pointer is kept here.
    new GridKeys(grid);
}

} // namespace frame
