#include "answers.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/exact/exact.h"
#include "frame/core/numbers/extended.h"
#include "frame/core/numbers/numbertext.h"

#include <algorithm>
#include <memory>

namespace triangulator {

const QList<frame::GridShape> &grids()
{
    static const QList<frame::GridShape> shapes{ { QStringLiteral("z"), QStringLiteral("aa"),
                                                   QStringLiteral("bb"), capacity, QString() } };
    return shapes;
}

namespace {

const QString times = QStringLiteral(" × ");

// The number a size or row field holds, or none for a text parseInteger rejects.
std::optional<int> integerOf(const QString &text)
{
    try {
        return frame::parseInteger(text);
    } catch (const frame::Error &) {
        // Only frame::Error becomes "none"; any other exception still reaches the caller.
        return std::nullopt;
    }
}

std::optional<mpq_class> exactOf(const QString &text)
{
    return frame::answerValue(text);
}

// The sizes inside the grid, or none.
std::optional<std::pair<int, int>> gridSize(const frame::View &view)
{
    // bb holds the number of rows and aa the number of columns, while the pair returned is rows
    // first. Zero passes the check below, so an empty grid is a valid size; the upper bound keeps
    // the cell loops within the grid.
    const std::optional<int> rows = integerOf(view.text(QStringLiteral("bb")));
    const std::optional<int> columns = integerOf(view.text(QStringLiteral("aa")));
    if (!rows || !columns || *rows < 0 || *rows > capacity || *columns < 0 || *columns > capacity) {
        return std::nullopt;
    }
    return std::pair(*rows, *columns);
}

// The name of the cell z<r><c> of the grid, looked up: the answers read every cell several
// times after each step.
QString gridCellName(int r, int c)
{
    static const frame::CellNames names(QStringLiteral("z"), capacity);
    return names.at(r, c);
}

QString fieldName(const char *prefix, int r)
{
    return frame::cellName(QString::fromLatin1(prefix), r);
}

// The field names the ledger reads before a step.
const QStringList &watchedFields()
{
    static const QStringList fields = [] {
        return QStringList{ QStringLiteral("men1"), QStringLiteral("men2"),
                            QStringLiteral("menstolb1"), QStringLiteral("menstolb2") };
    }();
    return fields;
}

void exchangeRows(frame::ExactMatrix &m, int a, int b)
{
    for (int j = 1; j <= m.columns(); ++j) {
        std::swap(m.at(a, j), m.at(b, j));
    }
}

void exchangeColumns(frame::ExactMatrix &m, int a, int b)
{
    for (int i = 1; i <= m.rows(); ++i) {
        std::swap(m.at(i, a), m.at(i, b));
    }
}

// Changes the matrix only. Each caller multiplies the ledger's factor by the same k, because
// scaling a row by k also scales the determinant by k.
void scaleRow(frame::ExactMatrix &m, int r, const mpq_class &k)
{
    for (int j = 1; j <= m.columns(); ++j) {
        m.at(r, j) *= k;
    }
}

// How the ledger's lines write values: exactly for the copies (frame::fractionDisplay), as the
// window shows them on screen (frame::shortDisplay: a long value in scientific form).
struct Writer
{
    QString (*value)(const mpq_class &);
    // Between the sizes of a matrix: " × ", on screen with no break.
    QString times;
    // A factor of a product: in parentheses when negative or in scientific form.
    QString factor(const mpq_class &v) const
    {
        const QString text = value(v);
        return sgn(v) < 0 || text.contains(QLatin1Char(' '))
            ? QLatin1Char('(') + text + QLatin1Char(')')
            : text;
    }
    // " = v", or " ≈ v" for a value shown rounded.
    QString equalsValue(const mpq_class &v) const
    {
        const QString text = value(v);
        return text.startsWith(QStringLiteral("≈ ")) ? QLatin1Char(' ') + text
                                                     : QStringLiteral(" = ") + text;
    }
};

const Writer exactly{ frame::fractionDisplay, times };
const Writer onScreen{ frame::shortDisplay, QStringLiteral("\u00A0×\u00A0") };

// The scaling in the ledger's line: " / 2" or " / (−2)" for an integer f, otherwise the product
// with 1/f, as a teacher writes a division by a fraction: " · (−6)", not " / (−1/6)".
QString scalingDisplay(const mpq_class &f, const Writer &write)
{
    if (f.get_den() == 1) {
        return QStringLiteral(" / ") + write.factor(f);
    }
    return QStringLiteral(" · ") + write.factor(mpq_class(1 / f));
}

QString scalingLatex(const mpq_class &f)
{
    if (f.get_den() == 1) {
        return QStringLiteral(" / ") + frame::factorLatex(f);
    }
    return QStringLiteral(" \\cdot ") + frame::factorLatex(mpq_class(1 / f));
}

using SharedMatrix = std::shared_ptr<const frame::ExactMatrix>;

SharedMatrix shared(frame::ExactMatrix m)
{
    return std::make_shared<const frame::ExactMatrix>(std::move(m));
}

const QString columnNotCleared = QStringLiteral("столбец не обнулён");
const QString resultStale = QStringLiteral("результат устарел");
const QString stepFailed = QStringLiteral("шаг прерван ошибкой");
const QString partialResult
    = QStringLiteral("перенесён неполный результат шага, прерванного ошибкой");
const QString interruptedNote
    = QStringLiteral("Шаг исключения прерван ошибкой: его сохранённый результат неполон");
const QString lineBeyond = QStringLiteral("строка или столбец за пределами матрицы");
const QString factorZero = QStringLiteral("строка умножена на 0");

} // namespace

GridTexts gridTexts(const frame::View &view)
{
    GridTexts texts{ view.text(QStringLiteral("aa")), view.text(QStringLiteral("bb")), {} };
    if (const auto size = gridSize(view)) {
        for (int r = 1; r <= size->first; ++r) {
            for (int c = 1; c <= size->second; ++c) {
                texts.cells << view.text(gridCellName(r, c));
            }
        }
    }
    return texts;
}

std::optional<frame::ExactMatrix> exactGrid(const frame::View &view, QString *problem,
                                            frame::AnswerReader *reader)
{
    frame::AnswerReader ownReader(view, grids());
    if (!reader) {
        reader = &ownReader;
    }
    const auto size = gridSize(view);
    if (!size) {
        if (problem) {
            *problem = QStringLiteral("размер матрицы не число от 0 до 8");
        }
        return std::nullopt;
    }
    frame::ExactMatrix a(size->first, size->second);
    for (int r = 1; r <= a.rows(); ++r) {
        for (int c = 1; c <= a.columns(); ++c) {
            const QString &name = gridCellName(r, c);
            std::optional<mpq_class> value = reader->value(name);
            if (!value) {
                if (problem) {
                    *problem = QStringLiteral("в ячейке %1 не число")
                                   .arg(frame::elementNameOf(grids(), name));
                }
                return std::nullopt;
            }
            a.at(r, c) = std::move(*value);
        }
    }
    return a;
}

namespace {

// The ledger's account of one A.
struct Account
{
    bool numbers = false; // A is a matrix of numbers
    QString problem; // why it is not
    SharedMatrix original = shared({}); // A
    int sign = 1;
    std::vector<mpq_class> pivots;
    mpq_class factor = 1;
    SharedMatrix current = shared({}); // M
    QString mark;
    // Every value read for this account, and the guesses among them (texts the program wrote,
    // taken for the fractions they round): whatever rests on a guess is shown with "≈".
    std::shared_ptr<const frame::AnswerReader> reader;

