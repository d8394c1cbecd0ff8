// The determinant's answers as the real workbench shows them, checked from outside against det A
// computed exactly. After every action (typing and leaving the box, pasting, every button, undo,
// a return to an entry, the companion window opened or closed) the test reads what a user sees:
// the ledger's lines in the companion window "Ход решения" once events have settled (they must be
// the tooltip's), and the tooltip a hover over Znak shows. Every value a line states must be
// det A of the matrix as the user last typed it (the texts' own decimal values), "совпадает" only
// of that value; a value resting on texts the program wrote comes with the sentence that says
// so, close to det A and never said to agree. A current matrix named must have the grid's size
// and, within what floating-point steps lose, the grid's determinant.
//
// faults: the cases that once showed a wrong value, each to its end, with the window open and
// closed. randomUse: random matrices (integers, short and 14–15-digit decimals, nearly singular,
// near 1e300) and random sequences of every operation; MW_LEDGER_SEED fixes the seed and
// MW_LEDGER_ACTIONS the number of actions (900 by default).

#include "program.h"
#include "steps.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/exact/exact.h"
#include "frame/core/exact/exactmatrix.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/companionwindow.h"
#include "support/mainform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

#include <cmath>
#include <optional>

using namespace testsupport;

namespace {

const QString cellPrefix = QStringLiteral("z");

frame::Companion &companionOf(const frame::MainForm &form)
{
    frame::Companion *found = frame::companionOf(&form);
    if (!found) {
        qFatal("no companion");
    }
    return *found;
}

// The plain text a widget shows: a rich-text label as rendered.
QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText) {
            QTextDocument document;
            document.setHtml(label->text());
            return document.toPlainText();
        }
        return label->text();
    }
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget)) {
        return edit->toPlainText();
    }
    return {};
}

// The ledger's lines the companion window shows (its section "Определитель" among the answers;
// the teaching's sections beside it are tested on their own), in order; empty while it is
// closed.
QStringList windowLines(const frame::MainForm &form)
{
    frame::CompanionWindow *window = companionOf(form).window();
    if (!window || !window->isVisible()) {
        return {};
    }
    const QWidget *area = window->findChild<QWidget *>(QStringLiteral("answers"));
    if (area) {
        for (const QGroupBox *box : area->findChildren<QGroupBox *>()) {
            if (box->title() == QStringLiteral("Определитель")) {
                area = box;
            }
        }
    }
    QStringList lines;
    for (const QWidget *w : (area ? area : window)->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window)) {
            continue;
        }
        for (const QString &line : shownText(w).split(QLatin1Char('\n'))) {
            // The answers area holds the ledger's lines alone; elsewhere they are told by
            // their beginnings.
            const QString trimmed = line.trimmed();
            if (area ? !trimmed.isEmpty()
                     : trimmed.startsWith(QStringLiteral("det A"))
                        || trimmed.startsWith(QStringLiteral("Прямое вычисление"))
                        || trimmed.startsWith(QStringLiteral("Шаг исключения"))) {
                lines << trimmed;
            }
        }
    }
    return lines;
}

