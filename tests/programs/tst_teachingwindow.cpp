// The teaching in the companion window as a user sees it: the hint "Что дальше" after each kind
// of state, the worked solution, the system and the rank sections, the folding of the answers
// and the check's verdicts, read from the window once its events have settled. Compiled once
// per program (PROGRAM names its namespace, PROGRAM_NAME its name).

#include "program.h"

#include "support/companiontext.h"
#include "support/mainform.h"
#include "support/programfixture.h"

#include "frame/widgets/panel/answerpanel.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>

using testsupport::clientEdit;

namespace {

// "name=text" types text over the edit box name, "click=Button" clicks the button, "select=i"
// picks item i of the operation selector, "focus=name" puts the cursor into a cell, "line=n"
// puts the panel's cursor at the start of its line n (from 0).
void perform(PROGRAM::TForm1 &form, const QStringList &actions)
{
    // The text is cut at the first equals sign, so a value may hold further ones. Without any
    // sign, indexOf() gives -1 and both name and value become the whole string, which would then
    // be looked up as an edit box; studentStepsFollowTheJournal() therefore handles its "undo"
    // itself.
    for (const QString &action : actions) {
        const qsizetype eq = action.indexOf(QLatin1Char('='));
        const QString name = action.left(eq);
        const QString value = action.mid(eq + 1);
        if (name == QLatin1String("click")) {
            testsupport::click(form, qPrintable(value));
        } else if (name == QLatin1String("select")) {
            // The search has no name and takes the first combo box of the client area, so it suits
            // only a form that has one. An index of -1 clears the choice.
            form.client()->findChild<QComboBox *>()->setCurrentIndex(value.toInt());
        } else if (name == QLatin1String("focus")) {
            clientEdit(form, value)->setFocus();
        } else if (name == QLatin1String("line")) {
            // Blocks are counted from 0, as the actions count lines, so "line=2" is the third line
            // of the panel.
            QTextCursor cursor(form.panel()->document()->findBlockByNumber(value.toInt()));
            form.panel()->setFocus();
            form.panel()->setTextCursor(cursor);
        } else {
            // Any name that is not one of the four words above is taken for an edit box. An empty
            // value, as in "z56=", leaves the cell empty.
            testsupport::typeOver(clientEdit(form, name), value);
        }
    }
    // Events are handled once, after the whole list. A test that wants the window to see the state
    // after each step has to pass the actions one at a time.
    QApplication::processEvents();
}

} // namespace

// The fixture holds the program under test and is shared by all slots. start() brings up a program
// in a known state, the slots read the companion window through the testsupport helpers, and
// cleanup() takes the program down again. A data slot supplies typed matrices with the exact
// Russian text they must lead to, worked out by hand and not by the code under test.
class TestTeaching : public QObject
{
    Q_OBJECT

public:
    // The temporary home comes from execInTempHome() in main() and is handed on to the fixture,
    // which checks it once in initTestCase() before any program is started.
    explicit TestTeaching(const testsupport::TempHome &home)
        : m_fixture(home)
    { }

private:
    testsupport::ProgramFixture<PROGRAM::Program> m_fixture;

    // Starts a program, performs the actions and returns its companion window. With openFirst the
    // window is open while the actions run and has to follow them; without it the window opens on
    // the finished state and reads it in one go. Comparing the two ways is what the later tests
    // are built on. Tests that stop the fixture themselves fetch the window again from the next
    // start.
    frame::CompanionWindow *start(const QStringList &actions, bool openFirst = true)
    {
        m_fixture.start();
        frame::CompanionWindow *window = nullptr;
        if (openFirst) {
            window = testsupport::openCompanion(&m_fixture.form());
        }
        perform(m_fixture.form(), actions);
        if (!openFirst) {
            window = testsupport::openCompanion(&m_fixture.form());
        }
        // perform() has already handled the events of the actions; this round is for a window
        // opened after them.
        QApplication::processEvents();
        return window;
    }

private Q_SLOTS:
    void initTestCase() { m_fixture.checkHome(); }
    // Runs after each test function and each data row, failed and skipped ones too. A test skipped
    // before start() gets here with no program running, so stop() has to bear that.
    void cleanup() { m_fixture.stop(); }

