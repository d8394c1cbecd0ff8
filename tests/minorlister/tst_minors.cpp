// The minors window, offscreen: typed sizes and cells, clicks on its buttons, the whole answer
// text compared with the one expected.

#include "mainwindow.h"

#include "frame/core/base/errors.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/fonts.h"
#include "support/mainform.h"

#include "eightbyeight.h"
#include "roundingcases.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using minorlister::TForm1;
using testsupport::click;
using testsupport::clientButton;
using testsupport::clientEdit;
using testsupport::focusOrder;
using testsupport::lines;
using testsupport::typeOver;

namespace {

// Sizes first (bb, then aa), then the cells row by row: cells lists the rows, the texts of a row
// separated by blanks.
void typeMatrix(TForm1 &form, const QString &rows, const QString &columns,
                const QStringList &cells = {})
{
    // Goes through the edits as a user would. Cells that are not listed keep their earlier texts,
    // so a second call can change the sizes alone or leave old texts outside the new size; two
    // tests below depend on that.
    typeOver(clientEdit(form, QStringLiteral("bb")), rows);
    typeOver(clientEdit(form, QStringLiteral("aa")), columns);
    testsupport::typeCells(form, QStringLiteral("z"), cells);
}

// Clicks "Вычислить" and returns the messages of the error boxes it showed.
QStringList compute(TForm1 &form)
{
    // An empty list means that no error box appeared, which is how the tests check for success.
    return click(form, "Button1");
}

} // namespace

// init and cleanup run around each test function and each table row, so every case starts from a
// new window and no typed text or answer carries over. Tests that need an earlier answer or
// earlier cells make them themselves.
class TestMinors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startUpListsTheHiddenOneByOne();
    void listing_data();
    void listing();
    void roundingOfCellTexts_data();
    void roundingOfCellTexts();
    void errorsLeaveThePanelEmpty_data();
    void errorsLeaveThePanelEmpty();
    void valueTooLargeToRoundKeepsWhatWasWritten();
    void eightByEightListsEveryMinor();
    void resetSetsEveryCellAndNothingElse();
    void controlsStandInTheirPlaces();
    void answerLineCountReadsTheSizes();

private:
    // Set by init and released by cleanup; the tests use it without checking.
    std::unique_ptr<TForm1> m_form;
};

void TestMinors::initTestCase()
{
    // Comes before the first window is made, so that the windows are laid out with the substituted
    // fonts.
    frame::installFontSubstitutions();
    // errorsLeaveThePanelEmpty expects this same text as the title of the error box, so the two
    // have to be changed together.
    QApplication::setApplicationDisplayName(QStringLiteral("Опеределитель"));
    frame::setDecimalMark(QLatin1Char(','));
}

void TestMinors::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // Showing a window only requests it. Clicks, typing and focus are sent once it is really
    // exposed; a timeout fails the case here instead of somewhere later.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestMinors::cleanup()
{
    // The old window goes before init makes the next. Assigning a new one over it would create the
    // second window while the first still exists.
    m_form.reset();
}

void TestMinors::startUpListsTheHiddenOneByOne()
{
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            QVERIFY(clientEdit(*m_form, frame::cellName(QStringLiteral("z"), r, c))->isHidden());
        }
    }
    // Computing works although no cell is visible. A single row leaves no rows once it is struck,
    // so the listing is just the number of the one minor.
    QCOMPARE(compute(*m_form), QStringList());
    QCOMPARE(m_form->panel()->text(), QStringLiteral("1"));
}

