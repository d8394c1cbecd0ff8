// The long-line layer under the answer panel (LongLineEdit): wrapping anywhere beside a long run,
// long lines held in pieces, and keys, copying, pasting and undo across a piece boundary, each
// set against what a plain text box does.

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

class TestLongLineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qtKeepsTheParagraphFormatsTheLayerRestsOn();
    void ordinaryTextWrapsAsInAPlainTextBox_data();
    void ordinaryTextWrapsAsInAPlainTextBox();
    void longRunWithoutBlanksWrapsAnywhere();
    void longLineIsOneTextLine_data();
    void longLineIsOneTextLine();
    void pastedBreaksAsInAPlainTextBox();
    void keysAtAPieceBoundaryActAsInOneParagraph_data();
    void keysAtAPieceBoundaryActAsInOneParagraph();
    void deletingWholePiecesKeepsTheLineBreaks();
    void shortPasteIntoAPieceKeepsItsLineBreaks();
    void copyAcrossAPieceBoundary_data();
    void copyAcrossAPieceBoundary();
    void undoAndRedoKeepALongLineWhole_data();
    void undoAndRedoKeepALongLineWhole();
    void longLineInAPanelThatDoesNotWrapIsOneParagraph();
};

// Where each screen line of each text line starts and how long it is.
static QList<QList<QPair<int, int>>> screenLines(QPlainTextEdit &edit)
{
    edit.show();
    QCoreApplication::processEvents();
    QList<QList<QPair<int, int>>> blocks;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        QList<QPair<int, int>> lines;
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            lines.append({ layout->lineAt(i).textStart(), layout->lineAt(i).textLength() });
        }
        blocks.append(lines);
    }
    return blocks;
}

void TestLongLineEdit::ordinaryTextWrapsAsInAPlainTextBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");

    const QString rows = QStringLiteral("1\n"
                                        "-12,5 | 7 | 1 234,567 | 0,333 | -0,001 | 100 | 4,667 | \n"
                                        "0,333 | -1,5 | 2 | 4,667 | 100 | -0,001 | 7 | 8 | 9 | ");
    QTest::newRow("elimination rows, wide") << rows << 620;
    QTest::newRow("elimination rows, narrow") << rows << 150;
    QTest::newRow("minor header and rows")
        << QStringLiteral("1\n\nm  11\n0,333 | -12,5 | 7 | 1 234,567 | 0,333 | -12,5 | 7 | ")
        << 200;
    QTest::newRow("words longer than the panel is wide")
        << QStringLiteral("1,33333333333333 -0,333333333333333 | 123456789012345678901234567890 "
                          "x | 98765432109876543210987654321098765432109876543210")
        << 120;
    QTest::newRow("run just under the long-run length") << QStringLiteral("a b ")
            + QString(AnswerPanel::longRunLength, u'7')
            + QStringLiteral(" c d") << 300;
}

// The panel breaks ordinary answers into screen lines exactly where a plain text box in the same
// font and width does.
void TestLongLineEdit::ordinaryTextWrapsAsInAPlainTextBox()
{
    QFETCH(QString, text);
    QFETCH(int, width);

    AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel.resize(width, 300);
    QPlainTextEdit plain;
    plain.setFont(panel.font());
    plain.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    plain.resize(width, 300);

    frame::runGuarded([&] {
        panel.clear();
        panel.append(text);
    });
    plain.setPlainText(text);
    const auto expected = screenLines(plain);
    QCOMPARE(screenLines(panel), expected);
    QVERIFY(expected.size() > 1 || expected.first().size() > 1);
}

