/*
 * Checks the rules that correct two size fields while they are being edited, and the text
 * comparisons and the size conversion beside them. FakeFields stands for the fields: a rule writes
 * to it, a changed text starts the rule again inside that write, and the log keeps the order of it
 * all. The tables compare the texts left at the end and the number of refreshes, while the later
 * tests compare whole logs. A refresh is expected from every run that reaches its end, nested or
 * not, which is why one correction gives two.
 */
#include "frame/core/base/errors.h"
#include "frame/core/base/sizerules.h"

#include <QStringList>
#include <QTest>

#include <functional>

using namespace frame;

namespace {

// Two size fields as plain texts. Like the real fields, a write of a different text runs the
// size rules again nested inside the write, and an error ends only that nested run. The log
// records every run (with the texts it starts from), write, coupling and refresh in order.
class FakeFields : public SizeFields
{
public:
    using Rule = std::function<void(SizeFields &)>;

    // The starting texts are stored without a run, so a test can begin from a state the rule would
    // have corrected.
    FakeFields(Rule rule, QString columns, QString rows)
        : m_rule(std::move(rule))
        , m_columns(std::move(columns))
        , m_rows(std::move(rows))
    { }

    QString columns() const override { return m_columns; }
    QString rows() const override { return m_rows; }
    // The names aa and bb stand in the log for the column and the row field.
    void setColumns(const QString &text) override { write(m_columns, QStringLiteral("aa"), text); }
    void setRows(const QString &text) override { write(m_rows, QStringLiteral("bb"), text); }
    void refresh() override { log << QStringLiteral("refresh"); }
    void couple() override
    {
        // Logs the row text held at this moment, which shows whether the rule had already
        // corrected it.
        if (coupled) {
            log << QStringLiteral("couple ") + m_rows;
        }
    }

    // A run of the change handler, guarded as the real one is.
    void run()
    {
        // Written before the rule runs, so nested runs appear after it in the log.
        log << QStringLiteral("run %1|%2").arg(m_columns, m_rows);
        // Caught inside each run, so an outer run goes on after a nested one has failed. Errors of
        // other kinds pass through.
        try {
            m_rule(*this);
        } catch (const EConvertError &error) {
            log << QStringLiteral("error ") + error.message();
        }
    }

    QStringList log;
    bool coupled = false;

private:
    void write(QString &field, const QString &name, const QString &text)
    {
        // Logged even when the text stays the same, so needless writes are visible too.
        log << name + QStringLiteral(":=") + text;
        // This ends the recursion: writing the text already held starts no further run.
        if (field == text) {
            return;
        }
        // Stored before the run, because the nested rule reads the fields again and must find the
        // new text.
        field = text;
        run();
    }

    Rule m_rule;
    QString m_columns;
    QString m_rows;
};

// Matches the start of an entry, so "error" counts the errors whatever their message.
int countOf(const QStringList &log, const QString &prefix)
{
    int n = 0;
    for (const QString &entry : log) {
        n += entry.startsWith(prefix) ? 1 : 0;
    }
    return n;
}

} // namespace

class TestSizeRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comparisons_data();
    void comparisons();
    void eightByEightRules_data();
    void eightByEightRules();
    void sixBySixRules_data();
    void sixBySixRules();
    void letterThenNine();
    void coupling();
    void notIntegerEndsTheRun();
    void sizeWithinCapacity_data();
    void sizeWithinCapacity();
};

