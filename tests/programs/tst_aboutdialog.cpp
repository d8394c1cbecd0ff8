// The About dialog of one program: its texts exact to the blank, its geometry, read-only but
// selectable text, and closing by "OK" or by the frame; compiled once per program (PROGRAM names
// its namespace, PROGRAM_NAME its name).

#include "program.h"

#include "frame/widgets/dialogs/aboutdialog.h"

#include "frame/widgets/window/fonts.h"
#include "frame/widgets/window/shell.h"
#include "support/modal.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

// Checks a dialog built from the program's own AboutLayout against literal expectations. The data
// function puts that layout in a table row beside the expected lines, position and rectangles, and
// declaring the metatype is what lets the test table carry such a value. Each test makes its own
// frame::TForm4 on the stack, calls ensureBuilt(), then finds the text and the button by object
// name. Later steps show the dialog and drive it with simulated keys, clicks and a close event.
Q_DECLARE_METATYPE(frame::AboutLayout)

namespace {

// Walks the document's text blocks, one per paragraph, so a line wrapped on screen still counts
// once and its leading and trailing blanks are kept.
QStringList memoLines(const QPlainTextEdit *memo)
{
    QStringList lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines;
}

} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { frame::installFontSubstitutions(); }
    void texts_data();
    void texts();
    void readOnlyButSelectable();
    void closing_data();
    void closing();
};

void TestAboutDialog::texts_data()
{
    QTest::addColumn<frame::AboutLayout>("layout");
    QTest::addColumn<QStringList>("lines"); // lines 5 and 7 are free wording: left empty here
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QRect>("memo");
    QTest::addColumn<QRect>("button");

    // Each program's expected texts and geometry; this build checks its own program's row.
    const QString program = QStringLiteral(PROGRAM_NAME);
    // Adds a row only when its name equals PROGRAM_NAME, because PROGRAM::aboutLayout() is this
    // build's layout and would not match the figures of another program. A name that matches no
    // row adds nothing to the table.
    const auto row = [&](const char *name, const QStringList &lines, QPoint position, QRect memo,
                         QRect button) {
        if (program == QLatin1String(name)) {
            QTest::newRow(name) << PROGRAM::aboutLayout() << lines << position << memo << button;
        }
    };
    // The two trailing blanks belong to the expected text, since texts() compares this line
    // untrimmed.
    const QString line6 = QStringLiteral("Предложения и дополнения присылать на  ");
    // The rectangles are x, y, width, height relative to the parent: here the text ends at 30 +
    // 165 = 195 and the button starts at 200.
    row("triangulator",
        QStringList{ QStringLiteral("  Это эксперементальная программа, служащая для "),
                     QStringLiteral("приведения матрицы к треугольному виду, она "),
                     QStringLiteral("облегчит выполнение операций над матрицами."),
                     QStringLiteral("  Программу разработал и реализовал студент первого "),
                     QString(), line6, QString() },
        QPoint(490, 259), QRect(18, 30, 463, 165), QRect(210, 200, 75, 23));
    row("minorlister",
        QStringList{ QStringLiteral("Это эксперементальная программа, служащая для... "),
                     QStringLiteral("Сам не могу понять, на хрена она нужна, вроде помогает "),
                     QStringLiteral("находить обратную матрицу по формуле, там где Алг. д-я."),
                     QStringLiteral("Программу разработал и реализовал студент первого "),
                     QString(), line6, QString() },
        QPoint(405, 299), QRect(18, 30, 495, 165), QRect(230, 200, 75, 23));
    row("matrixops",
        QStringList{ QStringLiteral("     Это эксперементальная программа, служащая для"),
                     QStringLiteral("сложения и симуляции перемножения двух матриц,"),
                     QStringLiteral("она делает перемножение и сложение  матриц плёвым делом."),
                     QStringLiteral("     Программу разработал и реализовал студент первого "),
                     QString(), line6, QString() },
        QPoint(375, 182), QRect(18, 30, 511, 179), QRect(236, 216, 75, 23));
}