// A megabyte without blanks wraps anywhere, is laid out in linear time and stays one text line;
// once it is gone, the panel wraps at word boundaries again.
void TestLongLineEdit::longRunWithoutBlanksWrapsAnywhere()
{
    AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel.resize(300, 200);
    panel.show();
    const QString run(1024 * 1024, u'7');
    frame::runGuarded([&] {
        panel.clear();
        panel.append(QStringLiteral("1"));
        panel.addLine();
        panel.append(run);
        panel.addLine();
        panel.append(QStringLiteral("x"));
    });
    QCoreApplication::processEvents();
    QCOMPARE(panel.wordWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(panel.lineCount(), 3);
    QCOMPARE(panel.lineAt(1), run.left(4096));
    QCOMPARE(panel.text(), QStringLiteral("1\n") + run + QStringLiteral("\nx"));
    int screenRows = 0;
    for (QTextBlock block = panel.document()->findBlockByNumber(1);
         block.text() != QStringLiteral("x"); block = block.next()) {
        (void)panel.document()->documentLayout()->blockBoundingRect(block);
        screenRows += block.layout()->lineCount();
    }
    QVERIFY(screenRows > 100);

    // Typing into the line keeps the mode; a blank that cuts every run short restores word wrap.
    QTextCursor inside(panel.document()->findBlockByNumber(1));
    inside.setPosition(inside.position() + 10);
    panel.setTextCursor(inside);
    QTest::keyClick(&panel, Qt::Key_5);
    QCOMPARE(panel.wordWrapMode(), QTextOption::WrapAnywhere);
    panel.clear();
    panel.append(QStringLiteral("0,333 | -1,5 | "));
    QCOMPARE(panel.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TestLongLineEdit::longLineIsOneTextLine_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");

    const int over = 3 * AnswerPanel::softLineLength + 100;
    QString marked(QStringLiteral("x"));
    while (marked.size() < over) {
        marked += QStringLiteral("e\u0301");
    }
    QString pairs(QStringLiteral("a"));
    while (pairs.size() < over) {
        pairs += QStringLiteral("\U0001F600");
    }
    const QList<QPair<const char *, QString>> texts{
        { "digits without blanks", digits(over) },
        { "answer rows", rows(over) },
        { "combining marks", marked },
        { "surrogate pairs", pairs },
        { "lines around it",
          QStringLiteral("1\n\nm  11\n") + rows(over) + QStringLiteral("\n0,5 | \n")
              + digits(AnswerPanel::softLineLength) + QStringLiteral("\n")
              + digits(AnswerPanel::softLineLength + 1) },
    };
    for (const char *way :
         { "set by a tool", "appended in several handler runs", "appended at the user's caret",
           "pasted", "pasted over a selection", "dropped" }) {
        for (const auto &[name, text] : texts) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(way, name)))
                << QString::fromLatin1(way) << text;
        }
    }
}

// However a long text line gets into a wrapping panel, it reads as the text written: lineCount,
// lineAt (its first 4096 characters) and text. It is held in paragraphs of at most
// softLineLength characters, cut after a blank where the line has one and never inside a
// character; shorter lines are one paragraph each.
void TestLongLineEdit::longLineIsOneTextLine()
{
    QFETCH(QString, way);
    QFETCH(QString, text);

    AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel.resize(300, 200);
    panel.show();
    QString expected = text;
    if (way == QLatin1String("set by a tool")) {
        frame::runGuarded([&] {
            panel.clear();
            panel.append(text);
        });
    } else if (way == QLatin1String("appended in several handler runs")) {
        for (qsizetype from = 0; from < text.size(); from += 3000) {
            frame::runGuarded([&] { panel.append(text.mid(from, 3000)); });
        }
    } else if (way == QLatin1String("appended at the user's caret")) {
        panel.setPlainText(QStringLiteral("<>"));
        placeCaret(panel, 1);
        panel.append(text);
        expected = u'<' + text + u'>';
    } else if (way == QLatin1String("dropped")) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.viewport(), &drop);
    } else {
        QGuiApplication::clipboard()->setText(text);
        if (way == QLatin1String("pasted over a selection")) {
            panel.setPlainText(QStringLiteral("abc"));
            QTextCursor b(panel.document());
            b.setPosition(1);
            b.setPosition(2, QTextCursor::KeepAnchor);
            panel.setTextCursor(b);
            expected = u'a' + text + u'c';
        }
        panel.paste();
    }

    const QStringList lines = expected.split(u'\n');
    QCOMPARE(panel.lineCount(), int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(panel.lineAt(i), lines[i].left(4096));
    }
    QCOMPARE(panel.lineAt(panel.lineCount()), QString());
    QCOMPARE(panel.text(), expected);

    const QList<QStringList> held = paragraphsOfLines(panel);
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(held[i].join(QString()), lines[i]);
        if (lines[i].size() <= AnswerPanel::softLineLength) {
            QCOMPARE(held[i].size(), 1);
            continue;
        }
        QVERIFY(held[i].size() > 1);
        for (int k = 0; k < held[i].size(); ++k) {
            const QString &piece = held[i][k];
            QVERIFY(piece.size() <= AnswerPanel::softLineLength);
            if (k > 0) {
                QVERIFY(!piece.isEmpty());
                QVERIFY(!piece.front().isLowSurrogate());
                QVERIFY(!piece.front().isMark());
            }
            if (k + 1 < held[i].size() && lines[i].contains(u' ')) {
                QCOMPARE(piece.back(), u' ');
            }
        }
    }
}

