#include "mainwindow.h"

#include "frame/core/extended.h"
#include "frame/core/numbertext.h"
#include "frame/widgets/answerpanel.h"
#include "frame/widgets/cellgrid.h"
#include "frame/widgets/factories.h"
#include "frame/widgets/fonts.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/layout.h"
#include "frame/widgets/limitedlineedit.h"
#include "frame/widgets/pictures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace matrixops {

namespace {

QFont timesFont(int pixelHeight)
{
    return frame::pixelFont(QStringLiteral("Times New Roman"), pixelHeight);
}

// The number of a cell stored as a double; a text that does not convert raises the conversion
// error naming it, a number beyond the range of a double the overflow error.
double cellNumber(const QLineEdit *cell)
{
    return frame::storeDouble(frame::parseReal(cell ? cell->text() : QString()));
}

int sizeOf(const QLineEdit *field)
{
    return frame::parseInteger(field->text());
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : frame::MainForm(QStringLiteral("Нахождение произведения  и суммы матриц  и ход решения"),
                      QPoint(234, 128), QSize(862, 751), QStringLiteral("matrixops"))
    , m_panel(new frame::AnswerPanel(client()))
{
    setParent(parent);
    QWidget *area = client();
    area->setFont(frame::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    const QFont sizeCaptionFont = frame::pixelFont(QStringLiteral("MS Sans Serif"), 24);
    std::vector<std::pair<int, QWidget *>> order;

    // The first matrix, left.
    frame::makeLabel(area, QStringLiteral("Label3"), QStringLiteral("Столбцы"), { 42, 0, 44, 13 });
    frame::makeLabel(area, QStringLiteral("Label4"), QStringLiteral("Строки"), { 165, 0, 36, 13 });
    frame::makeLabel(area, QStringLiteral("Label1"), QStringLiteral("a="), { 11, 13, 27, 29 },
                     sizeCaptionFont);
    frame::makeLabel(area, QStringLiteral("Label2"), QStringLiteral("b="), { 130, 13, 28, 29 },
                     sizeCaptionFont);
    m_aa = frame::makeEdit(area, QStringLiteral("aa"), QStringLiteral("1"), { 40, 16, 49, 21 }, 1);
    m_bb = frame::makeEdit(area, QStringLiteral("bb"), QStringLiteral("1"), { 160, 16, 49, 21 }, 1);
    // Row 1's number label was added after those of rows 2 to 6, hence Label17.
    static const int firstRowLabels[capacity] = { 17, 6, 7, 8, 9, 10 };
    for (int i = 1; i <= capacity; ++i) {
        frame::makeLabel(area, QStringLiteral("Label%1").arg(10 + i), QString::number(i),
                         { 62 + 56 * (i - 1), 48, 11, 23 }, timesFont(21));
        frame::makeLabel(area, QStringLiteral("Label%1").arg(firstRowLabels[i - 1]),
                         QString::number(i), { 18, 72 + 32 * (i - 1), 11, 23 }, timesFont(21));
    }
    const QVector<QLineEdit *> firstCells = frame::createCells(
        area, QStringLiteral("z"), capacity,
        [](int r, int c) { return QRect(40 + 56 * (c - 1), 72 + 32 * (r - 1), 50, 21); },
        QStringLiteral("Первая матрица"));

    // The second matrix, right: 440 pixels further, its row numbers right of the grid.
    frame::makeLabel(area, QStringLiteral("Label31"), QStringLiteral("Столбцы"),
                     { 658, 0, 44, 13 });
    frame::makeLabel(area, QStringLiteral("Label32"), QStringLiteral("Строки"), { 781, 0, 36, 13 });
    frame::makeLabel(area, QStringLiteral("Label5"), QStringLiteral("a="), { 627, 13, 27, 29 },
                     sizeCaptionFont);
    frame::makeLabel(area, QStringLiteral("lqbel3"), QStringLiteral("b="), { 746, 13, 28, 29 },
                     sizeCaptionFont);
    m_aa2
        = frame::makeEdit(area, QStringLiteral("aa2"), QStringLiteral("1"), { 656, 16, 49, 21 }, 1);
    m_bb2
        = frame::makeEdit(area, QStringLiteral("bb2"), QStringLiteral("1"), { 776, 16, 49, 21 }, 1);
    for (int i = 1; i <= capacity; ++i) {
        frame::makeLabel(area, QStringLiteral("Label%1").arg(23 + i), QString::number(i),
                         { 502 + 56 * (i - 1), 48, 11, 23 }, timesFont(21));
        frame::makeLabel(area, QStringLiteral("Label%1").arg(17 + i), QString::number(i),
                         { 818, 72 + 32 * (i - 1), 11, 23 }, timesFont(21));
    }
    const QVector<QLineEdit *> secondCells = frame::createCells(
        area, QStringLiteral("q"), capacity,
        [](int r, int c) { return QRect(480 + 56 * (c - 1), 72 + 32 * (r - 1), 50, 21); },
        QStringLiteral("Вторая матрица"));

    // The middle column.
    auto *button4 = frame::makeButton(area, QStringLiteral("Button4"), QStringLiteral("Сброс"),
                                      { 384, 8, 75, 25 }, timesFont(19));
    auto *button3 = frame::makeButton(area, QStringLiteral("Button3"), QStringLiteral("="),
                                      { 382, 40, 75, 25 }, timesFont(64));
    m_operation = new QComboBox(area);
    m_operation->setObjectName(QStringLiteral("ComboBox1"));
    m_operation->setEditable(true);
    // Typing into the field never adds an item; a typed item text selects that item when the
    // field is left, any other text leaves no item selected (selectedOperation).
    m_operation->setInsertPolicy(QComboBox::NoInsert);
    m_operation->setFont(timesFont(48));
    QPalette blue = m_operation->palette();
    for (QPalette::ColorRole role :
         { QPalette::Text, QPalette::ButtonText, QPalette::WindowText }) {
        blue.setColor(role, Qt::blue);
    }
    m_operation->setPalette(blue);
    m_operation->addItems({ QStringLiteral("*"), QStringLiteral("+"), QStringLiteral("-") });
    for (int i = 0; i < m_operation->count(); ++i) {
        m_operation->setItemData(i, QSize(0, 55), Qt::SizeHintRole);
    }
    m_operation->setCurrentIndex(0);
    m_operation->setGeometry(396, 72, 57, m_operation->sizeHint().height());

    // The answer area.
    m_panel->setObjectName(QStringLiteral("Memo1"));
    m_panel->setGeometry(24, 272, 801, 369);
    m_panel->setFont(timesFont(19));
    m_panel->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The save button lies inside the panel's upper right corner and is drawn above it.
    auto *bitBtn1
        = frame::makeButton(area, QStringLiteral("BitBtn1"), QString(), { 776, 280, 20, 20 });
    bitBtn1->setIcon(frame::saveIcon());
    bitBtn1->setIconSize(QSize(14, 14));
    bitBtn1->raise();
    auto *button1 = frame::makeButton(area, QStringLiteral("Button1"), QStringLiteral("Вычислить"),
                                      { 32, 648, 777, 33 }, timesFont(29));

    order.insert(order.end(),
                 { { 0, m_panel },
                   { 1, button4 },
                   { 3, button1 },
                   { 4, bitBtn1 },
                   { 5, m_operation },
                   { 78, m_aa },
                   { 79, m_bb },
                   { 80, m_aa2 },
                   { 81, m_bb2 },
                   { 82, button3 } });
    for (int i = 0; i < firstCells.size(); ++i) {
        order.emplace_back(6 + i, firstCells.at(i)); // row-major: 6 + 6 (r - 1) + (c - 1)
    }
    for (int i = 0; i < secondCells.size(); ++i) {
        order.emplace_back(42 + i, secondCells.at(i));
    }
    frame::applyTabOrder(order);

    // What a screen reader says for the controls that have no caption, or whose caption is a
    // sign.
    m_panel->setAccessibleName(QStringLiteral("Ответ"));
    m_aa->setAccessibleName(QStringLiteral("Первая матрица, число столбцов"));
    m_bb->setAccessibleName(QStringLiteral("Первая матрица, число строк"));
    m_aa2->setAccessibleName(QStringLiteral("Вторая матрица, число столбцов"));
    m_bb2->setAccessibleName(QStringLiteral("Вторая матрица, число строк"));
    button3->setAccessibleName(QStringLiteral("Скопировать первую матрицу во вторую"));
    // A combo box's name is its current text under some screen readers; the description
    // says what the box is for there.
    m_operation->setAccessibleName(QStringLiteral("Действие над матрицами"));
    m_operation->setAccessibleDescription(m_operation->accessibleName());
    bitBtn1->setAccessibleName(QStringLiteral("Сохранить ответ в файл"));

    m_first = new frame::CellGrid(area, QStringLiteral("z"), capacity, m_aa, m_bb,
                                  frame::CellGrid::Rules::B);
    m_second = new frame::CellGrid(area, QStringLiteral("q"), capacity, m_aa2, m_bb2,
                                   frame::CellGrid::Rules::B);
    m_first->setCoupling(m_aa2);
    m_first->attach();
    m_second->attach();

    frame::connectGuarded(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    frame::connectGuarded(button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    frame::connectGuarded(button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    frame::connectGuarded(bitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

int TForm1::answerLineCount() const
{
    const int rows = sizeOf(m_bb);
    const int columns2 = sizeOf(m_aa2);
    return rows * columns2 + sizeOf(m_bb);
}

int TForm1::selectedOperation() const
{
    const int index = m_operation->currentIndex();
    if (index < 0 || m_operation->currentText() != m_operation->itemText(index)) {
        return -1;
    }
    return index;
}

void TForm1::Button1Click()
{
    m_panel->clear();
    m_values.productValues.fill(0.0);
    for (auto *matrix : { &m_values.firstValues, &m_values.secondValues }) {
        for (auto &column : *matrix) {
            column.fill(0.0);
        }
    }
    const struct
    {
        frame::CellGrid *grid;
        Values::Matrix *values;
    } matrices[] = { { m_first, &m_values.firstValues }, { m_second, &m_values.secondValues } };
    for (const auto &matrix : matrices) {
        const int rows = sizeOf(matrix.grid->rowsField());
        for (int r = 1; r <= rows; ++r) {
            const int columns = sizeOf(matrix.grid->columnsField());
            for (int c = 1; c <= columns; ++c) {
                (*matrix.values)[c][r] = cellNumber(matrix.grid->cell(r, c));
            }
        }
    }
    for (QString &line : m_values.workingLines) {
        line.clear();
    }

    switch (selectedOperation()) {
    case 0:
        computeProduct();
        break;
    case 1:
        computeSum();
        break;
    case 2:
        computeDifference();
        break;
    default:
        break;
    }
}

void TForm1::computeProduct()
{
    const int rows = sizeOf(m_bb);
    const int columns = sizeOf(m_aa);
    const int resultColumns = sizeOf(m_aa2);
    buildProduct(m_values, rows, columns, resultColumns);

    const QString equals = QStringLiteral(" |     =");
    m_panel->append(QStringLiteral("+"));
    // An empty line after every result row, so each block holds one row of the product.
    int written = 0;
    for (int entry = 1; entry <= rows * resultColumns; ++entry) {
        m_panel->addLine();
        if (written == resultColumns) {
            written = 0;
            m_panel->addLine();
        }
        m_panel->append(m_values.workingLines[entry] + equals
                        + frame::formatReal(m_values.productValues[entry]));
        ++written;
    }
}

void TForm1::computeSum()
{
    computeEntrywise(Entrywise::Sum);
}

void TForm1::computeDifference()
{
    computeEntrywise(Entrywise::Difference);
}

void TForm1::computeEntrywise(Entrywise operation)
{
    const int rows = sizeOf(m_bb);
    const int columns = sizeOf(m_aa);
    buildEntrywise(m_values, operation, rows, columns);

    const QString valueEnd = QStringLiteral(" | ");
    for (int r = 1; r <= rows; ++r) {
        m_panel->addLine();
        for (int c = 1; c <= columns; ++c) {
            m_panel->append(frame::formatReal(m_values.entrywiseValues[c][r]) + valueEnd);
        }
    }
}

void TForm1::Button3Click()
{
    // A different text is a change of bb2: aa2Change validates and refreshes the second grid.
    m_bb2->setText(m_bb->text());
    const int rows = sizeOf(m_bb);
    for (int r = 1; r <= rows; ++r) {
        const int columns = sizeOf(m_aa);
        for (int c = 1; c <= columns; ++c) {
            m_second->cell(r, c)->setText(m_first->cell(r, c)->text());
        }
    }
}

void TForm1::Button4Click()
{
    const QString zero = QStringLiteral("0");
    for (frame::CellGrid *grid : { m_first, m_second }) {
        for (int r = 1; r <= capacity; ++r) {
            for (int c = 1; c <= capacity; ++c) {
                grid->cell(r, c)->setText(zero);
            }
        }
    }
}

} // namespace matrixops
