#pragma once

#include "frame/core/answers/answersection.h"
#include "frame/core/base/step.h"
#include "frame/core/base/view.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace frame {

// The step journal of a main window, widget-free: snapshots of the window's texts and state
// around each step, the entries made of them, and the worked solution they read as, in plain
// text and LaTeX. Display only: nothing an operation computes ever reads it.

// The texts of a window's controls at one moment (in the order of JournalLayout::names) and a
// copy of the program's state value beside them; the state's type is the program's own.
struct Snapshot
{
    QStringList texts;
    // The program's state value.
    std::shared_ptr<const void> state;
    // The states of the models that follow the steps and keep them in snapshots, in the order
    // they were kept (Companion::keepInSnapshots).
    QList<std::shared_ptr<const void>> models;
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
// then every cell of every grid, then the program's other fields and labels. Each field other
// than a cell may have a title the journal calls it by ("число строк", "множитель y₂").
class JournalLayout
{
public:
    JournalLayout(const QStringList &sizeFields, const QList<GridShape> &grids,
                  const QStringList &otherNames, const QHash<QString, QString> &titles = {});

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
    // The index in names() of the cell (row, column, from 1) of grid, one of grids(); -1 for a
    // grid of no layout or a cell beyond its capacity. A grid's cells are consecutive, row by
    // row, so that reading a matrix needs no look-up by name.
    int cellIndex(const GridShape &grid, int row, int column) const;
    // The title of a field; the name itself when it has none.
    QString title(const QString &name) const { return m_titles.value(name, name); }

private:
    QStringList m_names;
    QHash<QString, int> m_index;
    int m_sizeCount;
    QList<GridShape> m_grids;
    // The index of each grid's first cell in m_names.
    QList<int> m_gridStarts;
    QHash<QString, QString> m_titles;
};

// A matrix as an entry shows it: its title ("A", "Результат шага"; empty for a window's only
// grid), the cell texts row by row with where each came from (none recorded: all Written, as a
// result the program computed), and the rows, columns and cells the step changed (from 1).
struct ShownMatrix
{
    QString title;
    QList<QStringList> texts;
    QList<QList<TextOrigin>> origins;
    QList<int> markedRows;
    QList<int> markedColumns;
    QList<std::pair<int, int>> markedCells;

