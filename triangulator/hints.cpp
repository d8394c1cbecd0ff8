/*
 * Chooses the next hint by going down a fixed list of questions: is the grid readable, is it empty
 * or finished, is the pivot zero, do the multipliers clear the first column, is the computed
 * result current. The first one that calls for action decides, so later tests rely on the earlier
 * ones, for instance on there being at least two rows. pickTexts supplies one of the inputs by
 * running the real multiplier pick on an overlay that catches its writes, and nextStep compares
 * those texts with the fields.
 */
#include "hints.h"

#include "answers.h"
#include "operations.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/base/errors.h"

#include <QHash>

namespace triangulator {

namespace {

QString sizeText(const frame::ExactMatrix &m)
{
    return QStringLiteral("%1 × %2").arg(m.rows()).arg(m.columns());
}

// Compares texts, not values, so two spellings of one number count as different. For 4 rows below
// is 3 and the first three texts of both lists must agree; a list that is too short, such as the
// empty one of a failed pick, gives false.
bool picked(const WorkbenchSituation &s)
{
    const qsizetype below = s.grid.rows() - 1;
    return s.pickTexts.size() >= below && s.multiplierTexts.size() >= below
        && s.pickTexts.mid(0, below) == s.multiplierTexts.mid(0, below);
}

// The window's texts as read, with the writes of one operation kept aside.
class OverlayView : public frame::View
{
public:
    // Only a reference is kept, so the view must outlive the overlay.
    explicit OverlayView(const frame::View &view)
        : m_view(view)
    { }
    bool exists(const QString &name) const override { return m_view.exists(name); }
    // A name written earlier answers with its new text, so an operation reads back its own writes
    // as it would from the window.
    QString text(const QString &name) const override
    {
        return m_written.contains(name) ? m_written.value(name) : m_view.text(name);
    }
    void setText(const QString &name, const QString &text) override
    {
        // A second write to the same name replaces the text but adds the name to the order again.
        m_written.insert(name, text);
        m_order << name;
    }
    void refreshGrid() override { }
    const QStringList &order() const { return m_order; }

private:
    const frame::View &m_view;
    QHash<QString, QString> m_written;
    QStringList m_order;
};

// Gives the pick the panel its signature asks for and drops whatever it prints there.
class NoPanel : public frame::AnswerView
{
public:
    void clear() override { }
    void append(const QString &) override { }
    void addLine() override { }
    QString lineAt(int) const override { return {}; }
};

} // namespace

Hint nextStep(const WorkbenchSituation &s)
{
    if (!s.problem.isEmpty()) {
        return { Hint::FixGrid, {}, QStringLiteral("Сначала исправьте матрицу: ") + s.problem };
    }
    const frame::ExactMatrix &m = s.grid;
    if (m.rows() == 0 || m.columns() == 0) {
        return { Hint::EmptyGrid,
                 {},
                 QStringLiteral("Матрица пуста: задайте число столбцов в поле a= и строк в поле "
                                "b=") };
    }
    // With one row nothing is left to clear below the pivot. The system is tested before the
    // square shape, because a 1 × 1 grid read as a system has no determinant to report.
    if (m.rows() == 1) {
        if (s.system) {
            return { Hint::Done,
                     {},
                     QStringLiteral("Осталось одно уравнение: ступенчатый вид получен — найдите "
                                    "неизвестные обратным ходом, начиная с этого уравнения") };
        }
        if (m.isSquare()) {
            return { Hint::Done,
                     {},
                     QStringLiteral("Матрица 1 × 1: определитель найден")
                         + (s.ledgerLine.isEmpty() ? QString()
                                                   : QStringLiteral(": ") + s.ledgerLine) };
        }
        return { Hint::Done,
                 {},
                 QStringLiteral("Осталась одна строка: приведение к ступенчатому виду закончено") };
    }
    // In a system the last column is b, so a single column means that no coefficient is left.
    // Otherwise the comparison is with 0, which the test for an empty grid has already ruled out.
    if (m.columns() == (s.system ? 1 : 0)) {
        return { Hint::ZeroCoefficients,
                 {},
                 QStringLiteral("Коэффициентов не осталось: каждая строка читается как 0 = b") };
    }
    // The last column that may give a pivot: 3 for a system of 3 × 4, so that the column of b is
    // not offered for an exchange.
    const int limit = s.system ? m.columns() - 1 : m.columns();
    if (sgn(m.at(1, 1)) == 0) {
        // Takes the topmost usable row: a first column of 0, 0, 5 names row 3. Rows are tried
        // before columns because a row exchange leaves the unknowns in their places.
        for (int r = 2; r <= m.rows(); ++r) {
            if (sgn(m.at(r, 1)) != 0) {
                return { Hint::ExchangeRows, QStringLiteral("F2"),
                         QStringLiteral("В первой строке первого столбца 0, а в строке %1 нет: "
                                        "поставьте 1 и %1 в поля строк и нажмите F2 (знак "
                                        "сменится)")
                             .arg(r) };
            }
        }
        if (!s.system) {
            return { Hint::ZeroColumn,
                     {},
                     QStringLiteral("Первый столбец матрицы %1 из одних нулей: определитель "
                                    "равен 0, дальше считать не нужно")
                         .arg(sizeText(m)) };
        }
        // The search goes column by column, so the leftmost column with a non-zero entry is named,
        // whichever row holds that entry.
        for (int c = 2; c <= limit; ++c) {
            for (int r = 1; r <= m.rows(); ++r) {
                if (sgn(m.at(r, c)) != 0) {
                    return { Hint::ExchangeColumns, QStringLiteral("F3"),
                             QStringLiteral("Первый столбец из одних нулей, а столбец %1 нет: "
                                            "поставьте 1 и %1 в поля столбцов и нажмите F3 "
                                            "(неизвестные этих столбцов поменяются местами)")
                                 .arg(c) };
                }
            }
        }
        return { Hint::ZeroCoefficients,
                 {},
                 QStringLiteral("Все оставшиеся коэффициенты — нули: каждая строка читается как "
                                "0 = b; если хоть одно b не 0, система несовместна") };
    }
    // Asked before the state of the step: a current result made with unsuitable multipliers needs
    // new multipliers, not a transfer.
    if (!picked(s)) {
        // Two rows have one multiplier: "y₂ … y₂" would read oddly.
        const QString corner = frame::elementName(grids().first(), 1, 1);
        return { Hint::Pick, QStringLiteral("F5"),
                 m.rows() == 2
                     ? QStringLiteral("Множитель y₂ не обнуляет первый столбец под %1: нажмите "
                                      "«Подобрать» (F5)")
                           .arg(corner)
                     : QStringLiteral("Множители y₂ … y%1 не обнуляют первый столбец под %2: "
                                      "нажмите «Подобрать» (F5)")
                           .arg(frame::subscript(m.rows()), corner) };
    }
    // A missing and a stale result both call for the same button; only the sentence differs.
    if (s.step != WorkbenchSituation::CurrentStep) {
        return { Hint::Compute, QStringLiteral("Ctrl+Enter"),
                 s.step == WorkbenchSituation::StaleStep
                     ? QStringLiteral("Матрица или множители изменились после «Вычислить»: нажмите "
                                      "«Вычислить» (Ctrl+Enter) ещё раз")
                     : QStringLiteral("Множители подобраны: нажмите «Вычислить» (Ctrl+Enter)") };
    }
    // From here on the pivot is not zero and the result belongs to the present texts. A 3 × 4 grid
    // is announced as leaving 2 × 3.
    return { Hint::Transfer, QStringLiteral("F6"),
             QStringLiteral("Первый столбец обнулён: нажмите «Засунуть ответ в матрицу =>» (F6) — "
                            "ведущий элемент %1 уйдёт в произведение, останется матрица %2 × %3")
                 .arg(frame::fractionDisplay(m.at(1, 1)))
                 .arg(m.rows() - 1)
                 .arg(m.columns() - 1) };
}

} // namespace triangulator

namespace triangulator {

QStringList pickTexts(const frame::View &view)
{
    OverlayView overlay(view);
    NoPanel panel;
    WorkbenchState state;
    // An error drops the writes made before it as well, so a half-finished pick is never compared
    // with the fields.
    try {
        pickMultipliers(overlay, panel, state);
    } catch (const frame::Error &) {
        return {};
    }
    QStringList texts;
    // The texts come in the order of writing, which has to be y2, y3 and so on for the comparison
    // in picked to match them by position.
    for (const QString &name : overlay.order()) {
        texts << overlay.text(name);
    }
    return texts;
}

} // namespace triangulator