    bool guessed() const { return reader && reader->guessed(); }
    // The value of a control now, read for this account.
    std::optional<mpq_class> read(const frame::View &view, const QString &name)
    {
        auto next = reader ? std::make_shared<frame::AnswerReader>(*reader)
                           : std::make_shared<frame::AnswerReader>(view, grids());
        std::optional<mpq_class> value = next->value(name);
        reader = std::move(next);
        return value;
    }
};

// The last elimination step: the grid it read, M then and the exact multipliers of rows 2 … (none
// where a text was no number); the transfer forms the result of them.
struct Recorded
{
    GridTexts grid;
    SharedMatrix matrix;
    std::vector<std::optional<mpq_class>> multipliers;
    bool interrupted = false; // it ended with an error after writing part of the result
};

// The multipliers "Подобрать" wrote (y2 … yR) and the cells it read (z11 … zR1).
struct Pick
{
    QStringList column;
    QStringList written;
};

Account startFrom(const frame::View &view)
{
    Account account;
    auto reader = std::make_shared<frame::AnswerReader>(view, grids());
    std::optional<frame::ExactMatrix> a = exactGrid(view, &account.problem, reader.get());
    account.reader = std::move(reader);
    if (a) {
        account.numbers = true;
        account.original = shared(*a);
        account.current = shared(std::move(*a));
    }
    return account;
}

// Whether an elimination step that ended with an error had stored its whole result, rows 1 …
// rows and columns 1 … columns, first: each entry is what the step computes from the values it
// read (an error in rounding the panel's thousandths comes after them all; an overflow stops the
// result at its entry).
bool storedWhole(const WorkbenchState &state, int rows, int columns)
{
    for (int c = 1; c <= columns; ++c) {
        if (state.stepResult[1][c] != state.gridValues[1][c]) {
            return false;
        }
    }
    for (int r = 2; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            try {
                const frame::Extended product
                    = frame::mul(state.gridValues[1][c], state.rowMultipliers[r]);
                if (frame::storeDouble(frame::add(product, state.gridValues[r][c]))
                    != state.stepResult[r][c]) {
                    return false;
                }
            } catch (const frame::Error &) {
                return false;
            }
        }
    }
    return true;
}

QStringList firstColumn(const frame::View &view, int rows)
{
    QStringList texts;
    for (int r = 1; r <= rows; ++r) {
        texts << view.text(gridCellName(r, 1));
    }
    return texts;
}

} // namespace