// Qt's own paste makes a line break of CR LF, CR, LF and U+2029, and keeps U+2028 inside the line;
// a paste with a long line breaks the same way.
void TestLongLineEdit::pastedBreaksAsInAPlainTextBox()
{
    const QString text = QStringLiteral("a\r\nb\rc\u2029d\u2028e\n") + rows(10000)
        + QStringLiteral("\r\n\r\nf\u00a0g\r");
    QGuiApplication::clipboard()->setText(text);
    QPlainTextEdit plain;
    plain.paste();
    QStringList expected;
    for (QTextBlock block = plain.document()->begin(); block.isValid(); block = block.next()) {
        expected << block.text();
    }

    AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel.paste();
    QCOMPARE(panel.text().split(u'\n'), expected);
    QVERIFY(panel.document()->blockCount() > expected.size());
    QCOMPARE(panel.document()->characterCount() - panel.document()->blockCount(),
             plain.document()->characterCount() - plain.document()->blockCount());
}

void TestLongLineEdit::keysAtAPieceBoundaryActAsInOneParagraph_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atPieceEnd"); // else at the start of the next piece
    QTest::addColumn<QStringList>("keys");

    const QList<QPair<const char *, QStringList>> keys{
        { "Enter", { "Return" } },
        { "Shift+Enter", { "Shift+Return" } },
        { "Enter, undo", { "Return", "Ctrl+Z" } },
        { "Enter, undo, redo", { "Return", "Ctrl+Z", "Ctrl+Shift+Z" } },
        { "Enter, Backspace", { "Return", "Backspace" } },
        { "Enter over a selection across the boundary", { "Shift+Left", "Shift+Left", "Return" } },
        { "Backspace", { "Backspace" } },
        { "Backspace twice", { "Backspace", "Backspace" } },
        { "Delete", { "Del" } },
        { "Delete, undo", { "Del", "Ctrl+Z" } },
        { "Left", { "Left" } },
        { "Right", { "Right" } },
        { "Right, Left", { "Right", "Left" } },
        { "Shift+Left", { "Shift+Left" } },
        { "Shift+Right", { "Shift+Right" } },
        { "Shift+Left, Shift+Right, Shift+Right", { "Shift+Left", "Shift+Right", "Shift+Right" } },
        { "Shift+Right, Delete", { "Shift+Right", "Del" } },
    };
    const QList<QPair<const char *, QStringList>> wordKeys{
        { "Ctrl+Backspace", { "Ctrl+Backspace" } },
        { "Ctrl+Delete", { "Ctrl+Del" } },
        { "Ctrl+Left", { "Ctrl+Left" } },
        { "Ctrl+Right", { "Ctrl+Right" } },
        { "Ctrl+Shift+Left", { "Ctrl+Shift+Left" } },
        { "Ctrl+Shift+Right", { "Ctrl+Shift+Right" } },
    };
    const QString before = QStringLiteral("1\n");
    const QString after = QStringLiteral("\nx");
    for (const bool atPieceEnd : { true, false }) {
        const char *side = atPieceEnd ? "at a piece's end" : "at the next piece's start";
        for (const auto &[name, sequence] : keys) {
            QTest::newRow(qPrintable(QStringLiteral("%1, digits, %2").arg(name, side)))
                << before + digits(6000) + after << atPieceEnd << sequence;
        }
        // Pieces of rows end at a blank, a word boundary anyway.
        for (const auto &list : { keys, wordKeys }) {
            for (const auto &[name, sequence] : list) {
                QTest::newRow(qPrintable(QStringLiteral("%1, rows, %2").arg(name, side)))
                    << before + rows(6000) + after << atPieceEnd << sequence;
            }
        }
    }
}