// The tooltip a hover over the widget shows.
QString hoverTip(QWidget *widget)
{
    const QPoint centre = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

// The ledger's sentences in lines broken anywhere at a blank (a tooltip's, a label's): its line,
// the direct line and the notes, each one line.
QStringList sentences(const QStringList &lines)
{
    static const QRegularExpression starts(
        QStringLiteral(" (?=Прямое вычисление: |Шаг исключения прерван |≈ Числа, )"));
    // A no-break space (a label's plain text turns it into a blank) is a blank here.
    return lines.join(QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' ')).split(starts);
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// A value as the answers write it, read back: "−12/5", "7"; none for any other text.
std::optional<mpq_class> readFraction(QString text)
{
    text.replace(QChar(0x2212), QLatin1Char('-'));
    static const QRegularExpression fraction(QStringLiteral("^-?\\d+(/\\d+)?$"));
    if (!fraction.match(text).hasMatch()) {
        return std::nullopt;
    }
    mpq_class value(text.toStdString(), 10);
    value.canonicalize();
    return value;
}

// What the user sees of the grid: its size and the decimal value of each cell inside it.
struct Grid
{
    std::optional<int> rows;
    std::optional<int> columns;
    QStringList texts; // row by row
};

std::optional<int> sizeOf(const QString &text)
{
    try {
        const int n = frame::parseInteger(text);
        return n >= 0 && n <= 8 ? std::optional(n) : std::nullopt;
    } catch (const frame::Error &) {
        return std::nullopt;
    }
}

Grid gridOf(const frame::MainForm &form)
{
    Grid grid;
    grid.columns = sizeOf(clientEdit(form, QStringLiteral("aa"))->text());
    grid.rows = sizeOf(clientEdit(form, QStringLiteral("bb"))->text());
    if (grid.rows && grid.columns) {
        for (int r = 1; r <= *grid.rows; ++r) {
            for (int c = 1; c <= *grid.columns; ++c) {
                grid.texts << clientEdit(form, frame::cellName(cellPrefix, r, c))->text();
            }
        }
    }
    return grid;
}

bool operator==(const Grid &a, const Grid &b)
{
    return a.rows == b.rows && a.columns == b.columns && a.texts == b.texts;
}

// The matrix of the grid's texts, each its own decimal value; none when a size or a cell is no
// number.
std::optional<frame::ExactMatrix> decimalMatrix(const Grid &grid)
{
    if (!grid.rows || !grid.columns) {
        return std::nullopt;
    }
    frame::ExactMatrix m(*grid.rows, *grid.columns);
    for (int r = 1; r <= m.rows(); ++r) {
        for (int c = 1; c <= m.columns(); ++c) {
            const std::optional<mpq_class> v
                = frame::decimalValue(grid.texts.at((r - 1) * m.columns() + c - 1));
            if (!v) {
                return std::nullopt;
            }
            m.at(r, c) = *v;
        }
    }
    return m;
}

// log10 |x| within a unit or so, for any magnitude; a large negative number for 0.
double log10Of(const mpq_class &x)
{
    if (sgn(x) == 0) {
        return -1e9;
    }
    const double bits = double(mpz_sizeinbase(x.get_num_mpz_t(), 2))
        - double(mpz_sizeinbase(x.get_den_mpz_t(), 2));
    return bits * std::log10(2.0);
}

// log10 of an upper bound of |det m| (Hadamard's: the product of the rows' lengths), at least 0.
double detScale(const frame::ExactMatrix &m)
{
    double bound = 0;
    for (int r = 1; r <= m.rows(); ++r) {
        double largest = -1e9;
        for (int c = 1; c <= m.columns(); ++c) {
            largest = std::max(largest, log10Of(m.at(r, c)));
        }
        bound += std::max(largest + 1 + 0.5 * std::log10(double(m.columns())), 0.0);
    }
    return bound;
}

// Whether x lies within the rounding of 15-digit texts of det m.
bool close(const mpq_class &x, const mpq_class &det, const frame::ExactMatrix &m)
{
    return x == det || log10Of(mpq_class(x - det)) <= detScale(m) - 9;
}

// Whether a value the grid shows is the exact one within what the floating-point steps may have
// lost: the cells of a nearly singular matrix drift from the exact values by far more than
// their rounding (a relative 10^-3 of the larger one, or 10^-6 of the largest value typed), but
// a stale or unwritten cell is far off.
bool withinDrift(const mpq_class &shown, const mpq_class &exact, double typedScale)
{
    const double allowed = std::max({ log10Of(shown), log10Of(exact) }) - 3;
    const double difference = log10Of(mpq_class(shown - exact));
    return shown == exact || difference <= allowed || difference <= typedScale - 6;
}

// log10 of the largest magnitude in m.
double largest(const frame::ExactMatrix &m)
{
    double most = -1e9;
    for (int r = 1; r <= m.rows(); ++r) {
        for (int c = 1; c <= m.columns(); ++c) {
            most = std::max(most, log10Of(m.at(r, c)));
        }
    }
    return most;
}

// The oracle: A as the user last typed it, and what the journal's entries stood for, so that an
// undo or a return brings back the A of that moment.
struct Oracle
{
    std::optional<frame::ExactMatrix> a; // none: a size or a cell is no number
    Grid afterLastStep;
    std::optional<frame::ExactMatrix> atLastStep;
    struct Moment
    {
        std::optional<frame::ExactMatrix> before;
        std::optional<frame::ExactMatrix> after;
    };
    QList<Moment> entries;
};

const QString agrees = QStringLiteral(" — совпадает");

// Drives the workbench and checks what it shows after every action.
class Checker
{
public:
    explicit Checker(triangulator::TForm1 &form)
        : m_form(form)
    {
        m_oracle.afterLastStep = gridOf(form);
        m_oracle.a = decimalMatrix(m_oracle.afterLastStep);
        m_first = m_oracle.a;
        m_oracle.atLastStep = m_oracle.a;
    }

    QString failure;
    QString lastShown;
    int checks = 0;
    int held = 0; // checks where the ledger stated det A
    int marked = 0;
    QMap<QString, int> marks; // by their reason
    int guesses = 0; // checks of a value marked "≈"

    // "name=text" types, "Button1" clicks, "undo", "return=k" (k-th entry from the end),
    // "paste=rows;…" pastes a block with Ctrl+Shift+V, "open", "close".
    void perform(const QString &action)
    {
        const qsizetype eq = action.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? action : action.left(eq);
        const QString value = eq < 0 ? QString() : action.mid(eq + 1);
        bool step = true;
        frame::Companion &journal = companionOf(m_form);
        if (name == QLatin1String("open")) {
            journal.openWindow();
            step = false;
        } else if (name == QLatin1String("close")) {
            if (journal.window()) {
                journal.window()->close();
            }
            step = false;
        } else if (name == QLatin1String("undo")) {
            // "Отменить шаг" while the window is open, Ctrl+Alt+Z in the main window otherwise.
            frame::CompanionWindow *window = journal.window();
            QAbstractButton *button = window && window->isVisible()
                ? window->findChild<QAbstractButton *>(QStringLiteral("undo"))
                : nullptr;
            closeMessageBoxes([this, button] {
                if (button) {
                    QTest::mouseClick(button, Qt::LeftButton);
                } else {
                    QTest::keyClick(&m_form, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
                }
            });
        } else if (name == QLatin1String("return")) {
            const int index = int(journal.entries().size()) - 1 - value.toInt();
            if (index >= 0) {
                closeMessageBoxes([&journal, index] { journal.returnTo(index); });
            }
            step = index >= 0;
        } else if (name == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(
                value.split(QLatin1Char(';'))
                    .join(QLatin1Char('\n'))
                    .replace(QLatin1Char(' '), QLatin1Char('\t')));
            QLineEdit *first = clientEdit(m_form, QStringLiteral("z11"));
            first->setFocus();
            closeMessageBoxes([first] {
                QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
            });
        } else if (eq >= 0) {
            // Typed, then left: the window's sections follow the typing once the box loses
            // the focus.
            QLineEdit *edit = clientEdit(m_form, name);
            closeMessageBoxes([&] {
                typeOver(edit, value);
                // As Tab to the next box does.
                QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(edit, &out);
            });
            step = false;
        } else {
            click(m_form, name.toLatin1().constData());
        }
        settle();
        follow(step);
        check(action);
    }

    // Types a matrix: the sizes, then every cell.
    static QStringList typing(const QList<QStringList> &rows)
    {
        QStringList actions{ QStringLiteral("aa=%1").arg(rows.isEmpty() ? 0 : rows[0].size()),
                             QStringLiteral("bb=%1").arg(rows.size()) };
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                actions << frame::cellName(cellPrefix, r + 1, c + 1) + QLatin1Char('=')
                        + rows[r][c];
            }
        }
        return actions;
    }

private:
    // Brings the oracle up to the journal: the entries added by the action, and A.
    void follow(bool step)
    {
        const Grid now = gridOf(m_form);
        const QList<frame::JournalEntry> &entries = companionOf(m_form).entries();
        for (qsizetype i = m_oracle.entries.size(); i < entries.size(); ++i) {
            const frame::JournalEntry &entry = entries.at(i);
            Oracle::Moment moment;
            moment.before = m_oracle.a;
            if (entry.step == frame::editStep) {
                // Typed before the step now starting: A is already the typed one.
                moment.before
                    = m_oracle.entries.isEmpty() ? m_first : m_oracle.entries.constLast().after;
                moment.after = m_oracle.a;
            } else if (entry.step == frame::restoreStep) {
                static const QRegularExpression number(QStringLiteral("^\\S+ \\S+ (\\d+) "));
                const QRegularExpressionMatch match = number.match(
                    QString(entry.wording)
                        .replace(QStringLiteral("Возврат к шагу"), QStringLiteral("Возврат к")));
                const int target = match.captured(1).toInt() - companionOf(m_form).dropped() - 1;
                const bool undo = entry.wording.startsWith(QStringLiteral("Отменён"));
                if (target >= 0 && target < m_oracle.entries.size()) {
                    m_oracle.a = undo ? m_oracle.entries.at(target).before
                                      : m_oracle.entries.at(target).after;
                }
                moment.after = m_oracle.a;
            } else if (entry.step == frame::pasteMatrixStep
                       || entry.step == frame::StepId(triangulator::Step::Button4Click)) {
                moment.after = decimalMatrix(now);
                m_oracle.a = moment.after;
            } else {
                moment.after = m_oracle.a;
            }
            m_oracle.entries << moment;
        }
        if (step) {
            m_oracle.afterLastStep = now;
            m_oracle.atLastStep = m_oracle.a;
        } else {
            // A grid typed since the last step is a new A; typed back, the old one.
            m_oracle.a = now == m_oracle.afterLastStep ? m_oracle.atLastStep : decimalMatrix(now);
        }
    }

    void fail(const QString &action, const QString &why, const QStringList &lines)
    {
        if (failure.isEmpty()) {
            failure = QStringLiteral("after %1: %2\nshown:\n%3")
                          .arg(action, why, lines.join(QLatin1Char('\n')));
        }
    }

    void check(const QString &action)
    {
        ++checks;
        const QString tip = hoverTip(m_form.client()->findChild<QLabel *>(QStringLiteral("Znak")));
        const QStringList tipLines = sentences(tip.split(QLatin1Char('\n')));
        lastShown = tip;
        {
            const QStringList shown = sentences(windowLines(m_form));
            if (companionOf(m_form).window() && companionOf(m_form).window()->isVisible()
                && shown != tipLines) {
                fail(action, QStringLiteral("the window and the tooltip differ: ") + tip, shown);
                return;
            }
        }
        judge(action, tipLines);
    }

    // What the ledger's sentences must say of A as the oracle knows it.
    void judge(const QString &action, const QStringList &lines)
    {
        const QString line = lines.value(0);
        const std::optional<frame::ExactMatrix> &a = m_oracle.a;
        if (!a) {
            if (!line.startsWith(QStringLiteral("det A не вычисляется"))) {
                fail(action, QStringLiteral("A is no matrix of numbers"), lines);
            }
            return;
        }
        if (!a->isSquare()) {
            if (!line.startsWith(QStringLiteral("det A не определён"))) {
                fail(action, QStringLiteral("A is not square"), lines);
            }
            return;
        }
        const mpq_class det = *frame::determinant(*a);
        // A value resting on texts the program wrote, taken for the fractions they round, comes
        // with the sentence that says so: it must be close to det A, and never said to agree.
        bool guessed = false;
        for (const QString &sentence : lines) {
            guessed = guessed || sentence.startsWith(QStringLiteral("≈ Числа"));
        }
        std::optional<QString> value = directValue(lines.value(1), det, *a, guessed);
        if (!value) {
            fail(action, QStringLiteral("det A is ") + frame::fractionDisplay(det), lines);
            return;
        }
        if (line.startsWith(QStringLiteral("det A по шагам: "))) {
            ++marked;
            ++marks[line.section(QStringLiteral(" — "), 0, 0).mid(16)];
            if (lines.value(1).endsWith(agrees)) {
                fail(action, QStringLiteral("\"совпадает\" without a value"), lines);
            }
            return;
        }
        ++held;
        guesses += guessed;
        if (!guessed && !lines.value(1).endsWith(agrees)) {
            fail(action, QStringLiteral("a value that does not agree"), lines);
            return;
        }
        // "det A = … = V" or "det A = V" ("≈" after det A when guessed), the value as the
        // direct line shows it; then ", где Δ = X — определитель текущей матрицы r × c".
        const qsizetype where = line.indexOf(QStringLiteral(", где Δ "));
        const QString statement = where < 0 ? line : line.left(where);
        if (!line.startsWith(guessed ? QStringLiteral("det A ≈ ") : QStringLiteral("det A = "))
            || !(statement.endsWith(QStringLiteral(" = ") + *value)
                 || statement.endsWith(QStringLiteral(" ≈ ") + *value))) {
            fail(action, QStringLiteral("det A is ") + frame::fractionDisplay(det), lines);
            return;
        }
        judgeCurrent(action, lines, where < 0 ? QString() : line.mid(where), statement);
    }

    // The value the direct line shows, when it is det A (within the rounding of the texts when
    // guessed); none otherwise.
    static std::optional<QString> directValue(const QString &direct, const mpq_class &det,
                                              const frame::ExactMatrix &a, bool guessed)
    {
        const QString head = QStringLiteral("Прямое вычисление: det A ");
        if (!direct.startsWith(head)) {
            return std::nullopt;
        }
        const QString shown = direct.mid(head.size() + 2).section(agrees, 0, 0);
        if (guessed) {
            const std::optional<mpq_class> v = readFraction(shown);
            if (!direct.startsWith(head + QStringLiteral("≈ ")) || direct.contains(agrees)
                || (v && !close(*v, det, a))) {
                return std::nullopt;
            }
            return shown;
        }
        // As the window writes det A: exactly, or in scientific form after "≈".
        QString expected = frame::shortDisplay(det);
        expected = expected.startsWith(QStringLiteral("≈ ")) ? expected
                                                             : QStringLiteral("= ") + expected;
        if (direct != head + expected && direct != head + expected + agrees) {
            return std::nullopt;
        }
        return expected.mid(2);
    }

    // The current matrix the line names is the grid: its size, and as withinDrift() allows its
    // determinant (Δ) or its one cell (the last factor).
    void judgeCurrent(const QString &action, const QStringList &lines, const QString &delta,
                      const QString &statement)
    {
        const Grid grid = gridOf(m_form);
        const std::optional<frame::ExactMatrix> shown = decimalMatrix(grid);
        if (delta.isEmpty()) {
            if (!grid.rows || *grid.rows > 1 || !shown) {
                fail(action, QStringLiteral("no Δ for a grid of more than one row"), lines);
            } else if (shown->rows() == 1
                       && !holdsFactor(statement, shown->at(1, 1), largest(*m_oracle.a))) {
                fail(action, QStringLiteral("the grid holds ") + grid.texts.value(0), lines);
            }
            return;
        }
        static const QRegularExpression rest(
            QStringLiteral("^, где Δ [=≈] (.+) — определитель текущей матрицы (\\d+) × "
                           "(\\d+)$"));
        const QRegularExpressionMatch match = rest.match(delta);
        if (!match.hasMatch()) {
            fail(action, QStringLiteral("an unknown form"), lines);
            return;
        }
        if (!shown || match.captured(2).toInt() != shown->rows()
            || match.captured(3).toInt() != shown->columns()) {
            fail(action, QStringLiteral("the grid is not the current matrix"), lines);
            return;
        }
        const std::optional<mpq_class> value = readFraction(match.captured(1));
        const mpq_class det = *frame::determinant(*shown);
        if (value && !withinDrift(det, *value, detScale(*shown) + 3)) {
            fail(action,
                 QStringLiteral("Δ is not the grid's determinant %1")
                     .arg(frame::fractionDisplay(det)),
                 lines);
        }
    }

    // Whether a factor of the product is the cell's value, as withinDrift() allows; true when the
    // factors are not all exact fractions (a long one in scientific form).
    static bool holdsFactor(const QString &statement, const mpq_class &cell, double typedScale)
    {
        const QString product = statement.mid(8).section(QStringLiteral(" = "), 0, 0);
        bool found = false;
        for (QString factor : product.split(QStringLiteral(" · "))) {
            factor.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QChar(0x2212));
            factor = factor.section(QStringLiteral(" / "), 0, 0);
            if (factor == QStringLiteral("Δ")) {
                continue;
            }
            const std::optional<mpq_class> v = readFraction(factor);
            if (!v) {
                return true;
            }
            found = found || withinDrift(abs(cell), abs(*v), typedScale);
        }
        return found;
    }

    triangulator::TForm1 &m_form;
    Oracle m_oracle;
    std::optional<frame::ExactMatrix> m_first; // A when the window opened
};

