// The matrix clipboard of one program's grids, on its real windows: copy and paste round trips,
// the accepted forms, refusals, growing from a cell through the size fields' handlers, single
// values left to the cell's own paste, and a guard: the worked examples with the clipboard used
// between every two actions end exactly as they do without it. Compiled once per program.

#include "program.h"

#include "frame/core/clipboard/matrixblock.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/grid/matrixclipboard.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/steps.h"
#include "support/programfixture.h"
#include "support/stepnames.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QTest>
#include <QToolTip>

#include <map>

using testsupport::clientEdit;
using Rows = QList<QStringList>;

namespace {

const QString programName = QStringLiteral(PROGRAM_NAME);
const bool twoGrids = programName == QLatin1String("matrixops");

struct Grid
{
    QString name;
    QString prefix;
    int capacity;
    QString columns;
    QString rows;
};

QList<Grid> grids()
{
    if (twoGrids) {
        return { { QStringLiteral("first"), QStringLiteral("z"), 6, QStringLiteral("aa"),
                   QStringLiteral("bb") },
                 { QStringLiteral("second"), QStringLiteral("q"), 6, QStringLiteral("aa2"),
                   QStringLiteral("bb2") } };
    }
    return { { QStringLiteral("grid"), QStringLiteral("z"), 8, QStringLiteral("aa"),
               QStringLiteral("bb") } };
}

// rows x columns texts t(r, c).
Rows matrixOf(int rows, int columns, const std::function<QString(int, int)> &t)
{
    Rows texts;
    for (int r = 1; r <= rows; ++r) {
        QStringList row;
        for (int c = 1; c <= columns; ++c) {
            row << t(r, c);
        }
        texts << row;
    }
    return texts;
}

// Fifteen-digit texts, signs and exponents, as the operations write them.
Rows longTexts(int rows, int columns)
{
    static const QStringList texts = {
        QStringLiteral("-1234567,89012345"),
        QStringLiteral("0,333333333333333"),
        QStringLiteral("1,23456789012346E-15"),
        QStringLiteral("-9,99999999999999E307"),
        QStringLiteral("+7"),
        QStringLiteral("-0"),
        QStringLiteral("1E15"),
        QStringLiteral("-2,5e-3"),
    };
    return matrixOf(rows, columns,
                    [](int r, int c) { return texts.at((r * 3 + c) % texts.size()); });
}

QString shape(int capacity)
{
    return QStringLiteral("%1 × %1").arg(capacity);
}

QKeyCombination ctrlShift(Qt::Key key)
{
    return QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, key);
}

QString tip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestMatrixClipboard : public QObject
{
    Q_OBJECT

public:
    explicit TestMatrixClipboard(const testsupport::TempHome &home)
        : m_fixture(home)
    { }

private:
    testsupport::ProgramFixture<PROGRAM::Program> m_fixture;

    PROGRAM::TForm1 &form() { return m_fixture.form(); }
    QLineEdit *edit(const QString &name) { return clientEdit(form(), name); }
    QLineEdit *cell(const Grid &grid, int r, int c)
    {
        return edit(frame::cellName(grid.prefix, r, c));
    }

    // Types the size into the grid's fields, columns first.
    void typeSize(const Grid &grid, int rows, int columns)
    {
        testsupport::typeOver(edit(grid.columns), QString::number(columns));
        testsupport::typeOver(edit(grid.rows), QString::number(rows));
    }

    // Program writes of the texts from the first cell on, as the operations make them.
    void writeTexts(const Grid &grid, const Rows &rows)
    {
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows.at(r).size(); ++c) {
                form().view().setText(frame::cellName(grid.prefix, r + 1, c + 1), rows[r][c]);
            }
        }
    }

    // Every cell of the grid back to "0" by program writes.
    void wipe(const Grid &grid)
    {
        writeTexts(grid, matrixOf(grid.capacity, grid.capacity, [](int, int) {
                       return QStringLiteral("0");
                   }));
    }

    Rows texts(const Grid &grid, int rows, int columns)
    {
        return matrixOf(rows, columns, [&](int r, int c) { return cell(grid, r, c)->text(); });
    }

    // "R x C" when exactly the cells of rows 1 ... R and columns 1 ... C are shown, every cell
    // of the grid looked at.
    QString shown(const Grid &grid)
    {
        int rows = 0;
        int columns = 0;
        int count = 0;
        for (int r = 1; r <= grid.capacity; ++r) {
            for (int c = 1; c <= grid.capacity; ++c) {
                if (!cell(grid, r, c)->isHidden()) {
                    ++count;
                    rows = std::max(rows, r);
                    columns = std::max(columns, c);
                }
            }
        }
        if (count != rows * columns) {
            return QStringLiteral("irregular");
        }
        return count == 0 ? QStringLiteral("none")
                          : QStringLiteral("%1 x %2").arg(rows).arg(columns);
    }

    QString size(const Grid &grid)
    {
        return edit(grid.rows)->text() + QStringLiteral(" x ") + edit(grid.columns)->text();
    }

    static void press(QLineEdit *target, QKeyCombination key)
    {
        target->setFocus();
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

    // The texts of the items in the control's context menu ("-" for a separator); when item is
    // given, that item is triggered.
    static QStringList menu(QWidget *control, const QString &item = QString())
    {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                control->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(control, &event);
        QStringList items;
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup) {
            return items;
        }
        QAction *chosen = nullptr;
        for (QAction *action : popup->actions()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == item) {
                chosen = action;
            }
        }
        popup->close();
        if (chosen) {
            chosen->trigger(); // as a click does: the menu closes first, then the item acts
        }
        QApplication::processEvents();
        return items;
    }

    // Every control text of the main window with the visibility of its edit boxes, the answer
    // panel's text and the selector's.
    QStringList controlTexts()
    {
        QStringList out;
        for (QObject *child : form().client()->children()) {
            if (auto *lineEdit = qobject_cast<QLineEdit *>(child)) {
                out << lineEdit->objectName()
                        + (lineEdit->isHidden() ? QStringLiteral(" hidden ")
                                                : QStringLiteral(" shown "))
                        + lineEdit->text();
            } else if (auto *label = qobject_cast<QLabel *>(child)) {
                out << label->objectName() + u' ' + label->text();
            } else if (auto *combo = qobject_cast<QComboBox *>(child)) {
                out << combo->objectName() + u' ' + combo->currentText()
                        + QString::number(combo->currentIndex());
            }
        }
        out << form().panel()->text();
        return out;
    }

    // The steps that action runs, by name.
    QStringList stepsOf(const std::function<void()> &action)
    {
        QStringList names;
        const QMetaObject::Connection connection
            = connect(&form().steps(), &frame::Steps::aboutToRun, this,
                      [&names](frame::StepId step) { names << testsupport::stepName(step); });
        action();
        disconnect(connection);
        return names;
    }

    void addGridRows(const char *what, const std::function<void(QTestData &)> &columns)
    {
        for (int g = 0; g < grids().size(); ++g) {
            QTestData &row = QTest::addRow("%s grid, %s", qPrintable(grids().at(g).name), what);
            row << g;
            columns(row);
        }
    }