    bool marked(int row, int column) const;
    // The origin of the text of row, column (from 0).
    TextOrigin origin(int row, int column) const;
};

// What an entry says: its heading, written as a textbook writes the step ("II − 2 · I → II"),
// and the matrices after it; answer says whether the answer panel's lines belong to it when the
// step changed them (a step whose result is shown as a matrix says no).
struct StepView
{
    QString heading;
    QList<ShownMatrix> matrices;
    bool answer = true;
};

// One entry: a step that ran (as Steps announced it), the typing between steps (editStep) or a
// restore (restoreStep). after is the window right after it.
struct JournalEntry
{
    StepId step = editStep;
    // The heading of its StepView.
    QString wording;
    // The message the step ended with; empty when it ended normally.
    QString error;
    Snapshot before;
    Snapshot after;
    // The answer panel's text lines after the step: one list shared by consecutive entries while
    // the panel does not change; answerChanged when the step changed it.
    std::shared_ptr<const QStringList> answer;
    bool answerChanged = false;
};

// A value as the journal shows it: the text, or for a text an operation wrote the fraction
// exactValue recognises in it ("≈ 5/3"; "≈ -1/5" where formatReal would write the fraction
// otherwise). A typed text is shown as it is.
QString journalValue(const QString &text, TextOrigin origin = TextOrigin::Written);
// journalValue of a trimmed text with the minus sign "−" for its leading "-", as headings and
// matrices show values: "≈ −1/3".
QString shownValue(const QString &text, TextOrigin origin = TextOrigin::Written);
// The tooltip of a value: its whole text, then "= p/q" where a typed text is a fraction other than
// an integer ("0,375 = 3/8"), "≈ p/q" where a written text is taken for the fraction it rounds;
// the whole text alone otherwise.
QString valueTip(const QString &text, TextOrigin origin);

// A factor in a heading: journalValue of the text, a negative one in parentheses with the minus
// sign ("(−2)", "(≈ −1/3)").
QString journalFactor(const QString &text, TextOrigin origin = TextOrigin::Written);
// The size of a matrix in a heading from its row and column fields: "3 × 4".
QString journalSize(const QString &rows, const QString &columns);
// The Roman numeral of a row, as the textbook names rows in a combination: 3 gives "III".
QString romanRow(int row);
// A row combination as a textbook writes it, row target plus factor times row source: "II − 2 ·
// I → II", "III + 1/2 · I → III", "II − I → II"; a factor that is no number is written as typed
// ("II + (x) · I → II").
QString combinationText(int target, int source, const QString &factor,
                        TextOrigin origin = TextOrigin::Written);
// An element of a grid in a heading: "a₁₂" ("b₂₁" for the grid titled B).
QString elementName(const GridShape &grid, int row, int column);
// The element a cell of one of grids stands for, as elementName names it ("a₂₁"; "b₁₂" for the
// cell q12 of the grid titled B); the name itself for a control of no grid.
QString elementNameOf(const QList<GridShape> &grids, const QString &name);

// The window's grids after a step, each its cells inside the sizes, with the cells that differ
// from before marked when the size stayed.
QList<ShownMatrix> gridMatrices(const JournalLayout &layout, const Snapshot &before,
                                const Snapshot &after);
// The entry of the typing between two steps: "Введена матрица 4 × 4" when a size changed or
// every cell inside was typed, else "Изменены элементы a₁₂, a₃₃"; the other fields by their
// titles ("изменены поля: множитель y₂"); the grids after it.
StepView editView(const JournalLayout &layout, const Snapshot &before, const Snapshot &after);

// A matrix set as text: one line per row, the values (journalValue, the minus as "−")
// right-aligned in columns,
// between brackets drawn with box characters ("┌ 1  2 ┐", "│ …", "└ … ┘"; "[ 1  2 ]" for one
// row). starts[r][c] is where value c of row r begins in its line, lengths[r][c] its length.
struct MatrixArt
{
    QStringList lines;
    QList<QList<int>> starts;
    QList<QList<int>> lengths;
};
MatrixArt matrixArt(const ShownMatrix &matrix);

// The worked solution: the entries, each with its place in the run, its view, its error and the
// answer lines it shows, then the answer sections.
struct SolutionEntry
{
    int number = 0;
    StepView view;
    QString error;
    QStringList answer;
};
struct Solution
{
    QString title;
    QList<SolutionEntry> entries;
    QList<AnswerSection> answers;
};

// The heading line of an entry: "3. II − 2 · I → II".
QString entryHeading(const SolutionEntry &entry);
// The solution as plain text: per entry its heading, "Ошибка: …", each matrix after its title
// ("A =") as matrixArt draws it, its answer lines; then "Ответ" and each section's title and
// text. Entries are separated by an empty line.
QString solutionText(const Solution &solution);
// The same as LaTeX: headings in bold, matrices as pmatrix in displayed math (fractions as
// \frac, marked entries in bold), answer lines as lines of text, the sections' LaTeX in gather*.
// standalone gives a whole document that pdflatex compiles as it stands (amsmath, T2A, babel
// russian, the Unicode signs the texts use declared); else the body alone, for the clipboard.
QString solutionLatex(const Solution &solution, bool standalone);
// A value in LaTeX math: "\frac{5}{3}", "-\frac{1}{5}", "\approx \frac{1}{3}", "1{,}5"; a text
// that is no number as \text{…}. As journalValue: a written text as the fraction it rounds.
QString latexValue(const QString &text, TextOrigin origin = TextOrigin::Written);
// A text escaped for LaTeX's text mode (and \text{…}): the special characters as commands,
// the Unicode signs the document declares kept, any other character outside Latin-1 and
// Cyrillic written as its code ("[U+2603]").
QString latexText(const QString &text);

} // namespace frame
