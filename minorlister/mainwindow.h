#pragma once

#include "frame/widgets/shell.h"

class QLineEdit;
class QPushButton;

namespace frame {
class AnswerPanel;
class CellGrid;
} // namespace frame

namespace minorlister {

// TForm1, the minors window: the 8 x 8 grid z11 ... z88 with its size fields aa (columns) and
// bb (rows) under rule set A, the answer panel Memo1, "Сбросить всё", the save button BitBtn1
// on the panel and "Вычислить" across the bottom.
class TForm1 : public frame::MainForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    frame::AnswerPanel *panel() const { return m_panel; }
    frame::CellGrid *grid() const { return m_grid; }
    // n of the save-answer dialog: aa * bb * bb, converting aa, bb and bb again in this order.
    int answerLineCount() const;

    // "Вычислить": lists every minor of the matrix inside the size. Clears the panel, checks
    // every cell inside the size (so a bad cell leaves the panel empty), collects the minors'
    // rows, then writes "1", each minor's rows and, before every further minor, an empty line and
    // its number followed by two blanks; every value rounded to thousandths and followed by
    // " | ". A value too large to round stops the listing with what was written before kept.
    void Button1Click();
    // "Сбросить всё": every cell z11 ... z88 back to "0", shown or hidden; nothing else changes.
    void Button4Click();

private:
    frame::AnswerPanel *m_panel;
    QLineEdit *m_aa;
    QLineEdit *m_bb;
    frame::CellGrid *m_grid;
    QPushButton *m_bitBtn1;
    QPushButton *m_button1;
    QPushButton *m_button4;
};

} // namespace minorlister