// Keys typed at the boundary between two pieces of a text line do what they do in the same line
// held in one paragraph (a panel that does not wrap): the same text, the caret and selection at
// the same place (shown by a character typed afterwards).
void TestLongLineEdit::keysAtAPieceBoundaryActAsInOneParagraph()
{
    QFETCH(QString, text);
    QFETCH(bool, atPieceEnd);
    QFETCH(QStringList, keys);

    AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    AnswerPanel whole;
    whole.setLineWrapMode(QPlainTextEdit::NoWrap);
    for (AnswerPanel *each : { &panel, &whole }) {
        each->resize(300, 200);
        each->show();
        frame::runGuarded([&] {
            each->clear();
            each->append(text);
        });
    }
    QVERIFY(panel.document()->blockCount() > whole.document()->blockCount());
    const QTextBlock firstPiece = panel.document()->findBlockByNumber(1);
    const int offset = firstPiece.position() + firstPiece.length() - 1;
    placeCaret(panel, atPieceEnd ? offset : offset + 1);
    placeCaret(whole, offset);

    for (AnswerPanel *each : { &panel, &whole }) {
        for (const QString &key : keys) {
            QTest::keySequence(each, QKeySequence(key));
        }
    }
    QCOMPARE(panel.text(), whole.text());
    QCOMPARE(panel.lineCount(), whole.lineCount());
    for (AnswerPanel *each : { &panel, &whole }) {
        QTest::keyClicks(each, QStringLiteral("#"));
    }
    QCOMPARE(panel.text(), whole.text());
    QCOMPARE(linesOf(panel), linesOf(whole));
}

