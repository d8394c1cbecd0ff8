// The workbench window: its controls, the exchanges, scaling, combination, pick and resets,
// driven through the window with typed keys and clicks.

#include "workbench.h"

#include "frame/widgets/window/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using testsupport::lines;
using testsupport::Workbench;
namespace button = testsupport::button;

// Most tests are tables: a data row lists texts to type as "field=text", the button to click, the
// messages expected and the texts expected afterwards. The typing order matters, since the size
// fields decide which cells are shown. Each row gets a new Workbench, so nothing carries over from
// one case to the next.
class TestWorkbench : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test pairs the slots by name: the one ending in _data fills the table, and its partner
    // runs once for every row of it.
    void controls_data();
    void controls();
    void startState();
    void tabOrder();
    void pictureButtons();
    void exchange_data();
    void exchange();
    void exchangeErrors_data();
    void exchangeErrors();
    void twoExchangesRestoreTheSign();
    void hiddenCellsComeIntoView();
    void scaling_data();
    void scaling();
    void combination_data();
    void combination();
    void pick_data();
    void pick();
    void resetFactors();
    void resetAll();
};

void TestWorkbench::initTestCase()
{
    // Must come before the first window is built, because controls() compares the font family of
    // each control.
    frame::installFontSubstitutions();
    // The tables write their numbers with a comma, both in what is typed and in what is expected.
    frame::setDecimalMark(QLatin1Char(','));
}

void TestWorkbench::controls_data()
{
    // Serves as the object name by which the control is looked up, and also as the name of the
    // data row.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    const QString sans = QStringLiteral("Microsoft Sans Serif"); // the window font
    const QString times = QStringLiteral("Times New Roman");
    const QString ms = QStringLiteral("MS Sans Serif");
    // The captions are UTF-8 because many are Cyrillic, while the object names are plain Latin.
    // Bold is off unless a row asks for it.
    const auto row = [](const char *name, QRect rect, const char *text, const QString &face,
                        int pixels, bool bold = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << rect << QString::fromUtf8(text) << face
                            << pixels << bold;
    };
    row("Label3", { 42, 0, 52, 15 }, "Столбцы", sans, 12);
    row("Label1", { 11, 13, 27, 29 }, "a=", ms, 24);
    row("aa", { 40, 16, 49, 23 }, "1", sans, 12);
    row("Label4", { 163, 0, 42, 15 }, "Строки", sans, 12);
    row("Label2", { 130, 13, 28, 29 }, "b=", ms, 24);
    row("bb", { 160, 16, 49, 23 }, "1", sans, 12);
    row("men1", { 216, 8, 17, 23 }, "1", sans, 12);
    row("Button2", { 240, 10, 129, 17 }, "<=Поменять строки=>", sans, 11);
    row("men2", { 376, 8, 17, 23 }, "2", sans, 12);
    row("menstolb1", { 408, 8, 17, 23 }, "1", sans, 12);
    row("Button5", { 432, 10, 129, 17 }, "<=Поменять столбцы=>", sans, 11);
    row("menstolb2", { 568, 8, 17, 23 }, "2", sans, 12);
    row("Button4", { 632, 8, 137, 25 }, "Сбросить всё", times, 19);
    // The corners fix the whole grid: columns are 56 pixels apart and rows 32, so z38 lies at 392
    // + 7 * 56 = 784 and 64 + 2 * 32 = 128.
    row("z11", { 392, 64, 50, 23 }, "0", sans, 12);
    row("z38", { 784, 128, 50, 23 }, "0", sans, 12);
    row("z88", { 784, 288, 50, 23 }, "0", sans, 12);
    row("Label5", { 370, 64, 11, 23 }, "1", times, 21);
    row("Label10", { 370, 224, 11, 23 }, "6", times, 21);
    row("Label26", { 370, 288, 11, 23 }, "8", times, 21);
    // A column number starts 22 pixels to the right of its cell's left edge: 392 + 22 = 414 here,
    // 728 + 22 = 750 for column 7.
    row("Label11", { 414, 40, 11, 23 }, "1", times, 21);
    row("Label27", { 750, 40, 11, 23 }, "7", times, 21);
    row("Label28", { 806, 40, 11, 23 }, "8", times, 21);
    // y2 stands level with the second row of cells, at 64 + 32 = 96. There is no multiplier for
    // row 1, and the sign Znak takes that place.
    row("y2", { 328, 96, 41, 23 }, "1", sans, 12);
    row("y8", { 328, 288, 41, 23 }, "1", sans, 12);
    row("Znak", { 332, 48, 27, 55 }, "+", times, 48, true);
    row("ym1", { 880, 64, 33, 23 }, "1", sans, 12);
    row("ym8", { 880, 288, 33, 23 }, "1", sans, 12);
    row("Label17", { 854, 64, 10, 23 }, "*", times, 21);
    row("Label30", { 854, 288, 10, 23 }, "*", times, 21);
    row("Button8", { 873, 0, 47, 16 }, "!Сброс!", sans, 12);
    row("BitBtn2", { 877, 20, 40, 40 }, "", sans, 12);
    row("Button7", { 877, 317, 40, 40 }, "/", sans, 48, true);
    row("Label31", { 942, 46, 48, 19 }, "Строку", times, 16);
    row("sl1", { 944, 64, 41, 23 }, "1", sans, 12);
    row("Label23", { 948, 81, 23, 55 }, "*", times, 48);
    row("ymn", { 944, 112, 41, 23 }, "1", sans, 12);
    row("Label24", { 946, 124, 27, 55 }, "+", times, 48);
    row("Label32", { 934, 166, 59, 19 }, "К строке", times, 16);
    row("sl2", { 944, 184, 41, 23 }, "2", sans, 12);
    row("Button6", { 948, 211, 35, 33 }, "=", times, 48);
    row("Memo1", { 8, 64, 305, 249 }, "", times, 19);
    // These 20 x 20 pixels lie inside the rectangle of Memo1, so the stacking order matters;
    // pictureButtons() checks it.
    row("BitBtn1", { 272, 288, 20, 20 }, "", sans, 12);
    row("Button3", { 48, 316, 217, 21 }, "Засунуть ответ в матрицу =>", times, 16);
    row("Button9", { 320, 316, 74, 22 }, "Подобрать", sans, 12);
    row("Button1", { 16, 344, 825, 25 }, "Вычислить", times, 19);
    row("BitBtn3", { 368, 40, 20, 20 }, "", sans, 12);
}

