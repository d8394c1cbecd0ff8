/*
 * Describes the workbench to the journal: which fields a snapshot keeps, and how a finished step
 * is worded and drawn. The layout names the fields once and stepView reads them back by name
 * through it, so a field that a heading needs must be listed there. stepView starts from the grid
 * matrices of the two snapshots; most steps then set a heading and adjust the marks, while the
 * elimination step swaps in the result kept in the snapshot's state.
 */
#include "journal.h"

#include "answers.h"
#include "operations.h"
#include "steps.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/exact/exact.h"
#include "frame/core/numbers/numbertext.h"

namespace triangulator {

namespace {

// The number a field holds, or 0 for a text that is no number from 1 to the grid's size.
int lineOf(const QString &text)
{
    return frame::sizeWithinCapacity(text, capacity).value_or(0);
}

QString exchangeHeading(const QString &what, const QString &first, const QString &second,
                        bool signChanged)
{
    // All four texts go into one arg call, which fills the places in a single pass; a percent sign
    // typed into a field is therefore not taken for a place of its own.
    return QStringLiteral("Переставлены %1 %2 и %3: %4")
        .arg(what, first.trimmed(), second.trimmed(),
             signChanged ? QStringLiteral("знак меняется") : QStringLiteral("знак не меняется"));
}

// "I · 3, III · (−1/2)": each row whose factor is not 1, by its factor; "∶" for a division.
QString factorsHeading(const QString &what, const QString &operation,
                       const frame::JournalLayout &layout, const frame::Snapshot &after)
{
    QStringList factors;
    const int rows = lineOf(layout.text(after, QStringLiteral("bb")));
    for (int r = 1; r <= rows; ++r) {
        const QString name = frame::cellName(QStringLiteral("ym"), r);
        const QString factor = layout.text(after, name);
        const frame::TextOrigin origin = layout.origin(after, name);
        // The test is on the value as shown, which takes the origin of the text into account, and
        // not on the raw text of the field.
        if (frame::shownValue(factor, origin) != QLatin1String("1")) {
            factors << frame::romanRow(r) + operation + frame::journalFactor(factor, origin);
        }
    }
    return factors.isEmpty() ? what + QStringLiteral(": все множители равны 1")
                             : what + QStringLiteral(": ") + factors.join(QStringLiteral(", "));
}

// The cast is not checked at run time, so the snapshot must hold this window's state. The pointer
// is borrowed from the snapshot and may be null.
const WorkbenchState *stateOf(const frame::Snapshot &snapshot)
{
    return static_cast<const WorkbenchState *>(snapshot.state.get());
}

// Both ends are included: 2 and 4 give 2, 3, 4. When first is above last, as with 2 and 1 for a
// matrix of one row, the list is empty.
QList<int> rowsFrom(int first, int last)
{
    QList<int> rows;
    for (int r = first; r <= last; ++r) {
        rows << r;
    }
    return rows;
}

} // namespace

frame::JournalLayout journalLayout()
{
    QStringList others;
    QHash<QString, QString> titles{
        { QStringLiteral("aa"), QStringLiteral("число столбцов") },
        { QStringLiteral("bb"), QStringLiteral("число строк") },
        { QStringLiteral("men1"), QStringLiteral("первая переставляемая строка") },
        { QStringLiteral("men2"), QStringLiteral("вторая переставляемая строка") },
        { QStringLiteral("menstolb1"), QStringLiteral("первый переставляемый столбец") },
        { QStringLiteral("menstolb2"), QStringLiteral("второй переставляемый столбец") },
        { QStringLiteral("sl1"), QStringLiteral("прибавляемая строка") },
        { QStringLiteral("sl2"), QStringLiteral("строка, к которой прибавляют") },
        { QStringLiteral("ymn"), QStringLiteral("множитель прибавляемой строки") },
        { QStringLiteral("Znak"), QStringLiteral("знак") },
    };
    // Starts at 2 because row 1 is the row being added and has no multiplier of its own.
    for (int r = 2; r <= capacity; ++r) {
        others << frame::cellName(QStringLiteral("y"), r);
        titles.insert(others.back(), QStringLiteral("множитель y") + frame::subscript(r));
    }
    for (int r = 1; r <= capacity; ++r) {
        others << frame::cellName(QStringLiteral("ym"), r);
        titles.insert(others.back(), QStringLiteral("множитель строки %1").arg(r));
    }
    others << QStringList{ QStringLiteral("men1"),      QStringLiteral("men2"),
                           QStringLiteral("menstolb1"), QStringLiteral("menstolb2"),
                           QStringLiteral("sl1"),       QStringLiteral("sl2"),
                           QStringLiteral("ymn"),       QStringLiteral("Znak") };
    // The two sizes are passed apart from the other fields, columns before rows, as are the cells
    // through grids().
    return frame::JournalLayout({ QStringLiteral("aa"), QStringLiteral("bb") }, grids(), others,
                                titles);
}

// Headings are worded from the snapshot after the step; the one before serves only to see whether
// the sign changed and to build the matrices. An unusable size or row number must not stop the
// wording, so it is read as 0.
frame::StepView stepView(frame::StepId step, const frame::JournalLayout &layout,
                         const frame::Snapshot &before, const frame::Snapshot &after)
{
    const auto text = [&layout, &after](const char *name) {
        return layout.text(after, QString::fromLatin1(name));
    };
    // The sign is compared rather than worked out from the row numbers, so the heading tells what
    // the step really did to Znak, also when both fields name the same row.
    const bool signChanged = layout.text(before, QStringLiteral("Znak")) != text("Znak");
    frame::StepView view;
    view.matrices = frame::gridMatrices(layout, before, after);
    // Replaces the marks on single cells by whole rows in every matrix shown; called with an empty
    // list it leaves no cell or row marked.
    const auto markRows = [&view](QList<int> rows) {
        for (frame::ShownMatrix &matrix : view.matrices) {
            matrix.markedCells.clear();
            matrix.markedRows = rows;
        }
    };
    // This is the size after the step, so for a transfer it is already the reduced one.
    const int rows = lineOf(text("bb"));
    switch (Step(step)) {
    case Step::Button1Click: {
        QStringList parts;
        for (int r = 2; r <= rows; ++r) {
            const QString name = frame::cellName(QStringLiteral("y"), r);
            const QString y = layout.text(after, name);
            const frame::TextOrigin origin = layout.origin(after, name);
            // Rows with multiplier 0 did not change and are left out: with y2 = −2 and y3 = 0 the
            // heading names row 2 alone.
            if (frame::shownValue(y, origin) != QLatin1String("0")) {
                parts << frame::combinationText(r, 1, y, origin);
            }
        }
        view.heading = parts.isEmpty()
            ? QStringLiteral("Шаг исключения: все множители равны 0")
            : QStringLiteral("Шаг исключения: ") + parts.join(QStringLiteral(", "));
        // The result the step stored, which the transfer moves into the grid.
        const WorkbenchState *state = stateOf(after);
        const int columns = lineOf(text("aa"));
        // Without a stored state or with an unusable size the matrices of the grid stay in the
        // view.
        if (state && rows > 0 && columns > 0) {
            frame::ShownMatrix result;
            result.title = QStringLiteral("Результат шага");
            // stepResult is indexed from 1, like the rows and columns on screen.
            for (int r = 1; r <= rows; ++r) {
                QStringList row;
                for (int c = 1; c <= columns; ++c) {
                    row << frame::formatReal(state->stepResult[r][c]);
                }
                result.texts << row;
            }
            // Row 1 is only added to the others, so it stays unmarked.
            result.markedRows = rowsFrom(2, rows);
            view.matrices = { result };
        }
        view.answer = false;
        break;
    }
    case Step::Button3Click: {
        view.heading = QStringLiteral("Переход к матрице ")
            + frame::journalSize(text("bb"), text("aa"))
            + QStringLiteral(": первая строка и первый столбец вычеркнуты");
        // The remaining values move up and to the left, so marks on single cells would point at
        // moved values rather than at changed ones.
        markRows({});
        break;
    }
    case Step::Button2Click: {
        view.heading
            = exchangeHeading(QStringLiteral("строки"), text("men1"), text("men2"), signChanged);
        markRows({ lineOf(text("men1")), lineOf(text("men2")) });
        break;
    }
    case Step::Button5Click: {
        view.heading = exchangeHeading(QStringLiteral("столбцы"), text("menstolb1"),
                                       text("menstolb2"), signChanged);
        // markRows handles rows only, so the columns get their marks here.
        for (frame::ShownMatrix &matrix : view.matrices) {
            matrix.markedCells.clear();
            matrix.markedColumns = { lineOf(text("menstolb1")), lineOf(text("menstolb2")) };
        }
        break;
    }
    case Step::BitBtn2Click: {
        // The marks that came with the grid matrices are kept, here and for the division.
        view.heading = factorsHeading(QStringLiteral("Строки умножены на множители"),
                                      QStringLiteral(" · "), layout, after);
        break;
    }
    case Step::Button7Click: {
        view.heading = factorsHeading(QStringLiteral("Строки разделены на множители"),
                                      QStringLiteral(" : "), layout, after);
        break;
    }
    case Step::Button6Click: {
        const frame::TextOrigin ymnOrigin = layout.origin(after, QStringLiteral("ymn"));
        const int target = lineOf(text("sl2"));
        const int source = lineOf(text("sl1"));
        // The full sentence needs two usable row numbers. With sl1 = 1 and sl2 = 3 it tells of row
        // 1 added to row 3; otherwise the texts are quoted as typed. The chained arg calls apply
        // to the second literal only, not to the combination text before it.
        view.heading = target > 0 && source > 0
            ? frame::combinationText(target, source, text("ymn"), ymnOrigin)
                + QStringLiteral(": к строке %1 прибавлена строка %2, умноженная на %3")
                      .arg(target)
                      .arg(source)
                      .arg(frame::journalFactor(text("ymn"), ymnOrigin))
            : QStringLiteral("Сложение строк %1 и %2")
                  .arg(text("sl2").trimmed(), text("sl1").trimmed());
        markRows({ target });
        break;
    }
    case Step::Button9Click: {
        QStringList multipliers;
        for (int r = 2; r <= rows; ++r) {
            const QString name = frame::cellName(QStringLiteral("y"), r);
            const QString value
                = frame::shownValue(layout.text(after, name), layout.origin(after, name));
            // A rounded value brings its own "≈ ", which takes the place of the equals sign;
            // otherwise the heading would read "y₂ = ≈ …".
            multipliers << QStringLiteral("y") + frame::subscript(r)
                    + (value.startsWith(QStringLiteral("≈ ")) ? QStringLiteral(" ") + value
                                                              : QStringLiteral(" = ") + value);
        }
        // Tested before the list is used: with a zero pivot the pick writes nothing, and the y
        // fields still hold older texts that must not be announced as picked.
        if (frame::shownValue(text("z11"), layout.origin(after, QStringLiteral("z11")))
            == QLatin1String("0")) {
            view.heading = QStringLiteral("Множители не подобраны: a₁₁ = 0");
        } else if (multipliers.isEmpty()) {
            view.heading = QStringLiteral("Множители не нужны: в матрице одна строка");
        } else {
            view.heading
                = QStringLiteral("Подобраны множители: ") + multipliers.join(QStringLiteral(", "));
        }
        // The pick writes multipliers and leaves the matrix alone, so nothing in it is marked.
        markRows({});
        break;
    }
    case Step::Button8Click: {
        view.heading = QStringLiteral("Множители строк сброшены в 1");
        break;
    }
    case Step::Button4Click: {
        view.heading = QStringLiteral("Сброшено всё: ячейки 0, знак +");
        markRows({});
        break;
    }
    case Step::BitBtn1Click: {
        view.heading = QStringLiteral("Сохранение ответа в файл");
        view.answer = false;
        break;
    }
    case Step::BitBtn3Click: {
        view.heading = QStringLiteral("Сохранение матрицы в файл");
        view.answer = false;
        break;
    }
    case Step::PasteMatrix: {
        view.heading
            = QStringLiteral("Вставлена матрица ") + frame::journalSize(text("bb"), text("aa"));
        markRows({});
        break;
    }
    case Step::Restore:
    case Step::Edit:
        break; // worded by the journal itself
    }
    return view;
}

} // namespace triangulator