const QStringList reduce{ "Button9", "Button1", "Button3" };

} // namespace

class TestLedgerWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { frame::setDecimalMark(QLatin1Char(',')); }
    void faults_data();
    void faults();
    void randomUse();
};

void TestLedgerWindow::faults_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("shown"); // Znak's tooltip at the end
    // Each case with the companion window open from the start and with it closed.
    const auto newRow = [](const char *name, const QStringList &actions, const QString &shown) {
        QTest::addRow("%s, window open", name) << (QStringList{ "open" } + actions) << shown;
        QTest::addRow("%s, window closed", name) << actions << shown;
    };

    const QStringList a10
        = Checker::typing({ { "2", "1", "3" }, { "4", "-1", "5" }, { "1", "7", "2" } });
    newRow("a reduction", (a10 + reduce),
           QStringLiteral("det A = 2 · Δ = 10, где Δ = 5 — определитель текущей матрицы 2 × 2\n"
                          "Прямое вычисление: det A = 10 — совпадает"));
    newRow("an exchange and a scaling", (a10 + QStringList{ "Button2", "ym1=2", "BitBtn2" }),
           QStringLiteral("det A = −Δ / 2 = 10, где Δ = −20 — определитель текущей матрицы 3 × 3\n"
                          "Прямое вычисление: det A = 10 — совпадает"));
    newRow("undo twice after an exchange and a reduction",
           (a10 + QStringList{ "Button2" } + reduce + QStringList{ "undo", "undo" }),
           QStringLiteral("det A = −Δ = 10, где Δ = −10 — определитель текущей матрицы 3 × 3\n"
                          "Прямое вычисление: det A = 10 — совпадает"));
    newRow("transfer again after the undos",
           (a10 + QStringList{ "Button2" } + reduce
            + QStringList{ "undo", "undo", "Button1", "Button3" }),
           QStringLiteral("det A = −(4 · Δ) = 10, где Δ = −5/2 — определитель текущей матрицы "
                          "2 × 2\nПрямое вычисление: det A = 10 — совпадает"));
    newRow("return to an entry",
           (a10 + QStringList{ "Button2" } + reduce + QStringList{ "Button4", "return=3" }),
           QStringLiteral("det A = −Δ = 10, где Δ = −10 — определитель текущей матрицы 3 × 3\n"
                          "Прямое вычисление: det A = 10 — совпадает"));
    newRow("a cell the pick did not read retyped",
           (Checker::typing({ { "10007", "1", "2" }, { "1", "3", "4" }, { "2", "5", "7" } })
            + QStringList{ "Button9", "z33=8", "Button1", "Button3" }),
           QStringLiteral("det A = 10007 · Δ = 40026, где Δ = 40026/10007 — определитель "
                          "текущей матрицы 2 × 2\nПрямое вычисление: det A = 40026 — совпадает"));
    newRow("a step that failed partway",
           QStringList{ "paste=1E308 1E308;-1E308 1E308", "Button9", "Button1", "Button3" },
           QString());
    newRow("a long typed decimal", QStringList{ "paste=1 1;1 1,00000000000001" },
           QStringLiteral("det A = Δ = 1/100000000000000, где Δ = 1/100000000000000 — "
                          "определитель текущей матрицы 2 × 2\n"
                          "Прямое вычисление: det A = 1/100000000000000 — совпадает"));
    newRow("division by a fraction",
           (Checker::typing({ { "3", "1", "1" }, { "1", "2", "1" }, { "1", "1", "2,2" } })
            + QStringList{ "ym1=3", "ym3=-2", "Button7" } + reduce + reduce),
           QStringLiteral("det A = 1 · 5/3 · (−4/5) · (−6) = 8\n"
                          "Прямое вычисление: det A = 8 — совпадает"));
}

