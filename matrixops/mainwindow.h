#pragma once

#include "operations.h"

#include "frame/widgets/window/shell.h"
#include "frame/widgets/window/windowview.h"

#include <memory>

class QComboBox;

namespace frame {
class AnswerPanel;
class CellGrid;
} // namespace frame

namespace matrixops {

// TForm1, the two-matrix window: the first grid z11 ... z66 with aa (columns) and bb (rows), the
// second q11 ... q66 with aa2 and bb2, each size field validating itself and bb's handler writing
// bb into aa2; between the grids "Сброс", the copy button "=" and the operation selector
// ComboBox1 ("*", "+", "-"); below, the answer panel Memo1 with its save button BitBtn1, and
// "Вычислить". The handlers read the window through its View and run the operations on it.
class TForm1 : public frame::MainForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    frame::AnswerPanel *panel() const { return m_panel; }

    // The window's controls by name, through which its operations read and write them.
    frame::View &view() const { return *m_view; }
    // What the window keeps between clicks. Additions read it between steps; undo puts back a
    // copy taken earlier.
    const CalculatorState &state() const { return m_state; }
    void setState(const CalculatorState &state) { m_state = state; }
    frame::CellGrid *firstGrid() const { return m_first; }
    frame::CellGrid *secondGrid() const { return m_second; }
    // The operation "Вычислить" runs: the index of ComboBox1's selected item, -1 when none is.
    int selectedOperation() const;
    // n of the save-answer dialog: bb * aa2 + bb, converting bb, aa2 and bb again in this order.
    int answerLineCount() const;

    // "Вычислить": computeAnswer with the index of ComboBox1's selected item, or -1 when there
    // is none (a text typed into its field that is not the selected item's text leaves no item
    // selected).
    void Button1Click();
    // "=": copyFirstMatrix.
    void Button3Click();
    // "Сброс": resetCells.
    void Button4Click();

private:
    frame::AnswerPanel *m_panel;
    frame::CellGrid *m_first = nullptr;
    frame::CellGrid *m_second = nullptr;
    QComboBox *m_operation = nullptr;
    std::unique_ptr<frame::WindowView> m_view;
    CalculatorState m_state;
};

} // namespace matrixops
