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
#include "frame/widgets/window/fonts.h"
#include "frame/widgets/window/layout.h"
#include "frame/widgets/window/windowview.h"

#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace minorlister {

namespace {

using frame::msSans;
using frame::Picture;
using frame::times;
using enum frame::ControlKind;

// clang-format off

// The controls above and beside the grid, in the order they are stacked: the save button lies
// over the lower right part of the panel and is drawn above it.
constexpr frame::ControlRow controlRows[] = {
    { .name = u"Label3", .kind = Label, .caption = u"Столбцы", .rect = { 40, 0, 52, 15 } },
    { .name = u"Label1", .kind = Label, .caption = u"a=", .rect = { 11, 13, 27, 29 },
      .font = msSans(24) },
    { .name = u"aa", .kind = Edit, .caption = u"1", .rect = { 43, 16, 49, 23 }, .tab = 68,
      .limit = 1, .spoken = u"Число столбцов" },
    { .name = u"Label4", .kind = Label, .caption = u"Строки", .rect = { 198, 0, 42, 15 } },
    { .name = u"Label2", .kind = Label, .caption = u"b=", .rect = { 162, 13, 28, 29 },
      .font = msSans(24) },
    { .name = u"bb", .kind = Edit, .caption = u"1", .rect = { 195, 16, 49, 23 }, .tab = 69,
      .limit = 1, .spoken = u"Число строк" },
    { .name = u"Button4", .kind = Button, .caption = u"Сбросить всё", .rect = { 392, 8, 137, 25 },
      .font = times(19), .tab = 1 },
    { .name = u"BitBtn1", .kind = PictureButton, .rect = { 271, 376, 20, 20 }, .tab = 2,
      .picture = Picture::Save, .pictureSize = 14, .spoken = u"Сохранить ответ в файл" },
    { .name = u"Button1", .kind = Button, .caption = u"Вычислить", .rect = { 16, 421, 825, 22 },
      .font = times(19), .tab = 67 },
};
static_assert(frame::wellFormed(controlRows));

// Row and column numbers beside and above the grid, row r's and column c's in turn. The labels of
// rows and columns 7 and 8 were added after the first six, hence their later numbers.
constexpr frame::ControlRow numberRows[] = {
    { .name = u"Label5", .kind = Label, .caption = u"1", .rect = { 362, 64, 11, 23 },
      .font = times(21) },
    { .name = u"Label11", .kind = Label, .caption = u"1", .rect = { 406, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label6", .kind = Label, .caption = u"2", .rect = { 362, 96, 11, 23 },
      .font = times(21) },
    { .name = u"Label12", .kind = Label, .caption = u"2", .rect = { 462, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label7", .kind = Label, .caption = u"3", .rect = { 362, 128, 11, 23 },
      .font = times(21) },
    { .name = u"Label13", .kind = Label, .caption = u"3", .rect = { 518, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label8", .kind = Label, .caption = u"4", .rect = { 362, 160, 11, 23 },
      .font = times(21) },
    { .name = u"Label14", .kind = Label, .caption = u"4", .rect = { 574, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label9", .kind = Label, .caption = u"5", .rect = { 362, 192, 11, 23 },
      .font = times(21) },
    { .name = u"Label15", .kind = Label, .caption = u"5", .rect = { 630, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label10", .kind = Label, .caption = u"6", .rect = { 362, 224, 11, 23 },
      .font = times(21) },
    { .name = u"Label16", .kind = Label, .caption = u"6", .rect = { 686, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label25", .kind = Label, .caption = u"7", .rect = { 362, 256, 11, 23 },
      .font = times(21) },
    { .name = u"Label27", .kind = Label, .caption = u"7", .rect = { 742, 40, 11, 23 },
      .font = times(21) },
    { .name = u"Label26", .kind = Label, .caption = u"8", .rect = { 362, 288, 11, 23 },
      .font = times(21) },
    { .name = u"Label28", .kind = Label, .caption = u"8", .rect = { 798, 40, 11, 23 },
      .font = times(21) },
};
static_assert(frame::wellFormed(numberRows));

// clang-format on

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
    frame::attachAdditions(this, { m_grid }, buttonKeys, journalLayout(), stepView);
    // Computed answers: minors, complements, det and inverse for the companion window, and the
    // tooltips of the cells and of the panel's minor numbers.
    installAnswers(*this);
    // Teaching beside them: the next step, the worked answers, the rank and the check.
    installTeaching(*this);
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
