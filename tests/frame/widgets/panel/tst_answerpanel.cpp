/*
 * Checks an AnswerPanel's text, caret, font and placement by building it up with clear, append and
 * addLine and reading it back. Several tests write both by plain calls and inside
 * frame::runGuarded, because the text must read the same while a handler is still running as after
 * it ends. Two views are compared: lineCount, lineAt and text give the panel's own lines, while
 * shownLines walks the document's blocks, which is what the user sees. Each test makes its own
 * panel, so no text or caret passes from one to the next.
 */
#include "frame/widgets/panel/answerpanel.h"

#include "frame/core/base/errors.h"
#include "frame/widgets/steps/guard.h"
#include "support/modal.h"

#include "panelcases.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using frame::AnswerPanel;
using namespace paneltest;

// Qt Test runs each private slot as a test, except that a slot whose name ends in _data fills a
// table and the slot without that ending then runs once per row. A new case for a table test
// therefore needs only a new row.
class TestAnswerPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmptyInItsFont();
    void placedInItsWindow_data();
    void placedInItsWindow();
    void building_data();
    void building();
    void lineAtPastTheEndAndLongLines();
    void wrappedLineIsOneTextLine();
    void typedTextCountsLikeWrittenText();
    void appendReplacesTheUsersSelection();
    void errorHalfwayShowsWhatWasWritten();
    void keyDuringAHandlerActsOnTheWholeText();
};

// An empty panel counts as one empty line, not as none, just as an empty QTextDocument still holds
// one block.
void TestAnswerPanel::startsEmptyInItsFont()
{
    AnswerPanel panel;
    QCOMPARE(panel.lineCount(), 1);
    QCOMPARE(panel.lineAt(0), QString());
    QCOMPARE(panel.textCursor().position(), 0);
    QVERIFY(!panel.isReadOnly());
    QCOMPARE(panel.font().family(), QStringLiteral("Times New Roman"));
    // pixelSize() gives -1 for a font sized in points, so this fixes the unit as well as the size.
    QCOMPARE(panel.font().pixelSize(), 19);
    QVERIFY(!panel.font().bold());
    QVERIFY(!panel.font().italic());
}

void TestAnswerPanel::placedInItsWindow_data()
{
    QTest::addColumn<AnswerPanel::Wrapping>("wrapping");
    QTest::addColumn<QPlainTextEdit::LineWrapMode>("mode");
    QTest::addColumn<Qt::ScrollBarPolicy>("horizontalBar");
    // A wrapping panel never needs to scroll sideways, so its horizontal bar is off; without
    // wrapping the bar is always there.
    QTest::newRow("wrapping at its width")
        << AnswerPanel::Wrapping::AtWidth << QPlainTextEdit::WidgetWidth << Qt::ScrollBarAlwaysOff;
    QTest::newRow("lines running on")
        << AnswerPanel::Wrapping::None << QPlainTextEdit::NoWrap << Qt::ScrollBarAlwaysOn;
}