    // The hint after each kind of state, read after the step that led there (or, for a state
    // typed, when the window is opened): every row a state and the sentence shown.
    void hint_data()
    {
        // In all rows aa and bb are the numbers of columns and rows of the first matrix, aa2 and
        // bb2 those of the second; z and q cells are named row first, then column.
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("hint");
        const QString program = QStringLiteral(PROGRAM_NAME);
        // The matrix (2 1 3; 4 5 6; −6 0 1) with determinant 60. Its first column needs y₂ = −4/2
        // = −2 and y₃ = 6/2 = 3.
        const QStringList a3{ "aa=3",  "bb=3",  "z11=2",  "z12=1", "z13=3", "z21=4",
                              "z22=5", "z23=6", "z31=-6", "z32=0", "z33=1" };
        // The matrix (1 1; 1 −1): y₂ = −1 leaves −1 − 1 = −2, hence the determinant 1 · (−2) = −2.
        const QStringList a2{ "aa=2", "bb=2", "z11=1", "z12=1", "z21=1", "z22=-1" };
        // Three columns over two rows, one column more than rows, is read as a system with the
        // last column as b: x₁ + x₂ = 3 and x₁ − x₂ = 1.
        const QStringList s2{
            "aa=3", "bb=2", "z11=1", "z12=1", "z13=3", "z21=1", "z22=-1", "z23=1"
        };
        if (program == QLatin1String("triangulator")) {
            QTest::newRow("not picked") << a3
                                        << "Множители y₂ … y₃ не обнуляют первый столбец под a₁₁: "
                                           "нажмите «Подобрать» (F5)";
            QTest::newRow("picked") << a3 + QStringList{ "click=Button9" }
                                    << "Множители подобраны: нажмите «Вычислить» (Ctrl+Enter)";
            // Button9 picks the multipliers and Button1 computes; the pivot named in the sentence
            // is z11 = 2.
            QTest::newRow("computed")
                << a3 + QStringList{ "click=Button9", "click=Button1" }
                << "Первый столбец обнулён: нажмите «Засунуть ответ в матрицу =>» (F6) — ведущий "
                   "элемент 2 уйдёт в произведение, останется матрица 2 × 2";
            // z22 is changed after the computing, so the result on show no longer belongs to the
            // matrix. The hint must ask for computing again and not offer the transfer.
            QTest::newRow("stale")
                << a3 + QStringList{ "click=Button9", "click=Button1", "z22=7", "click=Button8" }
                << "Матрица или множители изменились после «Вычислить»: нажмите «Вычислить» "
                   "(Ctrl+Enter) ещё раз";
            // Button3 has moved the pivot away and left (3 0; 3 10). One row remains under the
            // pivot, and clearing it now takes y₂ = −3/3 = −1 instead of the earlier −2, so the
            // hint goes back to picking.
            QTest::newRow("transferred, not picked")
                << a3 + QStringList{ "click=Button9", "click=Button1", "click=Button3" }
                << "Множитель y₂ не обнуляет первый столбец под a₁₁: нажмите «Подобрать» (F5)";
            // Row 2 also begins with 0, so the hint has to look further down and name row 3, where
            // the 6 stands.
            QTest::newRow("zero pivot")
                << QStringList{ "aa=3",  "bb=3",  "z11=0", "z12=1", "z13=2", "z21=0",
                                "z22=4", "z23=5", "z31=6", "z32=7", "z33=9" }
                << "В первой строке первого столбца 0, а в строке 3 нет: поставьте 1 и 3 в поля "
                   "строк и нажмите F2 (знак сменится)";
            // men1 and men2 hold the numbers of the rows that Button2 exchanges. Afterwards the
            // pivot is 3, and the hint must move on from the exchange to the multipliers.
            QTest::newRow("zero pivot exchanged")
                << QStringList{ "aa=2",  "bb=2",   "z11=0",  "z12=1",        "z21=3",
                                "z22=4", "men1=1", "men2=2", "click=Button2" }
                << "Множитель y₂ не обнуляет первый столбец под a₁₁: нажмите «Подобрать» (F5)";
            QTest::newRow("zero column")
                << QStringList{ "aa=2", "bb=2", "z11=0", "z12=1", "z21=0", "z22=2" }
                << "Первый столбец матрицы 2 × 2 из одних нулей: определитель равен 0, дальше "
                   "считать не нужно";
            // In a system a zero first column does not end the work as it does for a determinant:
            // exchanging columns only renames the unknowns, so the hint offers column 2, which has
            // nonzero entries.
            QTest::newRow("system, zero column") << QStringList{ "aa=3",  "bb=2",  "z11=0", "z12=1",
                                                                 "z13=3", "z21=0", "z22=2", "z23=4" }
                                                 << "Первый столбец из одних нулей, а столбец 2 "
                                                    "нет: поставьте 1 и 2 в поля "
                                                    "столбцов и нажмите F3 (неизвестные этих "
                                                    "столбцов поменяются местами)";
            // Only the b column, 1 and 2, is not zero. It must not be offered for an exchange, as
            // it belongs to no unknown.
            QTest::newRow("system, no coefficients") << QStringList{ "aa=3",  "bb=2",  "z11=0",
                                                                     "z12=0", "z13=1", "z21=0",
                                                                     "z22=0", "z23=2" }
                                                     << "Все оставшиеся коэффициенты — нули: "
                                                        "каждая строка читается как 0 = b; если "
                                                        "хоть одно b не 0, система несовместна";
            // One transfer on a 2 × 2 matrix leaves a single number, so the pivot 1 times the
            // remaining −2 is the answer.
            QTest::newRow("determinant found")
                << a2 + QStringList{ "click=Button9", "click=Button1", "click=Button3" }
                << "Матрица 1 × 1: определитель найден: det A = 1 · (−2) = −2";
            // The same three clicks as in the row before, but on a system: what is left is an
            // equation, so the hint points to back substitution and not to a determinant.
            QTest::newRow("echelon rows found")
                << s2 + QStringList{ "click=Button9", "click=Button1", "click=Button3" }
                << "Осталось одно уравнение: ступенчатый вид получен — найдите неизвестные "
                   "обратным ходом, начиная с этого уравнения";
            QTest::newRow("not a number") << QStringList{ "aa=2", "bb=2", "z21=x" }
                                          << "Сначала исправьте матрицу: в ячейке a₂₁ не число";
            QTest::newRow("empty") << QStringList{ "aa=0", "bb=2" }
                                   << "Матрица пуста: задайте число столбцов в поле a= и строк в "
                                      "поле b=";
        } else if (program == QLatin1String("minorlister")) {
            // The matrix (4 6; −6 1) with determinant 4·1 − 6·(−6) = 40.
            const QStringList m2{ "aa=2", "bb=2", "z11=4", "z12=6", "z21=-6", "z22=1" };
            const QString order = QStringLiteral(
                "Обратная матрица из листинга: 1) найдите определитель каждой подматрицы — это "
                "минор Mᵢⱼ (подматрица № k получена вычёркиванием строки i и столбца j); 2) "
                "поставьте знак: Aᵢⱼ = (−1)ⁱ⁺ʲ·Mᵢⱼ; 3) det A = a₁₁·A₁₁ + … + a₁ₙ·A₁ₙ; 4) "
                "транспонируйте матрицу (Aᵢⱼ) и разделите на det A: элемент (A⁻¹)ᵢⱼ = Aⱼᵢ / det A");
            // The submatrices are numbered row by row, so row 2, column 1 of a 2 × 2 matrix is
            // number (2 − 1)·2 + 1 = 3. The cell is z12 but the minor is that of row 2, column 1,
            // because the inverse takes the complements transposed; a symmetric cell would not
            // show a mix-up.
            QTest::newRow("cursor in z12") << m2 + QStringList{ "click=Button1", "focus=z12" }
                                           << order
                    + "\n(A⁻¹)₁₂ = A₂₁ / det A: минор № 3 листинга (вычеркнуты строка 2 и "
                      "столбец 1), знак (−1)²⁺¹ = −1; индексы переставлены — матрица "
                      "дополнений транспонируется";
            // On the diagonal both indices agree, so transposing changes nothing, and the sign is
            // plus: the counterpart to the row above.
            QTest::newRow("cursor in z22") << m2 + QStringList{ "click=Button1", "focus=z22" }
                                           << order
                    + "\n(A⁻¹)₂₂ = A₂₂ / det A: минор № 4 листинга (вычеркнуты строка 2 и "
                      "столбец 2), знак (−1)²⁺² = +1";
            // 1·4 − 2·2 = 0. The recipe must give way to this one sentence even with the cursor in
            // a cell.
            QTest::newRow("singular")
                << QStringList{ "aa=2", "bb=2", "z11=1", "z12=2", "z21=2", "z22=4", "focus=z11" }
                << "det A = 0: матрица вырожденная, обратной матрицы нет";
            // The sizes are typed as columns, then rows, but the sentence names rows first: aa=3
            // and bb=2 read as 2 × 3.
            QTest::newRow("not square") << QStringList{ "aa=3", "bb=2" }
                                        << "Матрица 2 × 3 не квадратная или пуста: обратной "
                                           "матрицы нет";
        } else {
            // A is (1 2 3; 3 0 1) and B is (1 1; −1 0; 2 4), so the product is (5 13; 5 7). The
            // shapes differ, which shows up any exchange of rows and columns.
            const QStringList ab{ "aa=3",   "bb=2",  "aa2=2", "bb2=3", "z11=1", "z12=2",
                                  "z13=3",  "z21=3", "z22=0", "z23=1", "q11=1", "q12=1",
                                  "q21=-1", "q22=0", "q31=2", "q32=4" };
            // With no place in the panel to go by, the hint explains the first entry.
            QTest::newRow("no cursor in the panel")
                << ab
                << "c₁₁ — строка 1 матрицы A на столбец 1 матрицы B: c₁₁ = a₁₁·b₁₁ + "
                   "a₁₂·b₂₁ + a₁₃·b₃₁";
            QTest::newRow("cursor on c12")
                << ab + QStringList{ "click=Button1", "line=2" }
                << "c₁₂ — строка 1 матрицы A на столбец 2 матрицы B: c₁₂ = a₁₁·b₁₂ + a₁₂·b₂₂ + "
                   "a₁₃·b₃₂";
            QTest::newRow("cursor on c21")
                << ab + QStringList{ "click=Button1", "line=4" }
                << "c₂₁ — строка 2 матрицы A на столбец 1 матрицы B: c₂₁ = a₂₁·b₁₁ + a₂₂·b₂₁ + "
                   "a₂₃·b₃₁";
            // q12 is typed twice, first as no number and then as 3. The complaint about the cell
            // must go once the cell is right.
            QTest::newRow("a cell put right")
                << QStringList{ "aa=2", "bb=2", "aa2=2", "bb2=2", "q12=x", "q12=3" }
                << "c₁₁ — строка 1 матрицы A на столбец 1 матрицы B: c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁";
            // q31 is bad while B has three rows. Cutting B to two rows puts the cell outside the
            // matrix, and what it holds must no longer matter.
            QTest::newRow("a cell outside the size")
                << QStringList{ "aa=2", "bb=2", "aa2=2", "bb2=3", "q31=x", "bb2=2" }
                << "c₁₁ — строка 1 матрицы A на столбец 1 матрицы B: c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁";
            // Two things are wrong at once, no operation and a bad cell; the missing operation has
            // to be named first.
            QTest::newRow("no operation, a cell no number")
                << QStringList{ "aa=2", "bb=2", "z11=x", "select=-1" }
                << "Выберите операцию: «*», «+» или «-»";
            QTest::newRow("sum, cursor in row 2")
                << QStringList{ "aa=2",     "bb=2",          "bb2=2", "aa2=2",
                                "select=1", "click=Button1", "line=2" }
                << "c₂₁ = a₂₁ + b₂₁: элементы A и B на том же месте (строка 2, столбец 1)";
        }
    }

