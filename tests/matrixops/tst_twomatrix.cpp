// The two-matrix window, offscreen: typed sizes and cells, the operation selector, clicks on its
// buttons; the whole answer text compared with the one expected.

#include "mainwindow.h"

#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/fonts.h"
#include "support/mainform.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using matrixops::TForm1;
using testsupport::click;
using testsupport::clientButton;
using testsupport::clientEdit;
using testsupport::lines;
using testsupport::typeCells;
using testsupport::typeOver;

namespace {

// Drives the real two-matrix form through its controls and compares what the answer panel, the
// cells and the message boxes then show. Helpers type a pair of matrices, choose the operation and
// read back a grid's texts or its shown cells; most tests type, click a button and compare. A new
// form is built before each test and each data row and destroyed after it, so nothing typed
// carries over. Within a test the order of typing matters, because changing bb also changes aa2.
QComboBox *selector(TForm1 &form)
{
    return form.client()->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
}

// A matrix as the user types it: its size and its rows, the texts of a row separated by blanks
// ("_" for an empty text).
struct Matrix
{
    // The sizes are texts, not numbers, because they are typed into edit fields.
    QString rows;
    QString columns;
    // One string per row of the matrix. An empty list is used where only the sizes are to be
    // typed.
    QStringList cells;
};

// bb, aa, then aa2 and bb2 (which overrides what the coupling put into aa2), then the cells.
void typeMatrices(TForm1 &form, const Matrix &first, const Matrix &second)
{
    // bb must be typed before aa2: typed later, it would replace the second matrix's column count
    // with the first one's row count.
    typeOver(clientEdit(form, QStringLiteral("bb")), first.rows);
    typeOver(clientEdit(form, QStringLiteral("aa")), first.columns);
    typeOver(clientEdit(form, QStringLiteral("aa2")), second.columns);
    typeOver(clientEdit(form, QStringLiteral("bb2")), second.rows);
    typeCells(form, QStringLiteral("z"), first.cells);
    typeCells(form, QStringLiteral("q"), second.cells);
}

void selectOperation(TForm1 &form, int index)
{
    // Index 0 is "*", 1 is "+" and 2 is "-".
    selector(form)->setCurrentIndex(index);
}

// The texts of a grid's cells inside rows x columns, rows joined by "/", and which are shown.
QString cellTexts(TForm1 &form, const QString &prefix, int rows, int columns)
{
    QStringList all;
    for (int r = 1; r <= rows; ++r) {
        QStringList row;
        for (int c = 1; c <= columns; ++c) {
            // The text is read whether or not the cell is shown, which lets a test look at what
            // hidden cells hold.
            row << clientEdit(form, frame::cellName(prefix, r, c))->text();
        }
        all << row.join(QLatin1Char(' '));
    }
    return all.join(QLatin1Char('/'));
}

QString shownCells(TForm1 &form, const QString &prefix)
{
    QStringList shown;
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 6; ++c) {
            QLineEdit *cell = clientEdit(form, frame::cellName(prefix, r, c));
            // isHidden asks about the cell's own state, while isVisible would also depend on the
            // windows around it. The names come out row by row, as in "z11 z12 z21 z22".
            if (!cell->isHidden()) {
                shown << cell->objectName();
            }
        }
    }
    return shown.join(QLatin1Char(' '));
}

} // namespace

// Lets a Matrix be stored in a test table column. The macro has to stand outside the unnamed
// namespace, at global scope.
Q_DECLARE_METATYPE(Matrix)

class TestTwoMatrix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void productRightAfterStart();
    void answers_data();
    void answers();
    void errorsLeaveThePanelEmpty_data();
    void errorsLeaveThePanelEmpty();
    void typedOperation_data();
    void typedOperation();
    void copy_data();
    void copy();
    void copyRightAfterStartShowsNothing();
    void resetSetsEveryCellAndNothingElse();
    void selectorAndPanel();
    void keyboardOrder();
    void answerLineCountReadsTheSizes();