void TestAnswerPanel::placedInItsWindow()
{
    // The type fetched must be the one its column was added with, or QFETCH fails the test.
    QFETCH(AnswerPanel::Wrapping, wrapping);
    QFETCH(QPlainTextEdit::LineWrapMode, mode);
    QFETCH(Qt::ScrollBarPolicy, horizontalBar);

    QWidget window;
    // The window owns the panel and deletes it when it goes out of scope, so there is no delete
    // here.
    auto *panel = new AnswerPanel(&window);
    panel->place(QRect(8, 64, 305, 249), wrapping);
    QCOMPARE(panel->objectName(), QStringLiteral("Memo1"));
    QCOMPARE(panel->accessibleName(), QStringLiteral("Ответ"));
    QCOMPARE(panel->geometry(), QRect(8, 64, 305, 249));
    QCOMPARE(panel->lineWrapMode(), mode);
    QCOMPARE(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(panel->horizontalScrollBarPolicy(), horizontalBar);
    // A child widget can take its font from its parent, so the font is checked again on a panel
    // that has one.
    QCOMPARE(panel->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(panel->font().pixelSize(), 19);
}

void TestAnswerPanel::building_data()
{
    QTest::addColumn<QString>("before"); // text already in the panel, caret at its end
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("lines");

    const QString a = QStringLiteral("0,333 | ");
    const QString b = QStringLiteral("-1,5 | ");
    // perform() drops only the first character of an entry, so "++" appends a single "+" and "+C"
    // appends "C". The two row texts come with no addLine between them and so join into one line.
    QTest::newRow("sign, rows, last line without break")
        << QString() << QStringList{ "clear", "++", "addLine", "+" + a, "+" + b, "addLine", "+C" }
        << QStringList{ "+", a + b, "C" };
    QTest::newRow("two line breaks leave an empty line")
        << QString() << QStringList{ "clear",   "++", "addLine", "+A",      "+B",
                                     "addLine", "+C", "addLine", "addLine", "+D" }
        << QStringList{ "+", "AB", "C", "", "D" };
    QTest::newRow("line break first")
        << QString() << QStringList{ "clear", "addLine", "+A" } << QStringList{ "", "A" };
    QTest::newRow("line break alone")
        << QString() << QStringList{ "clear", "addLine" } << QStringList{ "", "" };
    QTest::newRow("one append, no break")
        << QString() << QStringList{ "clear", "+1" } << QStringList{ "1" };
    QTest::newRow("text ends with a break after addLine")
        << QString() << QStringList{ "clear", "+m  1", "addLine" } << QStringList{ "m  1", "" };
    QTest::newRow("clear drops the old text")
        << QStringLiteral("old\ntext") << QStringList{ "clear", "+new" } << QStringList{ "new" };
    // The caret starts behind "text", so " more" makes "text more"; addLine then opens the line
    // that takes "x".
    QTest::newRow("append without clear continues the last line")
        << QStringLiteral("old\ntext") << QStringList{ "+ more", "addLine", "+x" }
        << QStringList{ "old", "text more", "x" };
    // CR LF is one break, and a lone LF or CR is one each: three breaks, four lines.
    QTest::newRow("line breaks inside an appended text")
        << QString() << QStringList{ "clear", "+a\r\nb\nc\rd" }
        << QStringList{ "a", "b", "c", "d" };
    QTest::newRow("non-breaking space kept")
        << QString() << QStringList{ "clear", QStringLiteral("+1\u00a0000") }
        << QStringList{ QStringLiteral("1\u00a0000") };
}

// Every run is made twice: as plain calls, and inside one handler, where the lines are also read
// while it runs; both give the same text, on screen as well, with the caret at the end.
void TestAnswerPanel::building()
{
    QFETCH(QString, before);
    QFETCH(QStringList, operations);
    QFETCH(QStringList, lines);

    for (const bool inHandler : { false, true }) {
        AnswerPanel panel;
        panel.setPlainText(before);
        QTextCursor end(panel.document());
        // characterCount() includes the final block's separator, so the last caret position is one
        // less: 0 for an empty document, 8 for "old\ntext". setPlainText leaves the caret at the
        // start, and without this move the rows that do not clear first would insert there.
        end.setPosition(panel.document()->characterCount() - 1);
        panel.setTextCursor(end);

        if (inHandler) {
            QStringList seenInside;
            frame::runGuarded([&] {
                perform(panel, operations);
                // Read before the handler ends, so text written earlier in the same handler must
                // already count.
                seenInside = linesOf(panel);
            });
            QCOMPARE(seenInside, lines);
        } else {
            perform(panel, operations);
        }
        QCOMPARE(linesOf(panel), lines);
        QCOMPARE(panel.lineCount(), int(lines.size()));
        QCOMPARE(panel.text(), lines.join(u'\n'));
        QCOMPARE(shownLines(panel), lines);
        QVERIFY(caretAtEnd(panel));
    }
}

void TestAnswerPanel::lineAtPastTheEndAndLongLines()
{
    AnswerPanel panel;
    // 5000 characters exceed the 4096 that lineAt returns, so the cut shows; text() is not cut.
    const QString longLine(5000, u'7');
    frame::runGuarded([&] {
        panel.clear();
        panel.append(longLine);
        panel.addLine();
        panel.append(QStringLiteral("x"));
        QCOMPARE(panel.lineAt(0), longLine.left(4096));
    });
    QCOMPARE(panel.lineAt(0), longLine.left(4096));
    QCOMPARE(panel.lineAt(1), QStringLiteral("x"));
    // Index 2 equals the line count, the first one past the end; it reads as an empty string, as
    // does one far beyond.
    QCOMPARE(panel.lineAt(2), QString());
    QCOMPARE(panel.lineAt(1000), QString());
    // The panel itself keeps the whole line.
    QCOMPARE(panel.text(), longLine + QStringLiteral("\nx"));
}

void TestAnswerPanel::wrappedLineIsOneTextLine()
{
    AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel.resize(120, 200);
    panel.show();
    const QString line = QStringLiteral("0,333 | -1,5 | 2 | 4,667 | 100 | -0,001 | 7 | ");
    panel.clear();
    panel.append(line);
    QCoreApplication::processEvents();
    // Makes sure the line really takes several screen lines, since otherwise the count of 1 below
    // would prove nothing.
    QVERIFY(panel.document()->firstBlock().layout()->lineCount() > 1);
    QCOMPARE(panel.lineCount(), 1);
    QCOMPARE(panel.lineAt(0), line);
}

void TestAnswerPanel::typedTextCountsLikeWrittenText()
{
    AnswerPanel panel;
    panel.show();
    panel.setFocus();
    QTest::keyClicks(&panel, QStringLiteral("ab"));
    QTest::keyClick(&panel, Qt::Key_Return);
    QTest::keyClicks(&panel, QStringLiteral("c"));
    // In a QPlainTextEdit, Shift+Enter puts U+2028 inside the paragraph instead of starting a new
    // one; the panel must still count "d" as a line of its own.
    QTest::keyClick(&panel, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&panel, QStringLiteral("d"));
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(linesOf(panel), (QStringList{ "ab", "c", "d" }));

    // A tool's text after the user's: the caret is at the end, so it continues the last line.
    panel.addLine();
    panel.append(QStringLiteral("e"));
    QCOMPARE(linesOf(panel), (QStringList{ "ab", "c", "d", "e" }));
}

void TestAnswerPanel::appendReplacesTheUsersSelection()
{
    AnswerPanel panel;
    panel.show();
    QTest::keyClicks(&panel, QStringLiteral("hello world"));
    // The user selects "world" with the keyboard.
    QTest::keyClick(&panel, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(panel.textCursor().selectedText(), QStringLiteral("world"));
    frame::runGuarded([&] {
        panel.append(QStringLiteral("there"));
        QCOMPARE(panel.lineAt(0), QStringLiteral("hello there"));
    });
    QCOMPARE(panel.lineAt(0), QStringLiteral("hello there"));
    QVERIFY(caretAtEnd(panel));

    // With the caret placed inside the text, append inserts there and the caret follows it.
    QTest::keyClick(&panel, Qt::Key_Home);
    panel.append(QStringLiteral(">"));
    QCOMPARE(panel.lineAt(0), QStringLiteral(">hello there"));
    // Position 1 is just behind the inserted ">", so a further append would continue from there.
    QCOMPARE(panel.textCursor().position(), 1);
    QVERIFY(!panel.textCursor().hasSelection());

    // addLine goes to the end of the text wherever the caret is.
    panel.addLine();
    // "next" lands on the new line although the caret stood at 1, so addLine must also have moved
    // the caret to the end.
    panel.append(QStringLiteral("next"));
    QCOMPARE(linesOf(panel), (QStringList{ ">hello there", "next" }));
}

void TestAnswerPanel::errorHalfwayShowsWhatWasWritten()
{
    AnswerPanel panel;
    QStringList behindTheBox;
    bool timedOut = false;
    testsupport::answerModals(
        [&] {
            frame::runGuarded([&] {
                panel.clear();
                panel.append(QStringLiteral("1"));
                panel.addLine();
                panel.append(QStringLiteral("0,5 | "));
                // Thrown with the last line written but not closed by addLine, so an unfinished
                // line has to show too.
                throw frame::EZeroDivide();
            });
        },
        [&](QWidget *modal) {
            // Taken from the document while the box is still open, so what was written before the
            // error must be on screen by then. Without a box this list stays empty and the
            // comparison below fails.
            behindTheBox = shownLines(panel);
            qobject_cast<QDialog *>(modal)->done(QMessageBox::Ok);
        },
        10000, &timedOut);
    QVERIFY(!timedOut);
    QCOMPARE(behindTheBox, (QStringList{ "1", "0,5 | " }));
    QCOMPARE(linesOf(panel), (QStringList{ "1", "0,5 | " }));
}

void TestAnswerPanel::keyDuringAHandlerActsOnTheWholeText()
{
    // A handler that opens a modal window lets events through before it ends; a key typed into
    // the panel then lands after everything the handler wrote so far.
    AnswerPanel panel;
    panel.show();
    frame::runGuarded([&] {
        panel.clear();
        panel.append(QStringLiteral("ab"));
        panel.addLine();
        // The key arrives between two writes of one handler: "x" goes on the line addLine opened,
        // and the later append continues behind it, giving "xy".
        QTest::keyClicks(&panel, QStringLiteral("x"));
        QCOMPARE(linesOf(panel), (QStringList{ "ab", "x" }));
        panel.append(QStringLiteral("y"));
    });
    QCOMPARE(shownLines(panel), (QStringList{ "ab", "xy" }));
}

// QTEST_MAIN supplies a main() with the application object that widgets need. The moc include
// below it is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestAnswerPanel)
#include "tst_answerpanel.moc"
