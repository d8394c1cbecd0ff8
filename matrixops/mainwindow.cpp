#include "mainwindow.h"

#include "journal.h"
#include "steps.h"
#include "teachinganswers.h"
#include "windowanswers.h"

#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/additions.h"
#include "frame/widgets/window/layout.h"
#include "frame/widgets/window/windowview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace matrixops {

namespace {

using frame::ControlRow;
using frame::Picture;
using enum frame::ControlKind;

constexpr frame::FontSpec sizeCaption = frame::msSans(24);
constexpr frame::FontSpec number = frame::times(21);

// The rows are created in their order, which is also the order in which the controls lie above
// one another; the cells, the selector and the panel are built by code between the groups.

// clang-format off

// The first matrix, left. Row 1's number label was added after those of rows 2 to 6, hence
// Label17.
constexpr ControlRow firstMatrixRows[] = {
    { .name = u"Label3", .kind = Label, .caption = u"Столбцы", .rect = { 42, 0, 44, 13 } },
    { .name = u"Label4", .kind = Label, .caption = u"Строки", .rect = { 165, 0, 36, 13 } },
    { .name = u"Label1", .kind = Label, .caption = u"a=", .rect = { 11, 13, 27, 29 },
      .font = sizeCaption },
    { .name = u"Label2", .kind = Label, .caption = u"b=", .rect = { 130, 13, 28, 29 },
      .font = sizeCaption },
    { .name = u"aa", .kind = Edit, .caption = u"1", .rect = { 40, 16, 49, 21 }, .tab = 78,
      .limit = 1, .spoken = u"Первая матрица, число столбцов" },
    { .name = u"bb", .kind = Edit, .caption = u"1", .rect = { 160, 16, 49, 21 }, .tab = 79,
      .limit = 1, .spoken = u"Первая матрица, число строк" },
    { .name = u"Label11", .kind = Label, .caption = u"1", .rect = { 62, 48, 11, 23 },
      .font = number },
    { .name = u"Label17", .kind = Label, .caption = u"1", .rect = { 18, 72, 11, 23 },
      .font = number },
    { .name = u"Label12", .kind = Label, .caption = u"2", .rect = { 118, 48, 11, 23 },
      .font = number },
    { .name = u"Label6", .kind = Label, .caption = u"2", .rect = { 18, 104, 11, 23 },
      .font = number },
    { .name = u"Label13", .kind = Label, .caption = u"3", .rect = { 174, 48, 11, 23 },
      .font = number },
    { .name = u"Label7", .kind = Label, .caption = u"3", .rect = { 18, 136, 11, 23 },
      .font = number },
    { .name = u"Label14", .kind = Label, .caption = u"4", .rect = { 230, 48, 11, 23 },
      .font = number },
    { .name = u"Label8", .kind = Label, .caption = u"4", .rect = { 18, 168, 11, 23 },
      .font = number },
    { .name = u"Label15", .kind = Label, .caption = u"5", .rect = { 286, 48, 11, 23 },
      .font = number },
    { .name = u"Label9", .kind = Label, .caption = u"5", .rect = { 18, 200, 11, 23 },
      .font = number },
    { .name = u"Label16", .kind = Label, .caption = u"6", .rect = { 342, 48, 11, 23 },
      .font = number },
    { .name = u"Label10", .kind = Label, .caption = u"6", .rect = { 18, 232, 11, 23 },
      .font = number },
};
static_assert(frame::wellFormed(firstMatrixRows));

// The second matrix, right: 440 pixels further, its row numbers right of the grid.
constexpr ControlRow secondMatrixRows[] = {
    { .name = u"Label31", .kind = Label, .caption = u"Столбцы", .rect = { 658, 0, 44, 13 } },
    { .name = u"Label32", .kind = Label, .caption = u"Строки", .rect = { 781, 0, 36, 13 } },
    { .name = u"Label5", .kind = Label, .caption = u"a=", .rect = { 627, 13, 27, 29 },
      .font = sizeCaption },
    { .name = u"lqbel3", .kind = Label, .caption = u"b=", .rect = { 746, 13, 28, 29 },
      .font = sizeCaption },
    { .name = u"aa2", .kind = Edit, .caption = u"1", .rect = { 656, 16, 49, 21 }, .tab = 80,
      .limit = 1, .spoken = u"Вторая матрица, число столбцов" },
    { .name = u"bb2", .kind = Edit, .caption = u"1", .rect = { 776, 16, 49, 21 }, .tab = 81,
      .limit = 1, .spoken = u"Вторая матрица, число строк" },
    { .name = u"Label24", .kind = Label, .caption = u"1", .rect = { 502, 48, 11, 23 },
      .font = number },
    { .name = u"Label18", .kind = Label, .caption = u"1", .rect = { 818, 72, 11, 23 },
      .font = number },
    { .name = u"Label25", .kind = Label, .caption = u"2", .rect = { 558, 48, 11, 23 },
      .font = number },
    { .name = u"Label19", .kind = Label, .caption = u"2", .rect = { 818, 104, 11, 23 },
      .font = number },
    { .name = u"Label26", .kind = Label, .caption = u"3", .rect = { 614, 48, 11, 23 },
      .font = number },
    { .name = u"Label20", .kind = Label, .caption = u"3", .rect = { 818, 136, 11, 23 },
      .font = number },
    { .name = u"Label27", .kind = Label, .caption = u"4", .rect = { 670, 48, 11, 23 },
      .font = number },
    { .name = u"Label21", .kind = Label, .caption = u"4", .rect = { 818, 168, 11, 23 },
      .font = number },
    { .name = u"Label28", .kind = Label, .caption = u"5", .rect = { 726, 48, 11, 23 },
      .font = number },
    { .name = u"Label22", .kind = Label, .caption = u"5", .rect = { 818, 200, 11, 23 },
      .font = number },
    { .name = u"Label29", .kind = Label, .caption = u"6", .rect = { 782, 48, 11, 23 },
      .font = number },
    { .name = u"Label23", .kind = Label, .caption = u"6", .rect = { 818, 232, 11, 23 },
      .font = number },
};
static_assert(frame::wellFormed(secondMatrixRows));

// The middle column, above the operation selector.
constexpr ControlRow middleRows[] = {
    { .name = u"Button4", .kind = Button, .caption = u"Сброс", .rect = { 384, 8, 75, 25 },
      .font = frame::times(19), .tab = 1 },
    { .name = u"Button3", .kind = Button, .caption = u"=", .rect = { 382, 40, 75, 25 },
      .font = frame::times(64), .tab = 82, .spoken = u"Скопировать первую матрицу во вторую" },
};
static_assert(frame::wellFormed(middleRows));

// Below the panel; the save button lies inside the panel's upper right corner, above it.
constexpr ControlRow answerRows[] = {
    { .name = u"BitBtn1", .kind = PictureButton, .rect = { 776, 280, 20, 20 }, .tab = 4,
      .picture = Picture::Save, .pictureSize = 14, .spoken = u"Сохранить ответ в файл" },
    { .name = u"Button1", .kind = Button, .caption = u"Вычислить", .rect = { 32, 648, 777, 33 },
      .font = frame::times(29), .tab = 3 },
};
static_assert(frame::wellFormed(answerRows));

// clang-format on

void append(std::vector<std::pair<int, QWidget *>> &order, const frame::Layout &layout)
{
    order.insert(order.end(), layout.tabOrder().begin(), layout.tabOrder().end());
}

// The cells of a grid, row by row, take the tab numbers first, first + 1, ...
void append(std::vector<std::pair<int, QWidget *>> &order, const QVector<QLineEdit *> &cells,
            int first)
{
    for (int i = 0; i < cells.size(); ++i) {
        order.emplace_back(first + i, cells.at(i));
    }
}

// ComboBox1: an editable selector of "*", "+", "-" in blue, "*" selected.
QComboBox *makeSelector(QWidget *area)
{
    auto *selector = new QComboBox(area);
    selector->setObjectName(QStringLiteral("ComboBox1"));
    selector->setEditable(true);
    // Typing into the field never adds an item; a typed item text selects that item when the
    // field is left, any other text leaves no item selected.
    selector->setInsertPolicy(QComboBox::NoInsert);
    selector->setFont(frame::fontOf(frame::times(48)));
    QPalette blue = selector->palette();
    for (QPalette::ColorRole role :
         { QPalette::Text, QPalette::ButtonText, QPalette::WindowText }) {
        blue.setColor(role, Qt::blue);
    }
    selector->setPalette(blue);
    selector->addItems({ QStringLiteral("*"), QStringLiteral("+"), QStringLiteral("-") });
    for (int i = 0; i < selector->count(); ++i) {
        selector->setItemData(i, QSize(0, 55), Qt::SizeHintRole);
    }
    selector->setCurrentIndex(0);
    selector->setGeometry(396, 72, 57, selector->sizeHint().height());
    // A combo box's name is its current text under some screen readers; the description says
    // what the box is for there.
    selector->setAccessibleName(QStringLiteral("Действие над матрицами"));
    selector->setAccessibleDescription(selector->accessibleName());
    return selector;
}

// The index of the selector's selected item, or -1 when its field holds another text.
int selectedIndex(const QComboBox *selector)
{
    const int index = selector->currentIndex();
    if (index < 0 || selector->currentText() != selector->itemText(index)) {
        return -1;
    }
    return index;
}

// What each button does and its key, for the tooltips and the window's shortcuts.
constexpr frame::ButtonKey buttonKeys[] = {
    { u"Button1",
      u"Перемножить, сложить или вычесть матрицы, как выбрано в середине; ответ с ходом "
      u"решения в поле внизу",
      Qt::ControlModifier | Qt::Key_Return },
    { u"Button3", u"Скопировать первую матрицу во вторую" },
    { u"Button4", u"Записать 0 во все клетки обеих матриц" },
    { u"BitBtn1", u"Сохранить ответ в файл", Qt::ControlModifier | Qt::Key_S },
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : frame::MainForm(QStringLiteral("Нахождение произведения  и суммы матриц  и ход решения"),
                      QPoint(234, 128), QSize(862, 751), QStringLiteral("matrixops"))
    , m_panel(new frame::AnswerPanel(client()))
{
    setParent(parent);
    QWidget *area = client();
    area->setFont(frame::fontOf(frame::msSans(11)));
    std::vector<std::pair<int, QWidget *>> order;

    const frame::Layout first = frame::buildLayout(area, firstMatrixRows);
    append(order, first);
    append(order,
           frame::createCells(
               area, QStringLiteral("z"), capacity,
               [](int r, int c) { return QRect(40 + 56 * (c - 1), 72 + 32 * (r - 1), 50, 21); },
               QStringLiteral("Первая матрица")),
           6);
    const frame::Layout second = frame::buildLayout(area, secondMatrixRows);
    append(order, second);
    append(order,
           frame::createCells(
               area, QStringLiteral("q"), capacity,
               [](int r, int c) { return QRect(480 + 56 * (c - 1), 72 + 32 * (r - 1), 50, 21); },
               QStringLiteral("Вторая матрица")),
           42);
    const frame::Layout middle = frame::buildLayout(area, middleRows);
    append(order, middle);
    m_operation = makeSelector(area);
    order.emplace_back(5, m_operation);

    m_panel->place({ 24, 272, 801, 369 }, frame::AnswerPanel::Wrapping::None);
    order.emplace_back(0, m_panel);
    const frame::Layout answer = frame::buildLayout(area, answerRows);
    append(order, answer);
    frame::applyTabOrder(order);

    m_first = new frame::CellGrid(
        area, QStringLiteral("z"), capacity, first.get<QLineEdit>(QStringLiteral("aa")),
        first.get<QLineEdit>(QStringLiteral("bb")), frame::CellGrid::Rules::SixBySix);
    m_second = new frame::CellGrid(
        area, QStringLiteral("q"), capacity, second.get<QLineEdit>(QStringLiteral("aa2")),
        second.get<QLineEdit>(QStringLiteral("bb2")), frame::CellGrid::Rules::SixBySix);
    m_first->setCoupling(second.get<QLineEdit>(QStringLiteral("aa2")));
    m_first->attach();
    m_second->attach();
    m_view = std::make_unique<frame::WindowView>(area, [this] {
        m_first->refreshGrid();
        m_second->refreshGrid();
    });

    steps().connectButton(answer.get<QPushButton>(QStringLiteral("Button1")),
                          frame::StepId(Step::Button1Click), [this] { Button1Click(); });
    steps().connectButton(middle.get<QPushButton>(QStringLiteral("Button3")),
                          frame::StepId(Step::Button3Click), [this] { Button3Click(); });
    steps().connectButton(middle.get<QPushButton>(QStringLiteral("Button4")),
                          frame::StepId(Step::Button4Click), [this] { Button4Click(); });
    steps().connectButton(answer.get<QPushButton>(QStringLiteral("BitBtn1")),
                          frame::StepId(Step::BitBtn1Click), [this] { BitBtn1Click(); });

    // Beside the operations: keys, tooltips, the matrix clipboard and the companion window.
    frame::attachAdditions(this, { m_first, m_second }, buttonKeys, journalLayout(),
                           [this](frame::StepId step, const frame::JournalLayout &layout,
                                  const frame::Snapshot &before, const frame::Snapshot &after) {
                               // The selection the step itself used: a typed text that
                               // is no item's selects none.
                               return stepView(step, layout, before, after,
                                               selectedIndex(m_operation));
                           });
    // Computed answers: the result matrix with its shape for the companion window, and the shape
    // and mismatch on the compute button's tooltip.
    installAnswers(*this);
    // Teaching beside them: the next step, the worked answers, the rank and the check.
    installTeaching(*this);
}

int TForm1::selectedOperation() const
{
    return selectedIndex(m_operation);
}

TForm1::~TForm1() = default;

int TForm1::answerLineCount() const
{
    return matrixops::answerLineCount(*m_view);
}

void TForm1::Button1Click()
{
    computeAnswer(*m_view, *m_panel, m_state, selectedIndex(m_operation));
}

void TForm1::Button3Click()
{
    copyFirstMatrix(*m_view);
}

void TForm1::Button4Click()
{
    resetCells(*m_view);
}

} // namespace matrixops
