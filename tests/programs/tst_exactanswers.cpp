// The computed answers as a user meets them, against an exact oracle of fractions of its own: the
// real window of minorlister or matrixops, driven by seeded random use (matrices of integers,
// short and 14- to 15-digit decimals, nearly singular and huge ones, typed key by key or pasted;
// every button, the operation selector, undo and "return to this step", with the companion window
// open and closed), and after every action what the window displays once its events have
// settled: each answer section's text as shown, a cell's and the compute button's tooltips as a
// hover shows them. The cases the answers once got wrong are rows of a table. Compiled for those
// two programs (PROGRAM names the namespace, PROGRAM_NAME the program).

#include "program.h"

#include "support/mainform.h"
#include "support/userinput.h"

#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/companion/answerview.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/companionwindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <gmpxx.h>

#include <optional>
#include <vector>

using testsupport::clientButton;
using testsupport::clientEdit;

namespace {

// PROGRAM_NAME is fixed at build time, so one build tests one program. In each build this flag
// picks the branch of the checks, the random actions and the sizes; anything not run for the
// calculator is run for minorlister.
const bool isCalculator = QLatin1String(PROGRAM_NAME) == QLatin1String("matrixops");
// The largest grid; the random matrices stay smaller, so that a step stays quick.
const int capacity = isCalculator ? 6 : 8;
// U+2212, the typographic minus the window writes. decimalOf and GMP read only the ASCII hyphen,
// so readShown swaps it before parsing.
const QChar minus(0x2212);

// ---- The oracle: exact values of its own, from the texts the cells show. ----

// A number text as typed: sign, digits with one decimal mark (comma or full stop), an exponent.
std::optional<mpq_class> decimalOf(QString text)
{
    // The text becomes an integer over a power of ten, never a floating-point number. "1,25" has
    // the digits 125 and the exponent 0 - 2 = -2, which gives 125/100 = 5/4.
    text = text.trimmed();
    static const QRegularExpression shape(
        QStringLiteral("^([+-]?)([0-9]*)(?:[.,]([0-9]*))?(?:[eE]([+-]?[0-9]+))?$"));
    const QRegularExpressionMatch m = shape.match(text);
    // Both digit groups are optional in the pattern, so it also matches an empty text, a lone sign
    // or "e5". Those have no digits before the mark and no mark, and are refused here; a lone mark
    // passes and reads as 0.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && !text.contains(QRegularExpression("[.,]")))) {
        return std::nullopt;
    }
    const QString digits = m.captured(2) + m.captured(3);
    mpz_class n(digits.isEmpty() ? std::string("0") : digits.toStdString(), 10);
    long exponent = m.captured(4).isEmpty() ? 0 : m.captured(4).toLong();
    // Each digit after the mark moves the exponent down by one: "2,50e3" is 250 with the exponent
    // 3 - 2 = 1, hence 2500.
    exponent -= long(m.captured(3).size());
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
    mpq_class value = exponent >= 0 ? mpq_class(n * scale) : mpq_class(n, scale);
    // GMP's rational arithmetic and comparison expect a reduced fraction, and the two-argument
    // constructor does not reduce. Without this step 125/100 would not compare equal to 5/4.
    value.canonicalize();
    // The negation is wrapped in mpq_class because GMP's operators return expression objects of
    // their own types, and both branches of the conditional need one type.
    return m.captured(1) == QLatin1String("-") ? mpq_class(-value) : value;
}

using Matrix = std::vector<std::vector<mpq_class>>;

// Gaussian elimination on a copy, which it overwrites. The arithmetic is exact, so any nonzero
// pivot will do and there is no search for the largest. For the rows 0 2 and 3 4 the swap makes
// det -1, then the pivots 3 and 2 give -6. An empty matrix gives 1.
mpq_class determinantOf(Matrix a)
{
    const std::size_t n = a.size();
    mpq_class det = 1;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        while (p < n && sgn(a[p][k]) == 0) {
            ++p;
        }
        // The column has no nonzero entry from row k down, so the matrix is singular and
        // elimination need not go on.
        if (p == n) {
            return 0;
        }
        if (p != k) {
            std::swap(a[p], a[k]);
            det = -det;
        }
        det *= a[k][k];
        for (std::size_t i = k + 1; i < n; ++i) {
            // The factor is kept in a variable of its own because the first pass of the inner
            // loop, at j = k, sets a[i][k] to zero.
            const mpq_class f = a[i][k] / a[k][k];
            for (std::size_t j = k; j < n; ++j) {
                a[i][j] -= f * a[k][j];
            }
        }
    }
    return det;
}

// The matrix left after striking out one row and one column, both counted from 0. A 1 x 1 matrix
// leaves an empty one; the callers give that minor the value 1 themselves.
Matrix without(const Matrix &a, std::size_t row, std::size_t column)
{
    Matrix s;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i == row) {
            continue;
        }
        std::vector<mpq_class> r;
        for (std::size_t j = 0; j < a[i].size(); ++j) {
            if (j != column) {
                r.push_back(a[i][j]);
            }
        }
        s.push_back(std::move(r));
    }
    return s;
}

// A value as the window shows it, read back: a fraction is exact; a value in scientific form
// ("≈ 1,23457 · 10³⁰⁰") is that many digits and whether it was marked "≈".
struct Shown
{
    mpq_class value;
    // Also set for a rounded value in fixed form, without a power of ten, so that checkShown holds
    // both rounded forms to the same tolerance.
    bool scientific = false;
    bool approximate = false;
};

