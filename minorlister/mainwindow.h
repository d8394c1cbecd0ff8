#pragma once

#include "operations.h"

#include "frame/widgets/window/shell.h"
#include "frame/widgets/window/windowview.h"

#include <memory>

namespace frame {
class AnswerPanel;
class CellGrid;
} // namespace frame

namespace minorlister {

// TForm1, the minors window: the 8 x 8 grid z11 ... z88 with its size fields aa (columns) and
// bb (rows) under CellGrid::Rules::EightByEight, the answer panel Memo1, "Сбросить всё", the save
// button BitBtn1 on the panel and "Вычислить" across the bottom.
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
    const ListerState &state() const { return m_state; }
    void setState(const ListerState &state) { m_state = state; }
    // n of the save-answer dialog (answerLineCount of the operations).
    int answerLineCount() const;

    // "Вычислить": listMinors.
    void Button1Click();
    // "Сбросить всё": resetCells.
    void Button4Click();

private:
    frame::AnswerPanel *m_panel;
    frame::CellGrid *m_grid;
    std::unique_ptr<frame::WindowView> m_view;
    ListerState m_state;
};

} // namespace minorlister