void TestAboutDialog::texts()
{
    QFETCH(frame::AboutLayout, layout);
    QFETCH(QStringList, lines);
    QFETCH(QPoint, position);
    QFETCH(QRect, memo);
    QFETCH(QRect, button);

    frame::TForm4 dialog(layout);
    dialog.ensureBuilt();
    QCOMPARE(dialog.objectName(), QStringLiteral("Form4"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("О программе"));
    // Read before show(), while no window manager has had a chance to move the window.
    QCOMPARE(dialog.pos(), position);
    // family() gives the requested name even when another font is drawn in its place. pixelSize()
    // would be -1 for a font sized in points.
    QCOMPARE(dialog.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(dialog.font().pixelSize(), 11);

    auto *text = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QVERIFY(text);
    QCOMPARE(text->geometry(), memo);
    QCOMPARE(text->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(text->font().pixelSize(), 19);
    const QStringList shown = memoLines(text);
    // A wrong count ends the test here, so the indexing below stays in range.
    QCOMPARE(shown.size(), 7);
    for (int i = 0; i < 7; ++i) {
        if (lines[i].isEmpty()) {
            // An empty expected entry demands some visible text; the failure message gives the
            // line number counted from 1, so index 4 reports 5.
            QVERIFY2(!shown[i].trimmed().isEmpty(), qPrintable(QString::number(i + 1)));
        } else {
            QCOMPARE(shown[i], lines[i]);
        }
    }
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Without scroll bars every line has to fit: nothing lies below the visible part.
    dialog.show();
    QCoreApplication::processEvents();
    // The range is kept even with the bar hidden. A line too wide for the text box would wrap, add
    // a visual line and could push the maximum above 0.
    QCOMPARE(text->verticalScrollBar()->maximum(), 0);

    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->icon().isNull());
    QCOMPARE(ok->geometry(), button);
    QCOMPARE(ok->font().pixelSize(), 19);
}

void TestAboutDialog::readOnlyButSelectable()
{
    frame::TForm4 dialog(PROGRAM::aboutLayout());
    dialog.ensureBuilt();
    auto *text = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Activation can arrive late, so this polls. It also requires that the text, not the button,
    // has the focus first.
    QTRY_COMPARE(QApplication::focusWidget(), text);

    const QStringList before = memoLines(text);
    // Gives Ctrl+V something to insert, and makes sure the later copy check cannot pass unless
    // Ctrl+C really replaced this text.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(text, QStringLiteral("abc"));
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memoLines(text), before);

    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), before.join(u'\n'));

    // Tab leaves the text for the button.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(),
             dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1")));
}

void TestAboutDialog::closing_data()
{
    QTest::addColumn<bool>("byFrame");
    QTest::newRow("OK button") << false;
    QTest::newRow("close box of the frame") << true;
}

void TestAboutDialog::closing()
{
    QFETCH(bool, byFrame);

    frame::TForm4 dialog(PROGRAM::aboutLayout());
    dialog.ensureBuilt();
    // The second round shows the same object again, so closing must only hide the dialog and leave
    // it usable.
    for (int showing = 0; showing < 2; ++showing) {
        bool timedOut = false;
        bool wasModal = false;
        testsupport::answerModals(
            [&] { frame::showModal(&dialog); },
            [&](QWidget *modal) {
                // Results are stored in flags and checked after the call, because a failing
                // QVERIFY in here would leave only the lambda, not the test.
                wasModal = modal == &dialog;
                if (byFrame) {
                    // What the window system sends for the close box.
                    QCloseEvent event;
                    // Sending the event does not hide a widget the way QWidget::close() does; the
                    // dialog's own handler has to, which the isVisible() check confirms.
                    QApplication::sendEvent(&dialog, &event);
                } else {
                    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1")),
                                      Qt::LeftButton);
                }
            },
            10000, &timedOut);
        QVERIFY(!timedOut);
        QVERIFY(wasModal);
        QVERIFY(!dialog.isVisible());
    }
}

// Creates the application object before the test object runs. The moc output is included after it
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
