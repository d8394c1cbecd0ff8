#include "frame/core/base/errors.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/grid/limitedlineedit.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/window/windowview.h"

#include "support/modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

using frame::CellGrid;
using frame::LimitedLineEdit;

namespace {

LimitedLineEdit *sizeField(QWidget *window, const QString &name, int left)
{
    auto *field = new LimitedLineEdit(window, 1);
    field->setObjectName(name);
    field->setText(QStringLiteral("1"));
    field->setGeometry(left, 16, 49, 23);
    return field;
}

// A main window's client area with one grid (triangulator, minorlister) or two (matrixops),
// built the way the windows build theirs: fields and cells first, handlers attached last.
struct Window
{
    enum Kind { Triangulator, Minorlister, Matrixops };

    explicit Window(Kind kind)
    {
        widget.resize(1000, 600);
        aa = sizeField(&widget, QStringLiteral("aa"), 40);
        bb = sizeField(&widget, QStringLiteral("bb"), 160);
        const int capacity = kind == Matrixops ? 6 : 8;
        frame::createCells(&widget, QStringLiteral("z"), capacity,
                           [](int r, int c) { return QRect(336 + 56 * c, 32 + 32 * r, 50, 23); });
        QVector<CellGrid::RowField> rowFields;
        if (kind == Triangulator) {
            for (int r = 2; r <= 8; ++r) {
                auto *y = new LimitedLineEdit(&widget, 5);
                y->setObjectName(frame::cellName(QStringLiteral("y"), r));
                y->setText(QStringLiteral("1"));
                y->setGeometry(328, 32 + 32 * r, 41, 23);
                y->hide();
                rowFields.append({ r, y });
            }
        }
        const auto rules
            = kind == Matrixops ? CellGrid::Rules::SixBySix : CellGrid::Rules::EightByEight;
        first = new CellGrid(&widget, QStringLiteral("z"), capacity, aa, bb, rules, rowFields);
        if (kind == Matrixops) {
            aa2 = sizeField(&widget, QStringLiteral("aa2"), 280);
            bb2 = sizeField(&widget, QStringLiteral("bb2"), 400);
            frame::createCells(&widget, QStringLiteral("q"), 6,
                               [](int r, int c) { return QRect(56 * c, 300 + 32 * r, 50, 23); });
            second = new CellGrid(&widget, QStringLiteral("q"), 6, aa2, bb2, rules);
            first->setCoupling(aa2);
            second->attach();
        }
        first->attach();
        widget.show();
    }

    QWidget widget;
    QLineEdit *aa = nullptr;
    QLineEdit *bb = nullptr;
    QLineEdit *aa2 = nullptr;
    QLineEdit *bb2 = nullptr;
    CellGrid *first = nullptr;
    CellGrid *second = nullptr;
};

// "R x C" when exactly the cells of rows 1..R and columns 1..C are shown, "none" when no cell is,
// otherwise the list of shown cells.
QString shape(const CellGrid &grid)
{
    int rows = 0;
    int columns = 0;
    QStringList shown;
    for (int r = 1; r <= grid.capacity(); ++r) {
        for (int c = 1; c <= grid.capacity(); ++c) {
            if (!grid.cell(r, c)->isHidden()) {
                shown << grid.cell(r, c)->objectName();
                rows = std::max(rows, r);
                columns = std::max(columns, c);
            }
        }
    }
    if (shown.isEmpty()) {
        return QStringLiteral("none");
    }
    if (shown.size() != rows * columns) {
        return shown.join(QLatin1Char(' '));
    }
    return QStringLiteral("%1 x %2").arg(rows).arg(columns);
}

// The user replaces a size field's character: select all, then type it. "<delete>" deletes it.
void userTypes(QLineEdit *field, const QString &text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text == QLatin1String("<delete>")) {
        QTest::keyClick(field, Qt::Key_Backspace);
        return;
    }
    for (const QChar ch : text) {
        if (ch.unicode() < 0x100) {
            QTest::keyClick(field, ch.toLatin1());
        } else {
            // Key events carrying the text, as a Russian keyboard layout sends them.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &press);
            QApplication::sendEvent(field, &release);
        }
    }
}