void TestMinors::listing_data()
{
    // clang-format off
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("expected");

    // Minor 1 strikes row 1 and column 1 and leaves 5 and 6; minor 4 strikes row 2 and column 1
    // and leaves 2,5 and 3. Each value is followed by " | ", the last one included. The first
    // number stands bare, later ones have two blanks after them and an empty line before.
    QTest::newRow("two rows, three columns")
        << "2" << "3" << QStringList{ "1 2,5 3", "4 5 6" }
        << lines({ "1", "5 | 6 | ", "", "2  ", "4 | 6 | ", "", "3  ", "4 | 5 | ", "", "4  ",
                   "2,5 | 3 | ", "", "5  ", "1 | 3 | ", "", "6  ", "1 | 2,5 | " });
    QTest::newRow("two by two")
        << "2" << "2" << QStringList{ "1 2", "3 4" }
        << lines({ "1", "4 | ", "", "2  ", "3 | ", "", "3  ", "2 | ", "", "4  ", "1 | " });
    // Striking the only column leaves one row without values for each minor. That row is still
    // written as an empty line, so two empty lines come between the numbers: the row and the
    // separator.
    QTest::newRow("one column gives empty rows")
        << "2" << "1" << QStringList{ "7", "8" } << lines({ "1", "", "", "2  ", "" });
    QTest::newRow("three by three")
        << "3" << "3" << QStringList{ "1 2 3", "4 5 6", "7 8 9" }
        << lines({ "1", "5 | 6 | ", "8 | 9 | ",
                   "", "2  ", "4 | 6 | ", "7 | 9 | ",
                   "", "3  ", "4 | 5 | ", "7 | 8 | ",
                   "", "4  ", "2 | 3 | ", "8 | 9 | ",
                   "", "5  ", "1 | 3 | ", "7 | 9 | ",
                   "", "6  ", "1 | 2 | ", "7 | 8 | ",
                   "", "7  ", "2 | 3 | ", "5 | 6 | ",
                   "", "8  ", "1 | 3 | ", "4 | 6 | ",
                   "", "9  ", "1 | 2 | ", "4 | 5 | " });
    // Every place of the struck row and column: first, inside, last.
    QTest::newRow("four by four")
        << "4" << "4" << QStringList{ "11 12 13 14", "21 22 23 24", "31 32 33 34", "41 42 43 44" }
        << lines({
                   "1", "22 | 23 | 24 | ", "32 | 33 | 34 | ", "42 | 43 | 44 | ",
                   "", "2  ", "21 | 23 | 24 | ", "31 | 33 | 34 | ", "41 | 43 | 44 | ",
                   "", "3  ", "21 | 22 | 24 | ", "31 | 32 | 34 | ", "41 | 42 | 44 | ",
                   "", "4  ", "21 | 22 | 23 | ", "31 | 32 | 33 | ", "41 | 42 | 43 | ",
                   "", "5  ", "12 | 13 | 14 | ", "32 | 33 | 34 | ", "42 | 43 | 44 | ",
                   "", "6  ", "11 | 13 | 14 | ", "31 | 33 | 34 | ", "41 | 43 | 44 | ",
                   "", "7  ", "11 | 12 | 14 | ", "31 | 32 | 34 | ", "41 | 42 | 44 | ",
                   "", "8  ", "11 | 12 | 13 | ", "31 | 32 | 33 | ", "41 | 42 | 43 | ",
                   "", "9  ", "12 | 13 | 14 | ", "22 | 23 | 24 | ", "42 | 43 | 44 | ",
                   "", "10  ", "11 | 13 | 14 | ", "21 | 23 | 24 | ", "41 | 43 | 44 | ",
                   "", "11  ", "11 | 12 | 14 | ", "21 | 22 | 24 | ", "41 | 42 | 44 | ",
                   "", "12  ", "11 | 12 | 13 | ", "21 | 22 | 23 | ", "41 | 42 | 43 | ",
                   "", "13  ", "12 | 13 | 14 | ", "22 | 23 | 24 | ", "32 | 33 | 34 | ",
                   "", "14  ", "11 | 13 | 14 | ", "21 | 23 | 24 | ", "31 | 33 | 34 | ",
                   "", "15  ", "11 | 12 | 14 | ", "21 | 22 | 24 | ", "31 | 32 | 34 | ",
                   "", "16  ", "11 | 12 | 13 | ", "21 | 22 | 23 | ", "31 | 32 | 33 | " });
    // More rows than columns: six minors of two rows with one value each. Exchanged sizes would
    // give three lines less per gap and other numbers of values, so the shape is checked in both
    // directions.
    QTest::newRow("three rows, two columns")
        << "3" << "2" << QStringList{ "1 2", "3 4", "5 6" }
        << lines({ "1", "4 | ", "6 | ",
                   "", "2  ", "3 | ", "5 | ",
                   "", "3  ", "2 | ", "6 | ",
                   "", "4  ", "1 | ", "5 | ",
                   "", "5  ", "2 | ", "4 | ",
                   "", "6  ", "1 | ", "3 | " });
    // Five columns would give five minors, but a single row leaves nothing to list beneath them,
    // and the listing stops at the first number.
    QTest::newRow("a single row") << "1" << "5" << QStringList{ "1 2 3 4 5" } << "1";
    QTest::newRow("no columns") << "4" << "0" << QStringList{} << "1";
    QTest::newRow("no rows") << "0" << "3" << QStringList{} << "1";
    // With no rows the columns are never converted.
    QTest::newRow("no rows, a letter for the columns") << "0" << "x" << QStringList{} << "1";
    // clang-format on
}

void TestMinors::listing()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QStringList, cells);
    QFETCH(QString, expected);

    typeMatrix(*m_form, rows, columns, cells);
    // Checked before the text, so that an unexpected error box is reported by its message and not
    // as a different listing.
    QCOMPARE(compute(*m_form), QStringList());
    QCOMPARE(m_form->panel()->text(), expected);
}