std::optional<Shown> readShown(QString text)
{
    text = text.trimmed();
    Shown shown;
    if (text.startsWith(QStringLiteral("≈ "))) {
        shown.approximate = true;
        text.remove(0, 2);
    }
    // Done before either parser sees the text; otherwise every negative value would be reported as
    // no value.
    text.replace(minus, QLatin1Char('-'));
    const qsizetype times = text.indexOf(QStringLiteral(" · 10"));
    if (times < 0 && shown.approximate) {
        // Six digits in fixed form.
        const std::optional<mpq_class> value = decimalOf(text);
        if (!value) {
            return std::nullopt;
        }
        shown.scientific = true;
        shown.value = *value;
        return shown;
    }
    if (times >= 0) {
        shown.scientific = true;
        // The separator " · 10" is five characters long, so the superscripts start at times + 5.
        // In "1,23457 · 10³⁰⁰" the left part is the mantissa and "³⁰⁰" becomes "300".
        QString power = text.mid(times + 5);
        const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
        QString digits;
        for (const QChar c : power) {
            // A superscript's position in the string is its digit: "³" stands at index 3. U+207B
            // is the superscript minus, which a value below 1 needs.
            digits += c == QChar(0x207B) ? QLatin1Char('-')
                                         : QChar(u'0' + char16_t(superscripts.indexOf(c)));
        }
        const std::optional<mpq_class> mantissa = decimalOf(text.left(times));
        // The power goes through decimalOf as "1e300" or "1e-14", so negative exponents also come
        // out as exact fractions.
        const std::optional<mpq_class> scale = decimalOf(QStringLiteral("1e") + digits);
        if (!mantissa || !scale) {
            return std::nullopt;
        }
        shown.value = *mantissa * *scale;
        return shown;
    }
    try {
        // GMP reads an integer or "numerator/denominator" and throws on anything else, so an
        // unmarked decimal such as "1,5" counts as no value here. After reduction an unreduced
        // fraction compares by value: "2/4" passes for 1/2.
        shown.value = mpq_class(text.toStdString(), 10);
        shown.value.canonicalize();
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
    return shown;
}

// Whether the window's text shows value: exactly, or beyond 30 digits in scientific form within
// its six digits, with "≈" unless it is the value itself.
QString checkShown(const QString &text, const mpq_class &value)
{
    // An empty result means the text is right; otherwise the result is the wording of the failure,
    // to which the callers add the place.
    const std::optional<Shown> shown = readShown(text);
    if (!shown) {
        return QStringLiteral("\"%1\" is no value").arg(text);
    }
    // Counts the digits of the numerator without its sign, and those of the denominator unless it
    // is 1. For -1/100 that is 1 + 3 = 4.
    const std::size_t digits = value.get_num().get_str().size() - (sgn(value) < 0)
        + (value.get_den() == 1 ? 0 : value.get_den().get_str().size());
    if (!shown->scientific) {
        if (shown->approximate || shown->value != value) {
            return QStringLiteral("\"%1\" for %2")
                .arg(text, QString::fromStdString(value.get_str()));
        }
        // Up to 30 digits the exact form is required and from 32 on the scientific one; a value of
        // exactly 31 digits passes in either form.
        if (digits > 31) {
            return QStringLiteral("\"%1\": %2 digits not in scientific form").arg(text).arg(digits);
        }
        return {};
    }
    // This return also keeps the division below defined: zero has one digit, so it never gets as
    // far as the relative error.
    if (digits <= 30) {
        return QStringLiteral("\"%1\": a short value in scientific form").arg(text);
    }
    const bool exact = shown->value == value;
    const mpq_class error = abs(shown->value - value) / abs(value);
    // The mark must agree with the value: "≈" on an exact text fails, and so does a rounded text
    // without it. The error is relative. Rounding to six digits is off by at most 0.000005 in a
    // mantissa of at least 1, which is within the allowed 0.00001.
    if (exact == shown->approximate || error > mpq_class(1, 100000)) {
        return QStringLiteral("\"%1\" for %2").arg(text, QString::fromStdString(value.get_str()));
    }
    return {};
}

// ---- What the window displays. ----

struct Section
{
    QString title;
    // The label texts run together with their markup kept, so that a known case can look for a
    // formula with its subscripts and superscripts.
    QString html;
    QStringList lines; // the shown text's non-empty lines (a table's entries one a line)
};

// Whether a section is one of the teaching's (the hint, the worked answers, the rank), which
// this test leaves to its own tests.
bool teachingSection(const QString &title)
{
    // The title of the inverse by complements is compared whole, not by its beginning: the
    // answers' own inverse section also has a title that starts with "Обратная" and must stay in
    // the list.
    return title == QStringLiteral("Что дальше") || title.startsWith(QStringLiteral("Ранг матрицы"))
        || title == QStringLiteral("Обратная матрица через алгебраические дополнения")
        || title.startsWith(QStringLiteral("Элементы "));
}

// The answer sections the companion window shows: each box's title and its text as displayed
// (the teaching's left out).
QList<Section> shownSections(const frame::CompanionWindow *window)
{
    QList<Section> sections;
    const QWidget *answers = window->findChild<QWidget *>(QStringLiteral("answers"));
    // Direct children only, so a group box nested inside a section does not count as a section.
    // The order of the boxes becomes the order of the list, and checkMinors picks its sections by
    // index.
    for (const QGroupBox *box : answers->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
        if (teachingSection(box->title())) {
            continue;
        }
        // The rich text of its labels (formulas, notes), and the text the whole box shows.
        QString html;
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            html += label->text();
        }
        Section section{ box->title(), html, {} };
        for (const QString &line : frame::answerBoxText(box).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                section.lines << line.trimmed();
            }
        }
        sections << section;
    }
    return sections;
}

