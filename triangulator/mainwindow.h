#pragma once

#include "operations.h"

#include "frame/widgets/window/shell.h"
#include "frame/widgets/window/windowview.h"

#include <memory>

namespace frame {
class AnswerPanel;
class CellGrid;
} // namespace frame

namespace triangulator {

// TForm1, the workbench: the 8 x 8 grid z11 ... z88 with its size fields aa (columns) and bb
// (rows), validated by frame::applyEightByEightRules, the elimination multipliers y2 ... y8 and
// the sign label Znak left of the grid, the row factors ym1 ... ym8 right of it, the exchange
// fields and buttons along the top, the row combination column at the right edge, and the answer
// panel Memo1 with its save button. Every handler runs through the handler guard and calls one
// operation of operations.h with the window's View, the answer panel and the workbench's state.
class TForm1 : public frame::MainForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    frame::AnswerPanel *panel() const { return m_panel; }
    frame::CellGrid *grid() const { return m_grid; }
    // The window's controls by name, through which its operations read and write them.
    frame::View &view() const { return *m_view; }
    // What the window keeps between clicks. Additions read it between steps; undo puts back a
    // copy taken earlier.
    const WorkbenchState &state() const { return m_state; }
    void setState(const WorkbenchState &state) { m_state = state; }

    // How many panel lines the save-answer dialog writes after the first: bb, so that the sign
    // line and the bb row lines of the last step are saved.
    int answerLineCount() const;
    void setMatrixDialog(QDialog *dialog) { m_saveMatrix = dialog; }

    void Button1Click(); // "Вычислить": the elimination step
    void Button3Click(); // "Засунуть ответ в матрицу =>": the answer transfer
    void Button2Click(); // row exchange
    void Button5Click(); // column exchange
    void BitBtn2Click(); // multiply each row by its ym field
    void Button7Click(); // divide each row by its ym field
    void Button6Click(); // row combination
    void Button9Click(); // "Подобрать": pick the elimination multipliers
    void Button8Click(); // "!Сброс!": ym fields back to "1"
    void Button4Click(); // "Сбросить всё"
    void BitBtn3Click(); // shows the save-matrix dialog modally

private:
    void run(Operation operation);

    frame::AnswerPanel *m_panel;
    frame::CellGrid *m_grid = nullptr;
    QDialog *m_saveMatrix = nullptr;
    WorkbenchState m_state;
    std::unique_ptr<frame::WindowView> m_view;
};

} // namespace triangulator