struct DeterminantLedger::State
{
    bool started = false;
    GridTexts seen; // the grid after the last step
    Account account;
    std::optional<Recorded> recorded;
    std::optional<Pick> picked;
};

// What the ledger notes before a step, to compare after it.
struct DeterminantLedger::Before
{
    GridTexts grid;
    bool signPositive = true;
    QHash<QString, QString> fields;
    double stepResult[capacity + 1][capacity + 1] = {};
    // A new account when the grid was typed into since the last step.
    std::optional<Account> typed;
};

namespace {

LedgerReport reportOf(const Account &l, const QString &note,
                      DeterminantLedger::KnownDeterminants &known);

// Whether two accounts give the same report: all reportOf reads of them (the matrices by
// identity, as a matrix of an account never changes once made; the readers by their guesses).
bool readsAlike(const Account &a, const Account &b)
{
    return a.numbers == b.numbers && a.problem == b.problem && a.original == b.original
        && a.current == b.current && a.sign == b.sign && a.pivots == b.pivots
        && a.factor == b.factor && a.mark == b.mark && a.guessed() == b.guessed()
        && (!a.guessed() || a.reader->guessNote() == b.reader->guessNote());
}

} // namespace

DeterminantLedger::DeterminantLedger()
    : m_state(std::make_shared<const State>())
    , m_before(std::make_unique<Before>())
{ }

DeterminantLedger::~DeterminantLedger() = default;

void DeterminantLedger::setState(std::shared_ptr<const State> state)
{
    if (state) {
        m_state = std::move(state);
        m_restored = true;
    }
}

