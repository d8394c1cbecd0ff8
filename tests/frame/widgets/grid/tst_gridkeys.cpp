// Keys between the cells of a grid: a 4 x 4 grid showing 2 rows of 3 cells, its size fields, and
// the key pressed in one of them.

#include "frame/core/base/names.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/grid/gridkeys.h"
#include "frame/widgets/grid/limitedlineedit.h"
#include "frame/widgets/window/windowview.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Builds the whole grid anew for a test. m_area is held by value and the line edits are its
// children, so each Fixture starts from the same sizes, texts and focus state.
class Fixture
{
public:
    // The order matters: the size fields get their "1" before attach(), so those writes run no
    // handler and the cells stay hidden. The later writes of 3 and 2 run the handler and show the
    // cells.
    Fixture()
    {
        m_area.resize(400, 200);
        m_columns = new frame::LimitedLineEdit(&m_area, 1);
        m_columns->setObjectName(QStringLiteral("aa"));
        m_columns->setText(QStringLiteral("1"));
        m_rows = new frame::LimitedLineEdit(&m_area, 1);
        m_rows->setObjectName(QStringLiteral("bb"));
        m_rows->setText(QStringLiteral("1"));
        frame::createCells(&m_area, QStringLiteral("z"), 4,
                           [](int r, int c) { return QRect(56 * c, 32 * r, 50, 23); });
        m_grid = new frame::CellGrid(&m_area, QStringLiteral("z"), 4, m_columns, m_rows,
                                     frame::CellGrid::Rules::EightByEight);
        m_grid->attach();
        frame::addGridKeys(m_grid);
        // Each cell gets a text of its own, hidden ones too: row 2, column 3 holds "2.3". A text
        // that moved or was overwritten therefore shows up in texts().
        for (int r = 1; r <= 4; ++r) {
            for (int c = 1; c <= 4; ++c) {
                m_grid->cell(r, c)->setText(QStringLiteral("%1.%2").arg(r).arg(c));
            }
        }
        // Both values differ from the "1" already there; writing the same text again would run no
        // handler. The shown part goes from 1 x 3 after this write to 2 x 3 after the next.
        frame::writeText(m_columns, QStringLiteral("3"));
        frame::writeText(m_rows, QStringLiteral("2"));
        m_area.show();
        // Focus needs an active window, as QApplication::focusWidget() is null without one.
        // qFail() records the failure but does not leave the test, whose body still runs.
        if (!QTest::qWaitForWindowActive(&m_area)) {
            QTest::qFail("the grid was not shown", __FILE__, __LINE__);
        }
    }

    QLineEdit *edit(const QString &name) { return frame::findCell(&m_area, name); }
    frame::CellGrid &grid() const { return *m_grid; }

    // One entry per line edit, with its visibility at the end: "z23=2.3+" is shown, "z24=2.4-" is
    // hidden. Comparing two of these lists catches a changed text as well as a cell shown or
    // hidden.
    QStringList texts() const
    {
        QStringList all;
        for (auto *edit : m_area.findChildren<QLineEdit *>()) {
            all << edit->objectName() + u'=' + edit->text() + (edit->isHidden() ? u'-' : u'+');
        }
        return all;
    }

private:
    QWidget m_area;
    QLineEdit *m_columns;
    QLineEdit *m_rows;
    frame::CellGrid *m_grid;
};

QString focusedName()
{
    QWidget *widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QStringLiteral("(nothing)");
}

} // namespace

class TestGridKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moves_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("to");

        // The key travels as int because the column is declared int and Qt Test requires the
        // streamed type to match it; moves() casts it back to Qt::Key.
        const auto row = [](const char *tag, const char *from, int key,
                            Qt::KeyboardModifiers modifiers, const char *to) {
            QTest::newRow(tag) << QString::fromLatin1(from) << key << modifiers
                               << QString::fromLatin1(to);
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        row("Down to the cell below", "z12", Qt::Key_Down, none, "z22");
        // z32 exists in the 4 x 4 grid but is hidden, so the shown rows are the bound, not the
        // capacity.
        row("Down in the last shown row stays", "z22", Qt::Key_Down, none, "z22");
        row("Up to the cell above", "z23", Qt::Key_Up, none, "z13");
        row("Up in the first row stays", "z13", Qt::Key_Up, none, "z13");
        // Qt adds KeypadModifier to keys from the keypad, so it must not count as a modifier that
        // prevents the move.
        row("keypad Down", "z11", Qt::Key_Down, Qt::KeypadModifier, "z21");
        row("Enter to the next cell", "z11", Qt::Key_Return, none, "z12");
        // The shown columns decide where a row ends: after z13 comes z21, not the hidden z14.
        row("Enter wraps into the next row", "z13", Qt::Key_Return, none, "z21");
        row("Enter in the last shown cell stays", "z23", Qt::Key_Return, none, "z23");
        row("keypad Enter", "z12", Qt::Key_Enter, Qt::KeypadModifier, "z13");
        row("Shift+Enter to the previous cell", "z21", Qt::Key_Return, Qt::ShiftModifier, "z13");
        row("Shift+Enter in the first cell stays", "z11", Qt::Key_Return, Qt::ShiftModifier, "z11");
        row("Ctrl+Home to the first cell", "z23", Qt::Key_Home, Qt::ControlModifier, "z11");
        row("Ctrl+End to the last shown cell", "z11", Qt::Key_End, Qt::ControlModifier, "z23");
        row("Enter in the columns field", "aa", Qt::Key_Return, none, "z11");
        row("Enter in the rows field", "bb", Qt::Key_Enter, Qt::KeypadModifier, "z11");
        row("Shift+Enter in a size field is no move", "bb", Qt::Key_Return, Qt::ShiftModifier,
            "bb");
        row("Ctrl+Down is no move", "z11", Qt::Key_Down, Qt::ControlModifier, "z11");
        row("Ctrl+Enter is no move", "z11", Qt::Key_Return, Qt::ControlModifier, "z11");
        row("Right keeps its meaning", "z11", Qt::Key_Right, none, "z11");
        // Qt's focus chain makes this move. QLineEdit selects its text when focused by Tab, so the
        // selection check in moves() holds here too.
        row("Tab keeps its meaning", "z11", Qt::Key_Tab, none, "z12");
    }

    // The cell reached has its text selected; no text and no visibility changes.
    void moves()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, to);
        Fixture f;
        const QStringList before = f.texts();
        QLineEdit *start = f.edit(from);
        start->setFocus(Qt::OtherFocusReason);
        // The caret stands inside a cell's text, such as after the first character of "1.1", so
        // Right has room to move without leaving the cell.
        start->setCursorPosition(1);
        QTest::keyClick(start, Qt::Key(key), modifiers);
        QCOMPARE(focusedName(), to);
        // A key that moves nowhere leaves just a caret in the start field, so the selection is
        // checked after a real move.
        if (to != from) {
            QCOMPARE(f.edit(to)->selectedText(), f.edit(to)->text());
        }
        QCOMPARE(f.texts(), before);
    }

    // Enter in a size field leads to z11, but with 0 rows that cell is hidden and the focus has to
    // remain in the field.
    void withNoCellShownEnterStays()
    {
        Fixture f;
        QLineEdit *rows = f.edit(QStringLiteral("bb"));
        frame::writeText(rows, QStringLiteral("0"));
        QVERIFY(f.grid().cell(1, 1)->isHidden());
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Return);
        QCOMPARE(focusedName(), QStringLiteral("bb"));
    }

    // Without Ctrl these keys keep their line edit meaning and move the caret, here to 0 and then
    // to 3 in "1.2".
    void homeAndEndStayInTheCell()
    {
        Fixture f;
        QLineEdit *cell = f.edit(QStringLiteral("z12"));
        cell->setFocus();
        QTest::keyClick(cell, Qt::Key_Home);
        QCOMPARE(cell->cursorPosition(), 0);
        QTest::keyClick(cell, Qt::Key_End);
        QCOMPARE(cell->cursorPosition(), cell->text().size());
        QCOMPARE(focusedName(), QStringLiteral("z12"));
    }

    // A grid that grows shows the new cells to the keys at once.
    void theKeysFollowTheSize()
    {
        Fixture f;
        QLineEdit *cell = f.edit(QStringLiteral("z23"));
        // With three columns, Enter in z23 stays there, as it is the last shown cell. A fourth
        // column makes z24 the next cell and also the new last one.
        frame::writeText(f.edit(QStringLiteral("aa")), QStringLiteral("4"));
        cell->setFocus();
        QTest::keyClick(cell, Qt::Key_Return);
        QCOMPARE(focusedName(), QStringLiteral("z24"));
        // The comparison above leaves the test unless z24 has the focus, so focusWidget() is not
        // null here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(focusedName(), QStringLiteral("z24"));
    }
};

QTEST_MAIN(TestGridKeys)

#include "tst_gridkeys.moc"