private:
    // Owns the form of the running test; init fills it and cleanup empties it.
    std::unique_ptr<TForm1> m_form;
};

void TestTwoMatrix::initTestCase()
{
    frame::installFontSubstitutions();
    // This name is the title expected on the error boxes.
    QApplication::setApplicationDisplayName(QStringLiteral("Умножение"));
    // Cells are typed, and numbers expected in the answers, with a comma, as in 1,375.
    frame::setDecimalMark(QLatin1Char(','));
}

void TestTwoMatrix::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    m_form->activateWindow();
    // Focus and key presses depend on an active window. If the wait fails, the test itself is not
    // run.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestTwoMatrix::cleanup()
{
    // Runs after a failed test too, so a check that returns early does not leave its form behind.
    m_form.reset();
}

void TestTwoMatrix::productRightAfterStart()
{
    // No cell is shown yet, but the product still has one entry, 0*0.
    QCOMPARE(shownCells(*m_form, QStringLiteral("z")), QString());
    QCOMPARE(click(*m_form, "Button1"), QStringList());
    QCOMPARE(m_form->panel()->text(), lines({ "+", "0*0 | 11 |     =0" }));
}

void TestTwoMatrix::answers_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<Matrix>("first");
    QTest::addColumn<Matrix>("second");
    QTest::addColumn<QString>("expected");

    // The same pair serves the product, the sum and the difference.
    const Matrix a{ "2", "2", { "1 2", "3 4" } };
    const Matrix b{ "2", "2", { "5 6", "7 8" } };
    // A product opens with "+", then gives each entry as its terms, its row and column digits and
    // its value. An empty line separates the rows of the result: 1*5+2*7 = 19 and 1*6+2*8 = 22
    // form the first block.
    QTest::newRow("product") << 0 << a << b
                             << lines({ "+", "1*5+2*7 | 11 |     =19", "1*6+2*8 | 12 |     =22", "",
                                        "3*5+4*7 | 21 |     =43", "3*6+4*8 | 22 |     =50" });
    // A sum or difference opens with an empty line and shows values only, with a separator after
    // each value, the last one included.
    QTest::newRow("sum") << 1 << a << b << lines({ "", "6 | 8 | ", "10 | 12 | " });
    QTest::newRow("difference") << 2 << a << b << lines({ "", "-4 | -4 | ", "-4 | -4 | " });
    // Equal entries, among them a fraction and an exponent form, must leave a plain 0 without a
    // sign.
    QTest::newRow("difference of equal matrices")
        << 2 << Matrix{ "2", "3", { "1,5 -2 3", "4 5 6e3" } }
        << Matrix{ "2", "3", { "1,5 -2 3", "4 5 6e3" } }
        << lines({ "", "0 | 0 | 0 | ", "0 | 0 | 0 | " });

    // Each block of entries is one row of the result, also when aa2 is not bb.
    QTest::newRow("two by three times three by four")
        << 0 << Matrix{ "2", "3", { "1 2 3", "4 5 6" } }
        << Matrix{ "3", "4", { "1 0 0 1", "0 1 0 2", "0 0 1 3" } }
        << lines({ "+", "1*1+2*0+3*0 | 11 |     =1", "1*0+2*1+3*0 | 12 |     =2",
                   "1*0+2*0+3*1 | 13 |     =3", "1*1+2*2+3*3 | 14 |     =14", "",
                   "4*1+5*0+6*0 | 21 |     =4", "4*0+5*1+6*0 | 22 |     =5",
                   "4*0+5*0+6*1 | 23 |     =6", "4*1+5*2+6*3 | 24 |     =32" });
    QTest::newRow("two rows, three result columns")
        << 0 << Matrix{ "2", "1", { "2", "3" } } << Matrix{ "1", "3", { "1 2 3" } }
        << lines({ "+", "2*1 | 11 |     =2", "2*2 | 12 |     =4", "2*3 | 13 |     =6", "",
                   "3*1 | 21 |     =3", "3*2 | 22 |     =6", "3*3 | 23 |     =9" });
    // With one column each entry is a block of its own, so empty lines stand between all of them
    // but not after the last.
    QTest::newRow("three rows, one result column")
        << 0 << Matrix{ "3", "1", { "1", "2", "3" } } << Matrix{ "1", "1", { "4" } }
        << lines({ "+", "1*4 | 11 |     =4", "", "2*4 | 21 |     =8", "", "3*4 | 31 |     =12" });

    // The sum over j runs over aa: rows of the second matrix below aa take no part, rows beyond
    // bb2 read 0.
    QTest::newRow("second matrix has more rows than aa")
        << 0 << Matrix{ "1", "2", { "1 2" } } << Matrix{ "3", "1", { "3", "4", "5" } }
        << lines({ "+", "1*3+2*4 | 11 |     =11" });
    // The terms of the two absent rows are still written, as 2*0 and 3*0.
    QTest::newRow("second matrix has fewer rows than aa")
        << 0 << Matrix{ "1", "3", { "1 2 3" } } << Matrix{ "1", "1", { "4" } }
        << lines({ "+", "1*4+2*0+3*0 | 11 |     =4" });
    // Only the first entry has a partner, 1 + 10 = 11; the other three are added to 0.
    QTest::newRow("sum with a smaller second matrix")
        << 1 << Matrix{ "2", "2", { "1 2", "3 4" } } << Matrix{ "1", "1", { "10" } }
        << lines({ "", "11 | 2 | ", "3 | 4 | " });
    QTest::newRow("difference with a smaller second matrix")
        << 2 << Matrix{ "2", "2", { "1 2", "3 4" } } << Matrix{ "1", "1", { "10" } }
        << lines({ "", "-9 | 2 | ", "3 | 4 | " });
    // The result takes the shape of the first matrix, here one entry, 1 + 1 = 2.
    QTest::newRow("sum ignores the second matrix outside the first")
        << 1 << Matrix{ "1", "1", { "1" } } << Matrix{ "2", "2", { "1 1", "1 1" } }
        << lines({ "", "2 | " });

    // With aa at 0 an entry has no terms, and its row and column digits are absent as well. The 2
    // × 2 result keeps its four lines and the empty line between its rows.
    QTest::newRow("no columns in the first matrix")
        << 0 << Matrix{ "2", "0", {} } << Matrix{ "1", "2", {} }
        << lines({ "+", " |     =0", " |     =0", "", " |     =0", " |     =0" });
    // Without entries the opening "+" is all that remains, and no empty line follows it.
    QTest::newRow("product without rows")
        << 0 << Matrix{ "0", "2", {} } << Matrix{ "2", "2", {} } << "+";
    QTest::newRow("product without result columns")
        << 0 << Matrix{ "2", "2", {} } << Matrix{ "2", "0", {} } << "+";
    QTest::newRow("sum without rows")
        << 1 << Matrix{ "0", "2", {} } << Matrix{ "2", "2", {} } << "";
    // The opening empty line is followed by one empty line for each of the two rows, unlike the
    // sum without rows, whose text is empty.
    QTest::newRow("sum without columns")
        << 1 << Matrix{ "2", "0", {} } << Matrix{ "2", "2", {} } << lines({ "", "", "" });
    // ",5" is accepted and written back as 0,5. The negative factor gets no parentheses, hence
    // "+-1,25": 1,5 − 0,125 = 1,375.
    QTest::newRow("fractions in the working")
        << 0 << Matrix{ "1", "2", { ",5 -1,25" } } << Matrix{ "2", "1", { "3", ",1" } }
        << lines({ "+", "0,5*3+-1,25*0,1 | 11 |     =1,375" });
    // 1E16 + 1 is no double: the running sum drops the 1 when it is stored after the second term.
    QTest::newRow("running sum stored as a double after each term")
        << 0 << Matrix{ "1", "3", { "1e16 1 -1e16" } } << Matrix{ "3", "1", { "1", "1", "1" } }
        << lines({ "+", "1E16*1+1*1+-1E16*1 | 11 |     =0" });
    // "abc" and "x" go into z12 and q12, outside the 1 × 1 sizes, so the answer is 2 + 3 = 5 and
    // no error appears.
    QTest::newRow("bad text outside the sizes is never read")
        << 1 << Matrix{ "1", "1", { "2 abc" } } << Matrix{ "1", "1", { "3 x" } }
        << lines({ "", "5 | " });
}