void TestWorkbench::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    Workbench bench;
    // The expected rectangles are relative to the client area, so a control nested in some other
    // widget must not be found.
    QWidget *control
        = bench.window().client()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QString shown;
    // QWidget has no common text, so each class is asked in its own way. A control of any other
    // class leaves shown empty.
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        shown = edit->text();
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        shown = label->text();
    } else if (auto *pushButton = qobject_cast<QPushButton *>(control)) {
        shown = pushButton->text();
    } else if (auto *panel = qobject_cast<QPlainTextEdit *>(control)) {
        shown = panel->toPlainText();
    }
    QCOMPARE(shown, text);
    QCOMPARE(control->font().family(), face);
    // QFont gives -1 here when the size was set in points, so this also requires that the fonts be
    // set in pixels.
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
}

void TestWorkbench::startState()
{
    Workbench bench;
    QCOMPARE(bench.window().objectName(), QStringLiteral("Form1"));
    QCOMPARE(bench.window().windowTitle(), QStringLiteral("Cведение матрицы к треугольному виду"));
    // The first letter of the title is the Latin C, while the rest is Cyrillic. The two letters
    // look alike, so it is checked by itself.
    QCOMPARE(bench.window().windowTitle().at(0), QLatin1Char('C'));
    // Both size fields hold 1 at the start, yet no cell is shown; the grid appears only once a
    // size has been typed.
    QCOMPARE(bench.shownCells(), QStringLiteral("none"));
    for (int r = 2; r <= 8; ++r) {
        // isHidden() tells whether the widget itself was hidden, which works without the window
        // being on the screen.
        QVERIFY(bench.edit(QStringLiteral("y%1").arg(r))->isHidden());
    }
    for (int r = 1; r <= 8; ++r) {
        QVERIFY(!bench.edit(QStringLiteral("ym%1").arg(r))->isHidden());
    }
    QCOMPARE(bench.panel(), QString());

    auto *znak = bench.window().client()->findChild<QLabel *>(QStringLiteral("Znak"));
    QCOMPARE(znak->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));

    // The character limits hold for typing only: a longer program write stands.
    bench.type("men1", "34");
    QCOMPARE(bench.text("men1"), QStringLiteral("3"));
    bench.type("ym1", "1234");
    QCOMPARE(bench.text("ym1"), QStringLiteral("123"));
    bench.type("sl1", "123456");
    QCOMPARE(bench.text("sl1"), QStringLiteral("12345"));
    // QLineEdit's own maxLength would cut a text given to setText() as well, so a limit on typing
    // must not be built on it alone. These 17 characters have to survive whole.
    bench.edit("z11")->setText(QStringLiteral("0,333333333333333"));
    QCOMPARE(bench.text("z11"), QStringLiteral("0,333333333333333"));

    // The size fields show the grid and the multipliers of rows 2 ... bb.
    bench.type("aa", "3");
    bench.type("bb", "2");
    // shownCells() gives rows before columns, the reverse of the order in which aa and bb were
    // typed.
    QCOMPARE(bench.shownCells(), QStringLiteral("2 x 3"));
    QVERIFY(!bench.edit("y2")->isHidden());
    QVERIFY(bench.edit("y3")->isHidden());
    bench.type("bb", "5");
    // The answer panel keeps one line for each row of the matrix, so it has to follow bb.
    QCOMPARE(bench.window().answerLineCount(), 5);
}