// Records the runs of a grid's change handler (with the texts the run starts from) and its
// refreshes (with the shape they leave), in order, under a tag per grid.
class Recorder
{
public:
    void watch(CellGrid *grid, const QString &tag)
    {
        QObject::connect(grid, &CellGrid::handlerStarted, grid, [this, grid, tag] {
            log << QStringLiteral("%1 run %2|%3")
                       .arg(tag, grid->columnsField()->text(), grid->rowsField()->text());
        });
        QObject::connect(grid, &CellGrid::refreshed, grid, [this, grid, tag] {
            log << QStringLiteral("%1 refresh %2").arg(tag, shape(*grid));
        });
    }
    QStringList log;
};

} // namespace

class TestCellGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cellNames();
    void findCell_data();
    void findCell();
    void startsHidden();
    void typingEightByEight_data();
    void typingEightByEight();
    void typingSixBySix_data();
    void typingSixBySix();
    void letterThenNine();
    void coupling();
    void deletingColumnsDigitOrder();
    void replacingRowsDigitByNineOrder();
    void sameTextRunsNothing();
    void hiddenTextsComeBack();
    void rowFieldsFollowRows_data();
    void rowFieldsFollowRows();
    void programWriteOfMinusOne();
    void programWritesShowTheStart_data();
    void programWritesShowTheStart();
    void sizeRuleWritesShowTheStart();
    void typingKeepsItsCaret();
    void notIntegerEndsOnlyTheNestedRun();
    void focusedCellKeepsFocus();
    void refreshWithUnconvertibleSize();
};

void TestCellGrid::cellNames()
{
    QCOMPARE(frame::cellName(QStringLiteral("z"), 3, 8), QStringLiteral("z38"));
    QCOMPARE(frame::cellName(QStringLiteral("q"), 1, 1), QStringLiteral("q11"));
    QCOMPARE(frame::cellName(QStringLiteral("y"), 2), QStringLiteral("y2"));
}

void TestCellGrid::findCell_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");   // objectName of the control found, empty for none

    const int tri = Window::Triangulator;
    const int ops = Window::Matrixops;
    QTest::newRow("first cell") << tri << "z11" << "z11";
    QTest::newRow("last cell") << tri << "z88" << "z88";
    QTest::newRow("capital letter") << tri << "Z38" << "z38";
    QTest::newRow("size field") << tri << "BB" << "bb";
    QTest::newRow("row field") << tri << "y5" << "y5";
    QTest::newRow("row 0") << tri << "z01" << "";
    QTest::newRow("column 9") << tri << "z19" << "";
    QTest::newRow("row 9") << tri << "z91" << "";
    QTest::newRow("row field of row 1") << tri << "y1" << "";
    QTest::newRow("row 7 in a 6 x 6 grid") << ops << "z71" << "";
    QTest::newRow("second grid") << ops << "q66" << "q66";
    QTest::newRow("row field the window lacks") << ops << "y2" << "";
    QTest::newRow("empty name") << tri << "" << "";
    // Only ASCII letters match regardless of case.
    QTest::newRow("Kelvin sign is no k") << tri << "\u212A11" << "";
    // clang-format on
}

void TestCellGrid::findCell()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, found);

    Window window{ Window::Kind(kind) };
    // A control of that name that is not a direct child is not found.
    auto *nested = new QWidget(&window.widget);
    (new QLineEdit(nested))->setObjectName(QStringLiteral("z01"));

    QLineEdit *cell = frame::findCell(&window.widget, name);
    QCOMPARE(cell ? cell->objectName() : QString(), found);
}

void TestCellGrid::startsHidden()
{
    Window window(Window::Triangulator);
    QCOMPARE(window.aa->text(), QStringLiteral("1"));
    QCOMPARE(window.bb->text(), QStringLiteral("1"));
    QCOMPARE(shape(*window.first), QStringLiteral("none"));
    QVERIFY(frame::findCell(&window.widget, QStringLiteral("y2"))->isHidden());
    QCOMPARE(window.first->cell(1, 1)->text(), QStringLiteral("0"));

    userTypes(window.bb, QStringLiteral("3"));
    userTypes(window.aa, QStringLiteral("4"));
    QCOMPARE(shape(*window.first), QStringLiteral("3 x 4"));
}

