#pragma once

#include "operations.h"

#include "frame/widgets/shell.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace frame {
class AnswerPanel;
class CellGrid;
} // namespace frame

namespace matrixops {

// TForm1, the two-matrix window: the first grid z11 ... z66 with aa (columns) and bb (rows), the
// second q11 ... q66 with aa2 and bb2, both under rule set B, bb coupled into aa2; between them
// "Сброс", the copy button "=" and the operation selector ComboBox1 ("*", "+", "-"); below, the
// answer panel Memo1 with its save button BitBtn1, and "Вычислить".
class TForm1 : public frame::MainForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    frame::AnswerPanel *panel() const { return m_panel; }
    frame::CellGrid *firstGrid() const { return m_first; }
    frame::CellGrid *secondGrid() const { return m_second; }
    const Values &values() const { return m_values; }
    // n of the save-answer dialog: bb * aa2 + bb, converting bb, aa2 and bb again in this order.
    int answerLineCount() const;

    // "Вычислить": clears the panel, reads both matrices inside their sizes (the first, then the
    // second; entries outside a size read 0), then runs the selected operation. A cell that does
    // not convert ends the click with the panel empty; with no item selected nothing is written.
    void Button1Click();
    // "=": sets bb2 to bb's text, then copies the texts of the cells inside the first matrix's
    // size into the second grid, hidden cells included. aa2 is left as it is.
    void Button3Click();
    // "Сброс": every cell of both grids back to "0", shown or hidden; nothing else changes.
    void Button4Click();

    // The product with the working of every entry: the line "+", then one line per result entry
    // in row order, each block of one result row after the first preceded by an empty line.
    // Every entry is built before anything is written, so an overflow leaves the panel as it was.
    void computeProduct();
    // One line per row of the first matrix after an empty first line, each entry followed by
    // " | "; the second matrix reads 0 outside its own size.
    void computeSum();
    void computeDifference();

    // The index of ComboBox1's selected item, or -1 when there is none: a text typed into its
    // field that is not the selected item's text leaves no item selected.
    int selectedOperation() const;

private:
    void computeEntrywise(Entrywise operation);

    frame::AnswerPanel *m_panel;
    QLineEdit *m_aa;
    QLineEdit *m_bb;
    QLineEdit *m_aa2;
    QLineEdit *m_bb2;
    frame::CellGrid *m_first;
    frame::CellGrid *m_second;
    QComboBox *m_operation;
    Values m_values;
};

} // namespace matrixops