void TestWorkbench::tabOrder()
{
    // The order is not that of the screen: ym1 comes after ym6, and ym7 and ym8 follow only after
    // sl2. After this irregular beginning come the cells row by row, then the multipliers and the
    // remaining buttons.
    QStringList expected{ "Memo1",   "aa",      "bb",        "Button2",   "men1",    "men2",
                          "Button4", "Button5", "menstolb1", "menstolb2", "BitBtn1", "ym2",
                          "ym3",     "ym4",     "ym5",       "ym6",       "ym1",     "BitBtn2",
                          "sl1",     "ymn",     "Button6",   "sl2",       "ym7",     "ym8" };
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            expected << Workbench::cell(r, c);
        }
    }
    for (int r = 2; r <= 8; ++r) {
        expected << QStringLiteral("y%1").arg(r);
    }
    expected << QStringList{ "Button1", "Button3", "Button7", "Button8", "BitBtn3", "Button9" };

    Workbench bench;
    const QSet<QString> names(expected.cbegin(), expected.cend());
    // The panel is the first name in the expected order, so the ring has to be entered here for
    // the two lists to line up.
    QWidget *start = bench.window().panel();
    QStringList chain;
    QWidget *widget = start;
    do {
        // The focus chain also runs through widgets that are not in the list, such as labels and
        // the inner parts of a control. They are skipped, and the order of the named controls
        // remains.
        if (widget->parentWidget() == bench.window().client()
            && names.contains(widget->objectName())) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != start && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
}

void TestWorkbench::pictureButtons()
{
    Workbench bench;
    QWidget *client = bench.window().client();
    for (const char *name : { "BitBtn1", "BitBtn2", "BitBtn3" }) {
        auto *picture = client->findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY(picture);
        QVERIFY(picture->text().isEmpty());
        // The buttons carry no caption, so a picture that failed to load would leave them blank.
        QVERIFY(!picture->icon().isNull());
    }
    // The save button lies over the panel's lower right corner and is drawn above it.
    QCOMPARE(client->childAt(QPoint(282, 298))->objectName(), QStringLiteral("BitBtn1"));
    // The large captions of the combination column never cover its fields.
    QCOMPARE(client->childAt(QPoint(964, 123))->objectName(), QStringLiteral("ymn"));
}

