#include "mainwindow.h"

#include "answertips.h"
#include "journal.h"
#include "steps.h"

#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/companion/workingaids.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace triangulator {

namespace {

using frame::ControlKind;
using frame::ControlRow;
using frame::FontSpec;
using frame::Picture;
using frame::times;

ControlRow label(const char16_t *name, const char16_t *caption, QRect rect, FontSpec font = {})
{
    return { name, ControlKind::Label, caption, rect, font };
}

// An edit box in the window font.
ControlRow edit(const char16_t *name, const char16_t *text, QRect rect, int limit, int tab,
                const char16_t *spoken = nullptr)
{
    return { name, ControlKind::Edit, text, rect, {}, tab, limit, Picture::None, 0, spoken };
}

ControlRow button(const char16_t *name, const char16_t *caption, QRect rect, FontSpec font, int tab,
                  const char16_t *spoken = nullptr)
{
    return { name, ControlKind::Button, caption, rect, font, tab, 0, Picture::None, 0, spoken };
}

ControlRow picture(const char16_t *name, Picture picture, int size, QRect rect, int tab,
                   const char16_t *spoken)
{
    return { name, ControlKind::PictureButton, nullptr, rect, {}, tab, 0, picture, size, spoken };
}

// The controls created before the cells, in creation order: a control lies above those before
// it. The labels come first, so that a large caption such as the "*" over ymn never takes a
// click meant for a field. Row r's controls (cells, number labels, y and ym fields) are at the
// top 32 + 32 r. The number labels of rows and columns 7 and 8 were added after the first six,
// hence their later numbers.
const ControlRow controlsAboveTheGrid[] = {
    label(u"Label3", u"Столбцы", { 42, 0, 52, 15 }),
    label(u"Label1", u"a=", { 11, 13, 27, 29 }, frame::msSans(24)),
    label(u"Label4", u"Строки", { 163, 0, 42, 15 }),
    label(u"Label2", u"b=", { 130, 13, 28, 29 }, frame::msSans(24)),
    // For every i: the number of row i, the number of column i, the "*" before ym(i).
    label(u"Label5", u"1", { 370, 64, 11, 23 }, times(21)),
    label(u"Label11", u"1", { 414, 40, 11, 23 }, times(21)),
    label(u"Label17", u"*", { 854, 64, 10, 23 }, times(21)),
    label(u"Label6", u"2", { 370, 96, 11, 23 }, times(21)),
    label(u"Label12", u"2", { 470, 40, 11, 23 }, times(21)),
    label(u"Label18", u"*", { 854, 96, 10, 23 }, times(21)),
    label(u"Label7", u"3", { 370, 128, 11, 23 }, times(21)),
    label(u"Label13", u"3", { 526, 40, 11, 23 }, times(21)),
    label(u"Label19", u"*", { 854, 128, 10, 23 }, times(21)),
    label(u"Label8", u"4", { 370, 160, 11, 23 }, times(21)),
    label(u"Label14", u"4", { 582, 40, 11, 23 }, times(21)),
    label(u"Label20", u"*", { 854, 160, 10, 23 }, times(21)),
    label(u"Label9", u"5", { 370, 192, 11, 23 }, times(21)),
    label(u"Label15", u"5", { 638, 40, 11, 23 }, times(21)),
    label(u"Label21", u"*", { 854, 192, 10, 23 }, times(21)),
    label(u"Label10", u"6", { 370, 224, 11, 23 }, times(21)),
    label(u"Label16", u"6", { 694, 40, 11, 23 }, times(21)),
    label(u"Label22", u"*", { 854, 224, 10, 23 }, times(21)),
    label(u"Label25", u"7", { 370, 256, 11, 23 }, times(21)),
    label(u"Label27", u"7", { 750, 40, 11, 23 }, times(21)),
    label(u"Label29", u"*", { 854, 256, 10, 23 }, times(21)),
    label(u"Label26", u"8", { 370, 288, 11, 23 }, times(21)),
    label(u"Label28", u"8", { 806, 40, 11, 23 }, times(21)),
    label(u"Label30", u"*", { 854, 288, 10, 23 }, times(21)),
    label(u"Znak", u"+", { 332, 48, 27, 55 }, times(48, true)),
    // The row combination reads from top to bottom: row sl1, times ymn, added to row sl2.
    label(u"Label31", u"Строку", { 942, 46, 48, 19 }, times(16)),
    label(u"Label23", u"*", { 948, 81, 23, 55 }, times(48)),
    label(u"Label24", u"+", { 946, 124, 27, 55 }, times(48)),
    label(u"Label32", u"К строке", { 934, 166, 59, 19 }, times(16)),
    edit(u"aa", u"1", { 40, 16, 49, 23 }, 1, 1, u"Число столбцов"),
    edit(u"bb", u"1", { 160, 16, 49, 23 }, 1, 2, u"Число строк"),
    edit(u"men1", u"1", { 216, 8, 17, 23 }, 1, 4, u"Первая из меняемых строк"),
    button(u"Button2", u"<=Поменять строки=>", { 240, 10, 129, 17 }, frame::sans(11), 3,
           u"Поменять строки"),
    edit(u"men2", u"2", { 376, 8, 17, 23 }, 1, 5, u"Вторая из меняемых строк"),
    edit(u"menstolb1", u"1", { 408, 8, 17, 23 }, 1, 8, u"Первый из меняемых столбцов"),
    button(u"Button5", u"<=Поменять столбцы=>", { 432, 10, 129, 17 }, frame::sans(11), 7,
           u"Поменять столбцы"),
    edit(u"menstolb2", u"2", { 568, 8, 17, 23 }, 1, 9, u"Второй из меняемых столбцов"),
    button(u"Button4", u"Сбросить всё", { 632, 8, 137, 25 }, times(19), 6),
};

// The controls created after the cells, in creation order. BitBtn1 lies over the lower right
// corner of the answer panel, which is created before everything, and is drawn above it; BitBtn3
// sits in the corner between the row and column numbers.
const ControlRow controlsAfterTheGrid[] = {
    edit(u"y2", u"1", { 328, 96, 41, 23 }, 5, 88, u"Множитель первой строки для строки 2"),
    edit(u"y3", u"1", { 328, 128, 41, 23 }, 5, 89, u"Множитель первой строки для строки 3"),
    edit(u"y4", u"1", { 328, 160, 41, 23 }, 5, 90, u"Множитель первой строки для строки 4"),
    edit(u"y5", u"1", { 328, 192, 41, 23 }, 5, 91, u"Множитель первой строки для строки 5"),
    edit(u"y6", u"1", { 328, 224, 41, 23 }, 5, 92, u"Множитель первой строки для строки 6"),
    edit(u"y7", u"1", { 328, 256, 41, 23 }, 5, 93, u"Множитель первой строки для строки 7"),
    edit(u"y8", u"1", { 328, 288, 41, 23 }, 5, 94, u"Множитель первой строки для строки 8"),
    edit(u"ym1", u"1", { 880, 64, 33, 23 }, 3, 16, u"Множитель строки 1"),
    edit(u"ym2", u"1", { 880, 96, 33, 23 }, 3, 11, u"Множитель строки 2"),
    edit(u"ym3", u"1", { 880, 128, 33, 23 }, 3, 12, u"Множитель строки 3"),
    edit(u"ym4", u"1", { 880, 160, 33, 23 }, 3, 13, u"Множитель строки 4"),
    edit(u"ym5", u"1", { 880, 192, 33, 23 }, 3, 14, u"Множитель строки 5"),
    edit(u"ym6", u"1", { 880, 224, 33, 23 }, 3, 15, u"Множитель строки 6"),
    edit(u"ym7", u"1", { 880, 256, 33, 23 }, 3, 22, u"Множитель строки 7"),
    edit(u"ym8", u"1", { 880, 288, 33, 23 }, 3, 23, u"Множитель строки 8"),
    button(u"Button8", u"!Сброс!", { 873, 0, 47, 16 }, {}, 98, u"Сбросить множители строк"),
    picture(u"BitBtn2", Picture::MultiplyRows, 32, { 877, 20, 40, 40 }, 17,
            u"Умножить строки на множители"),
    button(u"Button7", u"/", { 877, 317, 40, 40 }, frame::sans(48, true), 97,
           u"Разделить строки на множители"),
    edit(u"sl1", u"1", { 944, 64, 41, 23 }, 5, 18, u"Прибавляемая строка"),
    edit(u"ymn", u"1", { 944, 112, 41, 23 }, 5, 19, u"Множитель прибавляемой строки"),
    edit(u"sl2", u"2", { 944, 184, 41, 23 }, 5, 21, u"Строка, к которой прибавляют"),
    button(u"Button6", u"=", { 948, 211, 35, 33 }, times(48), 20, u"Прибавить строку к строке"),
    picture(u"BitBtn1", Picture::Save, 14, { 272, 288, 20, 20 }, 10, u"Сохранить ответ в файл"),
    button(u"Button3", u"Засунуть ответ в матрицу =>", { 48, 316, 217, 21 }, times(16), 96),
    button(u"Button9", u"Подобрать", { 320, 316, 74, 22 }, {}, 100),
    button(u"Button1", u"Вычислить", { 16, 344, 825, 25 }, times(19), 95),
    picture(u"BitBtn3", Picture::Save, 14, { 368, 40, 20, 20 }, 99, u"Сохранить матрицу в файл"),
};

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

TForm1::TForm1(QWidget *parent)
    : frame::MainForm(QStringLiteral("Cведение матрицы к треугольному виду"), QPoint(234, 156),
                      QSize(1005, 427), QStringLiteral("triangulator"))
    , m_panel(new frame::AnswerPanel(client()))
{
    setParent(parent);
    QWidget *area = client();
    area->setFont(frame::fontOf(frame::sans(12)));

    const frame::Layout above = frame::buildLayout(area, controlsAboveTheGrid);
    // Cell z(r, c) at left 336 + 56 c, top 32 + 32 r; tab 15 + 8 r + c, row by row.
    const QVector<QLineEdit *> cells
        = frame::createCells(area, QStringLiteral("z"), capacity,
                             [](int r, int c) { return QRect(336 + 56 * c, 32 + 32 * r, 50, 23); });
    const frame::Layout after = frame::buildLayout(area, controlsAfterTheGrid);

    auto *znak = above.get<QLabel>(QStringLiteral("Znak"));
    QPalette navy = znak->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    znak->setPalette(navy);

    m_panel->place({ 8, 64, 305, 249 }, frame::AnswerPanel::Wrapping::AtWidth);

    // The y fields show with their rows; at start no row is shown.
    for (int r = 2; r <= capacity; ++r) {
        after.widget(frame::cellName(QStringLiteral("y"), r))->hide();
    }

    std::vector<std::pair<int, QWidget *>> order = above.tabOrder();
    order.insert(order.end(), after.tabOrder().cbegin(), after.tabOrder().cend());
    order.emplace_back(0, m_panel);
    for (int i = 0; i < cells.size(); ++i) {
        order.emplace_back(24 + i, cells.at(i));
    }
    frame::applyTabOrder(order);

    m_grid = new frame::CellGrid(
        area, QStringLiteral("z"), capacity, above.get<QLineEdit>(QStringLiteral("aa")),
        above.get<QLineEdit>(QStringLiteral("bb")), frame::CellGrid::Rules::EightByEight, true);
    m_grid->attach();
    m_view = std::make_unique<frame::WindowView>(area, [this] { m_grid->refreshGrid(); });

    struct Click
    {
        const char16_t *button;
        Step step;
        void (TForm1::*handler)();
    };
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
        auto *pushButton = qobject_cast<QPushButton *>(above.widget(key) ? above.widget(key)
                                                                         : after.widget(key));
        steps().connectButton(pushButton, frame::StepId(click.step),
                              [this, handler = click.handler] { (this->*handler)(); });
    }