// A short text with line breaks pasted into the middle of a piece, at a piece's start or end,
// breaks the line where it has breaks, as in the same line held in one paragraph.
void TestLongLineEdit::shortPasteIntoAPieceKeepsItsLineBreaks()
{
    const QString text = QStringLiteral("1\n") + digits(6000) + QStringLiteral("\nx");
    for (const int into : { 0, 1, 100 }) {
        AnswerPanel panel;
        panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        AnswerPanel whole;
        whole.setLineWrapMode(QPlainTextEdit::NoWrap);
        for (AnswerPanel *each : { &panel, &whole }) {
            frame::runGuarded([&] {
                each->clear();
                each->append(text);
            });
        }
        const QTextBlock secondPiece = panel.document()->findBlockByNumber(2);
        placeCaret(panel, secondPiece.position() + into);
        placeCaret(whole, secondPiece.position() + into - 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\r\nc"));
        panel.paste();
        whole.paste();
        QCOMPARE(panel.text(), whole.text());
        QCOMPARE(panel.lineCount(), 5);
    }
}

// Deleting a selection from a line's start, or a piece's start, to the start of a later piece
// leaves the rest of the line where it was, in one undo step.
void TestLongLineEdit::deletingWholePiecesKeepsTheLineBreaks()
{
    const QString line = digits(6000);
    for (const int fromPiece : { 1, 2 }) {
        AnswerPanel panel;
        panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        panel.show();
        frame::runGuarded([&] {
            panel.clear();
            panel.append(QStringLiteral("1\n") + line + QStringLiteral("\nx"));
        });
        const QTextBlock from = panel.document()->findBlockByNumber(fromPiece);
        const QTextBlock to = panel.document()->findBlockByNumber(fromPiece + 2);
        QTextCursor selection(panel.document());
        selection.setPosition(from.position());
        selection.setPosition(to.position(), QTextCursor::KeepAnchor);
        panel.setTextCursor(selection);
        const qsizetype removed = selection.selectedText().remove(QChar::ParagraphSeparator).size();
        const qsizetype cutFrom
            = paragraphsOfLines(panel)[1].mid(0, fromPiece - 1).join(QString()).size();
        QTest::keyClick(&panel, Qt::Key_Delete);

        const QString kept = line.left(cutFrom) + line.mid(cutFrom + removed);
        QCOMPARE(linesOf(panel), (QStringList{ "1", kept.left(4096), "x" }));
        QCOMPARE(panel.text(), QStringLiteral("1\n") + kept + QStringLiteral("\nx"));
        QTest::keyClick(&panel, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(panel.text(), QStringLiteral("1\n") + line + QStringLiteral("\nx"));
    }
}

void TestLongLineEdit::copyAcrossAPieceBoundary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from"); // in the text
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("cut");

    const QString text = QStringLiteral("1\n") + rows(6000) + QStringLiteral("\nx");
    QTest::newRow("within a piece") << text << 10 << 500 << false;
    QTest::newRow("across one boundary") << text << 1000 << 1100 << false;
    QTest::newRow("across several boundaries and line breaks") << text << 0 << 6005 << false;
    QTest::newRow("cut across a boundary") << text << 1000 << 1100 << true;
}

// What is copied, cut or dragged has a line break where a text line ends and none where a piece
// does; a selection inside one piece gives Qt's own data.
void TestLongLineEdit::copyAcrossAPieceBoundary()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, cut);

    AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel.show();
    frame::runGuarded([&] {
        panel.clear();
        panel.append(text);
    });
    // Moving the caret with the keyboard from the start finds the document positions.
    placeCaret(panel, 0);
    for (int i = 0; i < from; ++i) {
        QTest::keyClick(&panel, Qt::Key_Right);
    }
    for (int i = from; i < to; ++i) {
        QTest::keyClick(&panel, Qt::Key_Right, Qt::ShiftModifier);
    }
    const bool acrossPieces = panel.document()->findBlock(panel.textCursor().selectionStart())
        != panel.document()->findBlock(panel.textCursor().selectionEnd());
    cut ? panel.cut() : panel.copy();

    QString expected = text.mid(from, to - from);
    expected.replace(QChar::Nbsp, u' ');
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), expected);
    QCOMPARE(data->hasHtml(), !acrossPieces);
    QCOMPARE(panel.text(), cut ? text.left(from) + text.mid(to) : text);
}

void TestLongLineEdit::undoAndRedoKeepALongLineWhole_data()
{
    QTest::addColumn<bool>("pasted"); // else appended by a tool
    QTest::newRow("pasted megabyte") << true;
    QTest::newRow("appended by a tool") << false;
}