// The comparison is one of texts, not of numbers: the first differing character decides, and a
// text that merely continues another comes after it.
void TestSizeRules::comparisons_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("beforeZero");
    QTest::addColumn<bool>("afterNine");

    // An empty text comes before any other, so an emptied field falls on the side before zero.
    QTest::newRow("empty text") << QString() << true << false;
    QTest::newRow("space") << QStringLiteral(" ") << true << false;
    QTest::newRow("space then digit") << QStringLiteral(" 3") << true << false;
    QTest::newRow("plus sign") << QStringLiteral("+") << true << false;
    QTest::newRow("minus sign") << QStringLiteral("-") << true << false;
    QTest::newRow("minus one") << QStringLiteral("-1") << true << false;
    QTest::newRow("comma") << QStringLiteral(",") << true << false;
    QTest::newRow("full stop") << QStringLiteral(".") << true << false;
    // The slash and, below, the colon are the direct neighbours of the digits in the character
    // table, so they mark both edges.
    QTest::newRow("slash") << QStringLiteral("/") << true << false;
    QTest::newRow("zero") << QStringLiteral("0") << false << false;
    // 05 continues 0 and so comes after it, and its first character keeps it before 9.
    QTest::newRow("zero then more") << QStringLiteral("05") << false << false;
    QTest::newRow("middle digit") << QStringLiteral("5") << false << false;
    QTest::newRow("nine") << QStringLiteral("9") << false << false;
    // 90 continues 9 and therefore comes after it, though 89 would not.
    QTest::newRow("nine then more") << QStringLiteral("90") << false << true;
    QTest::newRow("colon") << QStringLiteral(":") << false << true;
    QTest::newRow("semicolon") << QStringLiteral(";") << false << true;
    QTest::newRow("Latin capital") << QStringLiteral("A") << false << true;
    QTest::newRow("Latin small") << QStringLiteral("z") << false << true;
    QTest::newRow("tilde") << QStringLiteral("~") << false << true;
    QTest::newRow("Cyrillic small") << QStringLiteral("я") << false << true;
    QTest::newRow("Cyrillic capital") << QStringLiteral("Б") << false << true;
    QTest::newRow("accented Latin") << QStringLiteral("é") << false << true;
    // clang-format on
}

void TestSizeRules::comparisons()
{
    QFETCH(QString, text);
    QFETCH(bool, beforeZero);
    QFETCH(bool, afterNine);
    QCOMPARE(sortsBeforeZero(text), beforeZero);
    QCOMPARE(sortsAfterNine(text), afterNine);
}

// The texts the fields hold when a run starts (after the user's or a program's edit), the texts
// they hold once it and all runs nested in it are over, and how many refreshes happened.
void TestSizeRules::eightByEightRules_data()
{
    // clang-format off
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("endColumns");
    QTest::addColumn<QString>("endRows");
    QTest::addColumn<int>("refreshes");

    QTest::newRow("digits stay") << "3" << "5" << "3" << "5" << 1;
    QTest::newRow("zero is a size") << "0" << "2" << "0" << "2" << 1;
    QTest::newRow("eight stays") << "8" << "8" << "8" << "8" << 1;
    // The write of 8 starts a nested run that refreshes, then the outer run goes on and refreshes
    // too: 2.
    QTest::newRow("nine as columns") << "9" << "2" << "8" << "2" << 2;
    QTest::newRow("nine as rows") << "2" << "9" << "2" << "8" << 2;
    QTest::newRow("emptied columns") << "" << "3" << "8" << "3" << 2;
    QTest::newRow("emptied rows") << "3" << "" << "3" << "8" << 2;
    // The first write starts a run that finds the rows still empty, and its own write starts a
    // third. All three reach the refresh.
    QTest::newRow("both emptied") << "" << "" << "8" << "8" << 3;
    QTest::newRow("minus sign") << "-" << "3" << "8" << "3" << 2;
    QTest::newRow("space") << "3" << " " << "3" << "8" << 2;
    QTest::newRow("minus one written") << "-1" << "3" << "8" << "3" << 2;
    // The text converts to 5, which fits, and is not rewritten as 5.
    QTest::newRow("leading zero") << "05" << "2" << "05" << "2" << 1;
    // As a text it lies between 0 and 9, so it is converted; the value 16 is above 8 and becomes
    // 8.
    QTest::newRow("hexadecimal above capacity") << "0x10" << "2" << "8" << "2" << 2;
    // A text after 9 is left standing and stops the run without an error and without a refresh.
    QTest::newRow("letter stays, no refresh") << "x" << "3" << "x" << "3" << 0;
    QTest::newRow("Cyrillic letter stays") << "3" << "ж" << "3" << "ж" << 0;
    QTest::newRow("colon stays") << ":" << "3" << ":" << "3" << 0;
    QTest::newRow("nine then more stays") << "90" << "2" << "90" << "2" << 0;
    // The letter also keeps the 9 in the other field from being corrected.
    QTest::newRow("nine beside a letter stays") << "x" << "9" << "x" << "9" << 0;
    // The empty field is still filled with 8, but the letter stops both the nested run and the
    // outer one before the refresh: 0.
    QTest::newRow("emptied beside a letter") << "" << "x" << "8" << "x" << 0;
    // clang-format on
}

