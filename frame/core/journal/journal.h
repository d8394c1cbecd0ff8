#pragma once

#include "frame/core/base/step.h"
#include "frame/core/base/view.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace frame {

// The step journal of a main window, widget-free: snapshots of the window's texts and state
// around each step, the entries made of them, and their plain-text and LaTeX forms. Display
// only: nothing an operation computes ever reads it.

// The texts of a window's controls at one moment (in the order of JournalLayout::names) and a
// copy of the program's state value beside them; the state's type is the program's own.
struct Snapshot
{
    QStringList texts;
    std::shared_ptr<const void> state;
    // Where each text came from, beside texts; empty where nobody recorded it (all Typed).
    QList<TextOrigin> origins;
};

// One matrix of a window: its cells prefix + row + column, its column and row count fields.
struct GridShape
{
    QString prefix;
    QString columns;
    QString rows;
    int capacity = 8;
    // How the journal names the matrix when the window has several ("A", "B"); empty for one.
    QString title;
};

// Which controls a snapshot holds: the size fields first, in the order a restore writes them,
// then every cell of every grid, then the program's other fields and labels.
class JournalLayout
{
public:
    JournalLayout(const QStringList &sizeFields, const QList<GridShape> &grids,
                  const QStringList &otherNames);

    const QStringList &names() const { return m_names; }
    int sizeCount() const { return m_sizeCount; }
    const QList<GridShape> &grids() const { return m_grids; }
    // The index of name in names(), or -1.
    int indexOf(const QString &name) const;
    // Where the snapshot's text of name came from; Typed where it was not recorded.
    TextOrigin origin(const Snapshot &snapshot, const QString &name) const;
    // The snapshot's text of name; empty for a name the layout lacks.
    QString text(const Snapshot &snapshot, const QString &name) const;
    // The names whose texts differ between a and b, in the layout's order.
    QStringList changed(const Snapshot &a, const Snapshot &b) const;
    // The grid's cell texts inside its sizes, row by row; empty when a size is not a number
    // from 1 to the grid's capacity.
    QList<QStringList> matrix(const Snapshot &snapshot, const GridShape &grid) const;

private:
    QStringList m_names;
    QHash<QString, int> m_index;
    int m_sizeCount;
    QList<GridShape> m_grids;
};

// A value as the journal shows it: the text, or for a text an operation wrote the fraction
// exactValue recognises in it ("≈ 5/3"; "≈ -1/5" where formatReal would write the fraction
// otherwise). A typed text is shown as it is.
QString journalValue(const QString &text, TextOrigin origin = TextOrigin::Written);
// The tooltip of a value: its whole text, then "= p/q" where a typed text is a fraction other than
// an integer ("0,375 = 3/8"), "≈ p/q" where a written text is taken for the fraction it rounds;
// the whole text alone otherwise.
QString valueTip(const QString &text, TextOrigin origin);

// A factor in a wording: journalValue of the text, a negative one in parentheses with the minus
// sign ("(−2)", "(−1/3)", "(≈ −1/3)").
QString journalFactor(const QString &text);
// The size of a matrix in a wording from its row and column fields: "3 × 4".
QString journalSize(const QString &rows, const QString &columns);

// "Изменены ячейки (1, 1), (2, 3)" for typed cells ("A(1, 1)" where the grids have titles), and
// "поля aa, y2" for the other controls, joined by "; "; "Изменены поля …" without cells.
QString editWording(const QStringList &changedNames, const QList<GridShape> &grids);

// One entry: a step that ran (as Steps announced it), the typing between steps (editStep) or a
// restore (restoreStep). after is the window right after it.
struct JournalEntry
{
    StepId step = editStep;
    QString wording;
    // The message the step ended with; empty when it ended normally.
    QString error;
    Snapshot before;
    Snapshot after;
    // The answer panel's text lines after the step.
    QStringList answer;
};

// The whole journal as plain text: per entry its number and wording, the error, the matrices
// after it (values as journalValue shows them, separated by tabs) and its answer lines.
QString journalText(const QList<JournalEntry> &entries, const JournalLayout &layout);
// The same as LaTeX: one align* whose lines are the entries, wording as \text, matrices as
// pmatrix (fractions as \frac, the decimal comma as {,}), answer lines as \text.
QString journalLatex(const QList<JournalEntry> &entries, const JournalLayout &layout);
// A value in LaTeX: "\frac{5}{3}", "-\frac{1}{5}", "\approx \frac{1}{3}", "1{,}5".
QString latexValue(const QString &text, TextOrigin origin = TextOrigin::Written);
// A text escaped for \text{…}.
QString latexText(const QString &text);

} // namespace frame