// What the pointer moved onto each entry of the window's drawn tables shows, one text per
// entry that shows one (line breaks of a long value taken out).
QStringList entryHovers(frame::CompanionWindow *window)
{
    QStringList hovers;
    // Tables are found by object name and then cast; a widget of that name that is no AnswerTable
    // is passed over by the test in the loop condition. Entries that show no tooltip add nothing,
    // so positions in the result do not match positions in the table.
    for (QWidget *widget : window->findChildren<QWidget *>(QStringLiteral("answerCells"))) {
        const auto *table = dynamic_cast<const frame::AnswerTable *>(widget);
        for (int r = 0; table && r < table->cells().size(); ++r) {
            for (int c = 0; c < table->cells().at(r).size(); ++c) {
                QToolTip::hideText();
                const QPoint at = table->entryRect(r, c).center();
                // The move is sent straight to the widget with no button pressed, so the real
                // pointer plays no part and the handler has finished by the time the tooltip is
                // looked at.
                QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(widget, &move);
                if (QToolTip::isVisible()) {
                    hovers << QToolTip::text().remove(QLatin1Char('\n'));
                }
            }
        }
    }
    QToolTip::hideText();
    return hovers;
}

// Sends the help event that Qt itself sends after the pointer has rested, so there is no delay to
// wait for. The result is empty when the widget shows no tooltip.
QString hoverText(QWidget *widget, QPoint at)
{
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

// ---- Random matrices. ----

enum class Kind { Integers, ShortDecimals, LongDecimals, NearlySingular, Huge };

// One text to type or paste. About a third are negative, apart from the nearly singular kind,
// whose entries are all 1 here; typeMatrix then changes the last one. The upper bounds are
// exclusive, so the integers run from 0 to 19.
QString numberText(QRandomGenerator &random, Kind kind, QChar mark)
{
    const QString sign = random.bounded(3) == 0 ? QStringLiteral("-") : QString();
    switch (kind) {
    case Kind::Integers:
        return sign + QString::number(random.bounded(20));
    case Kind::ShortDecimals:
        return sign + QString::number(random.bounded(10)) + mark
            + QString::number(random.bounded(1, 1000));
    case Kind::LongDecimals: {
        // 14 or 15 significant digits: the texts a nearby fraction once stood in for.
        const int digits = random.bounded(13, 15);
        QString fraction;
        const bool nearThird = random.bounded(2) == 0;
        for (int i = 0; i < digits; ++i) {
            fraction += nearThird ? QLatin1Char('3') : QChar(u'0' + char16_t(random.bounded(10)));
        }
        return sign + QString::number(random.bounded(3)) + mark + fraction;
    }
    case Kind::NearlySingular:
        return QStringLiteral("1");
    case Kind::Huge:
        // The exponents run from 280 to 307, so each entry still fits a double while a product of
        // two does not: 1e280 times 1e280 is already 1e560. Only exact arithmetic can give the
        // right answers for these.
        return sign + QString::number(random.bounded(1, 10)) + QStringLiteral("e")
            + QString::number(random.bounded(280, 308));
    }
    return {};
}

} // namespace

// Each test drives a fresh program made by init(). The checks collect their complaints in
// m_failures, and the test functions turn them into a failed test. Expected values are computed
// from the texts in the cells, not from what the test meant to type, so they follow undo, reset
// and refused characters without separate bookkeeping.
class TestExactAnswers : public QObject
{
    Q_OBJECT

    std::unique_ptr<PROGRAM::Program> m_program;
    // A list and not QVERIFY in the checks, because QVERIFY returns only from the function it
    // stands in, and the test function would carry on.
    QStringList m_failures;
    QString m_step;

    PROGRAM::TForm1 &form() { return m_program->form1; }
    frame::Companion &companion() { return *frame::companionOf(&form()); }
    // The first combo box in the main window. It is used only on the matrixops paths, where the
    // result is dereferenced at once.
    QComboBox *selector() { return form().client()->findChild<QComboBox *>(); }

