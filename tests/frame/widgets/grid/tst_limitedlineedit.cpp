/*
 * Checks that a line edit with a typing limit refuses user edits that would make its text too
 * long, while texts set by the program stand at any length. The data functions pair a start text
 * and an input with the expected result, and userInsert() delivers the input by the way the row
 * names. Every test gets a fresh window with an edit limited to five characters from init(), and
 * cleanup() deletes both; tests of one-character fields add their own edit to that window. The
 * last test compares what refusesPaste() predicts with what the paste then does.
 */
#include "frame/widgets/grid/limitedlineedit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <algorithm>

using frame::LimitedLineEdit;

namespace {

// The ways a user puts text into an edit box, each at the cursor (replacing the selection).
void userInsert(LimitedLineEdit &edit, const QString &how, const QString &text)
{
    if (how == QLatin1String("typed")) {
        QTest::keyClicks(&edit, text);
    } else if (how == QLatin1String("pasted with Ctrl+V")) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("pasted from the menu")) {
        // The context menu's Paste item calls this slot.
        QApplication::clipboard()->setText(text);
        edit.paste();
    } else if (how == QLatin1String("dropped")) {
        // The events keep just a pointer to the data. A local object is enough because sendEvent()
        // returns after the event is handled.
        QMimeData data;
        data.setText(text);
        // A line edit inserts dropped text at the character nearest the drop point, not at the
        // caret. Two pixels from the right edge, x = 118 in the 120 pixel wide edit, lies beyond
        // the short start texts, so the drop appends.
        const QPointF at(edit.width() - 2, edit.height() / 2);
        // The enter event has to come first: QApplication passes a drop on to the widget that
        // accepted the drag.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &drop);
    } else if (how == QLatin1String("input method")) {
        // An input method commits its text in one event without key presses, so a limit that
        // watched keys alone would miss it.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&edit, &event);
    } else {
        // QFAIL returns from this function, not from the calling test, but the test is marked as
        // failed. A misspelled way in a data row thus cannot pass unnoticed.
        QFAIL("unknown way of input");
    }
}

} // namespace

class TestLimitedLineEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void userInput_data();
    void userInput();
    void lineBreakEndsInsertedText_data();
    void lineBreakEndsInsertedText();
    void insertedFirstLineInTheMiddle();
    void programWritesStand();
    void longerProgramTextCanBeShortened();
    void selectAndTypeReplaces();
    void refusesPasteAsThePasteDoes_data();
    void refusesPasteAsThePasteDoes();

private:
    QWidget *m_window = nullptr;
    LimitedLineEdit *m_edit = nullptr;
};

// Qt Test calls this before every test function, and for data-driven ones before every row, so no
// text, selection or undo history carries over.
void TestLimitedLineEdit::init()
{
    m_window = new QWidget;
    m_window->resize(200, 60);
    m_edit = new LimitedLineEdit(m_window, 5);
    m_edit->setObjectName(QStringLiteral("z11"));
    m_edit->setGeometry(10, 10, 120, 23);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Deleting the window deletes m_edit with it, as its child; m_edit must not be deleted separately.
void TestLimitedLineEdit::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_edit = nullptr;
}

void TestLimitedLineEdit::userInput_data()
{
    // clang-format off
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    for (const char *how :
         {"typed", "pasted with Ctrl+V", "pasted from the menu", "dropped", "input method"}) {
        const QString way = QString::fromLatin1(how);
        QTest::addRow("%s, fits", how) << way << "12" << "345" << "12345";
        // Typed characters are edits of their own, so typing stops at the limit; any other
        // way inserts the text as one edit, which is refused whole.
        const bool typed = way == QLatin1String("typed");
        // From "12", typing "3456" accepts 3, 4 and 5 and refuses 6. Inserted at once, the same
        // text would give 2 + 4 = 6 characters, so nothing of it is taken.
        QTest::addRow("%s, one too many", how)
            << way << "12" << "3456" << (typed ? "12345" : "12");
        QTest::addRow("%s, at the limit", how) << way << "12345" << "6" << "12345";
    }
    QTest::newRow("typed into an empty cell") << "typed" << "" << "1234567" << "12345";
    // The limit counts characters, not bytes: five Cyrillic letters fill the edit although they
    // take ten bytes in UTF-8.
    QTest::newRow("Cyrillic commit at the limit") << "input method" << "абвгд" << "е" << "абвгд";
    // clang-format on
}

