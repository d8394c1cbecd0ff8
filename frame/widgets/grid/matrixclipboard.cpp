/*
 * Copies a grid's matrix to the clipboard and pastes matrices from it, over the whole grid or from
 * one cell on. Requests come from an event filter on the cells, a window shortcut and context menu
 * entries, and end in copyMatrix or paste. A paste first turns the clipboard into a BlockReading
 * and writes nothing if that was refused; then it writes sizes, texts and origins within one step
 * of the form's Steps. m_pastedAt remembers the cell a paste ended in, where Ctrl+Z takes back the
 * whole paste until that cell is edited or another step starts.
 */
#include "frame/widgets/grid/matrixclipboard.h"

#include "frame/widgets/companion/companion.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/grid/limitedlineedit.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/contextmenu.h"
#include "frame/widgets/window/shell.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/view.h"
#include "frame/core/numbers/numbertext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>

namespace frame {

namespace {

// Replace puts the block in place of the whole matrix, while Paste writes from the cell on, and
// does so only when the clipboard holds more than a single value. None leaves the key to the edit
// box.
enum class KeyAction { None, Copy, Replace, Paste, Undo };

// Ctrl+Shift with the key, or with the Cyrillic letter at its place on a Russian layout.
bool isCtrlShift(const QKeyEvent &key, Qt::Key latin, char16_t cyrillic)
{
    // Only these four modifiers are compared, so a keypad flag does not matter, while Alt or Meta
    // held as well rules the key out. Qt reports a Cyrillic letter key by its upper-case Unicode
    // value, which is why the letter passed in must be a capital.
    const Qt::KeyboardModifiers held = key.modifiers()
        & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == (Qt::ControlModifier | Qt::ShiftModifier)
        && (key.key() == latin || key.key() == int(cyrillic));
}

KeyAction actionOf(const QKeyEvent &key)
{
    // The two exact chords are tested before the platform's own bindings, so they keep their
    // meaning even where a platform counts one of them as paste or undo.
    if (isCtrlShift(key, Qt::Key_C, u'С')) {
        return KeyAction::Copy;
    }
    if (isCtrlShift(key, Qt::Key_V, u'М')) {
        return KeyAction::Replace;
    }
    if (key.matches(QKeySequence::Paste)) {
        return KeyAction::Paste;
    }
    if (key.matches(QKeySequence::Undo)) {
        return KeyAction::Undo;
    }
    return KeyAction::None;
}

// A size field's number for the clipboard: within 0 ... capacity; raises EConvertError for a
// text that is no integer (a letter under the 8 x 8 rules).
int clampedSizeOf(const QLineEdit *field, int capacity)
{
    // With capacity 8 a field reading 12 counts as 8, and a negative number counts as 0, so the
    // result can serve directly as a loop bound over the cells.
    return std::clamp(int(parseInteger(field->text())), 0, capacity);
}

QString shape(int rows, int columns)
{
    return QStringLiteral("%1 × %2").arg(rows).arg(columns);
}

// The genitive after a number ("больше 8 строк", "больше 1 строки"): one when n ends in 1 but
// not in 11, many otherwise.
QString counted(int n, const QString &one, const QString &many)
{
    // 21 leaves 1 and 21, so it takes one; 11 and 111 both leave 11 in the second test and take
    // many. 2 to 4 need no form of their own, because the genitive after «больше» is plural for
    // them.
    return n % 10 == 1 && n % 100 != 11 ? one : many;
}

QString characters(int n)
{
    return counted(n, QStringLiteral("знака"), QStringLiteral("знаков"));
}

QString place(const BlockReading &reading)
{
    // The leading space is part of the result, so callers can set it straight after a word, and a
    // reading without a position adds nothing to the sentence.
    return reading.row > 0 && reading.column > 0
        ? QStringLiteral(" (строка %1, столбец %2)").arg(reading.row).arg(reading.column)
        : QString();
}

const QString acceptedForms = QStringLiteral(
    "Принимаются строки значений через табуляцию, пробелы или «;», LaTeX, HTML-таблица и записи "
    "Python, NumPy, MATLAB, Wolfram и Maxima");

// Why a reading was refused, and what would be accepted.
QString refusalText(const BlockReading &reading, MatrixClipboard::Paste how,
                    const BlockLimits &limits, int capacity)
{
    using Outcome = BlockReading::Outcome;
    const QString most = shape(capacity, capacity);
    // A paste from the first cell has the full capacity as its limits, so it gets the short
    // wording too. From another cell the message names both the room left there and the largest
    // matrix.
    const bool whole = how == MatrixClipboard::Paste::Replace
        || (limits.rows == capacity && limits.columns == capacity);
    const QString room = whole
        ? QStringLiteral("Не вставлено: матрица больше наибольшей, %1: ").arg(most)
        : QStringLiteral("Не вставлено: матрица не помещается от этой ячейки (здесь помещается "
                         "%1, наибольшая %2): ")
              .arg(shape(limits.rows, limits.columns), most);
    // Each refusal returns its own text. An outcome without a case would end in the empty string
    // below, and QToolTip shows no tip for an empty text, so the refusal would go unseen.
    switch (reading.outcome) {
    case Outcome::Read:
        break;
    case Outcome::Empty:
        return QStringLiteral("Не вставлено: в буфере обмена нет матрицы\n") + acceptedForms;
    case Outcome::TextTooLong:
        // For the cell-text format the message compares the data with the largest matrix; the
        // limit in characters is quoted only for the other forms.
        if (reading.form == BlockReading::Form::CellTexts) {
            return QStringLiteral("Не вставлено: данных матрицы в буфере обмена больше, чем "
                                  "занимает матрица %1")
                .arg(most);
        }
        return QStringLiteral("Не вставлено: в буфере обмена больше %1 знаков, это не матрица до "
                              "%2")
            .arg(longestClipboardText)
            .arg(most);
    case Outcome::TooManyRows:
        return room
            + QStringLiteral("в ней больше %1 %2")
                  .arg(limits.rows)
                  .arg(counted(limits.rows, QStringLiteral("строки"), QStringLiteral("строк")));
    case Outcome::TooManyColumns:
        return room
            + QStringLiteral("в ней больше %1 %2")
                  .arg(limits.columns)
                  .arg(counted(limits.columns, QStringLiteral("столбца"),
                               QStringLiteral("столбцов")));
    case Outcome::ValueTooLong:
        return QStringLiteral("Не вставлено: значение «%1»%2 длиннее %3 %4\nВ ячейку пишется не "
                              "больше %3 %4")
            .arg(reading.what, place(reading))
            .arg(longestCellText)
            .arg(characters(longestCellText));
    case Outcome::Untypeable:
        return QStringLiteral("Не вставлено: в значении%1 есть знак %2, который в ячейку не "
                              "вводится\nПринимаются значения из печатных знаков, без табуляций "
                              "и переносов строк")
            .arg(place(reading), reading.what);
    case Outcome::Unreadable:
        return QStringLiteral("Не вставлено: не читается «%1»\n").arg(reading.what)
            + (reading.form == BlockReading::Form::Latex
                   ? QStringLiteral("В LaTeX принимаются значения, & и \\\\, дроби \\frac{p}{q} "
                                    "и окружения матриц")
                   : QStringLiteral("В списке принимаются значения через запятые или пробелы, по "
                                    "списку на строку"));
    case Outcome::ZeroDenominator:
        return QStringLiteral("Не вставлено: в дроби «%1»%2 знаменатель равен нулю\nПринимаются "
                              "дроби p/q с q, не равным нулю")
            .arg(reading.what, place(reading));
    }
    return QString();
}

// The empty name stands for forms that are not worth telling the user about; readText then leaves
// out the parentheses after the size.
QString formName(BlockReading::Form form)
{
    using Form = BlockReading::Form;
    switch (form) {
    case Form::None:
    case Form::CellTexts:
    case Form::Rows:
        return QString();
    case Form::Latex:
        return QStringLiteral("LaTeX");
    case Form::Html:
        return QStringLiteral("HTML-таблица");
    case Form::Journal:
        return QStringLiteral("из журнала");
    case Form::Python:
        return QStringLiteral("Python");
    case Form::NumPy:
        return QStringLiteral("NumPy");
    case Form::Matlab:
        return QStringLiteral("MATLAB");
    case Form::Wolfram:
        return QStringLiteral("Wolfram");
    case Form::Maxima:
        return QStringLiteral("Maxima");
    }
    return QString();
}

// What a paste read: the size, the form, what was read forgivingly, and the undo key.
QString readText(const BlockReading &reading)
{
    // The size told is that of the pasted block, not of the resulting matrix: a 2 × 2 block pasted
    // into a 5 × 5 matrix is reported as 2 × 2.
    QString text = QStringLiteral("Вставлена матрица ")
        + shape(reading.block.rowCount(), reading.block.columnCount());
    if (const QString form = formName(reading.form); !form.isEmpty()) {
        text += QStringLiteral(" (") + form + u')';
    }
    // The changes are bit flags and several can be set at once, so each is tested by itself and
    // the notes found are joined on one line.
    QStringList changes;
    if (reading.changes & BlockReading::PointToComma) {
        changes << QStringLiteral("десятичные точки прочитаны как запятые");
    }
    if (reading.changes & BlockReading::CommaToPoint) {
        changes << QStringLiteral("десятичные запятые прочитаны как точки");
    }
    if (reading.changes & BlockReading::MinusSigns) {
        changes << QStringLiteral("знаки «−» прочитаны как минус «-»");
    }
    if (reading.changes & BlockReading::Fractions) {
        changes << QStringLiteral("дроби записаны десятичными");
    }
    if (!changes.isEmpty()) {
        text += QStringLiteral("\n") + changes.join(QStringLiteral("; "));
    }
    return text + QStringLiteral("\nCtrl+Z в ячейке отменяет вставку");
}

} // namespace

// The form is the QObject parent and deletes this object; the view and the grids are only referred
// to and must outlive its use of them. The cells of each grid must exist by now, since the loops
// below use them without a null test.
MatrixClipboard::MatrixClipboard(MainForm &form, View &view, QList<CellGrid *> grids)
    : QObject(&form)
    , m_form(form)
    , m_view(view)
    , m_grids(std::move(grids))
{
    for (CellGrid *grid : std::as_const(m_grids)) {
        for (int r = 1; r <= grid->capacity(); ++r) {
            for (int c = 1; c <= grid->capacity(); ++c) {
                grid->cell(r, c)->installEventFilter(this);
            }
        }
    }
    for (CellGrid *grid : std::as_const(m_grids)) {
        for (int r = 1; r <= grid->capacity(); ++r) {
            for (int c = 1; c <= grid->capacity(); ++c) {
                // textEdited reports the user's edits and not setText, so the paste's own writes
                // do not end its hold on Ctrl+Z. Once the user types in that cell, the key belongs
                // to the typing again.
                connect(grid->cell(r, c), &QLineEdit::textEdited, this,
                        [this, cell = grid->cell(r, c)] {
                            if (cell == m_pastedAt) {
                                m_pastedAt = nullptr;
                            }
                        });
            }
        }
    }
    // After another step has started, the companion's undo may no longer mean the paste, so the
    // link to it is dropped.
    connect(&form.steps(), &Steps::aboutToRun, this, [this] { m_pastedAt = nullptr; });
    // Outside the cells (which take the key themselves) Ctrl+Shift+V replaces the matrix of the
    // focused size field's grid, or of the first grid.
    auto *replace = new QShortcut(&form);
    // The second sequence is the same chord on a Russian layout, where the V key gives М.
    replace->setKeys(
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
          QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key(u'М'))) });
    replace->setContext(Qt::WindowShortcut);
    connect(replace, &QShortcut::activated, this, [this] {
        if (m_grids.isEmpty()) {
            return;
        }
        QWidget *focus = QApplication::focusWidget();
        CellGrid *target = m_grids.first();
        for (CellGrid *grid : std::as_const(m_grids)) {
            if (focus == grid->columnsField() || focus == grid->rowsField()) {
                target = grid;
            }
        }
        // The focus may be null or lie in another window; the message then appears at the target's
        // columns field, so tell has a widget to place it by.
        replaceMatrix(target, focus && m_form.isAncestorOf(focus) ? focus : target->columnsField());
    });
    extendContextMenus(form.client(), [this](QMenu &menu, QWidget &control) {
        auto *cell = qobject_cast<QLineEdit *>(&control);
        // Size fields are line edits as well, but gridOf finds no grid for them, so their menus
        // get no matrix entries.
        if (!cell || !gridOf(cell)) {
            return;
        }
        // The actions hold the cell through a QPointer, so one triggered after the cell was
        // deleted does nothing instead of using a dangling pointer.
        const QPointer<QLineEdit> target(cell);
        auto add = [&menu](const QString &text, QKeySequence key) {
            QAction *action = menu.addAction(text);
            // The key is shown as a hint; the cell itself takes it (eventFilter).
            action->setShortcut(key);
            // The narrow context keeps this hint from competing with the window's Ctrl+Shift+V
            // shortcut; two active shortcuts on one key would be ambiguous to Qt and neither would
            // be triggered normally.
            action->setShortcutContext(Qt::WidgetShortcut);
            return action;
        };
        connect(add(QStringLiteral("Копировать матрицу"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
                &QAction::triggered, this, [this, target] {
                    if (target) {
                        copyMatrix(target);
                    }
                });
        connect(add(QStringLiteral("Копировать матрицу в LaTeX"), QKeySequence()),
                &QAction::triggered, this, [this, target] {
                    if (target) {
                        copyMatrix(target, true);
                    }
                });
        connect(
            add(QStringLiteral("Вставить матрицу"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)),
            &QAction::triggered, this, [this, target] {
                if (target) {
                    pasteMatrix(target, Paste::Replace);
                }
            });
    });
}

// Also serves as the test of whether an edit box is a matrix cell at all: nullptr means that it
// belongs to none of the grids.
CellGrid *MatrixClipboard::gridOf(const QLineEdit *cell) const
{
    for (CellGrid *grid : m_grids) {
        if (!placeOf(grid, cell).isNull()) {
            return grid;
        }
    }
    return nullptr;
}

// Gives the column as x and the row as y. Both count from 1, so a place that was found is never
// the null point, and QPoint() can stand for "not in this grid".
QPoint MatrixClipboard::placeOf(const CellGrid *grid, const QLineEdit *cell) const
{
    for (int r = 1; r <= grid->capacity(); ++r) {
        for (int c = 1; c <= grid->capacity(); ++c) {
            if (grid->cell(r, c) == cell) {
                return QPoint(c, r);
            }
        }
    }
    return QPoint();
}

void MatrixClipboard::tell(QWidget *at, const QString &what)
{
    // The point (0, height) is the widget's lower left corner, so the message appears by the
    // control it speaks of, wherever the mouse pointer is.
    QToolTip::showText(at->mapToGlobal(QPoint(0, at->height())), what, at);
}

void MatrixClipboard::copyMatrix(QLineEdit *cell, bool latex)
{
    CellGrid *grid = gridOf(cell);
    // While a step runs, the cells may be only partly written, so nothing is copied then.
    if (!grid || m_form.steps().running()) {
        return;
    }
    int rows = 0;
    int columns = 0;
    // Both sizes are read before the clipboard is touched, so a refused copy leaves its former
    // contents in place.
    try {
        rows = clampedSizeOf(grid->rowsField(), grid->capacity());
        columns = clampedSizeOf(grid->columnsField(), grid->capacity());
    } catch (const Error &) {
        tell(cell, QStringLiteral("Не скопировано: размер матрицы — не число"));
        return;
    }
    if (rows == 0 || columns == 0) {
        tell(cell, QStringLiteral("Не скопировано: в матрице нет ни одной ячейки"));
        return;
    }
    MatrixBlock block;
    for (int r = 1; r <= rows; ++r) {
        QStringList row;
        for (int c = 1; c <= columns; ++c) {
            // The texts are taken as they stand, without conversion, so a cell that holds no valid
            // number is copied too.
            row << grid->cell(r, c)->text();
        }
        block.rows << row;
    }
    // LaTeX goes out as plain text alone. With the HTML or cell-text formats beside it, a
    // receiving program could choose one of those, as readClipboard itself does. The clipboard
    // takes ownership of the data in either branch.
    if (latex) {
        auto *data = new QMimeData;
        data->setText(latexOfBlock(block));
        QGuiApplication::clipboard()->setMimeData(data);
    } else {
        QGuiApplication::clipboard()->setMimeData(mimeDataOfBlock(block));
    }
    tell(cell,
         QStringLiteral("Матрица %1 скопирована%2")
             .arg(shape(rows, columns), latex ? QStringLiteral(" в LaTeX") : QString()));
}

void MatrixClipboard::pasteMatrix(QLineEdit *cell, Paste how)
{
    CellGrid *grid = gridOf(cell);
    if (!grid) {
        return;
    }
    // The cell is passed twice: once as the one that should keep the focus after the paste, and
    // once as the place for the message.
    paste(grid, how == Paste::Replace ? QPoint(1, 1) : placeOf(grid, cell), how, cell, cell);
}

void MatrixClipboard::replaceMatrix(CellGrid *grid, QWidget *at)
{
    // With no cell of origin, a successful paste moves the focus to the grid's first cell, while a
    // refusal leaves it where it was and is shown at the given widget.
    paste(grid, QPoint(1, 1), Paste::Replace, nullptr, at);
}

void MatrixClipboard::paste(CellGrid *grid, QPoint origin, Paste how, QLineEdit *cell, QWidget *at)
{
    if (m_form.steps().running()) {
        return;
    }
    const int capacity = grid->capacity();
    // From row 3, column 2 of an 8 × 8 grid there is room for 6 rows and 7 columns. The origin (1,
    // 1) of a replacement gives the full capacity.
    const BlockLimits limits{ .rows = capacity - origin.y() + 1,
                              .columns = capacity - origin.x() + 1,
                              .mark = decimalMark() };
    const BlockReading reading = readClipboard(limits);
    // Everything that can be refused is settled here, before the step starts, so a refused paste
    // changes no text and adds no step.
    if (!reading.ok()) {
        tell(at, refusalText(reading, how, limits, capacity));
        return;
    }
    const MatrixBlock &block = reading.block;
    // These are the last row and column the block reaches: two rows pasted from row 3 end in row
    // 4.
    int rows = origin.y() + block.rowCount() - 1;
    int columns = origin.x() + block.columnCount() - 1;
    if (how == Paste::FromCell) {
        // A size that is no number (a letter under the 8 x 8 rules) has no cells to keep.
        auto current = [capacity](const QLineEdit *field) {
            try {
                return clampedSizeOf(field, capacity);
            } catch (const Error &) {
                return 0;
            }
        };
        // A paste from a cell can enlarge the matrix but not shrink it: if the block ends in row
        // 4, a matrix of 6 rows keeps 6 and one of 3 rows grows to 4. A replacement skips this and
        // takes the block's own size.
        rows = std::max(rows, current(grid->rowsField()));
        columns = std::max(columns, current(grid->columnsField()));
    }
    // The lambda captures locals by reference, and the code after it looks at which cells are
    // shown, so this relies on run having called it by the time it returns.
    m_form.steps().run(pasteMatrixStep, [&] {
        const QString columnsText = QString::number(columns);
        const QString rowsText = QString::number(rows);
        // Sizes that already read so ran no handler yet (no cell is shown at start).
        const bool unchanged
            = grid->columnsField()->text() == columnsText && grid->rowsField()->text() == rowsText;
        m_view.setText(grid->columnsField()->objectName(), columnsText);
        m_view.setText(grid->rowsField()->objectName(), rowsText);
        // QLineEdit emits textChanged only for a text that differs. One differing size is enough,
        // since its handler refreshes the whole grid; when both are equal, the cells have to be
        // shown from here.
        if (unchanged) {
            grid->refreshGrid();
        }
        for (int r = 0; r < block.rowCount(); ++r) {
            for (int c = 0; c < block.columnCount(); ++c) {
                // The cell is used without a null test. That holds as long as the reading kept the
                // block within the limits, so that origin plus offset stays within 1 to capacity.
                const QString name = grid->cell(origin.y() + r, origin.x() + c)->objectName();
                m_view.setText(name, block.rows.at(r).at(c));
                // A pasted text is the user's: exactly the number it says. A pasted fraction p/q
                // is written as its rounded decimal, as an operation writes a value, so that the
                // fraction it rounds is recognised (and marked so) on hover and in the answers.
                m_view.setOrigin(name,
                                 reading.fractions.at(r).at(c).isEmpty() ? TextOrigin::Typed
                                                                         : TextOrigin::Written);
            }
        }
    });
    // The signals go out in a second pass, after the step, so a receiver that looks at the grid
    // finds the whole block written and not just the cells up to its own.
    for (int r = 0; r < block.rowCount(); ++r) {
        for (int c = 0; c < block.columnCount(); ++c) {
            if (const QString &fraction = reading.fractions.at(r).at(c); !fraction.isEmpty()) {
                Q_EMIT fractionPasted(grid->cell(origin.y() + r, origin.x() + c)->objectName(),
                                      fraction);
            }
        }
    }
    // A matrix replaced by a smaller one may have hidden the cell the paste came from; a paste
    // from outside the cells leaves the focus in the first cell.
    QLineEdit *first = grid->cell(1, 1);
    QLineEdit *focus = cell && !cell->isHidden() ? cell : first;
    if (focus != cell && !first->isHidden()) {
        first->setFocus(Qt::OtherFocusReason);
    }
    // Set after the step, because the aboutToRun handler clears it. If even the first cell is
    // hidden it stays null: Ctrl+Z then keeps its ordinary meaning, and the message goes to the
    // widget the paste was asked from.
    m_pastedAt = focus->isHidden() ? nullptr : focus;
    tell(m_pastedAt ? static_cast<QWidget *>(m_pastedAt.data()) : at, readText(reading));
}

bool MatrixClipboard::undoPaste(QLineEdit *cell)
{
    // setText clears a line edit's undo history, so available undo means that the user has edited
    // the cell since, and that edit comes first. Returning false hands the key on to the cell's
    // own undo.
    if (!m_pastedAt || cell != m_pastedAt || cell->isUndoAvailable() || m_form.steps().running()) {
        return false;
    }
    Companion *companion = companionOf(&m_form);
    if (!companion) {
        return false;
    }
    // Cleared before the undo, so a second Ctrl+Z does not take back a step made before the paste.
    m_pastedAt = nullptr;
    companion->undo();
    return true;
}

BlockReading MatrixClipboard::readClipboard(const BlockLimits &limits)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data) {
        return {};
    }
    if (data->hasFormat(cellTextsMimeType)) {
        BlockReading exact = readCellTexts(data->data(cellTextsMimeType), limits);
        // The cell-text format is tried first because it carries the texts as copied from a grid.
        // Only data that cannot be read at all falls through to the other formats; a refusal such
        // as too many rows is final, so it is not hidden by a second reading of the plain text.
        if (exact.outcome != BlockReading::Outcome::Unreadable) {
            return exact;
        }
    }
    // Plain text is preferred when HTML is offered beside it, so the HTML table reader runs only
    // for a clipboard without text.
    if (data->hasText()) {
        return readBlock(data->text(), limits);
    }
    if (data->hasHtml()) {
        return readHtmlTable(data->html(), limits);
    }
    return {};
}