private Q_SLOTS:
    void initTestCase() { m_fixture.checkHome(); }
    void init()
    {
        m_fixture.start();
        // The operations write the decimal comma of the Russian settings.
        frame::setDecimalMark(u',');
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QGuiApplication::clipboard()->clear();
        QToolTip::hideText();
    }
    void cleanup() { m_fixture.stop(); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        addGridRows("3 x 4 fifteen-digit texts", [](QTestData &row) { row << 3 << 4; });
        addGridRows("1 x 1", [](QTestData &row) { row << 1 << 1; });
        addGridRows("the whole capacity", [](QTestData &row) {
            const int capacity = twoGrids ? 6 : 8;
            row << capacity << capacity;
        });
    }

    // Copied and pasted back through every copied form (the exact texts, the plain text alone
    // as another program gives it, the LaTeX item), every cell text comes back character for
    // character and the size with it.
    void roundTrip()
    {
        QFETCH(int, grid);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const Grid g = grids().at(grid);
        const Rows matrix = longTexts(rows, columns);
        const frame::MatrixBlock block{ matrix };

        typeSize(g, rows, columns);
        writeTexts(g, matrix);
        press(cell(g, rows, columns), ctrlShift(Qt::Key_C));
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), frame::plainTextOfBlock(block));
        QCOMPARE(copied->html(), frame::htmlOfBlock(block));
        QVERIFY(copied->hasFormat(frame::cellTextsMimeType));
        QVERIFY(tip().contains(QStringLiteral("скопирована")));

        const auto pastedBack = [&](const std::function<void()> &paste) {
            wipe(g);
            typeSize(g, 1, 1);
            QCOMPARE(stepsOf(paste), QStringList{ QStringLiteral("pasteMatrix") });
            QCOMPARE(size(g), QStringLiteral("%1 x %2").arg(rows).arg(columns));
            QCOMPARE(shown(g), QStringLiteral("%1 x %2").arg(rows).arg(columns));
            QCOMPARE(texts(g, rows, columns), matrix);
            if (twoGrids && g.prefix == u"z") {
                QCOMPARE(edit(QStringLiteral("aa2"))->text(), QString::number(rows));
            }
        };
        pastedBack([&] { press(cell(g, 1, 1), ctrlShift(Qt::Key_V)); });

        QGuiApplication::clipboard()->setText(frame::plainTextOfBlock(block));
        pastedBack([&] { menu(cell(g, 1, 1), QStringLiteral("Вставить матрицу")); });

        menu(cell(g, 1, 1), QStringLiteral("Копировать матрицу в LaTeX"));
        QCOMPARE(QGuiApplication::clipboard()->text(), frame::latexOfBlock(block));
        pastedBack([&] { press(cell(g, 1, 1), ctrlShift(Qt::Key_V)); });
    }

    void pasteForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("matrix");
        QTest::addColumn<QString>("read"); // what the tooltip says after the size
        QTest::newRow("spreadsheet: trailing tab, CR LF, final empty line")
            << "1,5\t-2\t\r\n3\t4E-5\t\r\n\r\n"
            << Rows{ { "1,5", "-2" }, { "3", "4E-5" } } << QString();
        QTest::newRow("semicolons")
            << "1;2;3\n4;5;6" << Rows{ { "1", "2", "3" }, { "4", "5", "6" } } << QString();
        QTest::newRow("the panel's own rows")
            << "+\n1 | 2 | \n-3,5 | 4 | " << Rows{ { "1", "2" }, { "-3,5", "4" } } << QString();
        QTest::newRow("LaTeX body")
            << "1 & 2{,}5 \\\\ -3 & 4 \\\\ 5 & 6"
            << Rows{ { "1", "2,5" }, { "-3", "4" }, { "5", "6" } } << "(LaTeX)";
        QTest::newRow("runs of blanks")
            << "1  2\n3 4" << Rows{ { "1", "2" }, { "3", "4" } } << QString();
        QTest::newRow("NumPy repr") << "array([[ 1.5, -2. ],\n       [ 3. ,  4. ]])"
                                    << Rows{ { "1,5", "-2" }, { "3", "4" } }
                                    << "(NumPy)\nдесятичные точки прочитаны как запятые";
        QTest::newRow("MATLAB") << "[1 2; 3 4]" << Rows{ { "1", "2" }, { "3", "4" } } << "(MATLAB)";
        QTest::newRow("Wolfram with fractions")
            << "{{1/2, 2}, {3, 1/4}}" << Rows{ { "0,5", "2" }, { "3", "0,25" } }
            << "(Wolfram)\nдроби записаны десятичными";
        QTest::newRow("Maxima") << "matrix([1,2],[3,4])" << Rows{ { "1", "2" }, { "3", "4" } }
                                << "(Maxima)";
        QTest::newRow("LaTeX with \\frac and U+2212")
            << QStringLiteral("\\begin{bmatrix} \\frac{3}{4} & ") + QChar(0x2212)
                + "2 \\\\ 1 & 0 \\end{bmatrix}"
            << Rows{ { "0,75", "-2" }, { "1", "0" } }
            << "(LaTeX)\nзнаки «−» прочитаны как минус «-»; дроби записаны десятичными";
    }

    // Each form replaces the matrix of every grid, from any of its cells, and the tooltip says
    // what was read.
    void pasteForms()
    {
        QFETCH(QString, text);
        QFETCH(Rows, matrix);
        QFETCH(QString, read);
        const int rows = int(matrix.size());
        const int columns = int(matrix.first().size());
        for (const Grid &g : grids()) {
            typeSize(g, 3, 3);
            QGuiApplication::clipboard()->setText(text);
            press(cell(g, 2, 2), ctrlShift(Qt::Key_V));
            QCOMPARE(size(g), QStringLiteral("%1 x %2").arg(rows).arg(columns));
            QCOMPARE(shown(g), size(g));
            QCOMPARE(texts(g, rows, columns), matrix);
            QCOMPARE(tip(),
                     QStringLiteral("Вставлена матрица %1 × %2").arg(rows).arg(columns)
                         + (read.isEmpty() ? QString() : u' ' + read)
                         + QStringLiteral("\nCtrl+Z в ячейке отменяет вставку"));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fromCell"); // Ctrl+V at row 1, column 2, else Ctrl+Shift+V
        QTest::addColumn<QString>("why");
        const int capacity = twoGrids ? 6 : 8;
        const QString row = QStringLiteral("1\t").repeated(capacity + 1);
        const QString column = QStringLiteral("1\n").repeated(capacity + 1);
        const QString full = (QStringLiteral("1\t").repeated(capacity) + u'\n').repeated(2);
        const QString larger = QStringLiteral("больше наибольшей");
        addGridRows("one column more than the capacity",
                    [&](QTestData &r) { r << row << false << larger; });
        addGridRows("one row more than the capacity",
                    [&](QTestData &r) { r << column << false << larger; });
        addGridRows("a full-width block from the second column",
                    [&](QTestData &r) { r << full << true << QStringLiteral("не помещается"); });
        addGridRows("blank lines only", [&](QTestData &r) {
            r << QStringLiteral("\n \t\n") << false << QStringLiteral("нет матрицы");
        });
        addGridRows("empty clipboard", [&](QTestData &r) {
            r << QString() << false << QStringLiteral("нет матрицы");
        });
        // Hostile clipboards: each is refused before it costs more than its own size.
        const QString wide = QString(9999, u'\t') + u'1' + QStringLiteral("\n1").repeated(9999);
        const QString columns = QStringLiteral("в ней больше %1 столбцов").arg(capacity);
        addGridRows("9,999 tabs then 9,999 lines, as the matrix", [&](QTestData &r) {
            r << wide << false
              << larger + QStringLiteral(", ") + shape(capacity) + QStringLiteral(": ") + columns;
        });
        addGridRows("9,999 tabs then 9,999 lines, from a cell",
                    [&](QTestData &r) { r << wide << true << QStringLiteral("не помещается"); });
        addGridRows("one character more than the longest text", [&](QTestData &r) {
            r << QString(frame::longestClipboardText + 1, u'1') << false
              << QStringLiteral("больше 1048576 знаков");
        });
        addGridRows("a value of 24 characters", [&](QTestData &r) {
            r << QString(24, u'7') << false
              << QStringLiteral("(строка 1, столбец 1) длиннее 23 знаков");
        });
        addGridRows("ETX in a block", [&](QTestData &r) {
            r << QStringLiteral("1\t2\x03") << true << QStringLiteral("знак U+0003");
        });
        addGridRows("NUL in a block", [&](QTestData &r) {
            r << QStringLiteral("1\t2\n") + QChar(0) << false << QStringLiteral("знак U+0000");
        });
        addGridRows("LaTeX: an unclosed row spacing", [&](QTestData &r) {
            r << QStringLiteral("1 & 2 \\\\[ 3 & 4 \\\\ 5 & 6") << false
              << QStringLiteral("не читается «\\\\[»");
        });
        addGridRows("a zero denominator", [&](QTestData &r) {
            r << QStringLiteral("1/0\t2") << false << QStringLiteral("знаменатель равен нулю");
        });
    }

    // Nothing is written, no step runs, no message box: a tooltip at the cell says why.
    void refusals()
    {
        QFETCH(int, grid);
        QFETCH(QString, text);
        QFETCH(bool, fromCell);
        QFETCH(QString, why);
        const Grid g = grids().at(grid);
        typeSize(g, 2, 3);
        if (text.isEmpty()) {
            QGuiApplication::clipboard()->clear();
        } else {
            QGuiApplication::clipboard()->setText(text);
        }
        const QStringList before = controlTexts();
        QStringList steps;
        const QList<testsupport::SeenBox> boxes = testsupport::closeMessageBoxes([&] {
            steps = stepsOf([&] {
                press(cell(g, 1, 2),
                      fromCell ? QKeyCombination(Qt::ControlModifier, Qt::Key_V)
                               : ctrlShift(Qt::Key_V));
            });
        });
        QVERIFY(boxes.isEmpty());
        QVERIFY(steps.isEmpty());
        QCOMPARE(controlTexts(), before);
        QVERIFY2(tip().contains(why), qPrintable(tip()));
    }

    // The exact form is held to the same bounds: a 10 MB value is refused unread, a control
    // character is refused, nothing is written.
    void exactFormIsBounded_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("why");
        QTest::newRow("a 10 MB value")
            << QByteArray("[[\"").append(QByteArray(10'000'000, '1')).append("\"]]")
            << QStringLiteral("данных матрицы в буфере обмена больше");
        QTest::newRow("ESC") << QByteArray("[[\"1\",\"\\u001b\"]]")
                             << QStringLiteral("знак U+001B");
        QTest::newRow("nine rows")
            << QByteArray("[[\"1\"]").append(QByteArray(",[\"1\"]").repeated(8)).append(']')
            << QStringLiteral("в ней больше");
    }
    void exactFormIsBounded()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, why);
        const Grid g = grids().first();
        typeSize(g, 2, 2);
        auto *mime = new QMimeData;
        mime->setText(QStringLiteral("5\t6"));
        mime->setData(frame::cellTextsMimeType, data);
        QGuiApplication::clipboard()->setMimeData(mime);
        const QStringList before = controlTexts();
        for (QKeyCombination key :
             { ctrlShift(Qt::Key_V), QKeyCombination(Qt::ControlModifier, Qt::Key_V) }) {
            QVERIFY(stepsOf([&] { press(cell(g, 1, 1), key); }).isEmpty());
            QCOMPARE(controlTexts(), before);
            QVERIFY2(tip().contains(why), qPrintable(tip()));
        }
    }

    // A single value with a character no one can type is refused as a block's would be.
    void singleValueWithAControlCharacter()
    {
        const Grid g = grids().first();
        typeSize(g, 1, 1);
        QLineEdit *z11 = cell(g, 1, 1);
        for (const QString &clip : { QStringLiteral("1\x03"), QStringLiteral("\x1b") }) {
            QGuiApplication::clipboard()->setText(clip);
            z11->setFocus();
            z11->selectAll();
            QTest::keyClick(z11, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(z11->text(), QStringLiteral("0"));
            QVERIFY2(tip().contains(QStringLiteral("который в ячейку не вводится")),
                     qPrintable(tip()));
        }
        // Nor does a drop bring one in.
        QMimeData dropped;
        dropped.setText(QStringLiteral("2\x07"));
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(z11, &drop);
        QCOMPARE(z11->text(), QStringLiteral("0"));
    }

    // Right after a block paste Ctrl+Z in the cell undoes the whole paste, sizes and the other
    // cells included; once the cell has been typed in, Ctrl+Z is the cell's own again.
    void undoOfAPaste()
    {
        const Grid g = grids().first();
        typeSize(g, 2, 2);
        testsupport::typeOver(cell(g, 1, 1), QStringLiteral("7"));
        const QStringList before = controlTexts();
        QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3\n4\t5\t6\n7\t8\t9"));
        press(cell(g, 1, 1), QKeyCombination(Qt::ControlModifier, Qt::Key_V));
        QCOMPARE(size(g), QStringLiteral("3 x 3"));
        QVERIFY(tip().endsWith(QStringLiteral("Ctrl+Z в ячейке отменяет вставку")));
        QCOMPARE(QApplication::focusWidget(), cell(g, 1, 1));
        QTest::keyClick(cell(g, 1, 1), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(controlTexts(), before);
        QCOMPARE(shown(g), QStringLiteral("2 x 2"));

        press(cell(g, 1, 1), QKeyCombination(Qt::ControlModifier, Qt::Key_V));
        QTest::keyClick(cell(g, 1, 1), Qt::Key_End);
        QTest::keyClicks(cell(g, 1, 1), QStringLiteral("0"));
        QCOMPARE(cell(g, 1, 1)->text(), QStringLiteral("10"));
        QTest::keyClick(cell(g, 1, 1), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(g, 1, 1)->text(), QStringLiteral("1"));
        QCOMPARE(size(g), QStringLiteral("3 x 3"));
        QCOMPARE(texts(g, 3, 3).last(), (QStringList{ "7", "8", "9" }));
    }

    // Ctrl+Shift+V outside the cells: right after start, when no cell is shown, from a size
    // field, a button or the panel; into the size field's grid, or the first grid.
    void pasteOutsideTheCells_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("grid");
        QTest::newRow("the columns field") << "aa" << 0;
        QTest::newRow("a button") << "Button1" << 0;
        QTest::newRow("the answer panel") << "Memo1" << 0;
        if (twoGrids) {
            QTest::newRow("the second grid's rows field") << "bb2" << 1;
        }
    }
    void pasteOutsideTheCells()
    {
        QFETCH(QString, from);
        QFETCH(int, grid);
        const Grid g = grids().at(grid);
        QCOMPARE(shown(g), QStringLiteral("none"));
        auto *control = form().client()->findChild<QWidget *>(from);
        QVERIFY(control);
        for (const QString &text : { QStringLiteral("5"), QStringLiteral("1\t2\t3\n4\t5\t6") }) {
            QGuiApplication::clipboard()->setText(text);
            control->setFocus();
            QVERIFY(QTest::qWaitFor([control] { return control->hasFocus(); }));
            QCOMPARE(stepsOf([control] {
                         QTest::keyClick(control, Qt::Key_V,
                                         Qt::ControlModifier | Qt::ShiftModifier);
                     }),
                     QStringList{ QStringLiteral("pasteMatrix") });
        }
        QCOMPARE(size(g), QStringLiteral("2 x 3"));
        QCOMPARE(shown(g), QStringLiteral("2 x 3"));
        QCOMPARE(texts(g, 2, 3), (Rows{ { "1", "2", "3" }, { "4", "5", "6" } }));
        QCOMPARE(QApplication::focusWidget(), cell(g, 1, 1));
        QVERIFY(tip().startsWith(QStringLiteral("Вставлена матрица 2 × 3")));
    }

    // A 1 x 1 paste right after start, when the sizes already read "1" and no handler has run,
    // still shows the cell.
    void oneByOneAtStart()
    {
        const Grid g = grids().first();
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        press(cell(g, 1, 1), ctrlShift(Qt::Key_V));
        QCOMPARE(size(g), QStringLiteral("1 x 1"));
        QCOMPARE(shown(g), QStringLiteral("1 x 1"));
        QCOMPARE(cell(g, 1, 1)->text(), QStringLiteral("42"));
    }

    // A fraction becomes the decimal text the cell would hold; its fraction is announced for the
    // exact values.
    void fractionsAreAnnounced()
    {
        const Grid g = grids().first();
        QList<QStringList> announced;
        connect(form().findChild<frame::MatrixClipboard *>(),
                &frame::MatrixClipboard::fractionPasted, this,
                [&](const QString &name, const QString &fraction) {
                    announced << QStringList{ name, fraction };
                });
        QGuiApplication::clipboard()->setText(QStringLiteral("1/3\t2\n-6/4\t0,5"));
        press(cell(g, 1, 1), ctrlShift(Qt::Key_V));
        QCOMPARE(texts(g, 2, 2), (Rows{ { "0,333333333333333", "2" }, { "-1,5", "0,5" } }));
        QCOMPARE(announced,
                 (QList<QStringList>{ { g.prefix + "11", "1/3" }, { g.prefix + "21", "-3/2" } }));
        // The fraction is one hover away.
        const auto hover = [](QWidget *widget) {
            QToolTip::hideText();
            QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(widget, &event);
            const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
            QToolTip::hideText();
            return text;
        };
        QVERIFY2(hover(cell(g, 1, 1)).contains(QStringLiteral("1/3")),
                 qPrintable(hover(cell(g, 1, 1))));
    }

    // Under a full stop, a block of decimal commas is read with points.
    void commasUnderAFullStop()
    {
        frame::setDecimalMark(u'.');
        const Grid g = grids().first();
        QGuiApplication::clipboard()->setText(QStringLiteral("1,5\t2\n3\t-0,25"));
        press(cell(g, 1, 1), ctrlShift(Qt::Key_V));
        QCOMPARE(texts(g, 2, 2), (Rows{ { "1.5", "2" }, { "3", "-0.25" } }));
        QCOMPARE(tip(),
                 QStringLiteral("Вставлена матрица 2 × 2\nдесятичные запятые прочитаны как "
                                "точки\nCtrl+Z в ячейке отменяет вставку"));
    }

    // Ctrl+V of a block pastes it from the cell, growing the sizes through the fields' handlers
    // (in the two-matrix window the first grid's row count reaches the second grid's columns).
    void pasteFromCellGrows_data()
    {
        QTest::addColumn<int>("grid");
        addGridRows("2 x 3 block at row 2, column 2", [](QTestData &) {});
    }
    void pasteFromCellGrows()
    {
        QFETCH(int, grid);
        const Grid g = grids().at(grid);
        typeSize(g, 2, 2);
        const QString secondBefore = twoGrids ? shown(grids().at(1)) : QString();
        int handlerRuns = 0;
        for (auto *cellGrid : form().client()->findChildren<frame::CellGrid *>()) {
            connect(cellGrid, &frame::CellGrid::handlerStarted, this, [&] { ++handlerRuns; });
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3\n4\t5\t6\n"));
        press(cell(g, 2, 2), QKeyCombination(Qt::ControlModifier, Qt::Key_V));
        QCOMPARE(size(g), QStringLiteral("3 x 4"));
        QCOMPARE(shown(g), QStringLiteral("3 x 4"));
        QCOMPARE(texts(g, 3, 4),
                 (Rows{ { "0", "0", "0", "0" }, { "0", "1", "2", "3" }, { "0", "4", "5", "6" } }));
        QVERIFY(handlerRuns >= 2);
        if (QLineEdit *y3 = frame::findCell(form().client(), QStringLiteral("y3"))) {
            QVERIFY(!y3->isHidden());
            QVERIFY(edit(QStringLiteral("y4"))->isHidden());
        }
        if (twoGrids && g.prefix == u"z") {
            // bb's handler wrote "3" into aa2, whose handler showed bb2 rows of 3 cells.
            QCOMPARE(edit(QStringLiteral("aa2"))->text(), QStringLiteral("3"));
            QCOMPARE(shown(grids().at(1)), QStringLiteral("1 x 3"));
        } else if (twoGrids) {
            QCOMPARE(shown(grids().at(0)), QStringLiteral("none"));
            QCOMPARE(secondBefore, QStringLiteral("2 x 2"));
        }

        // A smaller block never shrinks the sizes.
        QGuiApplication::clipboard()->setText(QStringLiteral("7\t8"));
        press(cell(g, 1, 1), QKeyCombination(Qt::ControlModifier, Qt::Key_V));
        QCOMPARE(size(g), QStringLiteral("3 x 4"));
        QCOMPARE(shown(g), QStringLiteral("3 x 4"));
        QCOMPARE(texts(g, 1, 4), (Rows{ { "7", "8", "0", "0" } }));
    }

    // A single value is left to the cell's own paste; one-line fields outside the grids keep
    // their first-line rule.
    void singleValues()
    {
        const Grid g = grids().first();
        typeSize(g, 2, 2);
        QLineEdit *z11 = cell(g, 1, 1);
        const auto pasteOver = [this](QLineEdit *target, const QString &clip) {
            QGuiApplication::clipboard()->setText(clip);
            target->setFocus();
            target->selectAll();
            return stepsOf([target] { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); });
        };
        QVERIFY(pasteOver(z11, QStringLiteral("5\r\n")).isEmpty());
        QCOMPARE(z11->text(), QStringLiteral("5"));
        QVERIFY(pasteOver(z11, QStringLiteral("1 2 3")).isEmpty());
        QCOMPARE(z11->text(), QStringLiteral("1 2 3"));
        QCOMPARE(size(g), QStringLiteral("2 x 2"));

        QVERIFY(pasteOver(z11, QStringLiteral("123456")).isEmpty());
        QCOMPARE(z11->text(), QStringLiteral("1 2 3"));
        QCOMPARE(tip(), QStringLiteral("Не вставлено: в ячейку вводится не больше 5 знаков"));

        // A copied 1 x 1 matrix is one value for Ctrl+V, a matrix for Ctrl+Shift+V.
        typeSize(g, 1, 1);
        const QString longText = QStringLiteral("-1234567,89012345");
        writeTexts(g, { { longText } });
        press(z11, ctrlShift(Qt::Key_C));
        typeSize(g, 1, 2);
        writeTexts(g, { { QStringLiteral("0"), QStringLiteral("0") } });
        QLineEdit *z12 = cell(g, 1, 2);
        z12->setFocus();
        z12->selectAll();
        QVERIFY(stepsOf([z12] { QTest::keyClick(z12, Qt::Key_V, Qt::ControlModifier); }).isEmpty());
        QCOMPARE(z12->text(), QStringLiteral("0"));
        QCOMPARE(tip(), QStringLiteral("Не вставлено: в ячейку вводится не больше 5 знаков"));
        press(z12, ctrlShift(Qt::Key_V));
        QCOMPARE(size(g), QStringLiteral("1 x 1"));
        QCOMPARE(z11->text(), longText);

        // The first-line rule of a size field.
        QGuiApplication::clipboard()->setText(QStringLiteral("3\n4"));
        QLineEdit *columns = edit(g.columns);
        columns->setFocus();
        columns->selectAll();
        QTest::keyClick(columns, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(columns->text(), QStringLiteral("3"));
    }

    // The cells' menus have the clipboard's items after a separator below the standard ones; a
    // size field's menu has none of them.
    void contextMenus()
    {
        const QStringList items
            = { QStringLiteral("-"), QStringLiteral("Копировать матрицу"),
                QStringLiteral("Копировать матрицу в LaTeX"), QStringLiteral("Вставить матрицу") };
        for (const Grid &g : grids()) {
            typeSize(g, 1, 1);
            const QStringList cellItems = menu(cell(g, 1, 1));
            // Other additions may append their items after these.
            const qsizetype first = cellItems.indexOf(items.at(1)) - 1;
            QVERIFY(first > 0);
            QCOMPARE(cellItems.mid(first, items.size()), items);
            QVERIFY(!menu(edit(g.rows)).contains(items.at(1)));
        }
    }

    // The cells take their keys before any shortcut of the window, and take them at the same
    // places on a Russian layout (С for C, М for V).
    void keysOfTheCells()
    {
        const Grid g = grids().first();
        typeSize(g, 1, 2);
        writeTexts(g, { { QStringLiteral("1,5"), QStringLiteral("-2") } });
        int windowShortcuts = 0;
        for (Qt::Key key : { Qt::Key_C, Qt::Key_V }) {
            auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | key), &form());
            connect(shortcut, &QShortcut::activated, this, [&] { ++windowShortcuts; });
        }
        QLineEdit *z12 = cell(g, 1, 2);
        z12->setFocus();
        const auto cyrillic = [z12](char16_t letter) {
            QKeyEvent press(QEvent::KeyPress, letter, Qt::ControlModifier | Qt::ShiftModifier);
            QApplication::sendEvent(z12, &press);
        };
        cyrillic(u'С');
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1,5\t-2"));
        wipe(g);
        cyrillic(u'М');
        QCOMPARE(texts(g, 1, 2), (Rows{ { "1,5", "-2" } }));
        press(z12, ctrlShift(Qt::Key_C));
        press(z12, ctrlShift(Qt::Key_V));
        QCOMPARE(windowShortcuts, 0);
    }

    void copyRefusals()
    {
        const Grid g = grids().first();
        typeSize(g, 0, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        press(cell(g, 1, 1), ctrlShift(Qt::Key_C));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QVERIFY(tip().contains(QStringLiteral("нет ни одной ячейки")));
    }

    // The worked examples end alike, action by action, whether or not the clipboard is used
    // between every two of their actions: control texts and visibility, the window's state,
    // the message boxes and the saved bytes.
    void guard()
    {
        const Outcome plain = runExample(false);
        const Outcome used = runExample(true);
        QCOMPARE(used.snapshots.size(), plain.snapshots.size());
        for (qsizetype i = 0; i < plain.snapshots.size(); ++i) {
            QCOMPARE(used.snapshots.at(i), plain.snapshots.at(i));
        }
        QVERIFY(used.states == plain.states);
        QCOMPARE(used.boxes, plain.boxes);
        QCOMPARE(used.files, plain.files);
        QVERIFY(!plain.boxes.isEmpty());
        QVERIFY(!plain.files.empty());
    }

private:
    using State = std::decay_t<decltype(std::declval<PROGRAM::TForm1 &>().state())>;
    struct Outcome
    {
        QList<QStringList> snapshots;
        QList<State> states;
        QStringList boxes;
        std::map<QString, QByteArray> files;
    };

    // The worked example of the program: "name=text" types into an edit box, "click=name"
    // clicks a button, "save=name" saves through the dialog that button opens, "select=i"
    // selects the operation.
    static QStringList example()
    {
        if (programName == QLatin1String("triangulator")) {
            return { "aa=3",          "bb=3",          "z11=2",         "z12=1",
                     "z13=3",         "z21=4",         "z22=5",         "z23=6",
                     "z31=-6",        "z32=0",         "z33=1",         "click=Button9",
                     "click=Button1", "save=BitBtn1",  "save=BitBtn3",  "click=Button3",
                     "men2=2",        "click=Button2", "ym1=2",         "click=BitBtn2",
                     "z12=x",         "click=Button1", "z12=1",         "sl1=1",
                     "ymn=3",         "click=Button6", "click=Button1", "save=BitBtn1",
                     "click=Button4" };
        }
        if (programName == QLatin1String("minorlister")) {
            return { "aa=3",   "bb=3",          "z11=1",        "z12=2", "z13=3",
                     "z21=4",  "z22=5",         "z23=6",        "z31=7", "z32=8",
                     "z33=10", "click=Button1", "save=BitBtn1", "z22=a", "click=Button1",
                     "bb=2",   "click=Button4", "click=Button1" };
        }
        return { "aa=2",          "bb=2",          "z11=1",         "z12=2",    "z21=3",
                 "z22=4",         "bb2=2",         "q11=5",         "q12=6",    "q21=7",
                 "q22=8",         "click=Button1", "save=BitBtn1",  "select=1", "click=Button1",
                 "click=Button3", "select=2",      "click=Button1", "q12=x",    "select=0",
                 "click=Button1", "click=Button4" };
    }

    // The dialog the opener shows: the save-matrix dialog for BitBtn3 where there is one.
    template <typename Program> static QDialog *dialogFor(Program &program, const QString &opener)
    {
        if constexpr (requires { program.form5; }) {
            if (opener == u"BitBtn3") {
                return &program.form5;
            }
        }
        return &program.form2;
    }

    // The clipboard used on every grid that shows a cell: the LaTeX item, a copy, the matrix
    // pasted back over itself from the first cell, that paste undone and made again, and
    // Ctrl+V.
    void useClipboard()
    {
        for (const Grid &g : grids()) {
            QLineEdit *first = cell(g, 1, 1);
            if (first->isHidden()) {
                continue;
            }
            QGuiApplication::clipboard()->clear();
            menu(first, QStringLiteral("Копировать матрицу в LaTeX"));
            QGuiApplication::clipboard()->clear();
            press(first, ctrlShift(Qt::Key_C));
            press(first, ctrlShift(Qt::Key_V));
            // The undo of a paste that changed nothing restores the window as it was.
            press(first, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
            press(first, ctrlShift(Qt::Key_V));
            first->setFocus();
            first->selectAll();
            QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
        }
    }

    Outcome runExample(bool withClipboard)
    {
        m_fixture.stop();
        m_fixture.start();
        Outcome outcome;
        for (const QString &action : example()) {
            if (withClipboard) {
                useClipboard();
            }
            const qsizetype eq = action.indexOf(u'=');
            const QString name = action.left(eq);
            const QString value = action.mid(eq + 1);
            if (name == u"click") {
                for (const testsupport::SeenBox &box : testsupport::clickAndCloseBoxes(
                         testsupport::clientButton(form(), qPrintable(value)))) {
                    outcome.boxes << box.title + u'|' + box.text;
                }
            } else if (name == u"save") {
                for (const testsupport::SeenBox &box :
                     m_fixture.save(qPrintable(value), *dialogFor(m_fixture.program(), value))
                         .boxes) {
                    outcome.boxes << box.title + u'|' + box.text;
                }
            } else if (name == u"select") {
                form()
                    .client()
                    ->findChild<QComboBox *>(QStringLiteral("ComboBox1"))
                    ->setCurrentIndex(value.toInt());
            } else {
                testsupport::typeOver(edit(name), value);
            }
            if (withClipboard) {
                useClipboard();
            }
            outcome.snapshots << (QStringList{ action } + controlTexts());
            outcome.states << form().state();
        }
        for (const QString &entry : m_fixture.home().entries()) {
            outcome.files[entry] = testsupport::readBytes(m_fixture.home().file(entry));
        }
        return outcome;
    }
};

int main(int argc, char **argv)
{
    return testsupport::execInTempHome<TestMatrixClipboard>(argc, argv, PROGRAM::applicationTitle);
}

#include "tst_matrixclipboard.moc"