void TestSizeRules::eightByEightRules()
{
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    QFETCH(QString, endColumns);
    QFETCH(QString, endRows);
    QFETCH(int, refreshes);

    FakeFields fields(applyEightByEightRules, columns, rows);
    fields.run();
    QCOMPARE(fields.columns(), endColumns);
    QCOMPARE(fields.rows(), endRows);
    QCOMPARE(countOf(fields.log, QStringLiteral("refresh")), refreshes);
    // None of these texts may reach a conversion that fails; those cases have a test of their own.
    QCOMPARE(countOf(fields.log, QStringLiteral("error")), 0);
}

// Unlike the rules for eight, these leave no letter standing: a text outside the digits becomes 1,
// and a digit above 6 becomes 6.
void TestSizeRules::sixBySixRules_data()
{
    // clang-format off
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("endColumns");
    QTest::addColumn<QString>("endRows");
    QTest::addColumn<int>("refreshes");

    QTest::newRow("digits stay") << "3" << "6" << "3" << "6" << 1;
    QTest::newRow("zero is a size") << "0" << "0" << "0" << "0" << 1;
    QTest::newRow("seven becomes six") << "7" << "2" << "6" << "2" << 2;
    QTest::newRow("eight becomes six") << "2" << "8" << "2" << "6" << 2;
    QTest::newRow("nine becomes six") << "9" << "2" << "6" << "2" << 2;
    QTest::newRow("emptied field becomes one") << "" << "4" << "1" << "4" << 2;
    QTest::newRow("minus sign becomes one") << "4" << "-" << "4" << "1" << 2;
    QTest::newRow("minus one becomes one") << "-1" << "4" << "1" << "4" << 2;
    QTest::newRow("letter becomes one") << "x" << "4" << "1" << "4" << 2;
    QTest::newRow("Cyrillic letter becomes one") << "4" << "ж" << "4" << "1" << 2;
    QTest::newRow("colon becomes one") << ":" << "4" << "1" << "4" << 2;
    // 90 is judged as a text after 9, not as a number that is too large, so it becomes 1 and not
    // 6.
    QTest::newRow("nine then more becomes one") << "90" << "4" << "1" << "4" << 2;
    QTest::newRow("leading zero stays") << "05" << "4" << "05" << "4" << 1;
    // x becomes 1 in the first run and 9 becomes 6 in the nested one, which starts a third: 3
    // refreshes.
    QTest::newRow("both rejected") << "x" << "9" << "1" << "6" << 3;
    // clang-format on
}

void TestSizeRules::sixBySixRules()
{
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    QFETCH(QString, endColumns);
    QFETCH(QString, endRows);
    QFETCH(int, refreshes);

    FakeFields fields(applySixBySixRules, columns, rows);
    fields.run();
    QCOMPARE(fields.columns(), endColumns);
    QCOMPARE(fields.rows(), endRows);
    QCOMPARE(countOf(fields.log, QStringLiteral("refresh")), refreshes);
    QCOMPARE(countOf(fields.log, QStringLiteral("error")), 0);
}