void TestMinors::roundingOfCellTexts_data()
{
    // The rows are shared through the header. Two of them differ in kind: 0,0625 is exact in
    // binary, a true tie of 62,5 thousandths, and goes to the even 62; 0,0025 is stored slightly
    // above the tie and goes up to 0,003.
    addRoundingRows();
}

void TestMinors::roundingOfCellTexts()
{
    QFETCH(QString, cell);
    QFETCH(QString, listed);

    // In a 2 x 2 matrix the first minor is z22 alone.
    typeMatrix(*m_form, QStringLiteral("2"), QStringLiteral("2"),
               { QStringLiteral("0 0"), "0 " + cell });
    QCOMPARE(compute(*m_form), QStringList());
    QCOMPARE(m_form->panel()->lineAt(1), listed + QStringLiteral(" | "));
}

void TestMinors::errorsLeaveThePanelEmpty_data()
{
    // clang-format off
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("message");

    QTest::newRow("letter for the rows")
        << "b" << "2" << QStringList{} << "'b' is not a valid integer value.";
    QTest::newRow("letter for the columns")
        << "2" << "a" << QStringList{} << "'a' is not a valid integer value.";
    // "_" stands for a cell left empty, since blanks separate the texts of a row; the message
    // therefore quotes an empty text.
    QTest::newRow("empty cell")
        << "2" << "2" << QStringList{ "1 2", "_ 4" } << "'' is not a valid floating point value.";
    // z13 is reported and z21 is not: one box for the first bad cell in reading order, not one for
    // each.
    QTest::newRow("first bad cell row by row")
        << "2" << "3" << QStringList{ "1 2 x", "y 5 6" }
        << "'x' is not a valid floating point value.";
    // The check reaches the last cell before anything is written.
    QTest::newRow("bad last cell")
        << "2" << "2" << QStringList{ "1 2", "3 abc" }
        << "'abc' is not a valid floating point value.";
    // A double ends near 1,8 · 10³⁰⁸. The text is a well-formed number, so the message is that of
    // an overflow and not of an invalid value.
    QTest::newRow("beyond the range of a double")
        << "2" << "2" << QStringList{ "1 2", "1e400" } << "Floating point overflow.";
    // clang-format on
}

void TestMinors::errorsLeaveThePanelEmpty()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QStringList, cells);
    QFETCH(QString, message);

    // An earlier answer is cleared first.
    QCOMPARE(compute(*m_form), QStringList());
    // The panel has to hold something first; otherwise finding it empty at the end would prove
    // nothing.
    QCOMPARE(m_form->panel()->text(), QStringLiteral("1"));

    typeMatrix(*m_form, rows, columns, cells);
    // compute returns the messages only, while the title and the icon are checked here as well.
    const auto boxes = testsupport::clickAndCloseBoxes(clientButton(*m_form, "Button1"));
    // Also guards the at(0) calls below, which need a box to exist.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).text, message);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Опеределитель"));
    QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(m_form->panel()->text(), QString());
}

void TestMinors::valueTooLargeToRoundKeepsWhatWasWritten()
{
    // A cell outside the size is never read, whatever it holds.
    typeMatrix(*m_form, QStringLiteral("3"), QStringLiteral("4"),
               { QStringLiteral("0 0 0 abc"), QStringLiteral("0 0 0 0"), QStringLiteral("bad") });
    // Shrinking to 2 × 3 leaves "abc" in z14 and "bad" in z31, now outside the size. Minors 1 to 3
    // strike either row 1 or, with it, the column of 1e16, so the large value is first met in
    // minor 4.
    typeMatrix(*m_form, QStringLiteral("2"), QStringLiteral("3"),
               { QStringLiteral("1 2 1e16"), QStringLiteral("4 5 6") });
    // 1e16 passes the check of the cells, being a valid double, and fails only when it is rounded
    // for the listing. Text is already written by then, unlike the errors found before writing,
    // which leave the panel empty.
    QCOMPARE(compute(*m_form), QStringList{ QStringLiteral("Invalid floating point operation.") });
    // The fourth minor's row is 2 and 1e16: its first value is kept.
    QCOMPARE(m_form->panel()->text(),
             lines({ "1", "5 | 6 | ", "", "2  ", "4 | 6 | ", "", "3  ", "4 | 5 | ", "", "4  ",
                     "2 | " }));
}

void TestMinors::eightByEightListsEveryMinor()
{
    typeMatrix(*m_form, QStringLiteral("8"), QStringLiteral("8"), eightByEightCells());
    QCOMPARE(compute(*m_form), QStringList());
    QCOMPARE(m_form->panel()->text(), eightByEightListing());
    // 64 minors of one number and seven rows make 512 lines, and the 63 empty lines between them
    // bring it to 575.
    QCOMPARE(m_form->panel()->lineCount(), 575);
}