void TestLedgerWindow::faults()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, shown);
    triangulator::Program program;
    program.form1.show();
    Checker checker(program.form1);
    for (const QString &action : actions) {
        checker.perform(action);
        if (!checker.failure.isEmpty()) {
            QFAIL(qPrintable(checker.failure));
        }
    }
    if (!shown.isEmpty()) {
        // The tooltip keeps a matrix's size on one line with no-break spaces.
        QCOMPARE(QString(checker.lastShown).replace(QChar(0x00A0), QLatin1Char(' ')), shown);
    }
}

namespace {

// Random number texts of one family.
class Numbers
{
public:
    enum Family { Integers, Short, Long, NearlySingular, Huge, familyCount };

    Numbers(QRandomGenerator &random, Family family)
        : m_random(random)
        , m_family(family)
    { }

    QString next()
    {
        const int k = int(m_random.bounded(19)) - 9;
        switch (m_family) {
        case Integers:
        case NearlySingular:
            return QString::number(k);
        case Short:
            return frame::formatReal(k / 4.0L);
        case Long: {
            static const QStringList texts{
                "1,00000000000001",
                "0,333333333333333",
                "-2,71828182845905",
                "1,0000000000001",
                "0,999999999999999",
                "3",
                "-1",
                "12345,6789012345",
            };
            return texts.at(int(m_random.bounded(texts.size())));
        }
        case Huge:
            return k == 0 ? QStringLiteral("0") : QStringLiteral("%1E300").arg(k);
        case familyCount:
            break;
        }
        return QStringLiteral("0");
    }