void DeterminantLedger::aboutToRun(const frame::View &view, const WorkbenchState &state)
{
    Before &b = *m_before;
    b.grid = gridTexts(view);
    b.typed.reset();
    if (!m_state->started || b.grid != m_state->seen) {
        b.typed = startFrom(view);
    }
    b.signPositive = state.signPositive;
    b.fields.clear();
    for (const QString &name : watchedFields()) {
        b.fields.insert(name, view.text(name));
    }
    std::copy(&state.stepResult[0][0], &state.stepResult[capacity][capacity] + 1,
              &b.stepResult[0][0]);
    m_restored = false;
}

// The models' stage of a step: one new state, made from the last by the function of the step's
// kind; the switch names every step, so that a new one cannot be forgotten.
void DeterminantLedger::finished(Step step, const QString &error, const frame::View &view,
                                 const WorkbenchState &state)
{
    if (step == Step::Restore && m_restored) {
        return; // the state of that moment is back, seen grid and all
    }
    State next = *m_state;
    next.started = true;
    if (m_before->typed) {
        next.account = *m_before->typed;
        next.recorded.reset();
    }
    const GridTexts after = gridTexts(view);
    const bool changed = after != m_before->grid;
    // Only an account that holds follows a step; the pick is remembered for the next one too.
    const bool holds = next.account.numbers && next.account.mark.isEmpty();
    switch (step) {
    case Step::Button2Click:
    case Step::Button5Click:
        if (holds) {
            exchange(next, step == Step::Button2Click, changed, error, state);
        }
        break;
    case Step::BitBtn2Click:
    case Step::Button7Click:
        if (holds) {
            scale(next, step == Step::Button7Click, changed, error, view);
        }
        break;
    case Step::Button6Click:
        if (holds) {
            combine(next, changed, error, view);
        }
        break;
    case Step::Button9Click:
        pick(next, error, view);
        break;
    case Step::Button1Click:
        if (holds) {
            eliminate(next, error, view, state);
        }
        break;
    case Step::Button3Click:
        if (holds) {
            transfer(next, changed, error);
        }
        break;
    case Step::Button4Click:
    case Step::PasteMatrix:
        next.account = startFrom(view);
        next.recorded.reset();
        break;
    case Step::Button8Click: // the ym fields only
    case Step::BitBtn1Click: // the saves write files, not the window
    case Step::BitBtn3Click:
    case Step::Restore: // an undo with nothing to undo: the window is as it was
    case Step::Edit: // never run as a step
        break;
    }
    next.seen = after;
    m_state = std::make_shared<const State>(std::move(next));
}

// Znak flips exactly when the exchange began; it exchanged the two lines completely unless it
// ended with an error.
void DeterminantLedger::exchange(State &next, bool rows, bool changed, const QString &error,
                                 const WorkbenchState &state) const
{
    Account &l = next.account;
    if (!error.isEmpty()) {
        if (changed) {
            l.mark = stepFailed;
        }
        return; // the sign flipped, but no cell changed: M is the grid still
    }
    if (state.signPositive == m_before->signPositive) {
        return;
    }
    const std::optional<int> first = integerOf(
        m_before->fields.value(rows ? QStringLiteral("men1") : QStringLiteral("menstolb1")));
    const std::optional<int> second = integerOf(
        m_before->fields.value(rows ? QStringLiteral("men2") : QStringLiteral("menstolb2")));
    const int a = std::min(first.value_or(capacity), capacity);
    const int b = std::min(second.value_or(capacity), capacity);
    const frame::ExactMatrix &current = *l.current;
    const int inside = rows ? current.rows() : current.columns();
    if (a > inside && b > inside) {
        return; // hidden lines only: the matrix is the same
    }
    if (a > inside || b > inside) {
        l.mark = lineBeyond;
        return;
    }
    frame::ExactMatrix m = current;
    rows ? exchangeRows(m, a, b) : exchangeColumns(m, a, b);
    l.current = shared(std::move(m));
    l.sign = -l.sign;
}