void TestMinors::resetSetsEveryCellAndNothingElse()
{
    // z44 keeps a text while hidden.
    typeMatrix(*m_form, QStringLiteral("4"), QStringLiteral("4"),
               { QStringLiteral("1 2 3 4"), QStringLiteral("5 6 7 8"), QStringLiteral("9 1 2 3"),
                 QStringLiteral("4 5 6 7") });
    // Only the sizes change: z44 is hidden now and still holds its 7.
    typeMatrix(*m_form, QStringLiteral("3"), QStringLiteral("3"));
    QCOMPARE(compute(*m_form), QStringList());
    const QString answer = m_form->panel()->text();
    // Rules out the bare "1" and an empty panel, so the comparison after the reset has a real
    // listing to work with.
    QVERIFY(answer.size() > 1);

    QTest::mouseClick(clientButton(*m_form, "Button4"), Qt::LeftButton);
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            QLineEdit *cell = clientEdit(*m_form, frame::cellName(QStringLiteral("z"), r, c));
            QCOMPARE(cell->text(), QStringLiteral("0"));
            // The reset writes to all 64 cells but must not show or hide any: those beyond 3 × 3
            // stay hidden.
            QCOMPARE(cell->isHidden(), r > 3 || c > 3);
        }
    }
    QCOMPARE(m_form->panel()->text(), answer);
    QCOMPARE(clientEdit(*m_form, QStringLiteral("aa"))->text(), QStringLiteral("3"));
    QCOMPARE(clientEdit(*m_form, QStringLiteral("bb"))->text(), QStringLiteral("3"));

    // Growing the matrix brings z44 back, and it shows the 0 of the reset instead of its old 7.
    typeMatrix(*m_form, QStringLiteral("4"), QStringLiteral("4"));
    QCOMPARE(clientEdit(*m_form, QStringLiteral("z44"))->text(), QStringLiteral("0"));
}

void TestMinors::controlsStandInTheirPlaces()
{
    QWidget *area = m_form->client();
    // Positions are relative to the client area. The two corner cells fix the grid: from z11 to
    // z88 there are seven steps of 56 across, 384 + 392 = 776, and seven of 32 down, 64 + 224 =
    // 288.
    const struct
    {
        const char *name;
        QRect geometry;
    } places[] = {
        { "aa", { 43, 16, 49, 23 } },        { "bb", { 195, 16, 49, 23 } },
        { "Memo1", { 8, 64, 305, 337 } },    { "Button4", { 392, 8, 137, 25 } },
        { "BitBtn1", { 271, 376, 20, 20 } }, { "Button1", { 16, 421, 825, 22 } },
        { "z11", { 384, 64, 50, 23 } },      { "z88", { 776, 288, 50, 23 } },
        { "Label26", { 362, 288, 11, 23 } }, { "Label28", { 798, 40, 11, 23 } },
    };
    for (const auto &place : places) {
        auto *widget = area->findChild<QWidget *>(QString::fromLatin1(place.name),
                                                  Qt::FindDirectChildrenOnly);
        // Leaves the test with the name of the missing control before the pointer is used.
        QVERIFY2(widget, place.name);
        QCOMPARE(widget->geometry(), place.geometry);
    }
    // The save button is drawn above the panel it lies on.
    const QObjectList children = area->children();
    // Qt draws siblings in the order of the list of children, later ones on top. The button's
    // rectangle lies inside the panel's, so an earlier place would hide it.
    QVERIFY(children.indexOf(clientButton(*m_form, "BitBtn1")) > children.indexOf(m_form->panel()));

    // Keyboard order: panel, reset, save, the cells row by row, compute, aa, bb.
    typeMatrix(*m_form, QStringLiteral("8"), QStringLiteral("8"));
    QStringList expected{ "Memo1", "Button4", "BitBtn1" };
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            expected << frame::cellName(QStringLiteral("z"), r, c);
        }
    }
    expected << "Button1"
             << "aa"
             << "bb";
    QCOMPARE(focusOrder(area, m_form->panel()), expected);
}

void TestMinors::answerLineCountReadsTheSizes()
{
    typeMatrix(*m_form, QStringLiteral("3"), QStringLiteral("2"));
    // Three rows and two columns give 2 · 3 minors, and each takes 3 lines, its number and two
    // rows of values. The empty lines between minors are not in this product.
    QCOMPARE(m_form->answerLineCount(), 2 * 3 * 3);
    typeOver(clientEdit(*m_form, QStringLiteral("aa")), QStringLiteral("q"));
    // Called directly, the function lets the conversion error out to its caller; no button is
    // clicked here, so no box is expected.
    QVERIFY_THROWS_EXCEPTION(frame::EConvertError, m_form->answerLineCount());
}

// Widgets need a QApplication, which this macro creates; the tests without a window use the
// guiless form.
QTEST_MAIN(TestMinors)
#include "tst_minors.moc"