void TestTwoMatrix::answers()
{
    QFETCH(int, operation);
    QFETCH(Matrix, first);
    QFETCH(Matrix, second);
    QFETCH(QString, expected);

    // Bad texts beyond the sizes are typed while those cells are shown, then the sizes shrink.
    typeMatrices(*m_form, first, second);
    selectOperation(*m_form, operation);
    QCOMPARE(click(*m_form, "Button1"), QStringList());
    QCOMPARE(m_form->panel()->text(), expected);
}

void TestTwoMatrix::errorsLeaveThePanelEmpty_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<Matrix>("first");
    QTest::addColumn<Matrix>("second");
    QTest::addColumn<QString>("message");

    // The underscore empties z12, and the message quotes the empty text between its apostrophes.
    QTest::newRow("empty cell in the first matrix")
        << 0 << Matrix{ "1", "2", { "1 _" } } << Matrix{ "2", "1", {} }
        << "'' is not a valid floating point value.";
    // "abc" is the last cell of the first matrix and "x" the first of the second. Reporting "abc"
    // shows that the whole first matrix is read before the second is begun.
    QTest::newRow("the first matrix is read before the second")
        << 1 << Matrix{ "2", "2", { "1 2", "3 abc" } } << Matrix{ "2", "2", { "x 2", "3 4" } }
        << "'abc' is not a valid floating point value.";
    // One comma is the decimal mark; a second one makes the text invalid.
    QTest::newRow("bad cell in the second matrix")
        << 2 << Matrix{ "1", "1", { "1" } } << Matrix{ "1", "1", { "1,2,3" } }
        << "'1,2,3' is not a valid floating point value.";
    // Quoted as typed, never read as markup.
    for (const char *markup : { "<b>1", "&lt;", "<br>", "<hr>", "<h1>" }) {
        // addRow formats the row's name in the manner of printf, so the markup is passed as an
        // argument rather than as the format.
        QTest::addRow("cell holding %s", markup)
            << 0 << Matrix{ "1", "1", { markup } } << Matrix{ "1", "1", { "1" } }
            << QStringLiteral("'%1' is not a valid floating point value.")
                   .arg(QString::fromLatin1(markup));
    }
    // The text is well formed but too large, so the message is about overflow and not about an
    // invalid value.
    QTest::newRow("cell beyond the range of a double")
        << 0 << Matrix{ "1", "1", { "1e999" } } << Matrix{ "1", "1", { "1" } }
        << "Floating point overflow.";
    // The product fits the extended range; storing it as a double overflows.
    QTest::newRow("product beyond the range of a double")
        << 0 << Matrix{ "1", "1", { "1e300" } } << Matrix{ "1", "1", { "1e300" } }
        << "Floating point overflow.";
    // The first entry, 1 · 1e300, is fine and the second overflows. The panel must still end up
    // empty, without the first entry.
    QTest::newRow("overflow in the last entry")
        << 0 << Matrix{ "2", "1", { "1", "1e300" } } << Matrix{ "1", "1", { "1e300" } }
        << "Floating point overflow.";
    // The first sum is 2. The second adds two values that each fit a double, but 2e308 is above
    // the limit.
    QTest::newRow("sum beyond the range of a double")
        << 1 << Matrix{ "1", "2", { "1 1e308" } } << Matrix{ "1", "2", { "1 1e308" } }
        << "Floating point overflow.";
}