void TestWorkbench::exchange_data()
{
    testsupport::addCaseColumns();
    // The sizes are typed before the cells, which are shown only after that.
    const QStringList twoByTwo{ "aa=2", "bb=2", "z11=1", "z12=2", "z21=3", "z22=4" };

    QTest::newRow("two rows") << twoByTwo << button::swapRows << QStringList()
                              << QStringList{ "z11=3", "z12=4", "z21=1", "z22=2", "Znak=-" };
    QTest::newRow("two columns") << twoByTwo << button::swapColumns << QStringList()
                                 << QStringList{ "z11=2", "z12=1", "z21=4", "z22=3", "Znak=-" };
    // The first-named row comes back in formatReal's form, the second moves as it was typed.
    QTest::newRow("first row rewritten, second moved as text")
        << QStringList{ "aa=2", "bb=2", "z11=007", "z12=2,50", "z21=0,50", "z22=-0" }
        << button::swapRows << QStringList()
        << QStringList{ "z11=0,50", "z12=-0", "z21=7", "z22=2,5", "Znak=-" };
    // The first-named column becomes canonical on its way, "1,50" to "1,5" and "-,5" to "-0,5",
    // while "+3" and "04" from the second arrive unchanged.
    QTest::newRow("first column rewritten, second moved as text")
        << QStringList{ "aa=2", "bb=2", "z11=1,50", "z12=+3", "z21=-,5", "z22=04" }
        << button::swapColumns << QStringList()
        << QStringList{ "z11=+3", "z12=1,5", "z21=04", "z22=-0,5", "Znak=-" };
    // A row holding fractions, as every transfer leaves, is exchanged like any other.
    QTest::newRow("fractions in the first-named row")
        << QStringList{ "aa=2", "bb=2", "z11=,125", "z12=-1,75", "z21=1", "z22=2" }
        << button::swapRows << QStringList()
        << QStringList{ "z11=1", "z12=2", "z21=0,125", "z22=-1,75", "Znak=-" };
    // Exchanging a row with itself changes no determinant: the texts are rewritten, the sign
    // stays.
    QTest::newRow("a row with itself")
        << QStringList{ "aa=2", "bb=2", "z11=007", "z12=1,0", "men2=1" } << button::swapRows
        << QStringList() << QStringList{ "z11=7", "z12=1", "Znak=+" };
    // Both fields are brought to 8 before the rows are compared. Had the typed 8 and 9 been
    // compared, the sign would have changed.
    QTest::newRow("row 9 is row 8, so 8 with 9 is one row")
        << QStringList{ "aa=1", "bb=1", "men1=8", "men2=9" } << button::swapRows << QStringList()
        << QStringList{ "men1=8", "men2=8", "Znak=+" };
    // Row 8 lies beyond the size: the hidden cells are exchanged; columns beyond aa stay.
    QTest::newRow("clamped to the hidden row 8")
        << QStringList{ "aa=3", "bb=2", "z11=1", "z12=2", "z13=5", "aa=2", "men2=9" }
        << button::swapRows << QStringList()
        << QStringList{ "men2=8", "z11=0", "z12=0",  "z13=5",      "z81=1",
                        "z82=2",  "z83=0", "Znak=-", "shown=2 x 2" };
    QTest::newRow("clamped to the hidden column 8")
        << QStringList{ "aa=2", "bb=3", "z11=1", "z21=2", "z31=5", "bb=2", "menstolb2=9" }
        << button::swapColumns << QStringList()
        << QStringList{ "menstolb2=8", "z11=0", "z21=0", "z31=5",
                        "z18=1",       "z28=2", "z38=0", "Znak=-" };
    // With aa = 0 there is no cell to move, but rows 1 and 8 are still two different rows, so the
    // sign changes.
    QTest::newRow("no columns: only the sign")
        << QStringList{ "aa=2", "bb=2", "z11=1", "z21=2", "aa=0", "men2=9" } << button::swapRows
        << QStringList() << QStringList{ "men2=8", "z11=1", "z21=2", "Znak=-" };
    // The columns 1 and 2 are different, so the sign changes here too, although there is no row in
    // which to move anything.
    QTest::newRow("no rows: only the sign")
        << QStringList{ "aa=2", "bb=2", "z11=1", "z12=2", "bb=0" } << button::swapColumns
        << QStringList() << QStringList{ "z11=1", "z12=2", "Znak=-" };
}

void TestWorkbench::exchange()
{
    Workbench bench;
    testsupport::runCase(bench);
}

void TestWorkbench::exchangeErrors_data()
{
    testsupport::addCaseColumns();
    const QStringList twoByTwo{ "aa=2", "bb=2", "z11=1", "z12=2", "z21=3", "z22=4" };
    const QStringList unchanged{ "z11=1", "z12=2", "z21=3", "z22=4", "Znak=+" };

    // A failed exchange changes nothing, the sign included.
    QTest::newRow("row 0") << (twoByTwo + QStringList{ "men1=0", "men2=9" }) << button::swapRows
                           << QStringList{ "Row '0' does not exist." }
                           << (unchanged + QStringList{ "men1=0", "men2=9" });
    // Zero is not clamped upwards: only numbers that are too large are brought back to 8, and 0 is
    // refused with a message.
    QTest::newRow("column 0") << (twoByTwo + QStringList{ "menstolb2=0" }) << button::swapColumns
                              << QStringList{ "Column '0' does not exist." } << unchanged;
    // While one size field holds a letter the other can hold 9.
    QTest::newRow("nine columns while bb holds a letter")
        << (twoByTwo + QStringList{ "bb=x", "aa=9" }) << button::swapRows
        << QStringList{ "Column '9' does not exist." } << (unchanged + QStringList{ "aa=9" });
    QTest::newRow("nine rows while aa holds a letter")
        << (twoByTwo + QStringList{ "aa=x", "bb=9" }) << button::swapColumns
        << QStringList{ "Row '9' does not exist." } << (unchanged + QStringList{ "bb=9" });
    QTest::newRow("a row field that is a letter")
        << (twoByTwo + QStringList{ "men2=a" }) << button::swapRows
        << QStringList{ "'a' is not a valid integer value." } << unchanged;
    // The row exchange needs aa to know how many cells to move, so it fails before it touches one.
    QTest::newRow("a column count that is a letter")
        << (twoByTwo + QStringList{ "aa=x" }) << button::swapRows
        << QStringList{ "'x' is not a valid integer value." } << unchanged;
    // The cells of the first-named row are read before any is written.
    QTest::newRow("a cell that is not a number")
        << (twoByTwo + QStringList{ "z12=abc" }) << button::swapRows
        << QStringList{ "'abc' is not a valid floating point value." }
        << QStringList{ "z11=1", "z12=abc", "z21=3", "z22=4", "Znak=+" };
    // The text is a well-formed number, so the message is about overflow and not about an invalid
    // value. z11 had been read before it and still stays as typed.
    QTest::newRow("a cell beyond the range of a double")
        << (twoByTwo + QStringList{ "z21=1e400" }) << button::swapColumns
        << QStringList{ "Floating point overflow." }
        << QStringList{ "z11=1", "z12=2", "z21=1e400", "z22=4", "Znak=+" };
    // Each field is clamped before the next text is converted: the clamp stays when a later
    // conversion fails.
    QTest::newRow("men1 clamp lost when men2 is a comma")
        << (twoByTwo + QStringList{ "men1=9", "men2=," }) << button::swapRows
        << QStringList{ "',' is not a valid integer value." }
        << (unchanged + QStringList{ "men1=8", "men2=," });
    // The expected men1=8 is the clamped value, still in the field after the failure; the cells
    // and the sign are unchanged.
    QTest::newRow("men1 clamp lost when aa is a letter")
        << (twoByTwo + QStringList{ "men1=9", "aa=x" }) << button::swapRows
        << QStringList{ "'x' is not a valid integer value." }
        << (unchanged + QStringList{ "men1=8" });
    QTest::newRow("menstolb1 clamp lost when menstolb2 is a comma")
        << (twoByTwo + QStringList{ "menstolb1=9", "menstolb2=," }) << button::swapColumns
        << QStringList{ "',' is not a valid integer value." }
        << (unchanged + QStringList{ "menstolb1=8", "menstolb2=," });
    // The column exchange takes its number of cells from bb, and this conversion also comes after
    // the clamp of menstolb1.
    QTest::newRow("menstolb1 clamp lost when bb is a letter")
        << (twoByTwo + QStringList{ "menstolb1=9", "bb=x" }) << button::swapColumns
        << QStringList{ "'x' is not a valid integer value." }
        << (unchanged + QStringList{ "menstolb1=8" });
}