void DeterminantLedger::scale(State &next, bool divide, bool changed, const QString &error,
                              const frame::View &view) const
{
    Account &l = next.account;
    if (!error.isEmpty()) {
        if (changed) {
            l.mark = stepFailed;
        }
        return;
    }
    if (l.current->columns() == 0) {
        return;
    }
    frame::ExactMatrix m = *l.current;
    mpq_class factor = l.factor;
    for (int r = 1; r <= m.rows(); ++r) {
        const std::optional<mpq_class> k = l.read(view, fieldName("ym", r));
        if (!k || sgn(*k) == 0) {
            l.mark = factorZero;
            return;
        }
        const mpq_class applied = divide ? mpq_class(mpq_class(1) / *k) : *k;
        scaleRow(m, r, applied);
        factor *= applied;
    }
    l.current = shared(std::move(m));
    l.factor = factor;
}

void DeterminantLedger::combine(State &next, bool changed, const QString &error,
                                const frame::View &view) const
{
    Account &l = next.account;
    if (!error.isEmpty()) {
        if (changed) {
            l.mark = stepFailed;
        }
        return;
    }
    const std::optional<int> source = integerOf(view.text(QStringLiteral("sl1")));
    const std::optional<int> target = integerOf(view.text(QStringLiteral("sl2")));
    const std::optional<mpq_class> k = l.read(view, QStringLiteral("ymn"));
    if (!source || !target || !k) {
        l.mark = stepFailed;
        return;
    }
    if (l.current->columns() == 0 || *target > l.current->rows()) {
        return; // a hidden row changed, or none
    }
    if (*source > l.current->rows()) {
        l.mark = lineBeyond;
        return;
    }
    frame::ExactMatrix m = *l.current;
    if (*source == *target) {
        const mpq_class g = 1 + *k;
        if (sgn(g) == 0) {
            l.mark = factorZero;
            return;
        }
        scaleRow(m, *target, g);
        l.factor *= g;
    } else {
        for (int j = 1; j <= m.columns(); ++j) {
            m.at(*target, j) += *k * m.at(*source, j);
        }
    }
    l.current = shared(std::move(m));
}

// The pick writes every multiplier, or nothing when z11 is zero; remembered with the first
// column it read.
void DeterminantLedger::pick(State &next, const QString &error, const frame::View &view) const
{
    next.picked.reset();
    const std::optional<int> rows = integerOf(view.text(QStringLiteral("bb")));
    const std::optional<mpq_class> z11 = exactOf(view.text(QStringLiteral("z11")));
    if (!error.isEmpty() || !rows || *rows < 2 || *rows > capacity || !z11 || sgn(*z11) == 0) {
        return;
    }
    Pick p;
    p.column = firstColumn(view, *rows);
    for (int r = 2; r <= *rows; ++r) {
        p.written << view.text(fieldName("y", r));
    }
    next.picked = std::move(p);
}

// Only what the result is made of is kept, so that a step costs little; the transfer forms it.
void DeterminantLedger::eliminate(State &next, const QString &error, const frame::View &view,
                                  const WorkbenchState &state) const
{
    const bool written
        = !std::equal(&state.stepResult[0][0], &state.stepResult[capacity][capacity] + 1,
                      &m_before->stepResult[0][0]);
    if (!error.isEmpty() && !written) {
        return; // the stored result is still the one recorded before
    }
    const frame::ExactMatrix &m = *next.account.current;
    Recorded recorded;
    recorded.grid = m_before->grid;
    recorded.matrix = next.account.current;
    recorded.interrupted = !error.isEmpty() && !storedWhole(state, m.rows(), m.columns());
    // A multiplier the pick wrote, from the first column it read, is the exact quotient.
    const std::optional<Pick> &p = next.picked;
    const bool picked = p && m.rows() >= 1 && m.columns() >= 1 && sgn(m.at(1, 1)) != 0
        && p->column.size() >= m.rows()
        && firstColumn(view, m.rows()) == p->column.mid(0, m.rows());
    for (int r = 2; r <= m.rows(); ++r) {
        const QString text = view.text(fieldName("y", r));
        if (picked && p->written.value(r - 2) == text) {
            recorded.multipliers.emplace_back(-m.at(r, 1) / m.at(1, 1));
        } else {
            recorded.multipliers.push_back(next.account.read(view, fieldName("y", r)));
        }
    }
    next.recorded = std::move(recorded);
}