bool MatrixClipboard::clipboardHoldsBlock()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data) {
        return false;
    }
    if (data->hasFormat(cellTextsMimeType)) {
        // Default limits are enough here, since the question is only whether this is a block;
        // whether it fits from the cell is decided by the paste.
        const BlockReading exact = readCellTexts(data->data(cellTextsMimeType), BlockLimits{});
        if (exact.ok()) {
            // A 1 × 1 matrix counts as a single value and goes to the cell's own paste, which
            // respects the caret and the selection; 2 × 1 gives 2 and is a block.
            return exact.block.rowCount() * exact.block.columnCount() > 1;
        }
        // A refusal is said by the block paste.
        if (exact.outcome != BlockReading::Outcome::Unreadable) {
            return true;
        }
    }
    if (data->hasText()) {
        const QString text = data->text();
        // An overlong text is sent to the block paste, which reads it under its own limits and can
        // tell the user of a refusal. Testing the length first also spares isBlockText from
        // scanning it.
        return text.size() > longestClipboardText || isBlockText(text);
    }
    // HTML without text is passed on unexamined; readHtmlTable then finds out whether it holds a
    // table.
    return data->hasHtml();
}

bool MatrixClipboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto *cell = qobject_cast<QLineEdit *>(watched);
    // Both event types let through above are delivered as QKeyEvent, so the cast is valid for
    // either.
    const KeyAction action = actionOf(*static_cast<QKeyEvent *>(event));
    if (!cell || action == KeyAction::None) {
        return false;
    }
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes the
    // key arrive as a KeyPress, where the action is carried out; otherwise the window's
    // Ctrl+Shift+V would fire instead. Paste and undo are passed on because QLineEdit claims those
    // keys itself.
    if (event->type() == QEvent::ShortcutOverride) {
        // The cell takes its own keys before any shortcut of the window.
        if (action != KeyAction::Paste && action != KeyAction::Undo) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && action == KeyAction::Undo) {
        return undoPaste(cell);
    }
    switch (action) {
    case KeyAction::Copy:
        copyMatrix(cell);
        return true;
    case KeyAction::Replace:
        pasteMatrix(cell, Paste::Replace);
        return true;
    case KeyAction::Paste: {
        if (clipboardHoldsBlock()) {
            pasteMatrix(cell, Paste::FromCell);
            return true;
        }
        // One value: the cell's own paste, which refuses a value longer than its limit whole
        // and one with a character no one can type into it.
        const QString text = QGuiApplication::clipboard()->text();
        // The cell keeps a pasted text only up to its first line break, so only that part is
        // checked. A value copied with a newline after it is therefore not refused because of the
        // newline.
        const auto lineBreak = std::find_if(text.cbegin(), text.cend(),
                                            [](QChar c) { return c == u'\r' || c == u'\n'; });
        if (const QString bad = untypeableCharacter(text.left(lineBreak - text.cbegin()));
            !bad.isEmpty() && !cell->isReadOnly()) {
            tell(cell,
                 QStringLiteral("Не вставлено: в тексте есть знак %1, который в ячейку не "
                                "вводится")
                     .arg(bad));
            return true;
        }
        // This only tells the reason; the key still goes on to the cell, whose validator rejects
        // the text. With limit 5 and the text 12345, pasting 3 characters over 3 selected ones
        // gives 5 and passes, while at the caret it gives 8 and brings the message.
        if (auto *limited = qobject_cast<LimitedLineEdit *>(cell);
            limited && !cell->isReadOnly() && limited->refusesPaste(text)) {
            tell(cell,
                 QStringLiteral("Не вставлено: в ячейку вводится не больше %1 %2")
                     .arg(limited->typingLimit())
                     .arg(characters(limited->typingLimit())));
        }
        return false;
    }
    case KeyAction::Undo:
    case KeyAction::None:
        break;
    }
    return false;
}

// Offers one block in three forms: plain text and HTML for other programs, and the cell texts that
// readClipboard prefers when the block comes back. The caller owns the result until it hands it to
// the clipboard.
QMimeData *mimeDataOfBlock(const MatrixBlock &block)
{
    auto *data = new QMimeData;
    data->setText(plainTextOfBlock(block));
    data->setHtml(htmlOfBlock(block));
    data->setData(cellTextsMimeType, cellsOfBlock(block));
    return data;
}

} // namespace frame