void TestWorkbench::exchangeErrors()
{
    Workbench bench;
    testsupport::runCase(bench);
}

void TestWorkbench::twoExchangesRestoreTheSign()
{
    Workbench bench;
    bench.typeMatrix({ { "1", "2" }, { "3", "4" } });
    // click() returns the messages that came up, so an empty list means the operation succeeded.
    QCOMPARE(bench.click(button::swapRows), QStringList());
    QCOMPARE(bench.sign(), QStringLiteral("-"));
    QCOMPARE(bench.click(button::swapColumns), QStringList());
    QCOMPARE(bench.sign(), QStringLiteral("+"));
    // The rows give (3 4; 1 2) and the columns then (4 3; 2 1); two exchanges change the sign
    // twice.
    QCOMPARE(bench.matrix(2, 2), (QList<QStringList>{ { "4", "3" }, { "2", "1" } }));
    QCOMPARE(bench.click(button::step), QStringList());
    // The step writes the sign into the first line of its answer, so the restored plus must be
    // seen there as well as in the label.
    QCOMPARE(bench.window().panel()->lineAt(0), QStringLiteral("+"));
}

void TestWorkbench::hiddenCellsComeIntoView()
{
    Workbench bench;
    bench.typeMatrix({ { "1", "2" }, { "3", "4" } });
    // Row 5 is hidden at this size, yet it takes part in the exchange: its zeros come into row 1
    // and the typed 1 and 2 go into it.
    bench.type("men2", "5");
    QCOMPARE(bench.click(button::swapRows), QStringList());
    QCOMPARE(bench.shownCells(), QStringLiteral("2 x 2"));
    // A larger bb only shows the cells again and does not reset them, so the row moved out of
    // sight reappears with its values.
    bench.type("bb", "5");
    QCOMPARE(bench.shownCells(), QStringLiteral("5 x 2"));
    QCOMPARE(bench.matrix(5, 2),
             (QList<QStringList>{
                 { "0", "0" }, { "3", "4" }, { "0", "0" }, { "0", "0" }, { "1", "2" } }));
}