void TestLimitedLineEdit::userInput()
{
    QFETCH(QString, how);
    QFETCH(QString, start);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    m_edit->setText(start);
    // With the caret at the end the input is appended; a drop ignores the caret and lands at the
    // end through its own point.
    m_edit->setCursorPosition(int(start.size()));
    userInsert(*m_edit, how, input);
    QCOMPARE(m_edit->text(), expected);
}

// The ways listed here insert a text as one edit. Typing is not among them, since its characters
// arrive one by one.
void TestLimitedLineEdit::lineBreakEndsInsertedText_data()
{
    // clang-format off
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    for (const char *how : {"pasted with Ctrl+V", "pasted from the menu", "dropped", "input method"}) {
        const QString way = QString::fromLatin1(how);
        QTest::addRow("%s, value copied with its LF", how) << way << "" << "5\n" << "5";
        QTest::addRow("%s, CR LF", how) << way << "12" << "3\r\n45" << "123";
        QTest::addRow("%s, CR alone", how) << way << "12" << "3\r4" << "123";
        // The text ends at the first CR or LF, whichever it is, so the order of the pair makes no
        // difference.
        QTest::addRow("%s, LF CR", how) << way << "12" << "3\n\r4" << "123";
        // Nothing is left before the break, so the insertion changes neither the text nor the
        // caret.
        QTest::addRow("%s, break first", how) << way << "12" << "\n345" << "12";
        // The cut has to come before the length check: 2 + 3 characters fit into five, while 2 + 8
        // would be refused.
        QTest::addRow("%s, first line fits, the whole would not", how)
            << way << "12" << "345\n6789" << "12345";
        // The limit applies to what is left: a first line one too long is refused whole.
        QTest::addRow("%s, first line one too many", how) << way << "12" << "3456\n" << "12";
        QTest::addRow("%s, several lines", how) << way << "" << "1\r\n2\r\n3" << "1";
    }
    // clang-format on
}

void TestLimitedLineEdit::lineBreakEndsInsertedText()
{
    QFETCH(QString, how);
    QFETCH(QString, start);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    m_edit->setText(start);
    m_edit->setCursorPosition(int(start.size()));
    userInsert(*m_edit, how, input);
    QCOMPARE(m_edit->text(), expected);
    // The caret belongs behind the inserted first line. After a refused or empty insertion it is
    // still behind "12", which is again the end of the expected text.
    QCOMPARE(m_edit->cursorPosition(), int(expected.size()));

    // Typing goes on after the inserted text, under the same limit.
    QTest::keyClicks(m_edit, QStringLiteral("789"));
    // After "123" the keys 7 and 8 fit and 9 is refused, giving "12378"; after "5" all three fit,
    // giving "5789".
    QCOMPARE(m_edit->text(),
             (expected + QStringLiteral("789")).left(std::max(5, int(start.size()))));
}

// Pasted over a selection in the middle: the text before and after it stays, the caret follows
// the first line.
void TestLimitedLineEdit::insertedFirstLineInTheMiddle()
{
    // The selection covers "xx". The pasted text is cut to "23", so the result is again five
    // characters long and the caret ends at 1 + 2 = 3.
    m_edit->setText(QStringLiteral("1xx45"));
    m_edit->setSelection(1, 2);
    QApplication::clipboard()->setText(QStringLiteral("23\n\n9"));
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("12345"));
    QCOMPARE(m_edit->cursorPosition(), 3);

    // A text of the same characters as the selection it replaces.
    m_edit->setText(QStringLiteral("1234"));
    // Replacing "23" by "23" leaves the text as it was, so the caret is checked too: it belongs
    // behind the inserted part, at 3.
    m_edit->setSelection(1, 2);
    QApplication::clipboard()->setText(QStringLiteral("23\n"));
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("1234"));
    QCOMPARE(m_edit->cursorPosition(), 3);
}