    int sizeOf(const char *field)
    {
        // An empty, non-numeric, negative or too large size counts as 0, which the checks take as
        // no grid to compare. Without the upper bound a mistyped size would make shownMatrix ask
        // for cells outside the grid.
        bool ok = false;
        const int n = clientEdit(form(), QString::fromLatin1(field))->text().toInt(&ok);
        return ok && n >= 0 && n <= capacity ? n : 0;
    }
    QString cellText(const QString &prefix, int r, int c)
    {
        return clientEdit(form(), frame::cellName(prefix, r, c))->text();
    }
    // The grid's matrix as the cells show it; none when a cell is no number.
    std::optional<Matrix> shownMatrix(const QString &prefix, int rows, int columns)
    {
        // Cell names count from 1, row first ("z21" is row 2, column 1), while the matrix counts
        // from 0; the conversion is made in this method, so the oracle works with indices from 0.
        Matrix m(std::size_t(rows), std::vector<mpq_class>(static_cast<std::size_t>(columns)));
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= columns; ++c) {
                const std::optional<mpq_class> v = decimalOf(cellText(prefix, r, c));
                if (!v) {
                    return std::nullopt;
                }
                m[std::size_t(r - 1)][std::size_t(c - 1)] = *v;
            }
        }
        return m;
    }

    void fail(const QString &what) { m_failures << m_step + QStringLiteral(": ") + what; }

    void settle()
    {
        // The second round handles events that were posted during the first. Neither round waits
        // for a timer that is still running, which is why a typed cell is left, or the typing
        // pause waited out, before the answers are checked.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // ---- Actions as the user does them. ----

    // The user works in the main window: it is the active one (the companion window beside it
    // takes the activation when it opens).
    void activate()
    {
        // Keyboard focus works only in the active window. Setting it through QApplication as well
        // spares the test from depending on a window manager to grant the activation.
        if (QApplication::activeWindow() != &form()) {
            form().activateWindow();
            QApplication::setActiveWindow(&form());
        }
    }

    void type(const QString &name, const QString &text)
    {
        activate();
        QLineEdit *edit = clientEdit(form(), name);
        edit->setFocus();
        testsupport::typeOver(edit, text);
    }
    // Leaves the box the user typed in, as a click elsewhere does.
    void leave() { clientButton(form(), "Button4")->setFocus(); }

    void typeMatrix(QRandomGenerator &random, const QString &prefix, const char *rowsField,
                    const char *columnsField, int rows, int columns, Kind kind)
    {
        const QChar mark = decimalMarkShown();
        QList<QStringList> block;
        for (int r = 1; r <= rows; ++r) {
            QStringList row;
            for (int c = 1; c <= columns; ++c) {
                QString text = numberText(random, kind, mark);
                // All entries are 1 except the last, which is 1 + 10⁻¹⁴. A 2 x 2 matrix then has
                // the determinant 10⁻¹⁴, tiny but not zero; from 3 x 3 on two rows stay equal and
                // the determinant is exactly 0. Rounding would confuse the two cases.
                if (kind == Kind::NearlySingular && r == rows && c == columns) {
                    text = QStringLiteral("1") + mark + QStringLiteral("00000000000001");
                }
                row << text;
            }
            block << row;
        }
        // A cell takes five typed characters: longer texts come in by a paste, as a user's do.
        if (kind == Kind::LongDecimals || kind == Kind::NearlySingular || kind == Kind::Huge) {
            // No size field is typed on this path: the pasted block brings its own size, as the
            // pasted cases of knownCases also expect.
            paste(prefix, block);
            return;
        }
        type(QString::fromLatin1(rowsField), QString::number(rows));
        type(QString::fromLatin1(columnsField), QString::number(columns));
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= columns; ++c) {
                // A text such as "-4,507" is longer than the five characters a cell takes. That
                // does no harm to the comparison, because shownMatrix reads back what the cell
                // really holds.
                type(frame::cellName(prefix, r, c), block.at(r - 1).at(c - 1));
            }
        }
        leave();
    }

    // The decimal mark the program reads numbers with.
    static QChar decimalMarkShown() { return frame::decimalMark(); }

    void paste(const QString &prefix, const QList<QStringList> &rows)
    {
        QStringList lines;
        for (const QStringList &row : rows) {
            // Tabs between cells and line breaks between rows, the form in which spreadsheets put
            // a block on the clipboard.
            lines << row.join(QLatin1Char('\t'));
        }
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
        activate();
        QLineEdit *cell = clientEdit(form(), frame::cellName(prefix, 1, 1));
        cell->setFocus();
        // Ctrl+Shift+V with the focus in the first cell pastes the block from there. Plain Ctrl+V
        // is the line edit's own paste into a single box.
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // ---- Checks of what is displayed against the oracle. ----

    void checkWindow()
    {
        // Has to come first: the sections and tooltips are read as they stand, and updates still
        // queued would be reported as wrong answers. With the companion window closed only the
        // tooltips are checked.
        settle();
        frame::CompanionWindow *window = companion().window();
        if (window && window->isVisible()) {
            const QList<Section> sections = shownSections(window);
            for (const Section &s : sections) {
                for (const QString &line : s.lines) {
                    if (line.contains(QStringLiteral("Числа, записанные программой"))) {
                        fail(QStringLiteral("a guess among typed values: ") + line);
                    }
                }
            }
            if (isCalculator) {
                checkCalculator(sections);
            } else {
                checkMinors(sections);
            }
        }
        checkTooltips();
    }

    void checkMinors(const QList<Section> &sections)
    {
        // "bb" holds the number of rows and "aa" the number of columns, here and in the
        // calculator's first matrix.
        const int rows = sizeOf("bb");
        const int columns = sizeOf("aa");
        const std::optional<Matrix> a = shownMatrix(QStringLiteral("z"), rows, columns);
        // Without a size, or with a cell that is no number, the oracle has nothing to compare
        // with, so the step passes unchecked.
        if (!a || rows == 0 || columns == 0) {
            return;
        }
        if (rows != columns) {
            // The searched text stops inside the word for "order" because its ending changes with
            // the number: "порядков 1 … 2" for several orders, another ending for one.
            if (sections.size() != 1
                || !sections.first().lines.join(' ').contains(
                    QStringLiteral("Миноры у неё есть — порядк"))) {
                fail(QStringLiteral("non-square matrix: ")
                     + (sections.isEmpty() ? QString() : sections.first().lines.join(' ')));
            }
            return;
        }
        const std::size_t n = std::size_t(rows);
        // From here on sections are taken by position: 0 the minors, 1 the complements, 2 the
        // determinant, 3 the inverse. A changed number of sections would make every later message
        // misleading, so the check stops.
        if (sections.size() != 4) {
            QStringList titles;
            for (const Section &t : sections) {
                titles << t.title;
            }
            fail(QStringLiteral("%1 sections: %2").arg(sections.size()).arg(titles.join(" / ")));
            return;
        }
        // Minors, complements: the last n² lines of each table.
        for (int t = 0; t < 2; ++t) {
            const QStringList &lines = sections.at(t).lines;
            if (lines.size() < qsizetype(n * n)) {
                fail(QStringLiteral("table %1 has %2 lines").arg(t).arg(lines.size()));
                continue;
            }
            // Captions and notes come before the entries, so the table is taken from the end: for
            // n = 2, the last four lines, row by row.
            const QStringList entries = lines.mid(lines.size() - qsizetype(n * n));
            for (std::size_t i = 0; i < n; ++i) {
                for (std::size_t j = 0; j < n; ++j) {
                    // The only minor of a 1 x 1 matrix is 1, the determinant of an empty matrix.
                    // The complement's sign follows the parity of i + j; counting both from 0
                    // instead of 1 changes the sum by 2 and leaves the parity alone.
                    mpq_class m = n == 1 ? mpq_class(1) : determinantOf(without(*a, i, j));
                    if (t == 1 && (i + j) % 2) {
                        m = -m;
                    }
                    const QString problem = checkShown(entries.at(qsizetype(i * n + j)), m);
                    if (!problem.isEmpty()) {
                        fail(QStringLiteral("%1 (%2, %3): ")
                                 .arg(sections.at(t).title)
                                 .arg(i + 1)
                                 .arg(j + 1)
                             + problem);
                    }
                }
            }
        }
        const mpq_class det = determinantOf(*a);
        const QString line = sections.at(2).lines.join(' ');
        // The line is a chain of equalities and the last one carries the value: "1 ·
        // 100000000000001/100000000000000 + 1 · (−1) = 1/100000000000000" leaves
        // "1/100000000000000". The 3 is the length of " = ".
        const QString result = line.mid(line.lastIndexOf(QStringLiteral(" = ")) + 3);
        if (const QString problem = checkShown(result, det); !problem.isEmpty()) {
            fail(QStringLiteral("det: ") + problem + QStringLiteral(" in ") + line);
        }
        const QStringList &inverse = sections.at(3).lines;
        // A zero determinant must bring the statement that there is no inverse. Returning here
        // also keeps the division by det below away from zero.
        if (sgn(det) == 0) {
            if (!inverse.join(' ').contains(QStringLiteral("обратной матрицы нет"))) {
                fail(QStringLiteral("singular, yet: ") + inverse.join(' '));
            }
            return;
        }
        // One line more than the entries is required, since a formula or caption stands above
        // them. For n = 1 this tells a real inverse from a message of a single line.
        if (inverse.size() < qsizetype(n * n) + 1) {
            fail(QStringLiteral("invertible, yet: ") + inverse.join(' '));
            return;
        }
        const QStringList entries = inverse.mid(inverse.size() - qsizetype(n * n));
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                // Row and column are swapped, as the inverse is the transposed matrix of
                // complements divided by det. For the rows 1 2 and 3 4, entry (1, 2) strikes out
                // row 2 and column 1, leaving 2; the sign makes it -2, and divided by det = -2 it
                // is 1.
                mpq_class complement = n == 1 ? mpq_class(1) : determinantOf(without(*a, j, i));
                if ((i + j) % 2) {
                    complement = -complement;
                }
                const QString problem
                    = checkShown(entries.at(qsizetype(i * n + j)), complement / det);
                if (!problem.isEmpty()) {
                    fail(QStringLiteral("inverse (%1, %2): ").arg(i + 1).arg(j + 1) + problem);
                }
            }
        }
    }

    void checkCalculator(const QList<Section> &sections)
    {
        const int bb = sizeOf("bb");
        const int aa = sizeOf("aa");
        const int bb2 = sizeOf("bb2");
        const int aa2 = sizeOf("aa2");
        const int index = selector()->currentIndex();
        // The selector can be typed into, and its index may still name the old item when its text
        // no longer does. Only an index whose item text equals the shown text counts as a chosen
        // operation.
        const bool selected
            = index >= 0 && selector()->currentText() == selector()->itemText(index);
        if (sections.size() != 1) {
            QStringList titles;
            for (const Section &t : sections) {
                titles << t.title;
            }
            fail(QStringLiteral("%1 sections: %2").arg(sections.size()).arg(titles.join(" / ")));
            return;
        }
        const QStringList &lines = sections.first().lines;
        if (!selected) {
            if (!lines.join(' ').contains(QStringLiteral("операция не выбрана"))) {
                fail(QStringLiteral("no operation, yet: ") + lines.join(' '));
            }
            return;
        }
        const std::optional<Matrix> a = shownMatrix(QStringLiteral("z"), bb, aa);
        const std::optional<Matrix> b = shownMatrix(QStringLiteral("q"), bb2, aa2);
        if (!a || !b) {
            return;
        }
        const bool product = index == 0;
        // Index 0 is the product, which needs as many columns in A as rows in B; the sum and the
        // difference need equal shapes.
        const bool fits = product ? aa == bb2 : aa == aa2 && bb == bb2;
        const QString shape = lines.value(0);
        // The first line must contain "=" exactly when the operation is defined, and an undefined
        // one must also be called so in words. The check then goes on, because a result is
        // displayed in both cases.
        if (shape.contains(QLatin1Char('=')) != fits
            || (!fits && !lines.join(' ').contains(QStringLiteral(" не определен")))) {
            fail(QStringLiteral("shape: ") + lines.join(' '));
        }
        // Counts from 1 and gives 0 outside B, which is how the undefined operations are expected
        // to be computed. With A 2 x 3 and B 2 x 2 the third column of A meets zeros, while
        // surplus elements of B are never asked for. With an empty B the row test fails first, so
        // front() is not reached.
        const auto bAt = [&b](int r, int c) {
            return r <= int(b->size()) && c <= int(b->front().size())
                ? (*b)[std::size_t(r - 1)][std::size_t(c - 1)]
                : mpq_class(0);
        };
        const int rows = bb;
        // The result has the rows of A, and the columns of B for a product but of A otherwise,
        // whether or not the shapes fit.
        const int columns = product ? aa2 : aa;
        if (rows == 0 || columns == 0) {
            return;
        }
        if (lines.size() < rows * columns) {
            fail(QStringLiteral("result: ") + lines.join(' '));
            return;
        }
        const QStringList entries = lines.mid(lines.size() - rows * columns);
        for (int i = 1; i <= rows; ++i) {
            for (int j = 1; j <= columns; ++j) {
                mpq_class c = 0;
                if (product) {
                    for (int k = 1; k <= aa; ++k) {
                        c += (*a)[std::size_t(i - 1)][std::size_t(k - 1)] * bAt(k, j);
                    }
                } else {
                    const mpq_class &x = (*a)[std::size_t(i - 1)][std::size_t(j - 1)];
                    // Index 1 adds and the remaining index subtracts. The mpq_class wrappers are
                    // needed because GMP's sum and difference are expressions of different types,
                    // which a conditional cannot combine.
                    c = index == 1 ? mpq_class(x + bAt(i, j)) : mpq_class(x - bAt(i, j));
                }
                // Entries are listed row by row and counted from 0: with three columns, entry (2,
                // 1) is at (2 - 1) * 3 + 1 - 1 = 3.
                const QString problem = checkShown(entries.at((i - 1) * columns + j - 1), c);
                if (!problem.isEmpty()) {
                    fail(QStringLiteral("C (%1, %2): ").arg(i).arg(j) + problem);
                }
            }
        }
    }

    // A typed cell's hover never offers a nearby fraction; a minor's tooltip names the oracle's
    // minor; the compute button's tooltip has no "=" in the shape of an undefined operation.
    void checkTooltips()
    {
        const QString prefix = QStringLiteral("z");
        const int rows = sizeOf("bb");
        const int columns = sizeOf("aa");
        if (rows > 0 && columns > 0) {
            // Only the last cell of the grid is hovered, which keeps a step quick. It is also the
            // cell that typeMatrix makes different in the nearly singular kind.
            QLineEdit *cell = clientEdit(form(), frame::cellName(prefix, rows, columns));
            const QString tip = hoverText(cell, cell->rect().center());
            // Only the text before the word "минор" is searched, because the minor's own value may
            // rightly be rounded and carry "≈".
            if (tip.section(QStringLiteral("минор"), 0, 0).contains(QStringLiteral("≈"))) {
                fail(QStringLiteral("typed cell's tooltip: ") + tip);
            }
            if (!isCalculator && rows == columns) {
                const std::optional<Matrix> a = shownMatrix(prefix, rows, columns);
                const qsizetype at = tip.indexOf(QStringLiteral(" = M"));
                if (a && at >= 0) {
                    const mpq_class minor = rows == 1
                        ? mpq_class(1)
                        : determinantOf(
                            without(*a, std::size_t(rows - 1), std::size_t(columns - 1)));
                    // Skips " = M" and the minor's index up to the next " = ", then cuts at the
                    // semicolon. If there is no semicolon, the rest of the tooltip is taken as the
                    // value.
                    QString value = tip.mid(at + 4);
                    value = value.mid(value.indexOf(QStringLiteral(" = ")) + 3);
                    value = value.left(value.indexOf(QLatin1Char(';')));
                    if (const QString problem = checkShown(value, minor); !problem.isEmpty()) {
                        fail(QStringLiteral("minor's tooltip: ") + problem + QStringLiteral(" in ")
                             + tip);
                    }
                } else if (a) {
                    fail(QStringLiteral("no minor in the tooltip: ") + tip);
                }
            }
        }
        if (isCalculator) {
            QPushButton *compute = clientButton(form(), "Button1");
            const QString tip = hoverText(compute, compute->rect().center());
            const int index = selector()->currentIndex();
            const bool selected
                = index >= 0 && selector()->currentText() == selector()->itemText(index);
            // Checked for the product only: the first line must contain "=" exactly when the
            // columns of A equal the rows of B.
            if (selected && index == 0
                && tip.section(QLatin1Char('\n'), 0, 0).contains(QLatin1Char('='))
                    != (sizeOf("aa") == sizeOf("bb2"))) {
                fail(QStringLiteral("compute tooltip: ") + tip);
            }
        }
    }

    void randomAction(QRandomGenerator &random)
    {
        // The ranges are percentages: 20 type a matrix, 25 change one cell, 15 compute, 4 reset, 8
        // undo, 5 return to an entry, 6 paste, 7 toggle the companion window. The last 10 belong
        // to the selector in matrixops and do nothing in minorlister.
        const int choice = random.bounded(100);
        const auto kind = Kind(random.bounded(5));
        const int limit = isCalculator ? 4 : 5;
        if (choice < 20) {
            const int rows = random.bounded(1, limit + 1);
            // Four times in five the matrix is square, since minorlister gives minors, determinant
            // and inverse only then; otherwise the columns are drawn separately.
            const int columns = random.bounded(5) == 0 ? random.bounded(1, limit + 1) : rows;
            m_step = QStringLiteral("type a %1 x %2 matrix of kind %3")
                         .arg(rows)
                         .arg(columns)
                         .arg(int(kind));
            typeMatrix(random, QStringLiteral("z"), "bb", "aa", rows, columns, kind);
            if (isCalculator) {
                typeMatrix(random, QStringLiteral("q"), "bb2", "aa2",
                           random.bounded(4) == 0 ? random.bounded(1, limit + 1) : columns,
                           random.bounded(1, limit + 1), Kind(random.bounded(5)));
            }
        } else if (choice < 45) {
            const bool second = isCalculator && random.bounded(2) == 0;
            const int rows = sizeOf(second ? "bb2" : "bb");
            const int columns = sizeOf(second ? "aa2" : "aa");
            if (rows == 0 || columns == 0) {
                return;
            }
            const QString name
                = frame::cellName(second ? QStringLiteral("q") : QStringLiteral("z"),
                                  random.bounded(1, rows + 1), random.bounded(1, columns + 1));
            const QString text = numberText(random, kind, decimalMarkShown());
            m_step = QStringLiteral("type %1 into %2").arg(text, name);
            type(name, text);
            // The answers follow typing: once it pauses, or at once when the box is left.
            if (random.bounded(8) == 0) {
                QTest::qWait(600);
            } else {
                leave();
            }
        } else if (choice < 60) {
            m_step = QStringLiteral("Вычислить");
            testsupport::click(form(), "Button1");
        } else if (choice < 64) {
            m_step = QStringLiteral("reset");
            testsupport::click(form(), "Button4");
        } else if (choice < 72) {
            m_step = QStringLiteral("undo");
            activate();
            QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        } else if (choice < 77) {
            const int entries = int(companion().entries().size());
            if (entries == 0) {
                return;
            }
            const int index = random.bounded(entries);
            m_step = QStringLiteral("return to entry %1").arg(index + 1);
            companion().returnTo(index);
        } else if (choice < 83) {
            const int rows = random.bounded(1, limit + 1);
            // minorlister always gets a square block here, while the calculator gets any shape, so
            // pastes also produce operations whose shapes do not fit.
            const int columns = isCalculator ? random.bounded(1, limit + 1) : rows;
            QList<QStringList> block;
            for (int r = 0; r < rows; ++r) {
                QStringList row;
                for (int c = 0; c < columns; ++c) {
                    row << numberText(random, kind, decimalMarkShown());
                }
                block << row;
            }
            m_step
                = QStringLiteral("paste %1 x %2 of kind %3").arg(rows).arg(columns).arg(int(kind));
            paste(QStringLiteral("z"), block);
        } else if (choice < 90) {
            if (companion().window() && companion().window()->isVisible()) {
                m_step = QStringLiteral("close the companion window");
                companion().window()->close();
            } else {
                m_step = QStringLiteral("open the companion window");
                activate();
                QTest::keyClick(&form(), Qt::Key_J, Qt::ControlModifier);
            }
        } else if (isCalculator) {
            if (random.bounded(4) == 0) {
                m_step = QStringLiteral("type x into the selector");
                activate();
                QLineEdit *field = selector()->lineEdit();
                field->setFocus();
                testsupport::typeOver(field, QStringLiteral("x"));
            } else {
                const int index = random.bounded(3);
                m_step = QStringLiteral("select %1").arg(index);
                selector()->setCurrentIndex(index);
            }
            if (random.bounded(2) == 0) {
                // Appended to the step's text, so that a failure names both the selection and the
                // copy that followed it.
                m_step += QStringLiteral(", copy A into B");
                testsupport::click(form(), "Button3");
            }
        }
    }