void TestWorkbench::scaling_data()
{
    testsupport::addCaseColumns();
    // Cells beyond the size keep their texts: z13 beyond aa, z31 beyond bb.
    const QStringList withOutside{ "aa=3", "bb=3",  "z13=7", "z31=7", "aa=2",
                                   "bb=2", "z11=1", "z12=2", "z21=3", "z22=4" };

    // Row 1 is halved and row 2 doubled. ym3=9 belongs to a row beyond bb, so z31 keeps its 7.
    QTest::newRow("multiply by the row factors")
        << (withOutside + QStringList{ "ym1=,5", "ym2=2", "ym3=9" }) << button::scale
        << QStringList() << QStringList{ "z11=0,5", "z12=1", "z21=6", "z22=8", "z13=7", "z31=7" };
    // 4 / 3 is written with 15 significant digits. ym1 still holds its starting 1, so row 1 keeps
    // its values.
    QTest::newRow("divide by the row factors")
        << (withOutside + QStringList{ "ym2=3" }) << button::divide << QStringList()
        << QStringList{ "z11=1", "z12=2", "z21=1", "z22=1,33333333333333", "z13=7", "z31=7" };
    // A factor of 1 does not skip the row: each cell is read, divided and written again, which
    // turns "007" into "7".
    QTest::newRow("factors of 1 rewrite in canonical form")
        << QStringList{ "aa=2", "bb=1", "z11=2,50", "z12=007" } << button::divide << QStringList()
        << QStringList{ "z11=2,5", "z12=7" };
    // The rows above the failing one stay divided; the failing row is untouched.
    QTest::newRow("division by zero")
        << (withOutside + QStringList{ "ym1=2", "ym2=0" }) << button::divide
        << QStringList{ "Floating point division by zero." }
        << QStringList{ "z11=0,5", "z12=1", "z21=3", "z22=4" };
    // 0 / 0 has a message of its own, different from that for 3 / 0 above. It comes up at the
    // first cell of row 2, before anything in that row is written.
    QTest::newRow("zero divided by zero")
        << (withOutside + QStringList{ "z21=0", "ym2=0" }) << button::divide
        << QStringList{ "Invalid floating point operation." }
        << QStringList{ "z11=1", "z12=2", "z21=0", "z22=4" };
    // Scaling works row by row, left to right: the cells before the bad one are rewritten.
    QTest::newRow("a cell that is not a number")
        << (withOutside + QStringList{ "ym2=2", "z22=abc" }) << button::scale
        << QStringList{ "'abc' is not a valid floating point value." }
        << QStringList{ "z11=1", "z12=2", "z21=6", "z22=abc" };
    // Row 1 is done with its own factor before the factor of row 2 is needed, and row 2 then fails
    // before its first cell is written.
    QTest::newRow("a factor that is not a number")
        << (withOutside + QStringList{ "ym2=-" }) << button::scale
        << QStringList{ "'-' is not a valid floating point value." }
        << QStringList{ "z11=1", "z12=2", "z21=3" };
}

void TestWorkbench::scaling()
{
    Workbench bench;
    testsupport::runCase(bench);
}

void TestWorkbench::combination_data()
{
    testsupport::addCaseColumns();
    // aa is typed as 3 first so that the third column can be filled, and then set to 2, which
    // leaves that column outside the operation.
    const QStringList twoByThree{ "aa=3",  "bb=2",  "z11=1", "z12=2", "z13=3",
                                  "z21=4", "z22=5", "z23=6", "aa=2" };
    const QStringList rowsUnchanged{ "z11=1", "z12=2", "z21=4", "z22=5" };

    // Row 2 := row 2 + ymn * row 1 inside aa; column 3 lies beyond aa.
    QTest::newRow("row 1 times ymn added to row 2")
        << (twoByThree + QStringList{ "ymn=-4" }) << button::combine << QStringList()
        << QStringList{ "z11=1", "z12=2", "z21=0", "z22=-3", "z23=6" };
    // sl1 names the row that is multiplied and sl2 the row that changes: 1 + 0,5 * 4 = 3 and 2 +
    // 0,5 * 5 = 4,5, while row 2 stays.
    QTest::newRow("row 2 added to row 1")
        << (twoByThree + QStringList{ "sl1=2", "sl2=1", "ymn=,5" }) << button::combine
        << QStringList() << QStringList{ "z11=3", "z12=4,5", "z21=4", "z22=5" };
    // With ymn = 2 row 1 becomes 1 + 2 * 1 = 3 and 2 + 2 * 2 = 6. Each cell is therefore read
    // completely before it is written.
    QTest::newRow("a row with itself is multiplied by 1 + ymn")
        << (twoByThree + QStringList{ "sl2=1", "ymn=2" }) << button::combine << QStringList()
        << QStringList{ "z11=3", "z12=6", "z21=4", "z22=5" };
    // A row number that is too large falls back to a fixed value and not to the last row: 7
    // becomes 1, and not 2.
    QTest::newRow("sl1 beyond bb becomes 1")
        << (twoByThree + QStringList{ "sl1=7", "ymn=1" }) << button::combine << QStringList()
        << QStringList{ "sl1=1", "z21=5", "z22=7" };
    // The fixed value 2 is not clamped to bb: with one row the hidden row 2 is the target.
    QTest::newRow("sl2 beyond bb becomes 2, a hidden row")
        << QStringList{ "aa=2", "bb=2", "z11=1", "z12=2", "z21=4", "z22=5", "bb=1", "sl2=5" }
        << button::combine << QStringList()
        << QStringList{ "sl2=2", "z21=5", "z22=7", "shown=1 x 2" };
    QTest::newRow("row 0") << (twoByThree + QStringList{ "sl1=0" }) << button::combine
                           << QStringList{ "Row '0' does not exist." } << rowsUnchanged;
    // The text itself must name the row: "01" converts to 1 without complaint and is still
    // refused, with the text quoted as it was typed.
    QTest::newRow("a leading zero names no row")
        << (twoByThree + QStringList{ "sl2=01" }) << button::combine
        << QStringList{ "Row '01' does not exist." } << rowsUnchanged;
    QTest::newRow("a sign names no row")
        << (twoByThree + QStringList{ "sl1=+1" }) << button::combine
        << QStringList{ "Row '+1' does not exist." } << rowsUnchanged;
    QTest::newRow("a negative row") << (twoByThree + QStringList{ "sl2=-1" }) << button::combine
                                    << QStringList{ "Row '-1' does not exist." } << rowsUnchanged;
    // The conversion to a whole number comes before the look-up of the row, so this message
    // differs from those for "01" and "+1".
    QTest::newRow("a row field that is a fraction")
        << (twoByThree + QStringList{ "sl1=1,5" }) << button::combine
        << QStringList{ "'1,5' is not a valid integer value." } << rowsUnchanged;
    // The factor is read before the first cell is written, so both rows stay as they were.
    QTest::newRow("a factor that is not a number")
        << (twoByThree + QStringList{ "ymn=x" }) << button::combine
        << QStringList{ "'x' is not a valid floating point value." } << rowsUnchanged;
    // Left to right: the first column is combined before the second fails.
    QTest::newRow("a cell that is not a number")
        << (twoByThree + QStringList{ "z12=?" }) << button::combine
        << QStringList{ "'?' is not a valid floating point value." }
        << QStringList{ "z21=5", "z22=5" };
}