void TestCellGrid::typingEightByEight_data()
{
    // clang-format off
    QTest::addColumn<QString>("field");   // the field typed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("endColumns");
    QTest::addColumn<QString>("endRows");
    QTest::addColumn<QString>("cells");

    // Each row starts from columns "2", rows "3" (so 3 rows of 2 cells shown).
    QTest::newRow("digit stays") << "aa" << "5" << "5" << "3" << "3 x 5";
    QTest::newRow("eight stays") << "bb" << "8" << "2" << "8" << "8 x 2";
    QTest::newRow("nine becomes eight") << "bb" << "9" << "2" << "8" << "8 x 2";
    QTest::newRow("deleted digit becomes eight") << "aa" << "<delete>" << "8" << "3" << "3 x 8";
    QTest::newRow("minus sign becomes eight") << "bb" << "-" << "2" << "8" << "8 x 2";
    QTest::newRow("space becomes eight") << "aa" << " " << "8" << "3" << "3 x 8";
    QTest::newRow("zero shows no cell") << "aa" << "0" << "0" << "3" << "none";
    QTest::newRow("zero rows shows no cell") << "bb" << "0" << "2" << "0" << "none";
    QTest::newRow("letter stays, cells unchanged") << "aa" << "k" << "k" << "3" << "3 x 2";
    QTest::newRow("colon stays, cells unchanged") << "bb" << ":" << "2" << ":" << "3 x 2";
    QTest::newRow("Cyrillic letter stays") << "bb" << "ж" << "2" << "ж" << "3 x 2";
    // clang-format on
}

void TestCellGrid::typingEightByEight()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, endColumns);
    QFETCH(QString, endRows);
    QFETCH(QString, cells);

    Window window(Window::Minorlister);
    window.aa->setText(QStringLiteral("2"));
    window.bb->setText(QStringLiteral("3"));
    QCOMPARE(shape(*window.first), QStringLiteral("3 x 2"));

    userTypes(field == QLatin1String("aa") ? window.aa : window.bb, typed);
    QCOMPARE(window.aa->text(), endColumns);
    QCOMPARE(window.bb->text(), endRows);
    QCOMPARE(shape(*window.first), cells);
}

void TestCellGrid::typingSixBySix_data()
{
    // clang-format off
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("endColumns");
    QTest::addColumn<QString>("endRows");
    QTest::addColumn<QString>("cells");

    // Each row starts from columns "2", rows "3", in the first grid (aa, bb) or the second
    // (aa2, bb2).
    QTest::newRow("digit stays") << "aa" << "4" << "4" << "3" << "3 x 4";
    QTest::newRow("six stays") << "bb" << "6" << "2" << "6" << "6 x 2";
    QTest::newRow("seven becomes six") << "aa" << "7" << "6" << "3" << "3 x 6";
    QTest::newRow("eight becomes six") << "bb" << "8" << "2" << "6" << "6 x 2";
    QTest::newRow("nine becomes six") << "aa2" << "9" << "6" << "3" << "3 x 6";
    QTest::newRow("deleted digit becomes one") << "bb" << "<delete>" << "2" << "1" << "1 x 2";
    QTest::newRow("letter becomes one") << "aa" << "k" << "1" << "3" << "3 x 1";
    QTest::newRow("Cyrillic letter becomes one") << "bb2" << "д" << "2" << "1" << "1 x 2";
    QTest::newRow("minus sign becomes one") << "aa2" << "-" << "1" << "3" << "3 x 1";
    QTest::newRow("zero shows no cell") << "bb2" << "0" << "2" << "0" << "none";
    // clang-format on
}

void TestCellGrid::typingSixBySix()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, endColumns);
    QFETCH(QString, endRows);
    QFETCH(QString, cells);

    Window window(Window::Matrixops);
    const bool second = field.endsWith(QLatin1Char('2'));
    QLineEdit *columns = second ? window.aa2 : window.aa;
    QLineEdit *rows = second ? window.bb2 : window.bb;
    CellGrid *grid = second ? window.second : window.first;
    // bb first: its run couples aa2 to it, and aa2 is then set to 2 for the second grid.
    window.bb->setText(QStringLiteral("3"));
    window.aa->setText(QStringLiteral("2"));
    columns->setText(QStringLiteral("2"));
    rows->setText(QStringLiteral("3"));
    QCOMPARE(shape(*grid), QStringLiteral("3 x 2"));

    userTypes(field.startsWith(QLatin1String("aa")) ? columns : rows, typed);
    QCOMPARE(columns->text(), endColumns);
    QCOMPARE(rows->text(), endRows);
    QCOMPARE(shape(*grid), cells);
}