private Q_SLOTS:
    void init()
    {
        // A new program for every test and every data row, so no matrix, journal or open window
        // carries over. cleanup() destroys it before the next one is built, so two never exist at
        // once.
        m_program = std::make_unique<PROGRAM::Program>();
        form().show();
        m_failures.clear();
    }
    void cleanup() { m_program.reset(); }

    void randomUse_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds, each a row of its own, so a failure names its seed and that row can be run
        // alone.
        for (quint32 seed = 1; seed <= 6; ++seed) {
            QTest::addRow("seed %u", seed) << seed;
        }
    }

    void randomUse()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // Odd seeds start with the companion window open; even ones leave it closed until a random
        // action opens it.
        if (seed % 2) {
            activate();
            QTest::keyClick(&form(), Qt::Key_J, Qt::ControlModifier);
            QVERIFY(companion().window());
        }
        // Stops after the first step that fails: later steps would work on a state already known
        // to be wrong and only add noise.
        for (int step = 0; step < 60 && m_failures.isEmpty(); ++step) {
            randomAction(random);
            // The step's number is added after the action but before the check, so every message
            // fail() writes carries it.
            m_step = QStringLiteral("step %1 (%2)").arg(step + 1).arg(m_step);
            checkWindow();
        }
        if (!m_failures.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1: ").arg(seed)
                             + m_failures.mid(0, 5).join(QLatin1Char('\n'))));
        }
    }

    // The cases the answers once got wrong, each as the user meets it, with the window open: a
    // pasted or typed matrix, the step, and what the window must then show.
    void knownCases_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("actions"); // "name=text", "paste=a b/c d", "click=Button"
        QTest::addColumn<QString>("shown"); // a text the sections show
        QTest::addColumn<QString>("absent"); // a text they must not show

        const QString m = decimalMarkShown();
        // In a paste, "/" separates rows and a space separates cells. The determinant is 1 · (1 +
        // 10⁻¹⁴) - 1 = 10⁻¹⁴, so the matrix has an inverse, and the denial of one must not appear.
        QTest::newRow("nearly singular paste has an inverse")
            << "minorlister" << QStringList{ "paste=1 1/1 1" + m + "00000000000001" }
            << "1 · 100000000000001/100000000000000 + 1 · (−1) = 1/100000000000000"
            << "обратной матрицы нет";
        QTest::newRow("fourteen pasted digits are not 1")
            << "minorlister" << QStringList{ "paste=1 1/1 1" + m + "0000000000001" }
            << "= 1/10000000000000"
            << "обратной матрицы нет";
        // Two rows and three columns allow minors up to the smaller size, hence orders 1 to 2.
        QTest::newRow("non-square matrix has minors of order 1 and 2")
            << "minorlister" << QStringList{ "bb=2", "aa=3" }
            << "Миноры у неё есть — порядков 1 … 2"
            << "нет ни миноров";
        QTest::newRow("inverse formula readable")
            << "minorlister" << QStringList{ "bb=1", "aa=1", "z11=2" }
            << "A<sup>−1</sup> = (1 / det A) · (A<sub>ij</sub>)<sup>T</sup>"
            << "Aⱼᵢ";
        // The determinant is about 1e300 · 3e300, far beyond the range of a double. The unwanted
        // text is a long run of zeros, which would mean that the number was written out in full.
        QTest::newRow("huge entries in scientific form")
            << "minorlister" << QStringList{ "bb=2", "aa=2", "z11=1e300", "z22=3e300", "z12=1" }
            << "3 · 10⁶⁰⁰"
            << "000000000000000000000000000000";
        // The product is 0,333333333333333 · 3 + 1 · 0, which is 15 nines over 10¹⁵ and not 1.
        // Numerator and denominator have 15 + 16 = 31 digits together, the most that checkShown
        // accepts written as a fraction.
        QTest::newRow("typed third times three")
            << "matrixops" << QStringList{ "paste=0" + m + "333333333333333 1",
                                           "aa2=1",
                                           "bb2=2",
                                           "q11=3",
                                           "q21=0",
                                           "click=Button1" }
            << "999999999999999/1000000000000000"
            << "C ≈";
        QTest::newRow("product not defined")
            << "matrixops" << QStringList{ "bb=2", "aa=3", "bb2=2", "aa2=2" }
            << "Произведение не определено: число столбцов A (3) ≠ числу строк B (2)"
            << "= C";
        // B has one row more than A, so the note must speak of surplus elements being ignored.
        // Nothing is missing from B, so the words about counting as zeros must not appear.
        QTest::newRow("sum not defined")
            << "matrixops" << QStringList{ "bb=2", "aa=2", "bb2=3", "aa2=2", "select=1" }
            << "лишние элементы B не учитываются"
            << "считаются нулями";
    }

    void knownCases()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, actions);
        QFETCH(QString, shown);
        QFETCH(QString, absent);
        if (program != QLatin1String(PROGRAM_NAME)) {
            QSKIP("another program's case");
        }
        activate();
        QTest::keyClick(&form(), Qt::Key_J, Qt::ControlModifier);
        QVERIFY(companion().window());
        for (const QString &action : actions) {
            // Only the first "=" divides an action. A name other than paste, click or select is
            // taken as the name of a box to type into, such as "bb" or "z11".
            const qsizetype eq = action.indexOf(QLatin1Char('='));
            const QString name = action.left(eq);
            const QString value = action.mid(eq + 1);
            if (name == QLatin1String("paste")) {
                QList<QStringList> block;
                for (const QString &row : value.split(QLatin1Char('/'))) {
                    block << row.split(QLatin1Char(' '));
                }
                paste(QStringLiteral("z"), block);
            } else if (name == QLatin1String("click")) {
                testsupport::click(form(), qPrintable(value));
            } else if (name == QLatin1String("select")) {
                selector()->setCurrentIndex(value.toInt());
            } else {
                type(name, value);
            }
        }
        // Leaving the box makes the answers follow at once, without the typing pause; settle()
        // then lets the window redraw before it is read.
        leave();
        settle();
        // The rich text of the labels, and what a hover over each entry of the drawn tables
        // shows (an entry in scientific form: its exact value).
        QString html;
        QString text;
        for (const Section &section : shownSections(companion().window())) {
            html += section.html + QLatin1Char('\n');
            text += section.lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        html += entryHovers(companion().window()).join(QLatin1Char('\n'));
        qInfo().noquote() << "shown:" << text;
        // The wanted text may stand in the displayed lines, in a label's markup or in an entry's
        // hover. The unwanted one is looked for in the displayed lines only, as a hover rightly
        // shows the long digits that the window itself must not.
        QVERIFY2(text.contains(shown) || html.contains(shown), qPrintable(text));
        QVERIFY2(!text.contains(absent), qPrintable(text));
        m_step = QStringLiteral("known case");
        // Beyond the two texts of the row, the whole window is held against the oracle, as after a
        // random step.
        checkWindow();
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
    }

    // Typing "x" into the selector and pressing "Вычислить" computes nothing; the journal says
    // so, as the step used no operation.
    void unselectedOperationWording()
    {
        if (!isCalculator) {
            QSKIP("the calculator's selector");
        }
        activate();
        QLineEdit *field = selector()->lineEdit();
        field->setFocus();
        testsupport::typeOver(field, QStringLiteral("x"));
        testsupport::click(form(), "Button1");
        qInfo().noquote() << "wording:" << companion().entries().constLast().wording;
        // The click adds its step to the end of the journal, so the last entry is the one to read.
        QCOMPARE(companion().entries().constLast().wording,
                 QStringLiteral("Вычисление без выбранной операции"));
    }

    // A huge value's exact digits are one hover away: moving the mouse over its scientific form
    // shows them.
    void hoverShowsExactValue()
    {
        if (isCalculator) {
            QSKIP("one program is enough");
        }
        activate();
        QTest::keyClick(&form(), Qt::Key_J, Qt::ControlModifier);
        QVERIFY(companion().window());
        type(QStringLiteral("bb"), QStringLiteral("1"));
        type(QStringLiteral("aa"), QStringLiteral("1"));
        // The inverse is 1/(7 · 10³⁰⁰), with 1 + 301 digits, well past the 30 up to which a value
        // is shown in full.
        type(QStringLiteral("z11"), QStringLiteral("7e300"));
        leave();
        settle();
        frame::CompanionWindow *window = companion().window();
        // The pointer positions below are taken from the table's laid-out size, so the window has
        // to be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The drawn table of the inverse's section.
        QWidget *inverse = nullptr;
        for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
            if (box->title().startsWith(QStringLiteral("Обратная"))
                && !teachingSection(box->title())) {
                inverse = box->findChild<QWidget *>(QStringLiteral("answerCells"));
            }
        }
        QVERIFY(inverse);
        // Scrolled into view, as the user scrolls to it below the other sections.
        window->findChild<QScrollArea *>(QStringLiteral("answersArea"))
            ->ensureWidgetVisible(inverse);
        QApplication::processEvents();
        // 1/(7·10³⁰⁰): the table's one entry, somewhere on the table.
        QString tip;
        // Scans the table in steps of 3 by 6 pixels and stops at the first tooltip, so the test
        // does not depend on where the entry is drawn.
        for (int y = 0; y < inverse->height() && tip.isEmpty(); y += 3) {
            for (int x = 0; x < inverse->width() && tip.isEmpty(); x += 6) {
                const QPoint at(x, y);
                QMouseEvent move(QEvent::MouseMove, at, inverse->mapToGlobal(at), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(inverse, &move);
                if (QToolTip::isVisible()) {
                    tip = QToolTip::text();
                }
            }
        }
        // Checked first because it prints the whole tooltip when it fails. The comparison after it
        // removes the line breaks that wrap the long number and requires all 300 zeros.
        QVERIFY2(tip.startsWith(QStringLiteral("1/7")), qPrintable(tip));
        QCOMPARE(tip.remove(QLatin1Char('\n')),
                 QStringLiteral("1/7") + QString(300, QLatin1Char('0')));
    }
};

int main(int argc, char **argv)
{
    // A main of its own instead of QTEST_MAIN, so that the application name is set before init()
    // builds the first program.
    QApplication app(argc, argv);
    QApplication::setApplicationName(PROGRAM::applicationTitle());
    TestExactAnswers test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exactanswers.moc"