void TestTwoMatrix::errorsLeaveThePanelEmpty()
{
    QFETCH(int, operation);
    QFETCH(Matrix, first);
    QFETCH(Matrix, second);
    QFETCH(QString, message);

    // An earlier answer is cleared first.
    QCOMPARE(click(*m_form, "Button1"), QStringList());
    // The panel must hold an answer at this point, or the final check for an empty panel would
    // prove nothing.
    QVERIFY(!m_form->panel()->text().isEmpty());

    typeMatrices(*m_form, first, second);
    selectOperation(*m_form, operation);
    const auto boxes = testsupport::clickAndCloseBoxes(clientButton(*m_form, "Button1"));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).text, message);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Умножение"));
    QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
    // Plain text makes the box show "<b>1" letter by letter; with automatic detection Qt could
    // render it as formatted text.
    QCOMPARE(boxes.at(0).textFormat, Qt::PlainText);
    QCOMPARE(m_form->panel()->text(), QString());
}

void TestTwoMatrix::typedOperation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pressReturn");
    QTest::addColumn<QString>("expected");

    // A typed item text selects that item as the field is left for the button.
    QTest::newRow("plus typed") << "+" << false << lines({ "", "5 | " });
    QTest::newRow("minus typed, Return") << "-" << true << lines({ "", "-1 | " });
    // No item selected: nothing is written and no message is shown; Return adds no item.
    QTest::newRow("not an item") << "/" << false << "";
    QTest::newRow("not an item, Return") << "/" << true << "";
    QTest::newRow("emptied") << "" << false << "";
}