void TestWorkbench::combination()
{
    Workbench bench;
    testsupport::runCase(bench);
}

void TestWorkbench::pick_data()
{
    testsupport::addCaseColumns();
    // -1 / 3 is written with 15 digits, and -(-6) / 3 gives 2.
    QTest::newRow("minus the first column over z11")
        << QStringList{ "aa=1", "bb=3", "z11=3", "z21=1", "z31=-6" } << button::pick
        << QStringList() << QStringList{ "y2=-0,333333333333333", "y3=2" };
    // Row 3 was filled and then put outside by bb = 2; its multiplier keeps the starting 1 instead
    // of becoming -0,5.
    QTest::newRow("fields beyond bb stay")
        << QStringList{ "aa=1", "bb=3", "z11=2", "z21=1", "z31=1", "bb=2" } << button::pick
        << QStringList() << QStringList{ "y2=-0,5", "y3=1" };
    // The value decides and not the text: ",0" is a zero pivot. The button then neither writes a
    // field nor gives a message, so the 7 in y2 remains.
    QTest::newRow("z11 at zero: nothing at all")
        << QStringList{ "aa=1", "bb=2", "z11=,0", "z21=5", "y2=7" } << button::pick << QStringList()
        << QStringList{ "y2=7" };
    QTest::newRow("one row: no field") << QStringList{ "aa=1", "bb=2", "z11=2", "z21=5", "bb=1" }
                                       << button::pick << QStringList() << QStringList{ "y2=1" };
    // The multipliers are written one after another: y2 = -4 / 2 is already in its field when row
    // 3 fails, and y3 keeps its 1.
    QTest::newRow("a first-column cell that is not a number")
        << QStringList{ "aa=1", "bb=3", "z11=2", "z21=4", "z31=q" } << button::pick
        << QStringList{ "'q' is not a valid floating point value." }
        << QStringList{ "y2=-2", "y3=1" };
    // Nine rows while aa holds a letter: rows 2 to 8 are written, then row 9 does not exist.
    QStringList nineRows{ "aa=1", "bb=8", "z11=4" };
    for (int r = 2; r <= 8; ++r) {
        // r * 10 + 1 gives the digits of the first-column cell of row r, so for r = 2 the text is
        // "z21=2".
        nineRows << QStringLiteral("z%1=%2").arg(r * 10 + 1).arg(r);
    }
    QStringList written;
    for (int r = 2; r <= 8; ++r) {
        // The pivot is 4, so row r needs -r / 4: -0,5 for row 2 up to -2 for row 8. Quarters are
        // exact in binary, so no rounding enters the expected texts.
        written << QStringLiteral("y%1=%2").arg(r).arg(frame::formatReal(-r / 4.0L));
    }
    // The letter in aa causes no message of its own, because the pick needs the number of rows and
    // not the number of columns.
    QTest::newRow("nine rows") << (nineRows + QStringList{ "aa=x", "bb=9" }) << button::pick
                               << QStringList{ "Row '9' does not exist." } << written;
}