    QList<QStringList> matrix(int n)
    {
        QList<QStringList> rows;
        for (int r = 0; r < n; ++r) {
            QStringList row;
            for (int c = 0; c < n; ++c) {
                row << next();
            }
            rows << row;
        }
        if (m_family == NearlySingular && n >= 2) {
            // The last row nearly the sum of the first two.
            for (int c = 0; c < n; ++c) {
                const int sum = rows[0][c].toInt() + rows[1][c].toInt();
                rows[n - 1][c]
                    = c == 0 ? QStringLiteral("%1,0000000001").arg(sum) : QString::number(sum);
            }
        }
        return rows;
    }

private:
    QRandomGenerator &m_random;
    Family m_family;
};

} // namespace

void TestLedgerWindow::randomUse()
{
    const quint32 seed = qEnvironmentVariableIsSet("MW_LEDGER_SEED")
        ? quint32(qEnvironmentVariableIntValue("MW_LEDGER_SEED"))
        : 20270102u;
    const int total = qEnvironmentVariableIsSet("MW_LEDGER_ACTIONS")
        ? qEnvironmentVariableIntValue("MW_LEDGER_ACTIONS")
        : 900;
    QRandomGenerator random(seed);
    int done = 0;
    int checks = 0;
    int held = 0;
    int marked = 0;
    int guessed = 0;
    QMap<QString, int> marks;
    while (done < total) {
        triangulator::Program program;
        program.form1.show();
        Checker checker(program.form1);
        Numbers numbers(random, Numbers::Family(random.bounded(int(Numbers::familyCount))));
        const int n = 1 + int(random.bounded(5));
        QStringList actions;
        if (random.bounded(2) == 0) {
            actions << QStringLiteral("open");
        }
        if (random.bounded(3) == 0) {
            QStringList rows;
            for (const QStringList &row : numbers.matrix(n)) {
                rows << row.join(QLatin1Char(' '));
            }
            actions << QStringLiteral("paste=") + rows.join(QLatin1Char(';'));
        } else {
            actions += Checker::typing(numbers.matrix(n));
        }
        const int length = 10 + int(random.bounded(30));
        const auto line = [&random, n] { return QString::number(1 + random.bounded(n)); };
        const QStringList factors{ "2", "-1", "0,5", "3", "-2,5", "1", "0" };
        for (int i = 0; i < length; ++i) {
            switch (random.bounded(16)) {
            case 0:
                actions << "men1=" + line() << "men2=" + line() << "Button2";
                break;
            case 1:
                actions << "menstolb1=" + line() << "menstolb2=" + line() << "Button5";
                break;
            case 2:
            case 3:
            case 4:
                actions += reduce;
                break;
            case 5:
                actions << "Button1";
                break;
            case 6:
                actions << "Button3";
                break;
            case 7:
                actions << "ym" + line() + "=" + factors.at(random.bounded(factors.size()))
                        << (random.bounded(2) ? "BitBtn2" : "Button7");
                break;
            case 8:
                actions << "sl1=" + line() << "sl2=" + line()
                        << "ymn=" + factors.at(random.bounded(factors.size())) << "Button6";
                break;
            case 9:
                actions << "Button8";
                break;
            case 10:
                actions << (random.bounded(4) ? "Button9" : "Button4");
                break;
            case 11:
                actions << frame::cellName(cellPrefix, int(1 + random.bounded(n)),
                                           int(1 + random.bounded(n)))
                        + "=" + numbers.next();
                break;
            case 12:
            case 13:
                actions << QStringLiteral("undo");
                break;
            case 14:
                actions << QStringLiteral("return=%1").arg(random.bounded(6));
                break;
            case 15:
                actions << (random.bounded(2) ? QStringLiteral("open") : QStringLiteral("close"));
                break;
            }
        }
        for (const QString &action : actions) {
            checker.perform(action);
            if (!checker.failure.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2 of %3: %4")
                                     .arg(seed)
                                     .arg(done)
                                     .arg(actions.join(QLatin1Char(' ')), checker.failure)));
            }
            ++done;
        }
        checks += checker.checks;
        held += checker.held;
        marked += checker.marked;
        guessed += checker.guesses;
        for (auto it = checker.marks.cbegin(); it != checker.marks.cend(); ++it) {
            marks[it.key()] += it.value();
        }
    }
    qInfo("seed %u: %d actions; the ledger held at %d checks (%d of them \"≈\") and was marked at "
          "%d",
          seed, checks, held, guessed, marked);
    for (auto it = marks.cbegin(); it != marks.cend(); ++it) {
        qInfo("  %s: %d", qPrintable(it.key()), it.value());
    }
    QVERIFY(held > checks / 3);
}

QTEST_MAIN(TestLedgerWindow)
#include "tst_ledgerwindow.moc"
