#include "mainwindow.h"

#include "operations.h"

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

#include <QHash>
#include <QLineEdit>
#include <QPushButton>

#include <bit>
#include <vector>

namespace minorlister {

namespace {

QFont timesFont(int pixelHeight)
{
    return frame::pixelFont(QStringLiteral("Times New Roman"), pixelHeight);
}

// z(r, c): the cell's number stored as a double. A text that does not convert raises the
// conversion error naming it; a number beyond the range of a double raises the overflow error.
double cellNumber(const QLineEdit *cell)
{
    return frame::storeDouble(frame::parseReal(cell ? cell->text() : QString()));
}

// The text each value is listed as, formatReal(roundThousandths(v)) followed by " | ", formed
// once per distinct value: the listing repeats each number of the matrix up to 49 times. A value
// that cannot be rounded raises EInvalidOp at its first use, where the listing reaches it.
class ListedTexts
{
public:
    const QString &operator()(double v)
    {
        const auto key = std::bit_cast<quint64>(v);
        auto found = m_texts.constFind(key);
        if (found == m_texts.cend()) {
            found = m_texts.insert(key, frame::formatReal(frame::roundThousandths(v)) + m_end);
        }
        return *found;
    }

private:
    const QString m_end = QStringLiteral(" | ");
    QHash<quint64, QString> m_texts;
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
    const QFont sizeCaptionFont = frame::pixelFont(QStringLiteral("MS Sans Serif"), 24);

    frame::makeLabel(area, QStringLiteral("Label3"), QStringLiteral("Столбцы"), { 40, 0, 52, 15 });
    frame::makeLabel(area, QStringLiteral("Label1"), QStringLiteral("a="), { 11, 13, 27, 29 },
                     sizeCaptionFont);
    m_aa = frame::makeEdit(area, QStringLiteral("aa"), QStringLiteral("1"), { 43, 16, 49, 23 }, 1);
    frame::makeLabel(area, QStringLiteral("Label4"), QStringLiteral("Строки"), { 198, 0, 42, 15 });
    frame::makeLabel(area, QStringLiteral("Label2"), QStringLiteral("b="), { 162, 13, 28, 29 },
                     sizeCaptionFont);
    m_bb = frame::makeEdit(area, QStringLiteral("bb"), QStringLiteral("1"), { 195, 16, 49, 23 }, 1);

    m_panel->setObjectName(QStringLiteral("Memo1"));
    m_panel->setGeometry(8, 64, 305, 337);
    m_panel->setFont(timesFont(19));
    m_panel->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_button4 = frame::makeButton(area, QStringLiteral("Button4"), QStringLiteral("Сбросить всё"),
                                  { 392, 8, 137, 25 }, timesFont(19));
    // The save button lies over the lower right part of the panel and is drawn above it.
    m_bitBtn1 = frame::makeButton(area, QStringLiteral("BitBtn1"), QString(), { 271, 376, 20, 20 });
    m_bitBtn1->setIcon(frame::saveIcon());
    m_bitBtn1->setIconSize(QSize(14, 14));
    m_bitBtn1->raise();
    m_button1 = frame::makeButton(area, QStringLiteral("Button1"), QStringLiteral("Вычислить"),
                                  { 16, 421, 825, 22 }, timesFont(19));

    const QVector<QLineEdit *> cells
        = frame::createCells(area, QStringLiteral("z"), capacity, [](int r, int c) {
              return QRect(384 + 56 * (c - 1), 64 + 32 * (r - 1), 50, 23);
          });

    // Row and column numbers; the labels of rows and columns 7 and 8 were added after the first
    // six, hence their later numbers.
    static const int rowLabels[capacity] = { 5, 6, 7, 8, 9, 10, 25, 26 };
    static const int columnLabels[capacity] = { 11, 12, 13, 14, 15, 16, 27, 28 };
    for (int i = 1; i <= capacity; ++i) {
        frame::makeLabel(area, QStringLiteral("Label%1").arg(rowLabels[i - 1]), QString::number(i),
                         { 362, 64 + 32 * (i - 1), 11, 23 }, timesFont(21));
        frame::makeLabel(area, QStringLiteral("Label%1").arg(columnLabels[i - 1]),
                         QString::number(i), { 406 + 56 * (i - 1), 40, 11, 23 }, timesFont(21));
    }

    std::vector<std::pair<int, QWidget *>> order{ { 0, m_panel },   { 1, m_button4 },
                                                  { 2, m_bitBtn1 }, { 67, m_button1 },
                                                  { 68, m_aa },     { 69, m_bb } };
    for (int i = 0; i < cells.size(); ++i) {
        order.emplace_back(3 + i, cells.at(i)); // row-major: 3 + 8 (r - 1) + (c - 1)
    }
    frame::applyTabOrder(order);

    // What a screen reader says for the controls that have no caption.
    m_panel->setAccessibleName(QStringLiteral("Ответ"));
    m_aa->setAccessibleName(QStringLiteral("Число столбцов"));
    m_bb->setAccessibleName(QStringLiteral("Число строк"));
    m_bitBtn1->setAccessibleName(QStringLiteral("Сохранить ответ в файл"));

    m_grid = new frame::CellGrid(area, QStringLiteral("z"), capacity, m_aa, m_bb,
                                 frame::CellGrid::Rules::A);
    m_grid->attach();

    frame::connectGuarded(m_button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    frame::connectGuarded(m_button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    frame::connectGuarded(m_bitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

int TForm1::answerLineCount() const
{
    const int columns = frame::parseInteger(m_aa->text());
    const int rows = frame::parseInteger(m_bb->text());
    return columns * rows * frame::parseInteger(m_bb->text());
}

void TForm1::Button1Click()
{
    m_panel->clear();

    // Every cell inside the size is converted before anything is written, so a bad cell leaves
    // the panel empty. The columns are converted at the start of each row: with no rows, aa is
    // never read.
    Matrix z{};
    const int rows = frame::parseInteger(m_bb->text());
    int columns = 0;
    for (int r = 1; r <= rows; ++r) {
        columns = frame::parseInteger(m_aa->text());
        for (int c = 1; c <= columns; ++c) {
            z[r][c] = cellNumber(m_grid->cell(r, c));
        }
    }

    const std::vector<std::vector<double>> minorValues = collectMinorValues(z, rows, columns);

    ListedTexts listed;
    const QString headerEnd = QStringLiteral("  ");
    m_panel->append(QStringLiteral("1"));
    int next = 2; // the number of the next minor's header
    int written = 0; // rows written since the last header
    for (const std::vector<double> &row : minorValues) {
        m_panel->addLine();
        if (written == rows - 1) {
            m_panel->addLine();
            m_panel->append(frame::formatInteger(next) + headerEnd);
            m_panel->addLine();
            ++next;
            written = 0;
        }
        ++written;
        for (double v : row) {
            m_panel->append(listed(v));
        }
    }
}

void TForm1::Button4Click()
{
    const QString zero = QStringLiteral("0");
    for (int r = 1; r <= capacity; ++r) {
        for (int c = 1; c <= capacity; ++c) {
            m_grid->cell(r, c)->setText(zero);
        }
    }
}

} // namespace minorlister