// A letter in the columns lets a 9 stand in the rows; replacing the letter by 3 puts the rows
// right in the same run.
void TestSizeRules::letterThenNine()
{
    FakeFields fields(applyEightByEightRules, QStringLiteral("3"), QStringLiteral("3"));
    // The letter is written first, so the 9 written next meets a run that stops at the columns.
    fields.setColumns(QStringLiteral("k"));
    fields.setRows(QStringLiteral("9"));
    QCOMPARE(fields.rows(), QStringLiteral("9"));
    QCOMPARE(countOf(fields.log, QStringLiteral("refresh")), 0);

    // Cleared so that the log below holds the last edit alone.
    fields.log.clear();
    fields.setColumns(QStringLiteral("3"));
    QCOMPARE(fields.columns(), QStringLiteral("3"));
    QCOMPARE(fields.rows(), QStringLiteral("8"));
    // Writing 3 starts the run 3|9, whose correction of the rows starts 3|8. The first refresh
    // belongs to the inner run, the second to the outer one.
    const QStringList expected = { "aa:=3", "run 3|9", "bb:=8", "run 3|8", "refresh", "refresh" };
    QCOMPARE(fields.log, expected);
}

// The coupling comes after the clamping, so it passes on the corrected row count, and before
// the refresh.
void TestSizeRules::coupling()
{
    FakeFields fields(applySixBySixRules, QStringLiteral("2"), QStringLiteral("9"));
    fields.coupled = true;
    fields.run();
    // The inner run couples and refreshes before the outer one does. The outer run also passes on
    // 6, since it reads the row text after its own write.
    const QStringList expected
        = { "run 2|9", "bb:=6", "run 2|6", "couple 6", "refresh", "couple 6", "refresh" };
    QCOMPARE(fields.log, expected);
}

// A text that starts with a digit but is not a whole number ends the run at the conversion,
// before any refresh, and the error names that text.
void TestSizeRules::notIntegerEndsTheRun()
{
    FakeFields fields(applyEightByEightRules, QStringLiteral("3"), QStringLiteral("3"));
    fields.setColumns(QStringLiteral("2x"));
    // 2x lies between 0 and 9 as a text, so the comparisons let it through and the conversion
    // fails. The message stands here without the full stop that messageWithStop would add.
    const QStringList expected
        = { "aa:=2x", "run 2x|3", "error '2x' is not a valid integer value" };
    QCOMPARE(fields.log, expected);
    QCOMPARE(fields.columns(), QStringLiteral("2x"));

    FakeFields second(applySixBySixRules, QStringLiteral("3"), QStringLiteral("3"));
    // The rules for six let 4.5 through in the same way: it starts with a digit that sorts within
    // the range.
    second.setRows(QStringLiteral("4.5"));
    QCOMPARE(countOf(second.log, QStringLiteral("error '4.5'")), 1);
    QCOMPARE(countOf(second.log, QStringLiteral("refresh")), 0);
}

void TestSizeRules::sizeWithinCapacity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("size"); // -1: none
    QTest::newRow("zero") << "0" << 8 << 0;
    QTest::newRow("one") << "1" << 8 << 1;
    QTest::newRow("the capacity") << "8" << 8 << 8;
    QTest::newRow("one past the capacity") << "9" << 8 << -1;
    QTest::newRow("past a capacity of six") << "7" << 6 << -1;
    QTest::newRow("negative") << "-1" << 8 << -1;
    QTest::newRow("empty") << "" << 8 << -1;
    QTest::newRow("letter") << "a" << 8 << -1;
    QTest::newRow("decimal") << "2,5" << 8 << -1;
    // The dollar sign marks a hexadecimal number, so the value 8 just fits the capacity.
    QTest::newRow("hexadecimal as parseInteger reads it") << "$8" << 8 << 8;
    // A number too large for an int gives no size, rather than a wrapped value that might fit.
    QTest::newRow("past the integers") << "99999999999" << 8 << -1;
}

void TestSizeRules::sizeWithinCapacity()
{
    QFETCH(QString, text);
    QFETCH(int, capacity);
    QFETCH(int, size);
    // The qualified name is needed because the test slot of the same name hides the function
    // inside the class. A size is never negative, so −1 can stand for none.
    QCOMPARE(frame::sizeWithinCapacity(text, capacity).value_or(-1), size);
}

QTEST_GUILESS_MAIN(TestSizeRules)
#include "tst_sizerules.moc"
