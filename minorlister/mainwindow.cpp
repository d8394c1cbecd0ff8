#include "mainwindow.h"

#include "answertips.h"
#include "journal.h"
#include "steps.h"

#include "frame/widgets/companion/workingaids.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/fonts.h"
#include "frame/widgets/window/layout.h"
#include "frame/widgets/window/windowview.h"

#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace minorlister {

namespace {

using frame::ControlKind;
using frame::msSans;
using frame::times;

// The controls above and beside the grid, in the order they are stacked: the save button lies
// over the lower right part of the panel and is drawn above it.
const frame::ControlRow controlRows[] = {
    { u"Label3", ControlKind::Label, u"Столбцы", { 40, 0, 52, 15 } },
    { u"Label1", ControlKind::Label, u"a=", { 11, 13, 27, 29 }, msSans(24) },
    { u"aa", ControlKind::Edit, u"1", { 43, 16, 49, 23 }, {}, 68, 1, {}, 0, u"Число столбцов" },
    { u"Label4", ControlKind::Label, u"Строки", { 198, 0, 42, 15 } },
    { u"Label2", ControlKind::Label, u"b=", { 162, 13, 28, 29 }, msSans(24) },
    { u"bb", ControlKind::Edit, u"1", { 195, 16, 49, 23 }, {}, 69, 1, {}, 0, u"Число строк" },
    { u"Button4", ControlKind::Button, u"Сбросить всё", { 392, 8, 137, 25 }, times(19), 1 },
    { u"BitBtn1",
      ControlKind::PictureButton,
      nullptr,
      { 271, 376, 20, 20 },
      {},
      2,
      0,
      frame::Picture::Save,
      14,
      u"Сохранить ответ в файл" },
    { u"Button1", ControlKind::Button, u"Вычислить", { 16, 421, 825, 22 }, times(19), 67 },
};

// Row and column numbers beside and above the grid, row r's and column c's in turn. The labels of
// rows and columns 7 and 8 were added after the first six, hence their later numbers.
const frame::ControlRow numberRows[] = {
    { u"Label5", ControlKind::Label, u"1", { 362, 64, 11, 23 }, times(21) },
    { u"Label11", ControlKind::Label, u"1", { 406, 40, 11, 23 }, times(21) },
    { u"Label6", ControlKind::Label, u"2", { 362, 96, 11, 23 }, times(21) },
    { u"Label12", ControlKind::Label, u"2", { 462, 40, 11, 23 }, times(21) },
    { u"Label7", ControlKind::Label, u"3", { 362, 128, 11, 23 }, times(21) },
    { u"Label13", ControlKind::Label, u"3", { 518, 40, 11, 23 }, times(21) },
    { u"Label8", ControlKind::Label, u"4", { 362, 160, 11, 23 }, times(21) },
    { u"Label14", ControlKind::Label, u"4", { 574, 40, 11, 23 }, times(21) },
    { u"Label9", ControlKind::Label, u"5", { 362, 192, 11, 23 }, times(21) },
    { u"Label15", ControlKind::Label, u"5", { 630, 40, 11, 23 }, times(21) },
    { u"Label10", ControlKind::Label, u"6", { 362, 224, 11, 23 }, times(21) },
    { u"Label16", ControlKind::Label, u"6", { 686, 40, 11, 23 }, times(21) },
    { u"Label25", ControlKind::Label, u"7", { 362, 256, 11, 23 }, times(21) },
    { u"Label27", ControlKind::Label, u"7", { 742, 40, 11, 23 }, times(21) },
    { u"Label26", ControlKind::Label, u"8", { 362, 288, 11, 23 }, times(21) },
    { u"Label28", ControlKind::Label, u"8", { 798, 40, 11, 23 }, times(21) },
};

// What each button does and its key, for the tooltips and the window's shortcuts.
constexpr frame::ButtonKey buttonKeys[] = {
    { u"Button1", u"Выписать миноры всех клеток матрицы в поле слева",
      Qt::ControlModifier | Qt::Key_Return },
    { u"Button4", u"Записать 0 во все клетки матрицы" },
    { u"BitBtn1", u"Сохранить ответ в файл", Qt::ControlModifier | Qt::Key_S },
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : frame::MainForm(QStringLiteral("Миноры - для транспонирования по формуле"), QPoint(234, 156),
                      QSize(862, 504), QStringLiteral("minorlister"))
    , m_panel(new frame::AnswerPanel(client()))
{
    setParent(parent);
    QWidget *area = client();
    area->setFont(frame::pixelFont(QStringLiteral("Microsoft Sans Serif"), 12));

    m_panel->place({ 8, 64, 305, 337 }, frame::AnswerPanel::Wrapping::AtWidth);

    const frame::Layout controls = frame::buildLayout(area, controlRows);
    // Cell z r c at 384 + 56 (c - 1), 64 + 32 (r - 1); tab 3 + 8 (r - 1) + (c - 1), row by row.
    const QVector<QLineEdit *> cells
        = frame::createCells(area, QStringLiteral("z"), capacity, [](int r, int c) {
              return QRect(384 + 56 * (c - 1), 64 + 32 * (r - 1), 50, 23);
          });
    frame::buildLayout(area, numberRows);

    std::vector<std::pair<int, QWidget *>> order = controls.tabOrder();
    order.emplace_back(0, m_panel);
    for (int i = 0; i < cells.size(); ++i) {
        order.emplace_back(3 + i, cells.at(i));
    }
    frame::applyTabOrder(order);

    m_grid = new frame::CellGrid(
        area, QStringLiteral("z"), capacity, controls.get<QLineEdit>(QStringLiteral("aa")),
        controls.get<QLineEdit>(QStringLiteral("bb")), frame::CellGrid::Rules::EightByEight);
    m_grid->attach();
    m_view = std::make_unique<frame::WindowView>(area, [this] { m_grid->refreshGrid(); });

    steps().connectButton(controls.get<QPushButton>(QStringLiteral("Button1")),
                          frame::StepId(Step::Button1Click), [this] { Button1Click(); });
    steps().connectButton(controls.get<QPushButton>(QStringLiteral("Button4")),
                          frame::StepId(Step::Button4Click), [this] { Button4Click(); });
    steps().connectButton(controls.get<QPushButton>(QStringLiteral("BitBtn1")),
                          frame::StepId(Step::BitBtn1Click), [this] { BitBtn1Click(); });

    // Beside the operations: keys, tooltips, the matrix clipboard and the companion window.
    frame::attachWorkingAids(this, { m_grid }, buttonKeys, journalLayout(), stepView);
    // Computed answers: minors, complements, det and inverse for the companion window, and the
    // tooltips of the cells and of the panel's minor numbers.
    installAnswers(*this);
}

TForm1::~TForm1() = default;

int TForm1::answerLineCount() const
{
    return minorlister::answerLineCount(*m_view);
}

void TForm1::Button1Click()
{
    listMinors(*m_view, *m_panel, m_state);
}

void TForm1::Button4Click()
{
    resetCells(*m_view);
}

} // namespace minorlister