void TestWorkbench::pick()
{
    Workbench bench;
    testsupport::runCase(bench);
}

void TestWorkbench::resetFactors()
{
    Workbench bench;
    // ym5 and ym8 belong to rows beyond the size, so the reset has to reach all eight factors and
    // not just those of the matrix.
    bench.perform({ "ym1=2", "ym5=-3", "ym8=,5", "z11=7" });
    QCOMPARE(bench.click(button::resetFactors), QStringList());
    for (int r = 1; r <= 8; ++r) {
        QCOMPARE(bench.text(QStringLiteral("ym%1").arg(r)), QStringLiteral("1"));
    }
    // The button for the factors must leave the cells alone.
    QCOMPARE(bench.text("z11"), QStringLiteral("7"));
}

void TestWorkbench::resetAll()
{
    Workbench bench;
    bench.typeMatrix({ { "2", "1", "3" }, { "4", "5", "6" }, { "-6", "0", "1" } });
    // Puts something into each part that the reset must clear or keep: multipliers, a computed
    // answer, an exchange with the hidden row 4 that leaves a minus, and changed factors. men1 and
    // men2 have to be set before the click on Button2.
    bench.perform({ "click=Button9", "click=Button1", "men1=3", "men2=4", "menstolb2=3",
                    "click=Button2", "ym2=5", "sl1=3", "sl2=3", "ymn=9" });
    QCOMPARE(bench.sign(), QStringLiteral("-"));
    // A size different from that of the computed answer, so that the transfer further down shows
    // which of the two it goes by.
    bench.type("bb", "2");

    QCOMPARE(bench.click(button::resetAll), QStringList());
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            QCOMPARE(bench.text(Workbench::cell(r, c)), QStringLiteral("0"));
        }
    }
    for (int r = 2; r <= 8; ++r) {
        // The multipliers go to 0 and not to the 1 they hold in a new window.
        QCOMPARE(bench.text(QStringLiteral("y%1").arg(r)), QStringLiteral("0"));
    }
    for (int r = 1; r <= 8; ++r) {
        QCOMPARE(bench.text(QStringLiteral("ym%1").arg(r)), QStringLiteral("1"));
    }
    QCOMPARE(bench.text("sl1"), QStringLiteral("1"));
    // sl2 becomes 1 too, although a new window starts it at 2, so a reset does not bring back the
    // starting state in every field.
    QCOMPARE(bench.text("sl2"), QStringLiteral("1"));
    QCOMPARE(bench.text("ymn"), QStringLiteral("1"));
    QCOMPARE(bench.panel(), QString());
    QCOMPARE(bench.sign(), QStringLiteral("+"));
    // The sizes, the visibility and the exchange fields stay.
    QCOMPARE(bench.text("aa"), QStringLiteral("3"));
    QCOMPARE(bench.text("bb"), QStringLiteral("2"));
    QCOMPARE(bench.shownCells(), QStringLiteral("2 x 3"));
    QCOMPARE(bench.text("men1"), QStringLiteral("3"));
    QCOMPARE(bench.text("men2"), QStringLiteral("4"));
    QCOMPARE(bench.text("menstolb2"), QStringLiteral("3"));

    // The stored step result stays too: the transfer still brings back the last answer.
    QCOMPARE(bench.click(button::transfer), QStringList());
    // The kept answer is (2 1 3; 0 3 0; 0 3 10). Without its first row and column it starts with 3
    // and 0, and the sizes kept in the fields leave one row and two columns of it.
    QCOMPARE(bench.matrix(1, 2), (QList<QStringList>{ { "3", "0" } }));

    // From "+" the next exchange shows "-", and the next step's answer starts with it.
    bench.type("men1", "1");
    bench.type("men2", "2");
    QCOMPARE(bench.click(button::swapRows), QStringList());
    // If the reset had left the earlier minus in place, this exchange would show a plus.
    QCOMPARE(bench.sign(), QStringLiteral("-"));
    QCOMPARE(bench.click(button::step), QStringList());
    QCOMPARE(bench.window().panel()->lineAt(0), QStringLiteral("-"));
}

// The tests build real widgets with fonts and focus, so they need a full application object,
// unlike tests that work on fakes.
QTEST_MAIN(TestWorkbench)
#include "tst_workbench.moc"
