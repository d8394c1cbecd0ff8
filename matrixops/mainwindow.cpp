#include "mainwindow.h"

#include "answertips.h"
#include "journal.h"
#include "steps.h"

#include "frame/widgets/companion/workingaids.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/layout.h"
#include "frame/widgets/window/windowview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace matrixops {

namespace {

using frame::ControlRow;
using K = frame::ControlKind;
using P = frame::Picture;

constexpr frame::FontSpec sizeCaption = frame::msSans(24);
constexpr frame::FontSpec number = frame::times(21);

// The rows are created in their order, which is also the order in which the controls lie above
// one another; the cells, the selector and the panel are built by code between the groups.

// clang-format off

// The first matrix, left. Row 1's number label was added after those of rows 2 to 6, hence
// Label17.
const ControlRow firstMatrixRows[] = {
    { u"Label3", K::Label, u"Столбцы", { 42, 0, 44, 13 } },
    { u"Label4", K::Label, u"Строки", { 165, 0, 36, 13 } },
    { u"Label1", K::Label, u"a=", { 11, 13, 27, 29 }, sizeCaption },
    { u"Label2", K::Label, u"b=", { 130, 13, 28, 29 }, sizeCaption },
    { u"aa", K::Edit, u"1", { 40, 16, 49, 21 }, {}, 78, 1, P::None, 0, u"Первая матрица, число столбцов" },
    { u"bb", K::Edit, u"1", { 160, 16, 49, 21 }, {}, 79, 1, P::None, 0, u"Первая матрица, число строк" },
    { u"Label11", K::Label, u"1", { 62, 48, 11, 23 }, number },
    { u"Label17", K::Label, u"1", { 18, 72, 11, 23 }, number },
    { u"Label12", K::Label, u"2", { 118, 48, 11, 23 }, number },
    { u"Label6", K::Label, u"2", { 18, 104, 11, 23 }, number },
    { u"Label13", K::Label, u"3", { 174, 48, 11, 23 }, number },
    { u"Label7", K::Label, u"3", { 18, 136, 11, 23 }, number },
    { u"Label14", K::Label, u"4", { 230, 48, 11, 23 }, number },
    { u"Label8", K::Label, u"4", { 18, 168, 11, 23 }, number },
    { u"Label15", K::Label, u"5", { 286, 48, 11, 23 }, number },
    { u"Label9", K::Label, u"5", { 18, 200, 11, 23 }, number },
    { u"Label16", K::Label, u"6", { 342, 48, 11, 23 }, number },
    { u"Label10", K::Label, u"6", { 18, 232, 11, 23 }, number },
};

// The second matrix, right: 440 pixels further, its row numbers right of the grid.
const ControlRow secondMatrixRows[] = {
    { u"Label31", K::Label, u"Столбцы", { 658, 0, 44, 13 } },
    { u"Label32", K::Label, u"Строки", { 781, 0, 36, 13 } },
    { u"Label5", K::Label, u"a=", { 627, 13, 27, 29 }, sizeCaption },
    { u"lqbel3", K::Label, u"b=", { 746, 13, 28, 29 }, sizeCaption },
    { u"aa2", K::Edit, u"1", { 656, 16, 49, 21 }, {}, 80, 1, P::None, 0, u"Вторая матрица, число столбцов" },
    { u"bb2", K::Edit, u"1", { 776, 16, 49, 21 }, {}, 81, 1, P::None, 0, u"Вторая матрица, число строк" },
    { u"Label24", K::Label, u"1", { 502, 48, 11, 23 }, number },
    { u"Label18", K::Label, u"1", { 818, 72, 11, 23 }, number },
    { u"Label25", K::Label, u"2", { 558, 48, 11, 23 }, number },
    { u"Label19", K::Label, u"2", { 818, 104, 11, 23 }, number },
    { u"Label26", K::Label, u"3", { 614, 48, 11, 23 }, number },
    { u"Label20", K::Label, u"3", { 818, 136, 11, 23 }, number },
    { u"Label27", K::Label, u"4", { 670, 48, 11, 23 }, number },
    { u"Label21", K::Label, u"4", { 818, 168, 11, 23 }, number },
    { u"Label28", K::Label, u"5", { 726, 48, 11, 23 }, number },
    { u"Label22", K::Label, u"5", { 818, 200, 11, 23 }, number },
    { u"Label29", K::Label, u"6", { 782, 48, 11, 23 }, number },
    { u"Label23", K::Label, u"6", { 818, 232, 11, 23 }, number },
};

// The middle column, above the operation selector.
const ControlRow middleRows[] = {
    { u"Button4", K::Button, u"Сброс", { 384, 8, 75, 25 }, frame::times(19), 1 },
    { u"Button3", K::Button, u"=", { 382, 40, 75, 25 }, frame::times(64), 82, 0, P::None, 0, u"Скопировать первую матрицу во вторую" },
};

// Below the panel; the save button lies inside the panel's upper right corner, above it.
const ControlRow answerRows[] = {
    { u"BitBtn1", K::PictureButton, nullptr, { 776, 280, 20, 20 }, {}, 4, 0, P::Save, 14, u"Сохранить ответ в файл" },
    { u"Button1", K::Button, u"Вычислить", { 32, 648, 777, 33 }, frame::times(29), 3 },
};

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
    frame::attachWorkingAids(this, { m_first, m_second }, buttonKeys, journalLayout(),
                             [this](frame::StepId step, const frame::JournalLayout &layout,
                                    const frame::Snapshot &before, const frame::Snapshot &after) {
                                 return stepView(step, layout, before, after,
                                                 m_operation->currentIndex());
                             });
    // Computed answers: the result matrix with its shape for the companion window, and the shape
    // and mismatch on the compute button's tooltip.
    installAnswers(*this);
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