    void hint()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, hint);
        // Opened first, the window follows the steps; the typed states show when it opens.
        const bool stepped = actions.filter(QRegularExpression("^(click|line|focus)=")).size() > 0;
        // A click, a cursor move or a panel line counts as a step, so the window is opened before
        // it. A "select" does not count: that state is set up first and the window opened on it.
        frame::CompanionWindow *window = start(actions, stepped);
        // The whole section is compared, title line included, so an extra sentence after the right
        // hint fails too.
        QCOMPARE(testsupport::displayedSection(window, QStringLiteral("Что дальше")),
                 QStringLiteral("Что дальше\n") + hint);
    }

    // The worked sections as displayed, each row a state and lines its sections show.
    void worked_data()
    {
        // Each row names one section by its full title and the lines to be found in it; other
        // lines of that section are free to change.
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        const QString program = QStringLiteral(PROGRAM_NAME);
        const QStringList a3{ "aa=3",  "bb=3",  "z11=2",  "z12=1", "z13=3", "z21=4",
                              "z22=5", "z23=6", "z31=-6", "z32=0", "z33=1" };
        if (program == QLatin1String("triangulator")) {
            // No button has been pressed here, and the solution stands under its own title.
            // Clearing gives (3 0; 3 10), the next multiplier −1 leaves 10, and the pivots
            // multiply to 2 · 3 · 10 = 60.
            QTest::newRow("reference 3 x 3")
                << a3 << "Решение по шагам программы"
                << QStringList{ "1. «Подобрать» (F5): y₂ = −4 / 2 = −2, y₃ = −(−6) / 2 = 3",
                                "3. «Засунуть ответ в матрицу =>» (F6): ведущий элемент 2 уходит "
                                "в произведение; остаётся матрица 2 × 2",
                                "det A = 2 · 3 · 10 = 60" };
            // Picking and computing are the first two steps of the solution itself, so the window
            // only has to name the third. With steps taken, the section looked for is the one that
            // joins them to the solution.
            QTest::newRow("own steps follow the solution")
                << a3 + QStringList{ "click=Button9", "click=Button1" } << "Ваши шаги и решение"
                << QStringList{ "Ваши шаги (2) совпадают с началом решения; следующий шаг "
                                "решения: «Засунуть ответ в матрицу =>» (F6)" };
            // The exchange makes the pivot 4 and changes the sign. The rest becomes (−1,5 0; 7,5
            // 10) with determinant −15, and −(4 · (−15)) = 60: another route, the same value.
            QTest::newRow("own steps depart, same determinant")
                << a3 + QStringList{ "men1=1",        "men2=2",        "click=Button2",
                                     "click=Button9", "click=Button1", "click=Button3" }
                << "Ваши шаги и решение"
                << QStringList{ "Шаг 1 отличается от решения: у вас поменять строки 1 и 2 (F2), в "
                                "решении «Подобрать» (F5). Ваш путь другой, но определитель по "
                                "вашим шагам тот же, det A = 60: продолжайте." };
            // y₂ = 1 gives 4 + 1·2 = 6 under the pivot, not 0, although y₃ = 3 clears its row.
            // Moving the pivot out then loses part of the determinant, so the window must send the
            // student back and not state a value.
            QTest::newRow("own steps leave the column uncleared")
                << a3 + QStringList{ "y2=1", "y3=3", "click=Button1", "click=Button3" }
                << "Ваши шаги и решение"
                << QStringList{ "Шаг 1 отличается от решения: у вас «Вычислить» (Ctrl+Enter), в "
                                "решении «Подобрать» (F5). По вашим шагам определитель не следует "
                                "(столбец не обнулён): вернитесь к шагу 1." };
            const QStringList system{ "aa=3",  "bb=2",  "z11=1",  "z12=1",
                                      "z13=3", "z21=1", "z22=-1", "z23=1" };
            // The rank equals the number of unknowns, 2, which is the case with one solution; the
            // other two cases have rows of their own below.
            QTest::newRow("unique system") << system << "Система уравнений"
                                           << QStringList{ "x₁ + x₂ = 3", "x₁ − x₂ = 1",
                                                           "rang A = rang (A | b) = 2 = n: "
                                                           "система совместна, решение "
                                                           "единственно",
                                                           "x₁ = 2, x₂ = 1" };
            // Δ is taken from the coefficients alone, without the b column: 1·(−1) − 1·1 = −2.
            QTest::newRow("Cramer")
                << system << "Правило Крамера" << QStringList{ "Δ = det A = −2" };
            // Adding −1 times the first row to the second gives −2x₂ = −2. The lines shown must
            // come from the rows the student's steps have produced, the first equation being the
            // one moved out.
            QTest::newRow("own back substitution")
                << system + QStringList{ "click=Button9", "click=Button1", "click=Button3" }
                << "Обратный ход по вашим шагам"
                << QStringList{ "x₁ + x₂ = 3", "−2x₂ = −2", "Из строки 2: x₂ = −2 / (−2) = 1",
                                "Из строки 1: x₁ = 3 − 1·1 = 2", "Решение: x₁ = 2, x₂ = 1" };
            // The same section is there before any step, but it has no echelon rows to work with
            // and says so.
            QTest::newRow("own back substitution before the steps")
                << system << "Обратный ход по вашим шагам"
                << QStringList{ "Ваши шаги ещё не привели матрицу к ступенчатому виду: "
                                "продолжайте (см. «Что дальше»)" };
            // Twice the first row taken from the second leaves 0 = 1, so only the matrix with the
            // b column reaches rank 2.
            QTest::newRow("inconsistent system") << QStringList{ "aa=3",  "bb=2",  "z11=1", "z12=1",
                                                                 "z13=1", "z21=2", "z22=2", "z23=3" }
                                                 << "Система уравнений"
                                                 << QStringList{
                                                        "rang A = 1, rang (A | b) = 2: ранги "
                                                        "различны — система "
                                                        "несовместна (теорема Кронекера — Капелли)"
                                                    };
            // The second equation is twice the first, so the rank is 1 with two unknowns, and 2 −
            // 1 = 1 parameter remains.
            QTest::newRow("underdetermined system") << QStringList{
                "aa=3", "bb=2", "z11=1", "z12=1", "z13=2", "z21=2", "z22=2", "z23=4"
            } << "Система уравнений" << QStringList{ "Общее решение: x₁ = 2 − t₁, x₂ = t₁" };
            // Row 2 is twice row 1, so one nonzero row is left after elimination.
            QTest::newRow("rank of a singular matrix")
                << QStringList{ "aa=2", "bb=2", "z11=1", "z12=2", "z21=2", "z22=4" }
                << "Ранг матрицы A"
                << QStringList{ "rang A = 1 — число ненулевых строк "
                                "ступенчатого вида" };
        } else if (program == QLatin1String("minorlister")) {
            const QStringList m2{ "aa=2", "bb=2", "z11=4", "z12=6", "z21=-6", "z22=1" };
            // Striking row 1 and column 2 leaves −6, and the sign for 1 + 2 turns it into 6. Along
            // the first row that makes 4·1 + 6·6 = 40.
            QTest::newRow("inverse by cofactors")
                << m2 << "Обратная матрица через алгебраические дополнения"
                << QStringList{ "M₁₂ = det(−6) = −6; A₁₂ = (−1)¹⁺²·M₁₂ = 6",
                                "det A = a₁₁·A₁₁ + a₁₂·A₁₂ = 4·1 + 6·6 = 40",
                                "A⁻¹ = (1/det A)·(Aⱼᵢ) = (1/40)·(Aⱼᵢ) =" };
            // The inverse is refused for this shape, while the rank must still be worked out: row
            // 2 is twice row 1.
            QTest::newRow("rank of a non-square matrix") << QStringList{ "aa=3",  "bb=2",  "z11=1",
                                                                         "z12=2", "z13=3", "z21=2",
                                                                         "z22=4", "z23=6" }
                                                         << "Ранг матрицы A"
                                                         << QStringList{ "rang A = 1 — число "
                                                                         "ненулевых строк "
                                                                         "ступенчатого вида" };
        } else {
            // The zero factors and the negative entry are meant to be seen: the terms 2·0 and
            // 0·(−1) stay in the line, and a negative second factor gets brackets.
            QTest::newRow("every entry of the product")
                << QStringList{ "aa=3",   "bb=2",  "aa2=2", "bb2=3", "z11=1", "z12=2",
                                "z13=3",  "z21=3", "z22=0", "z23=1", "q11=1", "q12=1",
                                "q21=-1", "q22=0", "q31=2", "q32=4" }
                << "Элементы произведения C = A · B"
                << QStringList{ "c₁₁ = 1·1 + 2·(−1) + 3·2 = 5", "c₁₂ = 1·1 + 2·0 + 3·4 = 13",
                                "c₂₁ = 3·1 + 0·(−1) + 1·2 = 5", "c₂₂ = 3·1 + 0·0 + 1·4 = 7" };
            // Only B is typed, so its rank has to be shown without any entry having been given for
            // A.
            QTest::newRow("rank of B")
                << QStringList{ "aa2=2", "bb2=2", "q11=1", "q12=2", "q21=2", "q22=4" }
                << "Ранг матрицы B"
                << QStringList{ "rang B = 1 — число ненулевых строк "
                                "ступенчатого вида" };
        }
    }

    void worked()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        // Only clicks can occur as steps in these rows, so the pattern is shorter than the one in
        // hint().
        const bool stepped = actions.filter(QRegularExpression("^click=")).size() > 0;
        frame::CompanionWindow *window = start(actions, stepped);
        const QString shown = testsupport::displayedSection(window, title);
        // An empty text would mean that no section has this title. The message lists the sections
        // that are there, which shows a changed title at once.
        QVERIFY2(!shown.isEmpty(),
                 qPrintable(testsupport::displayedSections(window).join("\n--\n")));
        const QStringList shownLines = shown.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // The line must equal a whole displayed line; a longer line that merely contains it
            // does not pass.
            QVERIFY2(shownLines.contains(line),
                     qPrintable(line + QStringLiteral("\nnot in\n") + shown));
        }
    }

    // A cell that is no number is named as the journal names the element ("a₇₈", "b₅₆" for a
    // cell of B), in the answers, the hint and a cell's tooltip as a hover shows it; the row
    // before the column, whatever the grid's size.
    void notNumberCellNamed_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("where"); // a section's title, or "tip=" and a cell's name
        QTest::addColumn<QString>("line");
        const QString program = QStringLiteral(PROGRAM_NAME);
        // Sizes large enough to hold the cells typed below, such as z78 or q56. The sizes of B
        // exist only in matrixops.
        const QStringList full = program == QLatin1String("matrixops")
            ? QStringList{ "aa=6", "bb=6", "aa2=6", "bb2=6" }
            : QStringList{ "aa=8", "bb=8" };
        if (program == QLatin1String("triangulator")) {
            // The cells in these rows have unlike row and column numbers, so a name with the two
            // exchanged (a₈₇ for a₇₈) fails. The next row takes the mirrored cell.
            QTest::newRow("hint, row 7 column 8 of 8 x 8")
                << full + QStringList{ "z78=x" } << "Что дальше"
                << "Сначала исправьте матрицу: в ячейке a₇₈ не число";
            QTest::newRow("determinant, row 8 column 7 of 8 x 8")
                << full + QStringList{ "z87=x" } << "Определитель"
                << "det A не вычисляется: в ячейке a₈₇ не число";
            QTest::newRow("hint, row 1 column 2")
                << QStringList{ "aa=2", "bb=2", "z12=x" } << "Что дальше"
                << "Сначала исправьте матрицу: в ячейке a₁₂ не число";
        } else if (program == QLatin1String("minorlister")) {
            QTest::newRow("minors, row 7 column 8 of 8 x 8")
                << full + QStringList{ "z78=x" } << "Миноры"
                << "Миноры не вычисляются: в ячейке a₇₈ не число";
            // The tooltip is asked of z11 while the bad cell is z87. Minor number 1 leaves out row
            // 1 and column 1 only, so z87 is part of it and has to be named.
            QTest::newRow("tooltip of another cell, row 8 column 7")
                << full + QStringList{ "z87=x" } << "tip=z11"
                << "минор № 1: в ячейке a₈₇ не число";
            QTest::newRow("row 2 column 1") << QStringList{ "aa=2", "bb=2", "z21=x" } << "Миноры"
                                            << "Миноры не вычисляются: в ячейке a₂₁ не число";
        } else {
            QTest::newRow("product, A row 6 column 5")
                << full + QStringList{ "z65=x" } << "Результат"
                << "Результат не вычисляется: в ячейке a₆₅ не число";
            QTest::newRow("entries of the product, B row 5 column 6")
                << full + QStringList{ "q56=x" } << "Элементы произведения C = A · B"
                << "Элементы не вычисляются: в ячейке b₅₆ не число";
            // Item 1 of the selector is the sum, where both matrices are read cell by cell; the
            // cell of B must keep its own letter.
            QTest::newRow("sum, B row 1 column 2")
                << QStringList{ "aa=2", "bb=2", "aa2=2", "bb2=2", "q12=x", "select=1" }
                << "Результат"
                << "Результат не вычисляется: в ячейке b₁₂ не число";
            // The hint: what to fix before the entries, the row before the column.
            const QString fix = QStringLiteral("Сначала исправьте матрицу: в ячейке %1 не число");
            QTest::newRow("hint, product, B row 5 column 6")
                << full + QStringList{ "q56=x" } << "Что дальше" << fix.arg("b₅₆");
            QTest::newRow("hint, product, B row 6 column 5")
                << full + QStringList{ "q65=x" } << "Что дальше" << fix.arg("b₆₅");
            QTest::newRow("hint, product, A row 6 column 5")
                << full + QStringList{ "z65=x" } << "Что дальше" << fix.arg("a₆₅");
            // Both matrices have a bad cell. A is read first, so a₅₆ is named although b₁₁ comes
            // earlier in its own matrix. The row also shows that an empty cell counts as no
            // number.
            QTest::newRow("hint, product, A row 5 column 6, before B")
                << full + QStringList{ "q11=x", "z56=" } << "Что дальше" << fix.arg("a₅₆");
            QTest::newRow("hint, sum, B row 1 column 2")
                << QStringList{ "aa=2", "bb=2", "aa2=2", "bb2=2", "q12=x", "select=1" }
                << "Что дальше" << fix.arg("b₁₂");
            QTest::newRow("hint, sum, B row 2 column 1")
                << QStringList{ "aa=2", "bb=2", "aa2=2", "bb2=2", "q21=x", "select=1" }
                << "Что дальше" << fix.arg("b₂₁");
            // A minus sign alone is no number either, and item 2 of the selector is the
            // difference.
            QTest::newRow("hint, difference, A row 2 column 1")
                << QStringList{ "aa=2", "bb=2", "aa2=2", "bb2=2", "z21=-", "select=2" }
                << "Что дальше" << fix.arg("a₂₁");
            // "Вычислить" reads B inside its size, beyond the rows the product takes too.
            QTest::newRow("hint, product, B below the rows it takes")
                << QStringList{ "aa=2", "bb=2", "aa2=2", "bb2=3", "q31=x", "select=0" }
                << "Что дальше" << fix.arg("b₃₁");
        }
    }

    void notNumberCellNamed()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, where);
        QFETCH(QString, line);
        frame::CompanionWindow *window = start(actions, false);
        if (where.startsWith(QLatin1String("tip="))) {
            QLineEdit *cell = clientEdit(m_fixture.form(), where.mid(4));
            QToolTip::hideText();
            const QPoint at = cell->rect().center();
            // The event is made by hand for the middle of the cell and sent straight to it, so the
            // test depends neither on the real pointer nor on the hover delay.
            QHelpEvent event(QEvent::ToolTip, at, cell->mapToGlobal(at));
            QApplication::sendEvent(cell, &event);
            QVERIFY(QToolTip::isVisible());
            // The cell's text, then what its minor would be.
            QCOMPARE(QToolTip::text().section(QLatin1Char('\n'), -1), line);
            QToolTip::hideText();
            // The tooltip rows end here; "tip=z11" is no section title, so the search below must
            // not see it.
            return;
        }
        const QString shown = testsupport::displayedSection(window, where);
        QVERIFY2(shown.split(QLatin1Char('\n')).contains(line),
                 qPrintable(testsupport::displayedSections(window).join("\n--\n")));
    }

    // The check's verdicts: equal values in any form are right, the first wrong entry of a
    // matrix is named and nothing else is told, a text that is no answer is refused.
    void check_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("verdict");
        const QString program = QStringLiteral(PROGRAM_NAME);
        // The ending shared by both refusals, for a text that is no number and for an empty one.
        const QString notNumber = QStringLiteral(
            ": введите целое число, десятичную дробь (0,5 или 0.5) или обыкновенную дробь (1/2).");
        if (program == QLatin1String("triangulator")) {
            // The equations 2x₁ = 1 and x₂ = 1, so x₁ = 1/2: a value that can be written in many
            // ways.
            const QStringList half{ "aa=3",  "bb=2",  "z11=2", "z12=0",
                                    "z13=1", "z21=0", "z22=1", "z23=1" };
            // The forms cover comma and point, an unreduced fraction, a missing leading zero with
            // spaces around it, and a minus in both parts. All are worth 1/2 and must be accepted
            // alike.
            for (const char *form : { "0,5", "1/2", "2/4", "0.5", " ,5 ", "-1/-2" }) {
                QTest::addRow("x1 = %s", form) << half << "x₁" << form << "верно";
            }
            // The verdict is one word: it must not give the right value away.
            QTest::newRow("x1 wrong") << half << "x₁"
                                      << "1/3"
                                      << "неверно";
            QTest::newRow("x1 not a number") << half << "x₁"
                                             << "abc"
                                             << "«abc» — не число" + notNumber;
            QTest::newRow("x1 empty") << half << "x₁"
                                      << ""
                                      << "Ответ пуст" + notNumber;
            QTest::newRow("rank") << half << "rang A"
                                  << "2"
                                  << "верно";
            // 120/2 is 60. The multipliers have been picked but nothing computed, so the check has
            // to know the determinant before the student's own steps reach it.
            QTest::newRow("det A")
                << QStringList{ "aa=3",  "bb=3",  "z11=2",  "z12=1", "z13=3", "z21=4",
                                "z22=5", "z23=6", "z31=-6", "z32=0", "z33=1", "click=Button9" }
                << "det A"
                << "120/2"
                << "верно";
        } else if (program == QLatin1String("minorlister")) {
            // The list ends with Button1, so the answers are checked after the listing has been
            // made.
            const QStringList m2{ "aa=2",   "bb=2",  "z11=4",        "z12=6",
                                  "z21=-6", "z22=1", "click=Button1" };
            // The inverse is (1 −6; 6 4)/40. Here tabs divide the columns and a line break the
            // rows, and 0,1 stands for 4/40; the next row uses spaces instead.
            QTest::newRow("inverse right") << m2 << "A⁻¹"
                                           << "1/40\t-3/20\n3/20\t0,1"
                                           << "верно";
            // Only the sign of the second entry is off, 3/20 for −3/20, which is what forgetting
            // to transpose would put there. The place is named, the right value is not.
            QTest::newRow("inverse wrong entry") << m2 << "A⁻¹"
                                                 << "1/40 3/20\n3/20 1/10"
                                                 << "неверно: первый неверный элемент (A⁻¹)₁₂";
            // The size is compared before the entries, so no entry is called wrong when the shape
            // does not match.
            QTest::newRow("inverse of another size")
                << m2 << "A⁻¹"
                << "1 2 3\n4 5 6"
                << "неверно: в ответе 2 × 3, а в матрице 2 × 2";
            // The answer is written with the typographic minus, as the window itself prints it,
            // and must be read like a hyphen.
            QTest::newRow("minor") << m2 << "M₁₂"
                                   << "−6"
                                   << "верно";
            // −6 is the minor M₁₂, right in the row above, but the complement carries the sign
            // (−1)¹⁺² and is 6. The two must not be confused.
            QTest::newRow("complement") << m2 << "A₁₂"
                                        << "-6"
                                        << "неверно";
            QTest::newRow("det") << m2 << "det A"
                                 << "40,0"
                                 << "верно";
        } else {
            const QStringList ab{ "aa=3",   "bb=2",  "aa2=2", "bb2=3", "z11=1",        "z12=2",
                                  "z13=3",  "z21=3", "z22=0", "z23=1", "q11=1",        "q12=1",
                                  "q21=-1", "q22=0", "q31=2", "q32=4", "click=Button1" };
            QTest::newRow("C right") << ab << "C"
                                     << "5 13\n5 7"
                                     << "верно";
            // The last of the four entries is wrong, 8 for 7, so the check has to go through the
            // whole matrix to name it.
            QTest::newRow("C wrong") << ab << "C"
                                     << "5 13\n5 8"
                                     << "неверно: первый неверный элемент c₂₂";
            // One entry can be asked for by its name: 26/2 = 13 is c₁₂.
            QTest::newRow("entry") << ab << "c₁₂"
                                   << "26/2"
                                   << "верно";
        }
    }

    void check()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, what);
        QFETCH(QString, answer);
        QFETCH(QString, verdict);
        frame::CompanionWindow *window = start(actions, true);
        QCOMPARE(testsupport::checkAnswer(window, what, answer), verdict);
        // Typing again clears the verdict: it never stands beside a text it was not given for.
        auto *field = window->findChild<QPlainTextEdit *>(QStringLiteral("checkAnswer"));
        // One more character in the same field is enough; whether the longer text would be right
        // plays no part.
        QTest::keyClicks(field, QStringLiteral("1"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("checkVerdict"))->text(), QString());
    }

    // "Матрица системы (A | b)" takes a matrix of any shape as a system, for the run: three
    // equations in two unknowns here; the workbench alone offers it.
    void systemOnRequest()
    {
        // Read as a system these are x₁ + x₂ = 3, x₁ − x₂ = 1 and 2x₁ = 4, solved by x₁ = 2 and x₂
        // = 1. The square shape matters: it is not taken for a system unasked.
        frame::CompanionWindow *window
            = start(QStringList{ "aa=3", "bb=3", "z11=1", "z12=1", "z13=3", "z21=1", "z22=-1",
                                 "z23=1", "z31=2", "z32=0", "z33=4" },
                    false);
        auto *asSystem = window->findChild<QCheckBox *>(QStringLiteral("asSystem"));
        // For the other two programs the test ends here, with the proof that the box is not there.
        if (QStringLiteral(PROGRAM_NAME) != QLatin1String("triangulator")) {
            QVERIFY(!asSystem);
            return;
        }
        QVERIFY(asSystem);
        // The section must be missing at first, otherwise finding it after the click would say
        // nothing about the box.
        QVERIFY(
            testsupport::displayedSection(window, QStringLiteral("Система уравнений")).isEmpty());
        QTest::mouseClick(asSystem, Qt::LeftButton);
        QApplication::processEvents();
        const QStringList lines
            = testsupport::displayedSection(window, QStringLiteral("Система уравнений"))
                  .split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(QStringLiteral("2x₁ = 4")), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains(QStringLiteral("x₁ = 2, x₂ = 1")), qPrintable(lines.join('\n')));
        // The check has to take up the system as well: x₂ is an answer only while the matrix is
        // read that way.
        QCOMPARE(testsupport::checkAnswer(window, QStringLiteral("x₂"), QStringLiteral("1")),
                 QStringLiteral("верно"));
        // A second click unticks the box, and the section has to go again.
        QTest::mouseClick(asSystem, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(
            testsupport::displayedSection(window, QStringLiteral("Система уравнений")).isEmpty());
    }

    // The worked answers follow the matrices through one run: after each new matrix (another
    // shape, a system, one entry changed, back to the first) the sections that read the
    // matrices alone are those a window opened on that state alone shows.
    void answersFollowTheMatrix()
    {
        const QString program = QStringLiteral(PROGRAM_NAME);
        QList<QStringList> states;
        QStringList step;
        QStringList titles; // the sections compared, by the start of their titles
        if (program == QLatin1String("triangulator")) {
            const QStringList a3{ "aa=3",  "bb=3",  "z11=2",  "z12=1", "z13=3", "z21=4",
                                  "z22=5", "z23=6", "z31=-6", "z32=0", "z33=1" };
            const QStringList s2{ "aa=3",  "bb=2",  "z11=1",  "z12=1",
                                  "z13=3", "z21=1", "z22=-1", "z23=1" };
            // The last state is the first one again, so answers kept from the matrix in between
            // would be noticed. The third differs from the first in one cell.
            states = { a3, s2, a3 + QStringList{ "z22=7" }, a3 };
            step = { "click=Button9" };
            titles = { QStringLiteral("Решение по шагам программы"), QStringLiteral("Ранг матрицы"),
                       QStringLiteral("Система уравнений") };
        } else if (program == QLatin1String("matrixops")) {
            const QStringList ab{ "aa=3",   "bb=2",  "aa2=2", "bb2=3", "z11=1", "z12=2",
                                  "z13=3",  "z21=3", "z22=0", "z23=1", "q11=1", "q12=1",
                                  "q21=-1", "q22=0", "q31=2", "q32=4" };
            // Here the second state changes one entry of A, the third cuts B to one column, and
            // the fourth returns to the start.
            states = { ab, ab + QStringList{ "z22=4" }, ab + QStringList{ "aa2=1" }, ab };
            step = { "click=Button1" };
            titles = { QStringLiteral("Элементы"), QStringLiteral("Ранг матрицы") };
        } else {
            // Skipped before anything is started.
            QSKIP("the workbench's and the calculator's worked answers");
        }
        // Picks the sections whose first line begins with one of the titles, so "Ранг матрицы"
        // takes in both A and B. The whole text of a match is kept for the comparison.
        const auto compared = [&titles](frame::CompanionWindow *window) {
            QStringList shown;
            for (const QString &section : testsupport::displayedSections(window)) {
                const QString title = section.section(QLatin1Char('\n'), 0, 0);
                if (std::any_of(titles.begin(), titles.end(),
                                [&title](const QString &t) { return title.startsWith(t); })) {
                    shown << section;
                }
            }
            return shown;
        };
        // The reference: for each state a program of its own, with the window opened only after
        // the typing, so nothing can be left over from another matrix.
        QList<QStringList> alone;
        for (const QStringList &state : states) {
            frame::CompanionWindow *fresh = start(state + step, false);
            alone << compared(fresh);
            // If no title matched, two empty lists would compare equal below and the test would
            // pass without having looked at anything.
            QVERIFY2(!alone.constLast().isEmpty(),
                     qPrintable(testsupport::displayedSections(fresh).join("\n--\n")));
            m_fixture.stop();
        }
        // The states must lead to different answers; if they did not, a window stuck on the first
        // matrix would pass.
        QVERIFY(alone.at(0) != alone.at(1) && alone.at(0) != alone.at(2));
        frame::CompanionWindow *window = start({}, true);
        for (int i = 0; i < states.size(); ++i) {
            // Each state is typed over the one before in the same program, with the window open
            // throughout.
            perform(m_fixture.form(), states.at(i) + step);
            QCOMPARE(compared(window), alone.at(i));
        }
    }

    // The workbench's answers that read the student's steps over the journal ("Ваши шаги и
    // решение", the back substitution by them, the hint), shown after each of a run of steps in
    // one window, are what a window opened on the same run alone shows: the steps kept from one
    // step to the next and extended by the new entries read as the whole journal read afresh,
    // through repeated eliminations, transfers, exchanges, a new matrix and undos.
    void studentStepsFollowTheJournal()
    {
        if (QStringLiteral(PROGRAM_NAME) != QLatin1String("triangulator")) {
            QSKIP("the workbench's steps");
        }
        // A system of three equations with the solution (2, 3, −1). Its multipliers are 3/2 and 1,
        // so the steps run into fractions.
        const QStringList s3{ "aa=4",   "bb=3",  "z11=2",   "z12=1",  "z13=-1", "z14=8", "z21=-3",
                              "z22=-1", "z23=2", "z24=-11", "z31=-2", "z32=1",  "z33=2", "z34=-3" };
        // Each entry continues from where the one before it ended; they are not separate cases.
        // Changing one changes the expected state of all that follow.
        const QList<QStringList> runs{
            s3 + QStringList{ "click=Button9" },
            { "click=Button1" },
            { "click=Button1" },
            { "click=Button1", "click=Button3" },
            { "men1=1", "men2=2", "click=Button2" },
            { "click=Button9", "click=Button1", "y2=5", "click=Button1" },
            { "undo", "undo" },
            { "click=Button3", "click=Button9", "click=Button1", "click=Button3" },
            { "z11=7", "click=Button9", "click=Button1" },
            { "undo" },
        };
        // Takes "undo" out before perform() sees it, and passes the other actions singly, so the
        // events of each are handled before the next one comes.
        const auto run = [this](const QStringList &actions) {
            for (const QString &action : actions) {
                if (action == QLatin1String("undo")) {
                    frame::companionOf(&m_fixture.form())->undo();
                    QApplication::processEvents();
                } else {
                    perform(m_fixture.form(), { action });
                }
            }
        };
        // The reference again, one set of sections per run.
        QList<QStringList> alone;
        QStringList done;
        for (const QStringList &actions : runs) {
            // The list grows, so the fresh program replays everything from the start: for the
            // third entry that is the typed matrix, Button9 and Button1 twice. The window is
            // opened only after that and has to read the whole journal at once.
            done += actions;
            m_fixture.start();
            run(done);
            frame::CompanionWindow *fresh = testsupport::openCompanion(&m_fixture.form());
            alone << testsupport::displayedSections(fresh);
            // Makes sure the sections that depend on the student's steps are among those compared.
            QVERIFY2(alone.constLast().join('\n').contains(QStringLiteral("Ваши шаги")),
                     qPrintable(alone.constLast().join("\n--\n")));
            m_fixture.stop();
        }
        // Neighbouring states must differ, or a window that missed a step would still agree with
        // the reference.
        QVERIFY(alone.at(1) != alone.at(2) && alone.at(2) != alone.at(3));
        frame::CompanionWindow *window = start({}, true);
        for (int i = 0; i < runs.size(); ++i) {
            // Only the new actions are performed here, in contrast to the replay above, so the
            // open window has to extend what it already has.
            run(runs.at(i));
            // All sections are compared, in order, not only those about the student's steps.
            QCOMPARE(testsupport::displayedSections(window), alone.at(i));
        }
    }

    // In matrixops a line of the panel's working tells on hover which row and column make its
    // entry; elsewhere (the sign line, the empty line between rows) nothing is added.
    void panelLineTip()
    {
        if (QStringLiteral(PROGRAM_NAME) != QLatin1String("matrixops")) {
            QSKIP("the calculator's panel");
        }
        start(QStringList{ "aa=3", "bb=2", "aa2=2", "bb2=3", "z11=1", "z12=2", "z13=3", "z21=3",
                           "z22=0", "z23=1", "q11=1", "q12=1", "q21=-1", "q22=0", "q31=2", "q32=4",
                           "click=Button1" },
              false);
        frame::AnswerPanel *panel = m_fixture.form().panel();
        // Sends the tooltip event for the start of a line and returns the text shown, or an empty
        // string if the event was not taken or no tip appeared.
        const auto tipAt = [panel](int line) {
            const QTextBlock block = panel->document()->findBlockByNumber(line);
            const QRect r = panel->cursorRect(QTextCursor(block));
            // cursorRect() is given in the viewport's coordinates, which is why the event goes to
            // the viewport and not to the panel. The two pixels move the point off the left edge
            // and into the line's first character.
            const QPoint at(r.center().x() + 2, r.center().y());
            QHelpEvent event(QEvent::ToolTip, at, panel->viewport()->mapToGlobal(at));
            QToolTip::hideText();
            const bool shown = QApplication::sendEvent(panel->viewport(), &event);
            const QString tip = shown && QToolTip::isVisible() ? QToolTip::text() : QString();
            QToolTip::hideText();
            return tip;
        };
        // QToolTip::hideText() takes a tip away only after a short delay, so a line without a tip
        // asked after one with a tip could still find the old one on screen.
        QCOMPARE(tipAt(3), QString()); // first: nothing shown before it
        QCOMPARE(tipAt(4),
                 QStringLiteral("c₂₁ — строка 2 матрицы A на столбец 1 матрицы B: c₂₁ "
                                "= a₂₁·b₁₁ + a₂₂·b₂₁ + a₂₃·b₃₁"));
        QCOMPARE(tipAt(2),
                 QStringLiteral("c₁₂ — строка 1 матрицы A на столбец 2 матрицы B: c₁₂ "
                                "= a₁₁·b₁₂ + a₁₂·b₂₂ + a₁₃·b₃₂"));
    }

    // "Скрыть ответ" folds every answer for the run, the hint stays; "Показать ответ" brings them
    // back; a new run starts unfolded.
    void fold()
    {
        frame::CompanionWindow *window
            = start(QStringList{ "aa=2", "bb=2", "z11=1", "z12=2", "z21=3", "z22=4" }, false);
        const QStringList all = testsupport::displayedSections(window);
        // Folding leaves two sections, so there have to be more than two before it for the count
        // below to mean anything.
        QVERIFY(all.size() > 2);
        auto *fold = window->findChild<QPushButton *>(QStringLiteral("foldAnswers"));
        QCOMPARE(fold->text(), QStringLiteral("Скрыть ответ"));
        QTest::mouseClick(fold, Qt::LeftButton);
        QApplication::processEvents();
        const QStringList folded = testsupport::displayedSections(window);
        // What remains is the hint, unchanged in first place, and one section that stands in for
        // all the hidden answers.
        QCOMPARE(folded.size(), 2);
        QCOMPARE(folded.at(0), all.at(0));
        QCOMPARE(folded.at(1).section(QLatin1Char('\n'), 0, 0), QStringLiteral("Ответ скрыт"));
        QCOMPARE(fold->text(), QStringLiteral("Показать ответ"));
        // A step keeps them folded, and the check still answers.
        testsupport::click(m_fixture.form(), "Button1");
        QApplication::processEvents();
        QCOMPARE(testsupport::displayedSections(window).size(), 2);
        QTest::mouseClick(fold, Qt::LeftButton);
        QApplication::processEvents();
        // Only the number is compared: a step has been taken in between, so the texts themselves
        // may have changed.
        QCOMPARE(testsupport::displayedSections(window).size(), all.size());
        // Folded once more just before the program is stopped, so that the new run would start
        // folded if the choice were carried over. The button's text shows the state: "Скрыть
        // ответ" means the answers are open.
        QTest::mouseClick(fold, Qt::LeftButton);
        m_fixture.stop();
        window = start({}, true);
        QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("foldAnswers"))->text(),
                 QStringLiteral("Скрыть ответ"));
    }

    // The boxes, drawn table by table and kept while their section is the same, show after
    // every change what the sections' rich text reads as: each line, in order, the cursor's
    // moves (which change the hint alone), steps, typing and a shrinking matrix included.
    void boxesFollowTheSections()
    {
        // The list runs in all three programs, so it uses only names they share. It takes in a
        // very large number, a decimal comma, cursor moves between the steps and, near the end, a
        // cut from 3 × 3 to 2 × 2, after which fewer lines are due.
        const QStringList actions{ "aa=3",      "bb=3",          "z11=2",        "z12=1e40",
                                   "z13=3",     "z21=4",         "z22=5",        "z23=6",
                                   "z31=-6",    "z32=0,5",       "z33=1",        "focus=z12",
                                   "focus=z23", "click=Button1", "z22=7",        "focus=z11",
                                   "aa=2",      "bb=2",          "click=Button1" };
        frame::CompanionWindow *window = start({}, true);
        frame::Companion &companion = *frame::companionOf(&m_fixture.form());
        for (const QString &action : actions) {
            // One action at a time: the boxes are compared after each, so one that was wrongly
            // kept is caught at the step where it went stale.
            perform(m_fixture.form(), { action });
            // Typing shows once it pauses.
            QTest::qWait(frame::Companion::typingPause + 100);
            // The expected text is built from the companion's own sections, with QTextDocument
            // turning the rich text into plain lines. The test is therefore about the drawing and
            // not about whether the answers are right.
            QStringList expected;
            for (const frame::AnswerSection &section : companion.answerSections()) {
                QTextDocument document;
                document.setHtml(section.html);
                expected << section.title + QLatin1Char('\n') + document.toPlainText();
            }
            // Blank lines are dropped, as the two ways of laying out the text may differ in them.
            // The "--" after each section keeps the borders, so a line that has slipped into the
            // neighbouring box does not pass.
            const auto lines = [](const QStringList &sections) {
                QStringList out;
                for (const QString &section : sections) {
                    for (const QString &line : section.split(QLatin1Char('\n'))) {
                        if (!line.trimmed().isEmpty()) {
                            out << line;
                        }
                    }
                    out << QStringLiteral("--");
                }
                return out;
            };
            QVERIFY2(!expected.isEmpty(), qPrintable(action));
            QCOMPARE(lines(testsupport::displayedSections(window)), lines(expected));
            // Each box's copies are its section's, whether the box was kept or made again.
            const QList<frame::AnswerSection> sections = companion.answerSections();
            for (int i = 0; i < sections.size(); ++i) {
                // The boxes are numbered from 1 in the order of the sections, so section 0 belongs
                // to "answer1". A box kept from an earlier step must still have the right number.
                auto *box = window->findChild<QGroupBox *>(QStringLiteral("answer%1").arg(i + 1));
                QVERIFY(box);
                QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("answerCopyText")),
                                  Qt::LeftButton);
                // Read straight after the click, since the LaTeX copy below replaces what is on
                // the clipboard.
                QCOMPARE(QApplication::clipboard()->text(), sections.at(i).text);
                QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("answerCopyLatex")),
                                  Qt::LeftButton);
                QCOMPARE(QApplication::clipboard()->text(), sections.at(i).latex);
            }
        }
    }
};

int main(int argc, char **argv)
{
    // The title function is handed over uncalled, unlike in tst_program.cpp, where main() calls it
    // itself. The helper also makes the temporary home that the constructor of TestTeaching asks
    // for.
    return testsupport::execInTempHome<TestTeaching>(argc, argv, PROGRAM::applicationTitle);
}

#include "tst_teachingwindow.moc"