void DeterminantLedger::transfer(State &next, bool changed, const QString &error) const
{
    Account &l = next.account;
    if (!error.isEmpty()) {
        if (changed) {
            l.mark = stepFailed;
        }
        return;
    }
    const std::optional<Recorded> &recorded = next.recorded;
    if (!recorded || recorded->grid != m_before->grid || recorded->matrix->rows() < 1
        || recorded->matrix->columns() < 1) {
        l.mark = resultStale;
        return;
    }
    if (recorded->interrupted) {
        l.mark = partialResult;
        return;
    }
    // The result: row 1 as it was, every lower row plus its multiplier times row 1.
    const frame::ExactMatrix &before = *recorded->matrix;
    frame::ExactMatrix result = before;
    for (int r = 2; r <= before.rows(); ++r) {
        const std::optional<mpq_class> &y = recorded->multipliers.at(std::size_t(r - 2));
        if (!y) {
            l.mark = resultStale;
            return;
        }
        for (int j = 1; j <= before.columns(); ++j) {
            result.at(r, j) += *y * before.at(1, j);
        }
        if (sgn(result.at(r, 1)) != 0) {
            l.mark = columnNotCleared;
            return;
        }
    }
    l.pivots.push_back(result.at(1, 1));
    l.current = shared(frame::submatrix(result, 1, 1));
    next.recorded.reset();
}

QString LedgerReport::toolTip() const
{
    constexpr qsizetype width = 100;
    QStringList lines;
    for (QString rest :
         (QStringList{ shownLine, shownDirectLine } + note.split(QLatin1Char('\n')))) {
        if (rest.isEmpty()) {
            continue;
        }
        while (rest.size() > width) {
            qsizetype cut = rest.lastIndexOf(QLatin1Char(' '), width);
            if (cut <= 0) {
                cut = rest.indexOf(QLatin1Char(' '), width);
            }
            if (cut <= 0) {
                break;
            }
            lines << rest.left(cut);
            rest = rest.mid(cut + 1);
        }
        lines << rest;
    }
    return lines.join(QLatin1Char('\n'));
}

const LedgerReport &DeterminantLedger::report(const frame::View &view) const
{
    // The grid is read again only when an edit box changed since the last look, or when a new
    // state saw another grid than the state looked at.
    const QChar mark = frame::decimalMark();
    const unsigned long long version = view.editsVersion();
    const auto shows = [&] { return m_state->started && gridTexts(view) == m_state->seen; };
    if (version == 0 || !m_looked || m_looked->version != version) {
        m_looked = Looked{ version, m_state, mark, shows(), false };
    } else if (m_looked->state != m_state) {
        const State &looked = *m_looked->state;
        if (looked.started != m_state->started || looked.seen != m_state->seen) {
            m_looked->seen = shows();
        }
        m_looked->state = m_state;
    }
    if (!m_looked->seen) {
        if (!m_looked->typedMade || m_looked->mark != mark) {
            m_typedReport = reportOf(startFrom(view), QString(), m_determinants);
            m_looked->mark = mark;
            m_looked->typedMade = version != 0;
        }
        return m_typedReport;
    }
    // Of the state's account: the answers and the hint ask for it several times after each
    // step.
    if (!m_reported || m_reported->state != m_state || m_reported->mark != mark) {
        const bool interrupted = m_state->recorded && m_state->recorded->interrupted;
        const QString note = interrupted ? interruptedNote : QString();
        if (m_reported && m_reported->mark == mark && m_reported->note == note
            && readsAlike(m_reported->state->account, m_state->account)) {
            m_reported->state = m_state;
        } else {
            m_reported
                = Reported{ m_state, mark, note, reportOf(m_state->account, note, m_determinants) };
        }
    }
    return m_reported->report;
}