// With a letter in aa a 9 typed into bb stands; replacing the letter by 3 turns bb into 8 and
// shows 8 rows of 3 cells.
void TestCellGrid::letterThenNine()
{
    Window window(Window::Triangulator);
    userTypes(window.aa, QStringLiteral("2"));
    userTypes(window.bb, QStringLiteral("2"));
    userTypes(window.aa, QStringLiteral("x"));
    userTypes(window.bb, QStringLiteral("9"));
    QCOMPARE(window.bb->text(), QStringLiteral("9"));
    QCOMPARE(shape(*window.first), QStringLiteral("2 x 2"));

    userTypes(window.aa, QStringLiteral("3"));
    QCOMPARE(window.aa->text(), QStringLiteral("3"));
    QCOMPARE(window.bb->text(), QStringLiteral("8"));
    QCOMPARE(shape(*window.first), QStringLiteral("8 x 3"));
    QVERIFY(!frame::findCell(&window.widget, QStringLiteral("y8"))->isHidden());
}

// aa's handler passes bb on to aa2, whose own handler refreshes the second grid; aa2's handler
// never writes aa or bb.
void TestCellGrid::coupling()
{
    Window window(Window::Matrixops);
    userTypes(window.bb2, QStringLiteral("2"));
    userTypes(window.aa, QStringLiteral("3"));
    userTypes(window.bb, QStringLiteral("4"));
    QCOMPARE(window.aa2->text(), QStringLiteral("4"));
    QCOMPARE(shape(*window.first), QStringLiteral("4 x 3"));
    QCOMPARE(shape(*window.second), QStringLiteral("2 x 4"));

    userTypes(window.aa2, QStringLiteral("1"));
    userTypes(window.bb2, QStringLiteral("5"));
    QCOMPARE(window.aa->text(), QStringLiteral("3"));
    QCOMPARE(window.bb->text(), QStringLiteral("4"));
    QCOMPARE(shape(*window.second), QStringLiteral("5 x 1"));
}

// minorlister, bb reading "3": deleting aa's digit. Run 1 sets aa to 8, run 2 inside that write
// refreshes, run 1 then refreshes once more.
void TestCellGrid::deletingColumnsDigitOrder()
{
    Window window(Window::Minorlister);
    window.bb->setText(QStringLiteral("3"));
    window.aa->setText(QStringLiteral("2"));
    Recorder recorder;
    recorder.watch(window.first, QStringLiteral("z"));

    userTypes(window.aa, QStringLiteral("<delete>"));
    const QStringList expected = {
        "z run |3",
        "z run 8|3",
        "z refresh 3 x 8",
        "z refresh 3 x 8",
    };
    QCOMPARE(recorder.log, expected);
}

// matrixops: replacing bb's digit by 9. Run 1 sets bb to 6; run 2 inside it sets aa2 to 6
// (aa2Change refreshes the second grid) and refreshes the first grid; run 1 then sets aa2 to 6
// again, which changes nothing, and refreshes the first grid.
void TestCellGrid::replacingRowsDigitByNineOrder()
{
    Window window(Window::Matrixops);
    window.bb->setText(QStringLiteral("3"));
    window.aa->setText(QStringLiteral("2"));
    window.bb2->setText(QStringLiteral("2"));
    Recorder recorder;
    recorder.watch(window.first, QStringLiteral("z"));
    recorder.watch(window.second, QStringLiteral("q"));

    userTypes(window.bb, QStringLiteral("9"));
    // clang-format off
    const QStringList expected = {
        "z run 2|9",
        "z run 2|6",
        "q run 6|2",
        "q refresh 2 x 6",
        "z refresh 6 x 2",
        "z refresh 6 x 2",
    };
    // clang-format on
    QCOMPARE(recorder.log, expected);
    QCOMPARE(window.bb->text(), QStringLiteral("6"));
    QCOMPARE(window.aa2->text(), QStringLiteral("6"));
}

void TestCellGrid::sameTextRunsNothing()
{
    Window window(Window::Matrixops);
    userTypes(window.aa, QStringLiteral("3"));
    Recorder recorder;
    recorder.watch(window.first, QStringLiteral("z"));
    recorder.watch(window.second, QStringLiteral("q"));

    window.aa->setText(QStringLiteral("3"));
    window.bb->setText(QStringLiteral("1"));
    QCOMPARE(recorder.log, QStringList());
    QCOMPARE(shape(*window.first), QStringLiteral("1 x 3"));
}