    // Beside the operations: keys, tooltips, the matrix clipboard and the companion window.
    frame::attachWorkingAids(this, { m_grid }, buttonKeys, journalLayout(), stepView);
    // Computed answers: the determinant ledger for the companion window and Znak's tooltip.
    installAnswers(*this);
}

TForm1::~TForm1() = default;

int TForm1::answerLineCount() const
{
    return frame::parseInteger(m_view->text(QStringLiteral("bb")));
}

void TForm1::run(Operation operation)
{
    operation(*m_view, *m_panel, m_state);
}

void TForm1::Button1Click()
{
    run(eliminationStep);
}

void TForm1::Button3Click()
{
    run(transferAnswer);
}

void TForm1::Button2Click()
{
    run(exchangeRows);
}

void TForm1::Button5Click()
{
    run(exchangeColumns);
}

void TForm1::BitBtn2Click()
{
    run(scaleRows);
}

void TForm1::Button7Click()
{
    run(divideRows);
}

void TForm1::Button6Click()
{
    run(combineRows);
}

void TForm1::Button9Click()
{
    run(pickMultipliers);
}

void TForm1::Button8Click()
{
    run(resetScaling);
}

void TForm1::Button4Click()
{
    run(resetAll);
}

void TForm1::BitBtn3Click()
{
    frame::showModal(m_saveMatrix);
}

} // namespace triangulator