void TestLimitedLineEdit::programWritesStand()
{
    const QString fifteen = QStringLiteral("0,333333333333333");
    m_edit->setText(fifteen);
    QCOMPARE(m_edit->text(), fifteen);
    // hasAcceptableInput() is false when a validator or an input mask rejects the text, so an
    // overlong program text must not count as invalid input.
    QVERIFY(m_edit->hasAcceptableInput());

    // The size fields hold one character as typed, "-1" as written.
    LimitedLineEdit size(m_window, 1);
    size.setText(QStringLiteral("-1"));
    QCOMPARE(size.text(), QStringLiteral("-1"));

    // Nor does typing grow the program's text.
    m_edit->end(false);
    QTest::keyClicks(m_edit, QStringLiteral("7"));
    QCOMPARE(m_edit->text(), fifteen);
}

// The user may delete from or edit within a longer text the program wrote, but not make it
// longer than it is.
void TestLimitedLineEdit::longerProgramTextCanBeShortened()
{
    m_edit->setText(QStringLiteral("1234567"));
    m_edit->end(false);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    QCOMPARE(m_edit->text(), QStringLiteral("123456"));

    // Two of the six characters are replaced by one, which brings the text down to the limit of
    // five.
    m_edit->setSelection(0, 2);
    QTest::keyClicks(m_edit, QStringLiteral("9"));
    QCOMPARE(m_edit->text(), QStringLiteral("93456"));

    // The allowance shrinks with the text: the edit once held seven characters, but now that it
    // holds five, a sixth is refused.
    QTest::keyClicks(m_edit, QStringLiteral("8"));
    QCOMPARE(m_edit->text(), QStringLiteral("93456"));

    // Undo and redo of the user's own edits stay possible.
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    // Undo may bring back six characters although the limit is five. It reverts the "9" in one
    // step, so the refused "8" has left no undo step of its own.
    QCOMPARE(m_edit->text(), QStringLiteral("123456"));
}

void TestLimitedLineEdit::selectAndTypeReplaces()
{
    // The local edit is destroyed at the end of the test and takes itself out of its parent, so
    // cleanup() does not delete it again.
    LimitedLineEdit size(m_window, 1);
    size.setText(QStringLiteral("1"));
    size.end(false);
    QTest::keyClicks(&size, QStringLiteral("5"));
    // What counts is the length after the edit: 1 + 1 characters are too many here, while typing
    // over the selection below gives 1 - 1 + 1 = 1.
    QCOMPARE(size.text(), QStringLiteral("1"));
    QTest::keyClick(&size, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&size, QStringLiteral("5"));
    QCOMPARE(size.text(), QStringLiteral("5"));
}

void TestLimitedLineEdit::refusesPasteAsThePasteDoes_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("after");
    QTest::newRow("fits") << "12" << false << "345" << false << "12345";
    QTest::newRow("one too many") << "12" << false << "3456" << true << "12";
    QTest::newRow("first line fits") << "12" << false << "3\n4567" << false << "123";
    QTest::newRow("over the selection") << "12345" << true << "67890" << false << "67890";
    QTest::newRow("longer program text, shorter paste over it")
        << "1234567" << true << "12" << false << "12";
    // Seven characters exceed the limit but are no more than the text already has, so the paste is
    // accepted. The next row, with eight, is refused.
    QTest::newRow("longer program text, as long a paste over it")
        << "1234567" << true << "7654321" << false << "7654321";
    QTest::newRow("longer paste over a longer program text")
        << "1234567" << true << "12345678" << true << "1234567";
    // Not refused does not mean changed: the full edit can take an empty first line, which adds
    // nothing.
    QTest::newRow("empty first line") << "12345" << false << "\r\n99" << false << "12345";
}

void TestLimitedLineEdit::refusesPasteAsThePasteDoes()
{
    QFETCH(QString, start);
    QFETCH(bool, selectAll);
    QFETCH(QString, clip);
    QFETCH(bool, refused);
    QFETCH(QString, after);

    m_edit->setText(start);
    m_edit->setCursorPosition(int(start.size()));
    // The selection has to follow setCursorPosition(), which would clear it.
    if (selectAll) {
        m_edit->selectAll();
    }
    // The question comes before the clipboard is filled and before the paste, so the answer rests
    // on the text passed in and the edit's present text and selection. Asking must leave both as
    // they are, or the paste below would start from another state.
    QCOMPARE(m_edit->refusesPaste(clip), refused);
    QApplication::clipboard()->setText(clip);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), after);
}

QTEST_MAIN(TestLimitedLineEdit)
#include "tst_limitedlineedit.moc"
