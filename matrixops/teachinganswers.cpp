#include "teachinganswers.h"

#include "answers.h"
#include "mainwindow.h"
#include "teaching.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/answers/sectionbuilder.h"
#include "frame/core/answers/systemtext.h"
#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/companion/computedtooltip.h"
#include "frame/widgets/companion/teachinganswers.h"
#include "frame/widgets/panel/answerpanel.h"

#include <QTextBlock>

#include <memory>

namespace matrixops {

namespace {

std::optional<int> sizeOf(const frame::View &view, const char *name)
{
    try {
        const int n = frame::parseInteger(view.text(QString::fromLatin1(name)));
        return n >= 0 && n <= capacity ? std::optional<int>(n) : std::nullopt;
    } catch (const frame::Error &) {
        return std::nullopt;
    }
}

// A grid of the window inside its sizes, each cell read exactly; none when a size or a cell is
// no number.
std::optional<frame::ExactMatrix> gridOf(const frame::View &view, const char *prefix,
                                         const char *rowsField, const char *columnsField)
{
    const std::optional<int> rows = sizeOf(view, rowsField);
    const std::optional<int> columns = sizeOf(view, columnsField);
    if (!rows || !columns) {
        return std::nullopt;
    }
    frame::ExactMatrix m(*rows, *columns);
    for (int r = 1; r <= *rows; ++r) {
        for (int c = 1; c <= *columns; ++c) {
            const std::optional<mpq_class> v
                = frame::answerValue(view.text(frame::cellName(QString::fromLatin1(prefix), r, c)));
            if (!v) {
                return std::nullopt;
            }
            m.at(r, c) = *v;
        }
    }
    return m;
}

// The entry of the result at a place of the panel (its line from 0 and the text before the
// place in that line), by the panel's layout for the operation: the product a line "+" and then
// one line per entry, aa2 to a row with an empty line after each row; the sum and the difference
// an empty line and then one line per row, the entries separated by " | ". None elsewhere.
std::optional<std::pair<int, int>> entryAt(const TForm1 &form, Operation operation, int line,
                                           const QString &before)
{
    const std::optional<int> rows = sizeOf(form.view(), "bb");
    const std::optional<int> columns
        = sizeOf(form.view(), operation == Operation::Product ? "aa2" : "aa");
    if (!rows || !columns || *rows < 1 || *columns < 1 || line < 1) {
        return std::nullopt;
    }
    if (operation == Operation::Product) {
        const int k = line - 1;
        const int i = k / (*columns + 1) + 1;
        const int j = k % (*columns + 1) + 1;
        return i <= *rows && j <= *columns ? std::optional(std::pair(i, j)) : std::nullopt;
    }
    const int j = int(before.count(QStringLiteral(" | "))) + 1;
    return line <= *rows && j <= *columns ? std::optional(std::pair(line, j)) : std::nullopt;
}

// The entry the panel's cursor is on; (1, 1) elsewhere.
std::pair<int, int> cursorEntry(const TForm1 &form, Operation operation)
{
    const QTextCursor cursor = form.panel()->textCursor();
    return entryAt(form, operation, cursor.blockNumber(),
                   cursor.block().text().left(cursor.positionInBlock()))
        .value_or(std::pair(1, 1));
}

QList<frame::AnswerSection> guidance(const TForm1 &form)
{
    frame::SectionBuilder b(QStringLiteral("Что дальше"));
    const int selected = form.selectedOperation();
    const auto [i, j]
        = selected >= 0 && selected <= 2 ? cursorEntry(form, Operation(selected)) : std::pair(1, 1);
    b.line(nextStep(form.view(), selected, i, j));
    return { b.section() };
}

// What the worked answers made last, kept for the next time: the matrices rarely change from one
// step to the next, and the answers are made after each of them.
struct Kept
{
    KeptWorking working;
    struct Rank
    {
        QString name;
        frame::ExactMatrix m;
        QChar mark;
        frame::AnswerSection section;
    };
    QList<Rank> ranks; // one for each name