void TestTwoMatrix::typedOperation()
{
    QFETCH(QString, typed);
    QFETCH(bool, pressReturn);
    QFETCH(QString, expected);

    typeMatrices(*m_form, Matrix{ "1", "1", { "2" } }, Matrix{ "1", "1", { "3" } });
    QCOMPARE(click(*m_form, "Button1"), QStringList());
    // This earlier answer makes the rows that expect an empty panel meaningful: the old text has
    // to be cleared even when no operation is selected.
    QCOMPARE(m_form->panel()->text(), lines({ "+", "2*3 | 11 |     =6" }));

    QComboBox *combo = selector(*m_form);
    // The field needs the focus first, so that it is really left when the button is clicked.
    combo->lineEdit()->setFocus();
    typeOver(combo->lineEdit(), typed);
    if (pressReturn) {
        // By default an editable QComboBox adds an unknown text to its list on Return; the count
        // of 3 at the end checks that this one does not.
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    }
    QCOMPARE(click(*m_form, "Button1"), QStringList());
    QCOMPARE(m_form->panel()->text(), expected);
    QCOMPARE(combo->count(), 3);
}

void TestTwoMatrix::copy_data()
{
    // The text bb2 holds before the copy, which the copy must replace with bb.
    QTest::addColumn<QString>("bb2Before");
    QTest::addColumn<Matrix>("first");
    QTest::addColumn<QString>("copied"); // the second grid's texts in its first 3 x 4 cells
    QTest::addColumn<QString>("shown");

    // aa2 follows bb through the coupling; the copy sets bb2 and leaves aa2 alone, so the third
    // column goes into hidden cells.
    QTest::newRow("two rows, three columns")
        << "3" << Matrix{ "2", "3", { "1 2,5 x", "4 5 6" } } << "1 2,5 x d/4 5 6 h/i j k l"
        << "q11 q12 q21 q22";
    // Only the first column is overwritten. bb2 grows from 1 to 3, so cells with the older letters
    // are shown again.
    QTest::newRow("fewer columns keep the other texts")
        << "1" << Matrix{ "3", "1", { "7", "8", "9" } } << "7 b c d/8 f g h/9 j k l"
        << "q11 q12 q13 q21 q22 q23 q31 q32 q33";
    QTest::newRow("no rows") << "3" << Matrix{ "0", "3", {} } << "a b c d/e f g h/i j k l"
                             << "";
    // No cell is copied, but bb2 still becomes 2, and with aa2 at 2 four cells with their old
    // letters stay shown.
    QTest::newRow("no columns") << "3" << Matrix{ "2", "0", {} } << "a b c d/e f g h/i j k l"
                                << "q11 q12 q21 q22";
}