namespace {

// The product of the ledger's line, "−(2 · Δ) / 3", as write writes values, and its LaTeX.
QString productOf(const Account &l, const Writer &write)
{
    QStringList factors;
    for (const mpq_class &p : l.pivots) {
        factors << write.factor(p);
    }
    const frame::ExactMatrix &m = *l.current;
    if (m.rows() == 1) {
        factors << write.factor(m.at(1, 1));
    } else if (m.rows() > 1) {
        factors << QStringLiteral("Δ");
    }
    QString body = factors.isEmpty() ? QStringLiteral("1") : factors.join(QStringLiteral(" · "));
    if (l.sign < 0) {
        // "−Δ", "−(2 · Δ)": parentheses only around a product.
        body = factors.size() > 1 ? QStringLiteral("−(") + body + QLatin1Char(')')
                                  : QStringLiteral("−") + body;
    }
    return l.factor == 1 ? body : body + scalingDisplay(l.factor, write);
}

QString productLatex(const Account &l)
{
    QStringList factors;
    for (const mpq_class &p : l.pivots) {
        factors << frame::factorLatex(p);
    }
    const frame::ExactMatrix &m = *l.current;
    if (m.rows() == 1) {
        factors << frame::factorLatex(m.at(1, 1));
    } else if (m.rows() > 1) {
        factors << QStringLiteral("\\Delta");
    }
    QString body
        = factors.isEmpty() ? QStringLiteral("1") : factors.join(QStringLiteral(" \\cdot "));
    if (l.sign < 0) {
        body = factors.size() > 1 ? QStringLiteral("-(") + body + QLatin1Char(')')
                                  : QStringLiteral("-") + body;
    }
    return l.factor == 1 ? body : body + scalingLatex(l.factor);
}

// The ledger's line with its value, "det A = −(2 · Δ) / 3 = …, где Δ = …", as write writes
// values.
QString valueLine(const Account &l, const mpq_class &rest, const mpq_class &value,
                  const QString &equals, const Writer &write)
{
    const QString body = productOf(l, write);
    // "det A = 7", not "det A = 7 = 7".
    QString line = QStringLiteral("det A") + equals + body
        + (body == write.value(value) ? QString() : write.equalsValue(value));
    const frame::ExactMatrix &m = *l.current;
    if (m.rows() > 1) {
        line += QStringLiteral(", где Δ") + write.equalsValue(rest)
            + QStringLiteral(" — определитель текущей матрицы ") + QString::number(m.rows())
            + write.times + QString::number(m.columns());
    }
    return line;
}

// det m of a square matrix, from known when it was computed before, else computed and kept there
// (the newest first, a few).
mpq_class knownDeterminant(const SharedMatrix &m, DeterminantLedger::KnownDeterminants &known)
{
    for (const DeterminantLedger::KnownDeterminant &k : known) {
        if (k.matrix == m) {
            return k.value;
        }
    }
    constexpr std::size_t kept = 4;
    if (known.size() >= kept) {
        known.pop_back();
    }
    known.insert(known.begin(), { m, *frame::determinant(*m) });
    return known.front().value;
}

// The value of the ledger and its lines.
void writeValue(const Account &l, const QString &equals, const QString &latexEquals,
                LedgerReport &report, DeterminantLedger::KnownDeterminants &known)
{
    const frame::ExactMatrix &m = *l.current;
    report.current = m;
    report.complete = m.rows() <= 1;
    const mpq_class rest = m.isSquare() ? knownDeterminant(l.current, known) : mpq_class(0);
    mpq_class value = rest / l.factor * l.sign;
    for (const mpq_class &p : l.pivots) {
        value *= p;
    }
    report.value = value;
    report.line = valueLine(l, rest, value, equals, exactly);
    report.shownLine = valueLine(l, rest, value, equals, onScreen);
    const QString latexBody = productLatex(l);
    report.latex = QStringLiteral("\\det A") + latexEquals + latexBody
        + (latexBody == frame::fractionLatex(value)
               ? QString()
               : QStringLiteral(" = ") + frame::fractionLatex(value));
    if (!report.complete) {
        report.latex += QStringLiteral(",\\quad \\Delta = ") + frame::fractionLatex(rest);
    }
}

LedgerReport reportOf(const Account &l, const QString &note,
                      DeterminantLedger::KnownDeterminants &known)
{
    LedgerReport report;
    if (!l.numbers) {
        report.line = QStringLiteral("det A не вычисляется: ") + l.problem;
        report.shownLine = report.line;
        report.latex = QStringLiteral("\\det A:\\ \\text{") + l.problem + QLatin1Char('}');
        return report;
    }
    const frame::ExactMatrix &a = *l.original;
    report.typed = a;
    if (!a.isSquare()) {
        const QString shape = QString::number(a.rows()) + times + QString::number(a.columns());
        report.line = QStringLiteral("det A не определён: матрица ") + shape
            + QStringLiteral(" не квадратная");
        report.shownLine = report.line;
        report.latex = QStringLiteral("\\det A:\\ \\text{матрица ") + shape
            + QStringLiteral(" не квадратная}");
        return report;
    }
    // A value resting on a guess is "≈", and "совпадает" is never said of it.
    const bool guessed = l.guessed();
    const QString equals = QLatin1Char(' ') + frame::equalsSign(guessed) + QLatin1Char(' ');
    const QString latexEquals = guessed ? QStringLiteral(" \\approx ") : QStringLiteral(" = ");
    report.note = guessed ? l.reader->guessNote() : QString();
    report.direct = knownDeterminant(l.original, known);
    report.directLine = QStringLiteral("Прямое вычисление: det A") + equals
        + frame::fractionDisplay(*report.direct);
    // On screen: "det A = 2 · 10⁶¹⁶", "det A ≈ 1,23457 · 10³⁰⁰" where the value is long.
    const QString shownDirect = frame::shortDisplay(*report.direct);
    report.shownDirectLine = QStringLiteral("Прямое вычисление: det A")
        + (guessed || shownDirect.startsWith(QStringLiteral("≈ "))
               ? QStringLiteral(" ≈ ") + QString(shownDirect).remove(QStringLiteral("≈ "))
               : QStringLiteral(" = ") + shownDirect);
    report.directLatex
        = QStringLiteral("\\det A") + latexEquals + frame::fractionLatex(*report.direct);
    if (!l.mark.isEmpty()) {
        report.mark = l.mark;
        report.line = QStringLiteral("det A по шагам: ") + l.mark
            + QStringLiteral(" — до нового ввода матрицы значение по шагам неизвестно");
        report.shownLine = report.line;
        report.latex = QStringLiteral("\\det A:\\ \\text{") + l.mark + QLatin1Char('}');
        return report;
    }
    writeValue(l, equals, latexEquals, report, known);
    if (!note.isEmpty()) {
        report.note = report.note.isEmpty() ? note : note + QLatin1Char('\n') + report.note;
    }
    if (!guessed) {
        const bool agree = *report.value == *report.direct;
        const QString verdict
            = agree ? QStringLiteral(" — совпадает") : QStringLiteral(" — не совпадает");
        report.directLine += verdict;
        report.shownDirectLine += verdict;
    }
    return report;
}

} // namespace

} // namespace triangulator