    // The rank's section of m under name ("A", "B", "C").
    frame::AnswerSection rank(const frame::ExactMatrix &m, const QString &name)
    {
        const QChar mark = frame::decimalMark();
        for (Rank &r : ranks) {
            if (r.name == name) {
                if (r.mark != mark || !(r.m == m)) {
                    r = Rank{ name, m, mark, frame::rankSection(m, name, name) };
                }
                return r.section;
            }
        }
        ranks << Rank{ name, m, mark, frame::rankSection(m, name, name) };
        return ranks.constLast().section;
    }
};

QList<frame::AnswerSection> worked(const TForm1 &form, Kept &kept)
{
    QList<frame::AnswerSection> out{ entriesWorking(form.view(), form.selectedOperation(),
                                                    &kept.working) };
    if (const auto a = gridOf(form.view(), "z", "bb", "aa")) {
        out << kept.rank(*a, QStringLiteral("A"));
    }
    if (const auto b = gridOf(form.view(), "q", "bb2", "aa2")) {
        out << kept.rank(*b, QStringLiteral("B"));
    }
    const CalculatorAnswer answer = calculatorAnswer(form.view(), form.selectedOperation());
    if (answer.result) {
        out << kept.rank(*answer.result, QStringLiteral("C"));
    }
    return out;
}

QList<frame::CheckableAnswer> checkables(const TForm1 &form)
{
    const CalculatorAnswer answer = calculatorAnswer(form.view(), form.selectedOperation());
    if (!answer.result || answer.result->rows() == 0 || answer.result->columns() == 0) {
        return {};
    }
    const frame::ExactMatrix &c = *answer.result;
    QList<frame::CheckableAnswer> out{
        { QStringLiteral("C"), {}, c, QStringLiteral("c") },
    };
    for (int i = 1; i <= c.rows(); ++i) {
        for (int j = 1; j <= c.columns(); ++j) {
            out << frame::CheckableAnswer{
                QStringLiteral("c") + frame::subscript(i) + frame::subscript(j), c.at(i, j), {}, {}
            };
        }
    }
    return out;
}

} // namespace

void installTeaching(TForm1 &form)
{
    frame::TeachingAnswers *teaching = frame::installTeaching(
        form,
        { [&form] { return guidance(form); },
          [&form, kept = std::make_shared<Kept>()] { return worked(form, *kept); },
          [&form] { return checkables(form); } });
    // The hint names the entry the panel's cursor is on: it follows the cursor.
    QObject::connect(form.panel(), &QPlainTextEdit::cursorPositionChanged, teaching,
                     [teaching] { teaching->requestRefresh(); });
    // A line of the panel's working tells, on hover, which row and column make its entry, while
    // the panel holds the working of the operation selected (its first line "+" for the product,
    // empty for the sum and the difference).
    frame::AnswerPanel *panel = form.panel();
    frame::installComputedToolTip(panel->viewport(), form.steps(), [&form, panel](QPoint at) {
        const int selected = form.selectedOperation();
        if (selected < 0 || selected > 2 || panel->document()->blockCount() < 2) {
            return QString();
        }
        const Operation operation = Operation(selected);
        const QString first = panel->document()->firstBlock().text();
        if ((operation == Operation::Product) != (first == QLatin1String("+"))) {
            return QString();
        }
        const QTextCursor cursor = panel->cursorForPosition(at);
        const QString text = cursor.block().text();
        if (text.trimmed().isEmpty()) {
            return QString();
        }
        const auto entry
            = entryAt(form, operation, cursor.blockNumber(), text.left(cursor.positionInBlock()));
        return entry ? entryHint(operation, entry->first, entry->second,
                                 sizeOf(form.view(), "aa").value_or(0))
                     : QString();
    });
}

} // namespace matrixops