// Undoing the write of a long line takes it away in one step; redoing it brings it back as one
// text line.
void TestLongLineEdit::undoAndRedoKeepALongLineWhole()
{
    QFETCH(bool, pasted);

    AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel.show();
    QTest::keyClicks(&panel, QStringLiteral("1"));
    QTest::keyClick(&panel, Qt::Key_Return);
    const QString line = pasted ? digits(1024 * 1024) : rows(20000);
    if (pasted) {
        QGuiApplication::clipboard()->setText(line);
        panel.paste();
    } else {
        frame::runGuarded([&] { panel.append(line); });
    }
    const QString written = QStringLiteral("1\n") + line;
    QCOMPARE(panel.text(), written);

    QTest::keyClick(&panel, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(panel.text(), QStringLiteral("1\n"));
    QCOMPARE(panel.lineCount(), 2);
    QTest::keyClick(&panel, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(panel.text(), written);
    QCOMPARE(panel.lineCount(), 2);
    QCOMPARE(panel.lineAt(1), line.left(4096));
    QVERIFY(panel.document()->blockCount() > 2);
}

// A panel that does not wrap shows each text line on one screen line, so a long line stays one
// paragraph however it got there.
void TestLongLineEdit::longLineInAPanelThatDoesNotWrapIsOneParagraph()
{
    AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::NoWrap);
    panel.show();
    const QString line = rows(20000);
    frame::runGuarded([&] {
        panel.clear();
        panel.append(line);
        panel.addLine();
    });
    frame::runGuarded([&] { panel.append(line); });
    QGuiApplication::clipboard()->setText(line);
    panel.paste();
    QCOMPARE(panel.document()->blockCount(), 2);
    QCOMPARE(shownLines(panel), (QStringList{ line, line + line }));
    QCOMPARE(panel.text(), line + u'\n' + line + line);
}

// How Qt carries a paragraph's format, on a plain text box: the layer's Enter, its insertion and
// its line-start repair exist because of these, and would quietly do the wrong thing if Qt
// changed them.
void TestLongLineEdit::qtKeepsTheParagraphFormatsTheLayerRestsOn()
{
    constexpr int mark = QTextFormat::UserProperty + 1;
    const auto marked
        = [](const QTextBlock &block) { return block.blockFormat().hasProperty(mark); };
    QPlainTextEdit plain;
    QTextDocument *doc = plain.document();
    plain.setPlainText(QStringLiteral("first\nsecond\nthird"));
    QTextBlockFormat format;
    format.setProperty(mark, true);
    QTextCursor(doc->findBlockByNumber(1)).setBlockFormat(format);

    // A paragraph broken by insertText or insertBlock gives both halves its format.
    QTextCursor cursor(doc->findBlockByNumber(1));
    cursor.setPosition(cursor.position() + 3);
    cursor.insertText(QStringLiteral("\n"));
    QCOMPARE(doc->blockCount(), 4);
    QVERIFY(marked(doc->findBlockByNumber(1)));
    QVERIFY(marked(doc->findBlockByNumber(2)));
    cursor.insertBlock();
    QVERIFY(marked(doc->findBlockByNumber(3)));

    // Removing a selection from a paragraph's start into a later paragraph leaves the format of
    // the later one.
    plain.setPlainText(QStringLiteral("first\nsecond"));
    QTextCursor(doc->findBlockByNumber(1)).setBlockFormat(format);
    QTextCursor selection(doc);
    selection.setPosition(doc->findBlockByNumber(1).position() + 2, QTextCursor::KeepAnchor);
    selection.removeSelectedText();
    QCOMPARE(doc->blockCount(), 1);
    QCOMPARE(doc->firstBlock().text(), QStringLiteral("cond"));
    QVERIFY(marked(doc->firstBlock()));

    // Undo and redo restore a paragraph's format with its text.
    plain.setPlainText(QStringLiteral("line"));
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    end.insertBlock(format);
    end.insertText(QStringLiteral("piece"));
    doc->undo();
    doc->undo();
    QCOMPARE(doc->blockCount(), 1);
    doc->redo();
    doc->redo();
    QCOMPARE(doc->blockCount(), 2);
    QVERIFY(marked(doc->lastBlock()));
}

QTEST_MAIN(TestLongLineEdit)
#include "tst_longlineedit.moc"