void TestTwoMatrix::copy()
{
    QFETCH(QString, bb2Before);
    QFETCH(Matrix, first);
    QFETCH(QString, copied);
    QFETCH(QString, shown);

    // The second grid is opened to 3 × 4 for its letters before bb2 and the first matrix get their
    // values. Typing bb later changes aa2 from 4 to the first matrix's row count, which is checked
    // just before the copy.
    typeOver(clientEdit(*m_form, QStringLiteral("aa2")), QStringLiteral("4"));
    typeOver(clientEdit(*m_form, QStringLiteral("bb2")), QStringLiteral("3"));
    typeCells(*m_form, QStringLiteral("q"), { "a b c d", "e f g h", "i j k l" });
    typeOver(clientEdit(*m_form, QStringLiteral("bb2")), bb2Before);
    typeOver(clientEdit(*m_form, QStringLiteral("bb")), first.rows);
    typeOver(clientEdit(*m_form, QStringLiteral("aa")), first.columns);
    typeCells(*m_form, QStringLiteral("z"), first.cells);
    QCOMPARE(clientEdit(*m_form, QStringLiteral("aa2"))->text(), first.rows);

    QCOMPARE(click(*m_form, "Button3"), QStringList());
    QCOMPARE(clientEdit(*m_form, QStringLiteral("bb2"))->text(), first.rows);
    QCOMPARE(clientEdit(*m_form, QStringLiteral("aa2"))->text(), first.rows);
    // All twelve cells are compared, hidden ones included, so a text written outside the copied
    // part is noticed.
    QCOMPARE(cellTexts(*m_form, QStringLiteral("q"), 3, 4), copied);
    QCOMPARE(shownCells(*m_form, QStringLiteral("q")), shown);
}

void TestTwoMatrix::copyRightAfterStartShowsNothing()
{
    typeOver(clientEdit(*m_form, QStringLiteral("z11")), QStringLiteral("5"));
    QCOMPARE(click(*m_form, "Button3"), QStringList());
    // z11 is not shown, yet its text reaches q11, and the copy makes no cell of either grid
    // visible.
    QCOMPARE(clientEdit(*m_form, QStringLiteral("q11"))->text(), QStringLiteral("5"));
    QCOMPARE(shownCells(*m_form, QStringLiteral("q")), QString());
    QCOMPARE(shownCells(*m_form, QStringLiteral("z")), QString());
}