void TestCellGrid::hiddenTextsComeBack()
{
    Window window(Window::Minorlister);
    userTypes(window.aa, QStringLiteral("3"));
    userTypes(window.bb, QStringLiteral("3"));
    window.first->cell(3, 3)->setText(QStringLiteral("7,25"));
    window.first->cell(2, 1)->setText(QStringLiteral("-4"));

    userTypes(window.bb, QStringLiteral("1"));
    userTypes(window.aa, QStringLiteral("1"));
    QCOMPARE(shape(*window.first), QStringLiteral("1 x 1"));
    QVERIFY(window.first->cell(3, 3)->isHidden());

    userTypes(window.aa, QStringLiteral("3"));
    userTypes(window.bb, QStringLiteral("3"));
    QCOMPARE(shape(*window.first), QStringLiteral("3 x 3"));
    QCOMPARE(window.first->cell(3, 3)->text(), QStringLiteral("7,25"));
    QCOMPARE(window.first->cell(2, 1)->text(), QStringLiteral("-4"));
}

void TestCellGrid::rowFieldsFollowRows_data()
{
    // clang-format off
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("shown");   // the y fields shown, top to bottom

    QTest::newRow("one row shows none") << "4" << "1" << "";
    QTest::newRow("three rows") << "4" << "3" << "y2 y3";
    QTest::newRow("all rows") << "4" << "8" << "y2 y3 y4 y5 y6 y7 y8";
    QTest::newRow("zero rows") << "4" << "0" << "";
    QTest::newRow("zero columns, rows alone count") << "0" << "3" << "y2 y3";
    // clang-format on
}

void TestCellGrid::rowFieldsFollowRows()
{
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    QFETCH(QString, shown);

    Window window(Window::Triangulator);
    userTypes(window.bb, QStringLiteral("6"));
    userTypes(window.aa, columns);
    userTypes(window.bb, rows);
    QStringList visible;
    for (int r = 2; r <= 8; ++r) {
        QLineEdit *y = frame::findCell(&window.widget, frame::cellName(QStringLiteral("y"), r));
        if (!y->isHidden()) {
            visible << y->objectName();
        }
    }
    QCOMPARE(visible.join(QLatin1Char(' ')), shown);
}

// A program write of "-1" (a transfer from a size of 0) stands in the one-character field as
// written, and the handler nested in the write turns it into 8.
void TestCellGrid::programWriteOfMinusOne()
{
    Window window(Window::Triangulator);
    userTypes(window.aa, QStringLiteral("0"));
    userTypes(window.bb, QStringLiteral("2"));
    Recorder recorder;
    recorder.watch(window.first, QStringLiteral("z"));

    window.aa->setText(QStringLiteral("-1"));
    QCOMPARE(window.aa->text(), QStringLiteral("8"));
    QCOMPARE(shape(*window.first), QStringLiteral("2 x 8"));
    QCOMPARE(recorder.log.first(), QStringLiteral("z run -1|2"));
}

void TestCellGrid::programWritesShowTheStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("throughView");
    for (const char *text : { "1,33333333333333", "-0,333333333333333" }) {
        QTest::addRow("%s by writeText", text) << QString::fromLatin1(text) << false;
        QTest::addRow("%s through the window's view", text) << QString::fromLatin1(text) << true;
    }
}

// A 15-digit text written by the program into a 50-pixel cell shows from its first character:
// the caret is at the start and drawn at the cell's left edge.
void TestCellGrid::programWritesShowTheStart()
{
    QFETCH(QString, text);
    QFETCH(bool, throughView);

    Window window(Window::Triangulator);
    userTypes(window.aa, QStringLiteral("2"));
    QLineEdit *cell = window.first->cell(1, 2);
    QCOMPARE(cell->width(), 50);
    QVERIFY(!cell->isHidden());
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_End);
    if (throughView) {
        frame::WindowView view(&window.widget, [&] { window.first->refreshGrid(); });
        view.setText(QStringLiteral("Z12"), text);
    } else {
        frame::writeText(cell, text);
    }
    QCOMPARE(cell->text(), text);
    QCOMPARE(cell->cursorPosition(), 0);
    QVERIFY(!cell->hasSelectedText());
    cell->grab(); // the scroll offset of the text follows the caret when the cell is drawn
    const int caretLeft = cell->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    QVERIFY2(caretLeft < cell->width() / 4, qPrintable(QString::number(caretLeft)));
}

// The size rules' writes and the coupling write are program writes too.
void TestCellGrid::sizeRuleWritesShowTheStart()
{
    Window window(Window::Matrixops);
    userTypes(window.bb, QStringLiteral("9")); // clamped to 6, then written into aa2
    QCOMPARE(window.bb->text(), QStringLiteral("6"));
    QCOMPARE(window.bb->cursorPosition(), 0);
    QCOMPARE(window.aa2->text(), QStringLiteral("6"));
    QCOMPARE(window.aa2->cursorPosition(), 0);

    Window minors(Window::Minorlister);
    userTypes(minors.aa, QStringLiteral("<delete>")); // an empty count becomes 8
    QCOMPARE(minors.aa->text(), QStringLiteral("8"));
    QCOMPARE(minors.aa->cursorPosition(), 0);
}

