#include "answers.h"

#include "frame/core/answers/answertext.h"
#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/exact/exact.h"
#include "frame/core/numbers/numbertext.h"

#include <algorithm>

namespace triangulator {

namespace {

// Whether the ledger follows step; any other step that changes the grid or the sign starts a new
// ledger.
bool followed(Step step)
{
    switch (step) {
    case Step::Button1Click:
    case Step::Button2Click:
    case Step::Button3Click:
    case Step::Button5Click:
    case Step::Button6Click:
    case Step::Button7Click:
    case Step::Button8Click:
    case Step::Button9Click:
    case Step::BitBtn1Click:
    case Step::BitBtn2Click:
    case Step::BitBtn3Click:
        return true;
    case Step::Button4Click:
    case Step::PasteMatrix:
    case Step::Restore:
    case Step::Edit:
        return false;
    }
    return false;
}

const QString times = QStringLiteral(" × ");

// The number a size or row field holds, or none for a text parseInteger rejects.
std::optional<int> integerOf(const QString &text)
{
    try {
        return frame::parseInteger(text);
    } catch (const frame::Error &) {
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
    const std::optional<int> rows = integerOf(view.text(QStringLiteral("bb")));
    const std::optional<int> columns = integerOf(view.text(QStringLiteral("aa")));
    if (!rows || !columns || *rows < 0 || *rows > capacity || *columns < 0 || *columns > capacity) {
        return std::nullopt;
    }
    return std::pair(*rows, *columns);
}

QString fieldName(const char *prefix, int r)
{
    return frame::cellName(QString::fromLatin1(prefix), r);
}

// The field names the ledger reads before a step.
const QStringList &watchedFields()
{
    static const QStringList fields = [] {
        QStringList names{ QStringLiteral("ymn"), QStringLiteral("men1"), QStringLiteral("men2"),
                           QStringLiteral("menstolb1"), QStringLiteral("menstolb2") };
        for (int r = 1; r <= capacity; ++r) {
            names << fieldName("ym", r);
        }
        return names;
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

void scaleRow(frame::ExactMatrix &m, int r, const mpq_class &k)
{
    for (int j = 1; j <= m.columns(); ++j) {
        m.at(r, j) *= k;
    }
}

// A divisor in the ledger's line: in parentheses unless it is a positive integer.
QString divisorDisplay(const mpq_class &f)
{
    return sgn(f) > 0 && f.get_den() == 1
        ? frame::fractionDisplay(f)
        : QLatin1Char('(') + frame::fractionDisplay(f) + QLatin1Char(')');
}

QString divisorLatex(const mpq_class &f)
{
    return sgn(f) > 0 && f.get_den() == 1
        ? frame::fractionLatex(f)
        : QLatin1Char('(') + frame::fractionLatex(f) + QLatin1Char(')');
}

const QString columnNotCleared = QStringLiteral("столбец не обнулён");
const QString resultStale = QStringLiteral("результат устарел");
const QString stepFailed = QStringLiteral("шаг прерван ошибкой");
const QString lineBeyond = QStringLiteral("строка или столбец за пределами матрицы");
const QString factorZero = QStringLiteral("строка умножена на 0");

} // namespace

GridTexts gridTexts(const frame::View &view)
{
    GridTexts texts{ view.text(QStringLiteral("aa")), view.text(QStringLiteral("bb")), {} };
    if (const auto size = gridSize(view)) {
        for (int r = 1; r <= size->first; ++r) {
            for (int c = 1; c <= size->second; ++c) {
                texts.cells << view.text(frame::cellName(QStringLiteral("z"), r, c));
            }
        }
    }
    return texts;
}

std::optional<frame::ExactMatrix> exactGrid(const frame::View &view, QString *problem)
{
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
            const QString name = frame::cellName(QStringLiteral("z"), r, c);
            const std::optional<frame::ExactValue> value = frame::fieldValue(view, name);
            if (!value) {
                if (problem) {
                    *problem = QStringLiteral("в ячейке %1 не число").arg(name);
                }
                return std::nullopt;
            }
            a.at(r, c) = value->value;
        }
    }
    return a;
}

DeterminantLedger::Ledger DeterminantLedger::startFrom(const frame::View &view)
{
    Ledger ledger;
    if (std::optional<frame::ExactMatrix> a = exactGrid(view, &ledger.problem)) {
        ledger.numbers = true;
        ledger.original = *a;
        ledger.current = std::move(*a);
    }
    return ledger;
}

void DeterminantLedger::aboutToRun(const frame::View &view, const WorkbenchState &state)
{
    m_before = gridTexts(view);
    if (!m_started || m_before != m_seen) {
        m_ledger = startFrom(view);
        m_started = true;
    }
    m_signBefore = state.signPositive;
    m_fieldsBefore.clear();
    for (const QString &name : watchedFields()) {
        m_fieldsBefore.insert(name, view.text(name));
    }
    std::copy(&state.stepResult[0][0], &state.stepResult[capacity][capacity] + 1,
              &m_resultBefore[0][0]);
}

void DeterminantLedger::finished(Step step, const QString &error, const frame::View &view,
                                 const WorkbenchState &state)
{
    const GridTexts after = gridTexts(view);
    apply(step, error, view, state, after);
    m_seen = after;
}

void DeterminantLedger::apply(Step step, const QString &error, const frame::View &view,
                              const WorkbenchState &state, const GridTexts &after)
{
    const bool changed = after != m_before;
    if (step == Step::Button4Click || step == Step::PasteMatrix
        || (!followed(step) && (changed || state.signPositive != m_signBefore))) {
        m_ledger = startFrom(view);
        return;
    }
    Ledger &l = m_ledger;
    if (!l.numbers || !l.mark.isEmpty()) {
        return;
    }
    frame::ExactMatrix &m = l.current;
    const auto mark = [&l](const QString &why) { l.mark = why; };

    if (step == Step::Button2Click || step == Step::Button5Click) {
        // Znak flips exactly when two different lines were exchanged completely; otherwise no
        // cell changed its value.
        if (state.signPositive == m_signBefore) {
            return;
        }
        const bool rows = step == Step::Button2Click;
        const std::optional<int> first = integerOf(
            m_fieldsBefore.value(rows ? QStringLiteral("men1") : QStringLiteral("menstolb1")));
        const std::optional<int> second = integerOf(
            m_fieldsBefore.value(rows ? QStringLiteral("men2") : QStringLiteral("menstolb2")));
        const int a = std::min(first.value_or(capacity), capacity);
        const int b = std::min(second.value_or(capacity), capacity);
        const int inside = rows ? m.rows() : m.columns();
        if (a > inside && b > inside) {
            return; // hidden lines only: the matrix is the same
        }
        if (a > inside || b > inside) {
            mark(lineBeyond);
            return;
        }
        l.sign = -l.sign;
        rows ? exchangeRows(m, a, b) : exchangeColumns(m, a, b);
        return;
    }

    if (step == Step::BitBtn2Click || step == Step::Button7Click) {
        if (!error.isEmpty()) {
            if (changed) {
                mark(stepFailed);
            }
            return;
        }
        if (m.columns() == 0) {
            return;
        }
        const bool divide = step == Step::Button7Click;
        for (int r = 1; r <= m.rows(); ++r) {
            const std::optional<mpq_class> k = exactOf(m_fieldsBefore.value(fieldName("ym", r)));
            if (!k || sgn(*k) == 0) {
                mark(factorZero);
                return;
            }
            const mpq_class applied = divide ? mpq_class(mpq_class(1) / *k) : *k;
            scaleRow(m, r, applied);
            l.factor *= applied;
        }
        return;
    }

    if (step == Step::Button6Click) {
        if (!error.isEmpty()) {
            if (changed) {
                mark(stepFailed);
            }
            return;
        }
        const std::optional<int> source = integerOf(view.text(QStringLiteral("sl1")));
        const std::optional<int> target = integerOf(view.text(QStringLiteral("sl2")));
        const std::optional<mpq_class> k = exactOf(m_fieldsBefore.value(QStringLiteral("ymn")));
        if (!source || !target || !k) {
            mark(stepFailed);
            return;
        }
        if (m.columns() == 0 || *target > m.rows()) {
            return; // a hidden row changed, or none
        }
        if (*source > m.rows()) {
            mark(lineBeyond);
            return;
        }
        if (*source == *target) {
            const mpq_class g = 1 + *k;
            if (sgn(g) == 0) {
                mark(factorZero);
                return;
            }
            scaleRow(m, *target, g);
            l.factor *= g;
            return;
        }
        for (int j = 1; j <= m.columns(); ++j) {
            m.at(*target, j) += *k * m.at(*source, j);
        }
        return;
    }

    if (step == Step::Button9Click) {
        l.pickedTexts.clear();
        l.picked.clear();
        const std::optional<mpq_class> z11 = exactOf(view.text(QStringLiteral("z11")));
        // The pick writes every multiplier, or nothing when z11 is zero.
        if (!error.isEmpty() || !z11 || sgn(*z11) == 0 || m.rows() < 1 || m.columns() < 1
            || sgn(m.at(1, 1)) == 0) {
            return;
        }
        l.pickedTexts.resize(capacity + 1);
        l.picked.resize(capacity + 1);
        for (int r = 2; r <= m.rows(); ++r) {
            l.pickedTexts[r] = view.text(fieldName("y", r));
            l.picked[std::size_t(r)] = -m.at(r, 1) / m.at(1, 1);
        }
        return;
    }

    if (step == Step::Button1Click) {
        const bool written
            = !std::equal(&state.stepResult[0][0], &state.stepResult[capacity][capacity] + 1,
                          &m_resultBefore[0][0]);
        if (!error.isEmpty() && !written) {
            return; // the stored result is still the one recorded before
        }
        // Only what the result is made of is kept here, so that a step costs little; the
        // transfer forms it.
        l.recorded = true;
        l.recordedGrid = m_before;
        l.recordedMatrix = m;
        l.recordedMultipliers.clear();
        for (int r = 2; r <= m.rows(); ++r) {
            l.recordedMultipliers << view.text(fieldName("y", r));
        }
        return;
    }

    if (step == Step::Button3Click) {
        if (!error.isEmpty()) {
            mark(stepFailed);
            return;
        }
        const frame::ExactMatrix &before = l.recordedMatrix;
        if (!l.recorded || l.recordedGrid != m_before || before.rows() < 1
            || before.columns() < 1) {
            mark(resultStale);
            return;
        }
        // The result: row 1 as it was, every lower row plus its multiplier times row 1, the
        // multipliers "Подобрать" wrote taken for the quotients it picked.
        frame::ExactMatrix result = before;
        for (int r = 2; r <= before.rows(); ++r) {
            const QString text = l.recordedMultipliers.value(r - 2);
            std::optional<mpq_class> y;
            if (r < l.pickedTexts.size() && l.pickedTexts.at(r) == text) {
                y = l.picked[std::size_t(r)];
            } else {
                y = exactOf(text);
            }
            if (!y) {
                mark(resultStale);
                return;
            }
            for (int j = 1; j <= before.columns(); ++j) {
                result.at(r, j) += *y * before.at(1, j);
            }
            if (sgn(result.at(r, 1)) != 0) {
                mark(columnNotCleared);
                return;
            }
        }
        l.pivots.push_back(result.at(1, 1));
        m = frame::submatrix(result, 1, 1);
        l.recorded = false;
        return;
    }
}

LedgerReport DeterminantLedger::report(const frame::View &view) const
{
    if (!m_started || gridTexts(view) != m_seen) {
        return reportOf(startFrom(view));
    }
    return reportOf(m_ledger);
}

LedgerReport DeterminantLedger::reportOf(const Ledger &l)
{
    LedgerReport report;
    if (!l.numbers) {
        report.line = QStringLiteral("det A не вычисляется: ") + l.problem;
        report.latex = QStringLiteral("\\det A:\\ \\text{") + l.problem + QLatin1Char('}');
        return report;
    }
    const frame::ExactMatrix &a = l.original;
    report.typed = a;
    if (!a.isSquare()) {
        const QString shape = QString::number(a.rows()) + times + QString::number(a.columns());
        report.line = QStringLiteral("det A не определён: матрица ") + shape
            + QStringLiteral(" не квадратная");
        report.latex = QStringLiteral("\\det A:\\ \\text{матрица ") + shape
            + QStringLiteral(" не квадратная}");
        return report;
    }
    report.direct = *frame::determinant(a);
    report.directLine
        = QStringLiteral("Прямое вычисление: det A = ") + frame::fractionDisplay(*report.direct);
    report.directLatex = QStringLiteral("\\det A = ") + frame::fractionLatex(*report.direct);
    if (!l.mark.isEmpty()) {
        report.mark = l.mark;
        report.line = QStringLiteral("det A по шагам: ") + l.mark
            + QStringLiteral(" — до нового ввода матрицы значение по шагам неизвестно");
        report.latex = QStringLiteral("\\det A:\\ \\text{") + l.mark + QLatin1Char('}');
        return report;
    }

    const frame::ExactMatrix &m = l.current;
    report.current = m;
    const mpq_class rest = m.isSquare() ? *frame::determinant(m) : mpq_class(0);
    QStringList factors;
    QStringList latexFactors;
    for (const mpq_class &p : l.pivots) {
        factors << frame::factorDisplay(p);
        latexFactors << frame::factorLatex(p);
    }
    report.complete = m.rows() <= 1;
    if (m.rows() == 1) {
        factors << frame::factorDisplay(m.at(1, 1));
        latexFactors << frame::factorLatex(m.at(1, 1));
    } else if (m.rows() > 1) {
        factors << QStringLiteral("Δ");
        latexFactors << QStringLiteral("\\Delta");
    }
    QString body = factors.isEmpty() ? QStringLiteral("1") : factors.join(QStringLiteral(" · "));
    QString latexBody = latexFactors.isEmpty() ? QStringLiteral("1")
                                               : latexFactors.join(QStringLiteral(" \\cdot "));
    if (l.sign < 0) {
        body = QStringLiteral("−(") + body + QLatin1Char(')');
        latexBody = QStringLiteral("-(") + latexBody + QLatin1Char(')');
    }
    if (l.factor != 1) {
        body += QStringLiteral(" / ") + divisorDisplay(l.factor);
        latexBody += QStringLiteral(" / ") + divisorLatex(l.factor);
    }
    mpq_class value = rest / l.factor * l.sign;
    for (const mpq_class &p : l.pivots) {
        value *= p;
    }
    report.value = value;
    // "det A = 7", not "det A = 7 = 7".
    const bool plain = body == frame::fractionDisplay(value);
    report.line = QStringLiteral("det A = ") + body
        + (plain ? QString() : QStringLiteral(" = ") + frame::fractionDisplay(value));
    report.latex = QStringLiteral("\\det A = ") + latexBody
        + (plain ? QString() : QStringLiteral(" = ") + frame::fractionLatex(value));
    if (!report.complete) {
        const QString shape = QString::number(m.rows()) + times + QString::number(m.columns());
        report.line += QStringLiteral(", где Δ = ") + frame::fractionDisplay(rest)
            + QStringLiteral(" — определитель текущей матрицы ") + shape;
        report.latex += QStringLiteral(",\\quad \\Delta = ") + frame::fractionLatex(rest);
    }
    const bool agree = value == *report.direct;
    report.directLine += agree ? QStringLiteral(" — совпадает") : QStringLiteral(" — не совпадает");
    return report;
}

} // namespace triangulator