void TestTwoMatrix::resetSetsEveryCellAndNothingElse()
{
    const QStringList texts{ "1 2 3", "4 5 6", "7 8 9" };
    typeMatrices(*m_form, Matrix{ "3", "3", texts }, Matrix{ "3", "3", texts });
    selectOperation(*m_form, 1);
    QCOMPARE(click(*m_form, "Button1"), QStringList());
    // Kept for comparison: the reset must leave this sum in the panel.
    const QString answer = m_form->panel()->text();
    // Smaller sizes hide cells that keep their texts.
    typeMatrices(*m_form, Matrix{ "2", "2", {} }, Matrix{ "1", "2", {} });

    QCOMPARE(click(*m_form, "Button4"), QStringList());
    // All 72 cells are checked, including those holding 3 to 9 outside the reduced sizes.
    for (const QString &prefix : { QStringLiteral("z"), QStringLiteral("q") }) {
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 6; ++c) {
                QCOMPARE(clientEdit(*m_form, frame::cellName(prefix, r, c))->text(),
                         QStringLiteral("0"));
            }
        }
    }
    // The shown cells still match the sizes typed last, 2 × 2 and 1 × 2, so the reset has not
    // touched the sizes.
    QCOMPARE(shownCells(*m_form, QStringLiteral("z")), QStringLiteral("z11 z12 z21 z22"));
    QCOMPARE(shownCells(*m_form, QStringLiteral("q")), QStringLiteral("q11 q12"));
    QCOMPARE(m_form->panel()->text(), answer);
    QCOMPARE(selector(*m_form)->currentIndex(), 1);

    // Enlarging the matrices again shows the cells that were hidden during the reset; they must
    // hold 0 and not their earlier texts.
    typeMatrices(*m_form, Matrix{ "3", "3", {} }, Matrix{ "3", "3", {} });
    QCOMPARE(cellTexts(*m_form, QStringLiteral("z"), 3, 3), QStringLiteral("0 0 0/0 0 0/0 0 0"));
    QCOMPARE(cellTexts(*m_form, QStringLiteral("q"), 3, 3), QStringLiteral("0 0 0/0 0 0/0 0 0"));
}

void TestTwoMatrix::selectorAndPanel()
{
    QComboBox *combo = selector(*m_form);
    // Stops here if the form has no such selector, before the pointer is used.
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("*"));
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    QCOMPARE(items, (QStringList{ "*", "+", "-" }));
    QCOMPARE(combo->font().pixelSize(), 48);
    QCOMPARE(combo->lineEdit()->palette().color(QPalette::Text), QColor(Qt::blue));
    QCOMPARE(combo->geometry().topLeft(), QPoint(396, 72));
    QCOMPARE(combo->width(), 57);

    frame::AnswerPanel *panel = m_form->panel();
    QCOMPARE(panel->geometry(), QRect(24, 272, 801, 369));
    // Without wrapping, a long line of terms stays on one line and is reached with the horizontal
    // scroll bar.
    QCOMPARE(panel->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(panel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QObjectList children = m_form->client()->children();
    // Qt draws later siblings above earlier ones, so this order keeps the button in front of the
    // panel where they overlap.
    QVERIFY(children.indexOf(clientButton(*m_form, "BitBtn1")) > children.indexOf(panel));
}

void TestTwoMatrix::keyboardOrder()
{
    // The chain is followed from the panel, so the expected list begins with Memo1.
    const QStringList names = testsupport::focusOrder(m_form->client(), m_form->panel());

    QStringList expected{ "Memo1", "Button4", "Button1", "BitBtn1", "ComboBox1" };
    // Both grids are walked row by row, the whole z grid before the q grid, giving 72 names
    // between the selector and the size fields.
    for (const QString &prefix : { QStringLiteral("z"), QStringLiteral("q") }) {
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 6; ++c) {
                expected << frame::cellName(prefix, r, c);
            }
        }
    }
    // The column count comes before the row count for each matrix, and the copy button closes the
    // chain.
    expected << "aa"
             << "bb"
             << "aa2"
             << "bb2"
             << "Button3";
    QCOMPARE(names, expected);
}

void TestTwoMatrix::answerLineCountReadsTheSizes()
{
    typeMatrices(*m_form, Matrix{ "3", "2", {} }, Matrix{ "2", "5", {} });
    // No button is clicked, so the count comes from the sizes alone. A 3 × 5 product takes 15
    // entry lines, the opening "+" and 2 empty lines between the rows, 18 in all, which equals 3 *
    // 5 + 3.
    QCOMPARE(m_form->answerLineCount(), 3 * 5 + 3);
}

// Creates the QApplication that the form and its widgets need, then runs the slots.
QTEST_MAIN(TestTwoMatrix)
#include "tst_twomatrix.moc"