// What the user types keeps the caret where the typing puts it, also after a program write.
void TestCellGrid::typingKeepsItsCaret()
{
    Window window(Window::Triangulator);
    userTypes(window.aa, QStringLiteral("2"));
    auto *cell = static_cast<LimitedLineEdit *>(window.first->cell(1, 1));
    cell->setTypingLimit(32767);
    cell->setFocus();
    frame::writeText(cell, QStringLiteral("1,33333333333333"));
    QTest::keyClick(cell, Qt::Key_End);
    QTest::keyClicks(cell, QStringLiteral("5"));
    QCOMPARE(cell->text(), QStringLiteral("1,333333333333335"));
    QCOMPARE(cell->cursorPosition(), 17);
    QTest::keyClick(cell, Qt::Key_Home);
    QTest::keyClicks(cell, QStringLiteral("-"));
    QCOMPARE(cell->text(), QStringLiteral("-1,333333333333335"));
    QCOMPARE(cell->cursorPosition(), 1);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, QStringLiteral("42"));
    QCOMPARE(cell->text(), QStringLiteral("42"));
    QCOMPARE(cell->cursorPosition(), 2);
}

// A program write of a text that starts with a digit but is no whole number: the conversion
// error ends the nested run before its refresh and is shown once; the writer goes on.
void TestCellGrid::notIntegerEndsOnlyTheNestedRun()
{
    Window window(Window::Minorlister);
    userTypes(window.aa, QStringLiteral("2"));
    userTypes(window.bb, QStringLiteral("2"));
    Recorder recorder;
    recorder.watch(window.first, QStringLiteral("z"));

    bool writerWentOn = false;
    const QList<testsupport::SeenBox> boxes = testsupport::closeMessageBoxes([&] {
        frame::runGuarded([&] {
            window.aa->setText(QStringLiteral("2x"));
            writerWentOn = true;
            window.first->cell(1, 1)->setText(QStringLiteral("5"));
        });
    });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("'2x' is not a valid integer value."));
    QVERIFY(writerWentOn);
    QCOMPARE(window.first->cell(1, 1)->text(), QStringLiteral("5"));
    QCOMPARE(recorder.log, QStringList{ QStringLiteral("z run 2x|2") });
    QCOMPARE(window.aa->text(), QStringLiteral("2x"));
    QCOMPARE(shape(*window.first), QStringLiteral("2 x 2"));
}

// A cell that stays inside the size keeps the keyboard focus through a refresh.
void TestCellGrid::focusedCellKeepsFocus()
{
    Window window(Window::Triangulator);
    window.widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    userTypes(window.aa, QStringLiteral("3"));
    userTypes(window.bb, QStringLiteral("3"));
    QLineEdit *cell = window.first->cell(2, 2);
    cell->setFocus();
    QVERIFY(cell->hasFocus());

    window.bb->setText(QStringLiteral("5"));
    window.aa->setText(QStringLiteral("2"));
    QCOMPARE(shape(*window.first), QStringLiteral("5 x 2"));
    QVERIFY(cell->hasFocus());
}

// An operation that refreshes the grid itself while a size holds a letter gets the conversion
// error, and no cell stays shown; the columns are not converted when there is no row.
void TestCellGrid::refreshWithUnconvertibleSize()
{
    Window window(Window::Triangulator);
    userTypes(window.aa, QStringLiteral("2"));
    userTypes(window.bb, QStringLiteral("3"));
    userTypes(window.aa, QStringLiteral("k"));
    QCOMPARE(shape(*window.first), QStringLiteral("3 x 2"));

    QVERIFY_THROWS_EXCEPTION(frame::EConvertError, window.first->refreshGrid());
    QCOMPARE(shape(*window.first), QStringLiteral("none"));
    QVERIFY(frame::findCell(&window.widget, QStringLiteral("y2"))->isHidden());

    userTypes(window.bb, QStringLiteral("0"));
    window.first->refreshGrid();
    QCOMPARE(shape(*window.first), QStringLiteral("none"));
}

QTEST_MAIN(TestCellGrid)
#include "tst_cellgrid.moc"
