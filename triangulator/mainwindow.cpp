/*
 * Builds the workbench window from two control tables with the cell grid between them, then ties
 * the buttons to the matrix operations. Later siblings lie above earlier ones in Qt, so the order
 * of creation is also the stacking order; the tab order is set separately, by number. A click goes
 * through the step runner to a handler, and most handlers pass the view, the panel and the shared
 * state to a free function. The journal, the answers and the teaching are attached last, when
 * view, grid and buttons exist.
 */
#include "mainwindow.h"

#include "journal.h"
#include "steps.h"
#include "teaching.h"
#include "windowanswers.h"

#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/additions.h"
#include "frame/widgets/window/layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace triangulator {

namespace {

using frame::ControlRow;
using frame::Picture;
using frame::times;
using enum frame::ControlKind;

// clang-format off

// The controls created before the cells, in creation order: a control lies above those before
// it. The labels come first, so that a large caption such as the "*" over ymn never takes a
// click meant for a field. Row r's controls (cells, number labels, y and ym fields) are at the
// top 32 + 32 r. The number labels of rows and columns 7 and 8 were added after the first six,
// hence their later numbers.
constexpr ControlRow controlsAboveTheGrid[] = {
    { .name = u"Label3", .kind = Label, .caption = u"Столбцы", .rect = { 42, 0, 52, 15 } },
    { .name = u"Label1", .kind = Label, .caption = u"a=", .rect = { 11, 13, 27, 29 },
      .font = frame::msSans(24) },
    { .name = u"Label4", .kind = Label, .caption = u"Строки", .rect = { 163, 0, 42, 15 } },
    { .name = u"Label2", .kind = Label, .caption = u"b=", .rect = { 130, 13, 28, 29 },
      .font = frame::msSans(24) },
    // For every i: the number of row i, the number of column i, the "*" before ym(i).
    { .name = u"Label5", .kind = Label, .caption = u"1", .rect = { 370, 64, 11, 23 },
      .font = times(21) },
    { .name = u"Label11", .kind = Label, .caption = u"1", .rect = { 414, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label17", .kind = Label, .caption = u"*", .rect = { 854, 64, 10, 23 },
      .font = times(21) },
    { .name = u"Label6", .kind = Label, .caption = u"2", .rect = { 370, 96, 11, 23 },
      .font = times(21) },
    { .name = u"Label12", .kind = Label, .caption = u"2", .rect = { 470, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label18", .kind = Label, .caption = u"*", .rect = { 854, 96, 10, 23 },
      .font = times(21) },
    { .name = u"Label7", .kind = Label, .caption = u"3", .rect = { 370, 128, 11, 23 },
      .font = times(21) },
    { .name = u"Label13", .kind = Label, .caption = u"3", .rect = { 526, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label19", .kind = Label, .caption = u"*", .rect = { 854, 128, 10, 23 },
      .font = times(21) },
    { .name = u"Label8", .kind = Label, .caption = u"4", .rect = { 370, 160, 11, 23 },
      .font = times(21) },
    { .name = u"Label14", .kind = Label, .caption = u"4", .rect = { 582, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label20", .kind = Label, .caption = u"*", .rect = { 854, 160, 10, 23 },
      .font = times(21) },
    { .name = u"Label9", .kind = Label, .caption = u"5", .rect = { 370, 192, 11, 23 },
      .font = times(21) },
    { .name = u"Label15", .kind = Label, .caption = u"5", .rect = { 638, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label21", .kind = Label, .caption = u"*", .rect = { 854, 192, 10, 23 },
      .font = times(21) },
    { .name = u"Label10", .kind = Label, .caption = u"6", .rect = { 370, 224, 11, 23 },
      .font = times(21) },
    { .name = u"Label16", .kind = Label, .caption = u"6", .rect = { 694, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label22", .kind = Label, .caption = u"*", .rect = { 854, 224, 10, 23 },
      .font = times(21) },
    { .name = u"Label25", .kind = Label, .caption = u"7", .rect = { 370, 256, 11, 23 },
      .font = times(21) },
    { .name = u"Label27", .kind = Label, .caption = u"7", .rect = { 750, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label29", .kind = Label, .caption = u"*", .rect = { 854, 256, 10, 23 },
      .font = times(21) },
    { .name = u"Label26", .kind = Label, .caption = u"8", .rect = { 370, 288, 11, 23 },
      .font = times(21) },
    { .name = u"Label28", .kind = Label, .caption = u"8", .rect = { 806, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label30", .kind = Label, .caption = u"*", .rect = { 854, 288, 10, 23 },
      .font = times(21) },
    { .name = u"Znak", .kind = Label, .caption = u"+", .rect = { 332, 48, 27, 55 },
      .font = times(48, true) },
    // The row combination reads from top to bottom: row sl1, times ymn, added to row sl2.
    { .name = u"Label31", .kind = Label, .caption = u"Строку", .rect = { 942, 46, 48, 19 },
      .font = times(16) },
    { .name = u"Label23", .kind = Label, .caption = u"*", .rect = { 948, 81, 23, 55 },
      .font = times(48) },
    { .name = u"Label24", .kind = Label, .caption = u"+", .rect = { 946, 124, 27, 55 },
      .font = times(48) },
    { .name = u"Label32", .kind = Label, .caption = u"К строке", .rect = { 934, 166, 59, 19 },
      .font = times(16) },
    { .name = u"aa", .kind = Edit, .caption = u"1", .rect = { 40, 16, 49, 23 }, .tab = 1,
      .limit = 1, .spoken = u"Число столбцов" },
    { .name = u"bb", .kind = Edit, .caption = u"1", .rect = { 160, 16, 49, 23 }, .tab = 2,
      .limit = 1, .spoken = u"Число строк" },
    { .name = u"men1", .kind = Edit, .caption = u"1", .rect = { 216, 8, 17, 23 }, .tab = 4,
      .limit = 1, .spoken = u"Первая из меняемых строк" },
    { .name = u"Button2", .kind = Button, .caption = u"<=Поменять строки=>",
      .rect = { 240, 10, 129, 17 }, .font = frame::sans(11), .tab = 3,
      .spoken = u"Поменять строки" },
    { .name = u"men2", .kind = Edit, .caption = u"2", .rect = { 376, 8, 17, 23 }, .tab = 5,
      .limit = 1, .spoken = u"Вторая из меняемых строк" },
    { .name = u"menstolb1", .kind = Edit, .caption = u"1", .rect = { 408, 8, 17, 23 }, .tab = 8,
      .limit = 1, .spoken = u"Первый из меняемых столбцов" },
    { .name = u"Button5", .kind = Button, .caption = u"<=Поменять столбцы=>",
      .rect = { 432, 10, 129, 17 }, .font = frame::sans(11), .tab = 7,
      .spoken = u"Поменять столбцы" },
    { .name = u"menstolb2", .kind = Edit, .caption = u"2", .rect = { 568, 8, 17, 23 }, .tab = 9,
      .limit = 1, .spoken = u"Второй из меняемых столбцов" },
    { .name = u"Button4", .kind = Button, .caption = u"Сбросить всё", .rect = { 632, 8, 137, 25 },
      .font = times(19), .tab = 6 },
};
// Checked while compiling, so a malformed row stops the build instead of showing up as a broken
// window.
static_assert(frame::wellFormed(controlsAboveTheGrid));

// The controls created after the cells, in creation order. BitBtn1 lies over the lower right
// corner of the answer panel, which is created before everything, and is drawn above it; BitBtn3
// sits in the corner between the row and column numbers.
constexpr ControlRow controlsAfterTheGrid[] = {
    { .name = u"y2", .kind = Edit, .caption = u"1", .rect = { 328, 96, 41, 23 }, .tab = 88,
      .limit = 5, .spoken = u"Множитель первой строки для строки 2" },
    { .name = u"y3", .kind = Edit, .caption = u"1", .rect = { 328, 128, 41, 23 }, .tab = 89,
      .limit = 5, .spoken = u"Множитель первой строки для строки 3" },
    { .name = u"y4", .kind = Edit, .caption = u"1", .rect = { 328, 160, 41, 23 }, .tab = 90,
      .limit = 5, .spoken = u"Множитель первой строки для строки 4" },
    { .name = u"y5", .kind = Edit, .caption = u"1", .rect = { 328, 192, 41, 23 }, .tab = 91,
      .limit = 5, .spoken = u"Множитель первой строки для строки 5" },
    { .name = u"y6", .kind = Edit, .caption = u"1", .rect = { 328, 224, 41, 23 }, .tab = 92,
      .limit = 5, .spoken = u"Множитель первой строки для строки 6" },
    { .name = u"y7", .kind = Edit, .caption = u"1", .rect = { 328, 256, 41, 23 }, .tab = 93,
      .limit = 5, .spoken = u"Множитель первой строки для строки 7" },
    { .name = u"y8", .kind = Edit, .caption = u"1", .rect = { 328, 288, 41, 23 }, .tab = 94,
      .limit = 5, .spoken = u"Множитель первой строки для строки 8" },
    { .name = u"ym1", .kind = Edit, .caption = u"1", .rect = { 880, 64, 33, 23 }, .tab = 16,
      .limit = 3, .spoken = u"Множитель строки 1" },
    { .name = u"ym2", .kind = Edit, .caption = u"1", .rect = { 880, 96, 33, 23 }, .tab = 11,
      .limit = 3, .spoken = u"Множитель строки 2" },
    { .name = u"ym3", .kind = Edit, .caption = u"1", .rect = { 880, 128, 33, 23 }, .tab = 12,
      .limit = 3, .spoken = u"Множитель строки 3" },
    { .name = u"ym4", .kind = Edit, .caption = u"1", .rect = { 880, 160, 33, 23 }, .tab = 13,
      .limit = 3, .spoken = u"Множитель строки 4" },
    { .name = u"ym5", .kind = Edit, .caption = u"1", .rect = { 880, 192, 33, 23 }, .tab = 14,
      .limit = 3, .spoken = u"Множитель строки 5" },
    { .name = u"ym6", .kind = Edit, .caption = u"1", .rect = { 880, 224, 33, 23 }, .tab = 15,
      .limit = 3, .spoken = u"Множитель строки 6" },
    { .name = u"ym7", .kind = Edit, .caption = u"1", .rect = { 880, 256, 33, 23 }, .tab = 22,
      .limit = 3, .spoken = u"Множитель строки 7" },
    { .name = u"ym8", .kind = Edit, .caption = u"1", .rect = { 880, 288, 33, 23 }, .tab = 23,
      .limit = 3, .spoken = u"Множитель строки 8" },
    { .name = u"Button8", .kind = Button, .caption = u"!Сброс!", .rect = { 873, 0, 47, 16 },
      .tab = 98, .spoken = u"Сбросить множители строк" },
    { .name = u"BitBtn2", .kind = PictureButton, .rect = { 877, 20, 40, 40 }, .tab = 17,
      .picture = Picture::MultiplyRows, .pictureSize = 32,
      .spoken = u"Умножить строки на множители" },
    { .name = u"Button7", .kind = Button, .caption = u"/", .rect = { 877, 317, 40, 40 },
      .font = frame::sans(48, true), .tab = 97, .spoken = u"Разделить строки на множители" },
    { .name = u"sl1", .kind = Edit, .caption = u"1", .rect = { 944, 64, 41, 23 }, .tab = 18,
      .limit = 5, .spoken = u"Прибавляемая строка" },
    { .name = u"ymn", .kind = Edit, .caption = u"1", .rect = { 944, 112, 41, 23 }, .tab = 19,
      .limit = 5, .spoken = u"Множитель прибавляемой строки" },
    { .name = u"sl2", .kind = Edit, .caption = u"2", .rect = { 944, 184, 41, 23 }, .tab = 21,
      .limit = 5, .spoken = u"Строка, к которой прибавляют" },
    { .name = u"Button6", .kind = Button, .caption = u"=", .rect = { 948, 211, 35, 33 },
      .font = times(48), .tab = 20, .spoken = u"Прибавить строку к строке" },
    { .name = u"BitBtn1", .kind = PictureButton, .rect = { 272, 288, 20, 20 }, .tab = 10,
      .picture = Picture::Save, .pictureSize = 14, .spoken = u"Сохранить ответ в файл" },
    { .name = u"Button3", .kind = Button, .caption = u"Засунуть ответ в матрицу =>",
      .rect = { 48, 316, 217, 21 }, .font = times(16), .tab = 96 },
    { .name = u"Button9", .kind = Button, .caption = u"Подобрать", .rect = { 320, 316, 74, 22 },
      .tab = 100 },
    { .name = u"Button1", .kind = Button, .caption = u"Вычислить", .rect = { 16, 344, 825, 25 },
      .font = times(19), .tab = 95 },
    { .name = u"BitBtn3", .kind = PictureButton, .rect = { 368, 40, 20, 20 }, .tab = 99,
      .picture = Picture::Save, .pictureSize = 14, .spoken = u"Сохранить матрицу в файл" },
};
// Each table is checked by itself; this assertion does not compare names or tab numbers with those
// of the first table.
static_assert(frame::wellFormed(controlsAfterTheGrid));

// clang-format on

// What each button does and its key, for the tooltips and the window's shortcuts. The keys are
// ones no edit box uses: Ctrl with Enter or S, and the function keys other than F1 (help), F4
// (a combo box's list) and F10 (the menu).
constexpr frame::ButtonKey buttonKeys[] = {
    { u"Button1",
      u"Прибавить к каждой строке ниже первой первую строку, умноженную на множитель "
      u"этой строки слева; ответ в поле слева",
      Qt::ControlModifier | Qt::Key_Return },
    { u"Button9", u"Подобрать множители, обнуляющие первый столбец под первой строкой",
      Qt::Key_F5 },
    { u"Button3", u"Записать ответ без первой строки и первого столбца в матрицу", Qt::Key_F6 },
    { u"Button2", u"Поменять местами строки, номера которых стоят слева и справа", Qt::Key_F2 },
    { u"Button5", u"Поменять местами столбцы, номера которых стоят слева и справа", Qt::Key_F3 },
    { u"BitBtn2", u"Умножить каждую строку на её множитель справа", Qt::Key_F7 },
    { u"Button7", u"Разделить каждую строку на её множитель справа", Qt::Key_F8 },
    { u"Button6", u"Прибавить к строке «К строке» строку «Строку», умноженную на множитель",
      Qt::Key_F9 },
    { u"Button8", u"Вернуть всем множителям строк справа значение 1" },
    { u"Button4", u"Записать 0 во все клетки, сбросить множители и знак, очистить ответ" },
    { u"BitBtn1", u"Сохранить ответ в файл", Qt::ControlModifier | Qt::Key_S },
    { u"BitBtn3", u"Сохранить матрицу в файл",
      Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S },
};

} // namespace

// The panel is created in the initialiser list, after the base that provides client() and before
// any other control, which puts it at the bottom of the stack. The later steps depend on each
// other: the cell grid needs aa, bb and the y fields, the view needs the grid, and the additions
// at the end need all of them.
TForm1::TForm1(QWidget *parent)
    : frame::MainForm(QStringLiteral("Cведение матрицы к треугольному виду"), QPoint(234, 156),
                      QSize(1005, 427), QStringLiteral("triangulator"))
    , m_panel(new frame::AnswerPanel(client()))
{
    // The base constructor is given no parent, so it is set here; null leaves the form a window of
    // its own.
    setParent(parent);
    QWidget *area = client();
    // Set on the parent of the controls, because Qt hands a parent's font down to children that
    // have none of their own.
    area->setFont(frame::fontOf(frame::sans(12)));

    // Keeps the controls by name, so that the sign, the sizes and some of the buttons can be
    // fetched below.
    const frame::Layout above = frame::buildLayout(area, controlsAboveTheGrid);
    // Cell z(r, c) at left 336 + 56 c, top 32 + 32 r; tab 15 + 8 r + c, row by row.
    const QVector<QLineEdit *> cells
        = frame::createCells(area, QStringLiteral("z"), capacity,
                             [](int r, int c) { return QRect(336 + 56 * c, 32 + 32 * r, 50, 23); });
    // The table repeats the geometry of the cells as plain numbers: y2 has the top 96, which is 32
    // + 32 · 2, the same as z21. A change to the formula for the cells must therefore be carried
    // over to the row and column labels and to the y and ym fields.
    const frame::Layout after = frame::buildLayout(area, controlsAfterTheGrid);

    auto *znak = above.get<QLabel>(QStringLiteral("Znak"));
    // Works on a copy of the label's palette, so only the text colour changes and the other
    // colours stay as they were.
    QPalette navy = znak->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    znak->setPalette(navy);

    // The panel ends at 8 + 305 = 313 across and 64 + 249 = 313 down, just short of the y fields
    // at 328 and of Button3 at 316.
    m_panel->place({ 8, 64, 305, 249 }, frame::AnswerPanel::Wrapping::AtWidth);

    // The y fields show with their rows; at start no row is shown.
    QVector<frame::CellGrid::RowField> rowFields;
    // There is no y1, because the first row is the one that gets added to the others.
    for (int r = 2; r <= capacity; ++r) {
        auto *y = after.get<QLineEdit>(frame::cellName(QStringLiteral("y"), r));
        y->hide();
        // The row number goes along with the field, so the grid knows which row the field belongs
        // to.
        rowFields.append({ r, y });
    }

    // Collects pairs of number and widget from both tables, the panel and the cells, because the
    // tab order runs across all of them and differs from the order of creation.
    std::vector<std::pair<int, QWidget *>> order = above.tabOrder();
    order.insert(order.end(), after.tabOrder().cbegin(), after.tabOrder().cend());
    // With 0 the panel comes before aa, which has 1.
    order.emplace_back(0, m_panel);
    // Cell z11 gets 24 and z88 gets 24 + 63 = 87, which fits exactly between ym8 with 23 and y2
    // with 88. This relies on the cells being listed row by row. Together with the tables the
    // numbers run from 0 to 100, each used once, so a new control needs the later ones moved.
    for (int i = 0; i < cells.size(); ++i) {
        order.emplace_back(24 + i, cells.at(i));
    }
    frame::applyTabOrder(order);

    // The columns field aa comes before the rows field bb; exchanging the two would turn the shape
    // of the visible matrix.
    m_grid = new frame::CellGrid(area, QStringLiteral("z"), capacity,
                                 above.get<QLineEdit>(QStringLiteral("aa")),
                                 above.get<QLineEdit>(QStringLiteral("bb")),
                                 frame::CellGrid::Rules::EightByEight, rowFields);
    m_grid->attach();
    // Operations reach the window through this view. Its refresh callback goes to m_grid, which is
    // why the grid is made first, and it captures this, so the view must not outlive the form.
    m_view = std::make_unique<frame::WindowView>(area, [this] { m_grid->refreshGrid(); });

    // Ties a button's name to the step it is reported as and to the handler that does the work.
    struct Click
    {
        const char16_t *button;
        Step step;
        void (TForm1::*handler)();
    };
    // The step in a row must match its handler. The ledger and the journal see only the step, so a
    // row exchange reported as Button7Click would be booked as a division, and the determinant
    // would come out wrong.
    const Click clicks[] = {
        { u"Button1", Step::Button1Click, &TForm1::Button1Click },
        { u"Button2", Step::Button2Click, &TForm1::Button2Click },
        { u"Button3", Step::Button3Click, &TForm1::Button3Click },
        { u"Button4", Step::Button4Click, &TForm1::Button4Click },
        { u"Button5", Step::Button5Click, &TForm1::Button5Click },
        { u"Button6", Step::Button6Click, &TForm1::Button6Click },
        { u"Button7", Step::Button7Click, &TForm1::Button7Click },
        { u"Button8", Step::Button8Click, &TForm1::Button8Click },
        { u"Button9", Step::Button9Click, &TForm1::Button9Click },
        { u"BitBtn1", Step::BitBtn1Click, &TForm1::BitBtn1Click },
        { u"BitBtn2", Step::BitBtn2Click, &TForm1::BitBtn2Click },
        { u"BitBtn3", Step::BitBtn3Click, &TForm1::BitBtn3Click },
    };
    for (const Click &click : clicks) {
        const QString key = QString::fromUtf16(click.button);
        // Button2, Button4 and Button5 stand in the first table and the others in the second, so
        // the first layout is asked first and the second when it has no such widget. The cast
        // gives null for a widget that is no QPushButton; the picture buttons must therefore be of
        // that class too.
        auto *pushButton = qobject_cast<QPushButton *>(above.widget(key) ? above.widget(key)
                                                                         : after.widget(key));
        // Connected through the step runner and not to the button's own signal, since its
        // announcements before and after the handler are what the ledger follows. The lambda
        // copies the handler pointer, because the clicks array is gone once the constructor
        // returns.
        steps().connectButton(pushButton, frame::StepId(click.step),
                              [this, handler = click.handler] { (this->*handler)(); });
    }

    // Beside the operations: keys, tooltips, the matrix clipboard and the companion window.
    frame::attachAdditions(this, { m_grid }, buttonKeys, journalLayout(), stepView);
    // Computed answers: the determinant ledger for the companion window and Znak's tooltip.
    installAnswers(*this);
    // Teaching beside them: the next step, the solution, the system, the rank and the check.
    installTeaching(*this);
}

// Defined here because deleting what a unique_ptr holds needs the complete type, and the code that
// builds m_view has it.
TForm1::~TForm1() = default;

// Reads bb at the moment of the call and not the size the answer was computed with, so typing into
// bb changes the count at once. The range of the number is not checked here.
int TForm1::answerLineCount() const
{
    return frame::parseInteger(m_view->text(QStringLiteral("bb")));
}

// All operations share one signature and one m_state, which is how the result of the elimination
// reaches the transfer on a later click. Nothing is caught here: an error thrown by an operation
// passes on to the caller of the handler.
void TForm1::run(Operation operation)
{
    operation(*m_view, *m_panel, m_state);
}

// Adds y(r) times row 1 to each row r below it. With rows (2, 4) and (1, 5) and y2 = −1/2 the
// second row of the result is (0, 3). The result is kept in m_state for the transfer.
void TForm1::Button1Click()
{
    run(eliminationStep);
}

// Works from the result stored by the last elimination step, so that step has to come first. A 3 ×
// 3 result leaves a 2 × 2 matrix, and the dropped corner entry becomes a factor of the
// determinant.
void TForm1::Button3Click()
{
    run(transferAnswer);
}

// Takes the row numbers from men1 and men2. Two different rows turn the sign in Znak, since such
// an exchange negates the determinant.
void TForm1::Button2Click()
{
    run(exchangeRows);
}

// The same for the columns named in menstolb1 and menstolb2. When the grid is read as a system,
// the unknowns of these columns change places too.
void TForm1::Button5Click()
{
    run(exchangeColumns);
}

// Changes the determinant by the product of the factors: rows multiplied by 2 and 3 make it 6
// times as large, which the ledger balances by dividing by 6.
void TForm1::BitBtn2Click()
{
    run(scaleRows);
}

// The inverse of the multiplication above, with the same ym fields: pressing one and then the
// other with unchanged non-zero factors restores the exact values, though rounding may show in the
// cells.
void TForm1::Button7Click()
{
    run(divideRows);
}

// Adds ymn times row sl1 to row sl2, which leaves the determinant as it is for two different rows.
// When both fields name one row, that row is scaled instead: ymn = 2 makes it 3 times as large.
void TForm1::Button6Click()
{
    run(combineRows);
}

// Each multiplier is the negated quotient of the row's first entry and z11: z11 = 2 and z31 = 3
// give y3 = −3/2. The next-step hint runs the same function on an overlay, so a change to what it
// writes also changes when the hint takes the multipliers for picked.
void TForm1::Button9Click()
{
    run(pickMultipliers);
}

// Puts the ym fields back to 1. Rows that were already multiplied or divided keep their values.
void TForm1::Button8Click()
{
    run(resetScaling);
}

// Clears more than the cells: multipliers, sign and answer go back as well, and the ledger starts
// anew, so no factor of the old matrix is carried into the next one.
void TForm1::Button4Click()
{
    run(resetAll);
}

// Opens the save dialog and does not go through run, because no matrix operation is involved.
void TForm1::BitBtn3Click()
{
    frame::showModal(m_saveMatrix);
}

} // namespace triangulator
