#include "mainwindow.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace triangulator {

namespace {

QFont timesFont(int pixelHeight, bool bold = false)
{
    return frame::pixelFont(QStringLiteral("Times New Roman"), pixelHeight, bold);
}

QFont sansFont(int pixelHeight, bool bold = false)
{
    return frame::pixelFont(QStringLiteral("Microsoft Sans Serif"), pixelHeight, bold);
}

// The top of the controls of row r (cells, number labels, y and ym fields).
int rowTop(int r)
{
    return 32 + 32 * r;
}

QPushButton *makePictureButton(QWidget *parent, const QString &name, const QRect &rect,
                               const QIcon &icon, int iconSize)
{
    QPushButton *button = frame::makeButton(parent, name, QString(), rect);
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    return button;
}

} // namespace

// The window's edit boxes by name for the operations, found among the client area's direct
// children without regard to ASCII case, like findCell, through a table built once.
class WindowControls : public Controls
{
public:
    explicit WindowControls(TForm1 &window)
        : m_window(window)
    {
        for (QObject *child : window.client()->children()) {
            if (auto *edit = qobject_cast<QLineEdit *>(child)) {
                m_edits.insert(key(edit->objectName()), edit);
            }
        }
    }

    bool exists(const QString &name) const override { return m_edits.contains(key(name)); }
    QString text(const QString &name) const override
    {
        const QLineEdit *edit = m_edits.value(key(name));
        return edit ? edit->text() : QString();
    }
    void setText(const QString &name, const QString &text) override
    {
        if (QLineEdit *edit = m_edits.value(key(name))) {
            edit->setText(text);
        }
    }
    void refreshGrid() override { m_window.m_grid->refreshGrid(); }
    void showSign(bool positive) override
    {
        m_window.m_znak->setText(positive ? QStringLiteral("+") : QStringLiteral("-"));
    }
    void clearAnswer() override { m_window.m_panel->clear(); }
    void appendAnswer(const QString &text) override { m_window.m_panel->append(text); }
    void addAnswerLine() override { m_window.m_panel->addLine(); }

private:
    static QString key(const QString &name)
    {
        QString lowered = name;
        for (QChar &ch : lowered) {
            if (ch >= u'A' && ch <= u'Z') {
                ch = QChar(ch.unicode() - u'A' + u'a');
            }
        }
        return lowered;
    }

    TForm1 &m_window;
    QHash<QString, QLineEdit *> m_edits;
};

TForm1::TForm1(QWidget *parent)
    : frame::MainForm(QStringLiteral("Cведение матрицы к треугольному виду"), QPoint(234, 156),
                      QSize(1005, 427), QStringLiteral("triangulator"))
    , m_panel(new frame::AnswerPanel(client()))
{
    setParent(parent);
    QWidget *area = client();
    area->setFont(sansFont(12));

    // Labels first: the edit boxes and buttons created after them lie above them, so a large
    // caption such as the "*" over ymn never takes a click meant for a field.
    const QFont sizeCaptionFont = frame::pixelFont(QStringLiteral("MS Sans Serif"), 24);
    frame::makeLabel(area, QStringLiteral("Label3"), QStringLiteral("Столбцы"), { 42, 0, 52, 15 });
    frame::makeLabel(area, QStringLiteral("Label1"), QStringLiteral("a="), { 11, 13, 27, 29 },
                     sizeCaptionFont);
    frame::makeLabel(area, QStringLiteral("Label4"), QStringLiteral("Строки"), { 163, 0, 42, 15 });
    frame::makeLabel(area, QStringLiteral("Label2"), QStringLiteral("b="), { 130, 13, 28, 29 },
                     sizeCaptionFont);

    // Number labels of rows, columns and the ym column; those of rows and columns 7 and 8 were
    // added after the first six, hence their later numbers.
    static const int rowLabels[capacity] = { 5, 6, 7, 8, 9, 10, 25, 26 };
    static const int columnLabels[capacity] = { 11, 12, 13, 14, 15, 16, 27, 28 };
    static const int factorLabels[capacity] = { 17, 18, 19, 20, 21, 22, 29, 30 };
    for (int i = 1; i <= capacity; ++i) {
        frame::makeLabel(area, QStringLiteral("Label%1").arg(rowLabels[i - 1]), QString::number(i),
                         { 370, rowTop(i), 11, 23 }, timesFont(21));
        frame::makeLabel(area, QStringLiteral("Label%1").arg(columnLabels[i - 1]),
                         QString::number(i), { 358 + 56 * i, 40, 11, 23 }, timesFont(21));
        frame::makeLabel(area, QStringLiteral("Label%1").arg(factorLabels[i - 1]),
                         QStringLiteral("*"), { 854, rowTop(i), 10, 23 }, timesFont(21));
    }

    m_znak = frame::makeLabel(area, QStringLiteral("Znak"), QStringLiteral("+"),
                              { 332, 48, 27, 55 }, timesFont(48, true));
    QPalette navy = m_znak->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    m_znak->setPalette(navy);

    frame::makeLabel(area, QStringLiteral("Label31"), QStringLiteral("Строку"), { 942, 46, 48, 19 },
                     timesFont(16));
    frame::makeLabel(area, QStringLiteral("Label23"), QStringLiteral("*"), { 948, 81, 23, 55 },
                     timesFont(48));
    frame::makeLabel(area, QStringLiteral("Label24"), QStringLiteral("+"), { 946, 124, 27, 55 },
                     timesFont(48));
    frame::makeLabel(area, QStringLiteral("Label32"), QStringLiteral("К строке"),
                     { 934, 166, 59, 19 }, timesFont(16));

    const QString one = QStringLiteral("1");
    QLineEdit *aa = frame::makeEdit(area, QStringLiteral("aa"), one, { 40, 16, 49, 23 }, 1);
    QLineEdit *bb = frame::makeEdit(area, QStringLiteral("bb"), one, { 160, 16, 49, 23 }, 1);

    QLineEdit *men1 = frame::makeEdit(area, QStringLiteral("men1"), one, { 216, 8, 17, 23 }, 1);
    auto *button2
        = frame::makeButton(area, QStringLiteral("Button2"), QStringLiteral("<=Поменять строки=>"),
                            { 240, 10, 129, 17 }, sansFont(11));
    QLineEdit *men2
        = frame::makeEdit(area, QStringLiteral("men2"), QStringLiteral("2"), { 376, 8, 17, 23 }, 1);
    QLineEdit *menstolb1
        = frame::makeEdit(area, QStringLiteral("menstolb1"), one, { 408, 8, 17, 23 }, 1);
    auto *button5
        = frame::makeButton(area, QStringLiteral("Button5"), QStringLiteral("<=Поменять столбцы=>"),
                            { 432, 10, 129, 17 }, sansFont(11));
    QLineEdit *menstolb2 = frame::makeEdit(area, QStringLiteral("menstolb2"), QStringLiteral("2"),
                                           { 568, 8, 17, 23 }, 1);
    auto *button4
        = frame::makeButton(area, QStringLiteral("Button4"), QStringLiteral("Сбросить всё"),
                            { 632, 8, 137, 25 }, timesFont(19));

    const QVector<QLineEdit *> cells
        = frame::createCells(area, QStringLiteral("z"), capacity,
                             [](int r, int c) { return QRect(336 + 56 * c, rowTop(r), 50, 23); });

    std::vector<std::pair<int, QWidget *>> order;
    for (int r = 2; r <= capacity; ++r) {
        QLineEdit *y = frame::makeEdit(area, frame::cellName(QStringLiteral("y"), r), one,
                                       { 328, rowTop(r), 41, 23 }, 5);
        y->setAccessibleName(QStringLiteral("Множитель первой строки для строки %1").arg(r));
        y->hide();
        order.emplace_back(86 + r, y);
    }
    static const int factorTabs[capacity] = { 16, 11, 12, 13, 14, 15, 22, 23 };
    for (int r = 1; r <= capacity; ++r) {
        QLineEdit *ym = frame::makeEdit(area, frame::cellName(QStringLiteral("ym"), r), one,
                                        { 880, rowTop(r), 33, 23 }, 3);
        ym->setAccessibleName(QStringLiteral("Множитель строки %1").arg(r));
        order.emplace_back(factorTabs[r - 1], ym);
    }

    auto *button8 = frame::makeButton(area, QStringLiteral("Button8"), QStringLiteral("!Сброс!"),
                                      { 873, 0, 47, 16 });
    auto *bitBtn2 = makePictureButton(area, QStringLiteral("BitBtn2"), { 877, 20, 40, 40 },
                                      frame::multiplyRowsIcon(), 32);
    auto *button7 = frame::makeButton(area, QStringLiteral("Button7"), QStringLiteral("/"),
                                      { 877, 317, 40, 40 }, sansFont(48, true));

    QLineEdit *sl1 = frame::makeEdit(area, QStringLiteral("sl1"), one, { 944, 64, 41, 23 }, 5);
    QLineEdit *ymn = frame::makeEdit(area, QStringLiteral("ymn"), one, { 944, 112, 41, 23 }, 5);
    QLineEdit *sl2 = frame::makeEdit(area, QStringLiteral("sl2"), QStringLiteral("2"),
                                     { 944, 184, 41, 23 }, 5);
    auto *button6 = frame::makeButton(area, QStringLiteral("Button6"), QStringLiteral("="),
                                      { 948, 211, 35, 33 }, timesFont(48));

    m_panel->setObjectName(QStringLiteral("Memo1"));
    m_panel->setGeometry(8, 64, 305, 249);
    m_panel->setFont(timesFont(19));
    m_panel->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The save button lies over the lower right corner of the panel and is drawn above it.
    auto *bitBtn1 = makePictureButton(area, QStringLiteral("BitBtn1"), { 272, 288, 20, 20 },
                                      frame::saveIcon(), 14);
    bitBtn1->raise();
    auto *button3 = frame::makeButton(area, QStringLiteral("Button3"),
                                      QStringLiteral("Засунуть ответ в матрицу =>"),
                                      { 48, 316, 217, 21 }, timesFont(16));
    auto *button9 = frame::makeButton(area, QStringLiteral("Button9"), QStringLiteral("Подобрать"),
                                      { 320, 316, 74, 22 });
    auto *button1 = frame::makeButton(area, QStringLiteral("Button1"), QStringLiteral("Вычислить"),
                                      { 16, 344, 825, 25 }, timesFont(19));
    // The grid's save button sits in the corner between the row and column numbers.
    auto *bitBtn3 = makePictureButton(area, QStringLiteral("BitBtn3"), { 368, 40, 20, 20 },
                                      frame::saveIcon(), 14);

    order.insert(order.end(),
                 { { 0, m_panel },   { 1, aa },        { 2, bb },       { 3, button2 },
                   { 4, men1 },      { 5, men2 },      { 6, button4 },  { 7, button5 },
                   { 8, menstolb1 }, { 9, menstolb2 }, { 10, bitBtn1 }, { 17, bitBtn2 },
                   { 18, sl1 },      { 19, ymn },      { 20, button6 }, { 21, sl2 },
                   { 95, button1 },  { 96, button3 },  { 97, button7 }, { 98, button8 },
                   { 99, bitBtn3 },  { 100, button9 } });
    for (int i = 0; i < cells.size(); ++i) {
        order.emplace_back(24 + i, cells.at(i)); // row-major: 15 + 8 r + c
    }
    frame::applyTabOrder(order);

    // What a screen reader says for the controls that have no caption, or whose caption is a
    // sign or arrows.
    const std::pair<QWidget *, const char16_t *> spoken[] = {
        { m_panel, u"Ответ" },
        { aa, u"Число столбцов" },
        { bb, u"Число строк" },
        { men1, u"Первая из меняемых строк" },
        { men2, u"Вторая из меняемых строк" },
        { button2, u"Поменять строки" },
        { menstolb1, u"Первый из меняемых столбцов" },
        { menstolb2, u"Второй из меняемых столбцов" },
        { button5, u"Поменять столбцы" },
        { bitBtn1, u"Сохранить ответ в файл" },
        { bitBtn2, u"Умножить строки на множители" },
        { button7, u"Разделить строки на множители" },
        { button8, u"Сбросить множители строк" },
        { sl1, u"Прибавляемая строка" },
        { ymn, u"Множитель прибавляемой строки" },
        { sl2, u"Строка, к которой прибавляют" },
        { button6, u"Прибавить строку к строке" },
        { bitBtn3, u"Сохранить матрицу в файл" },
    };
    for (const auto &[widget, name] : spoken) {
        widget->setAccessibleName(QString::fromUtf16(name));
    }

    m_grid = new frame::CellGrid(area, QStringLiteral("z"), capacity, aa, bb,
                                 frame::CellGrid::Rules::A, true);
    m_grid->attach();
    m_controls = std::make_unique<WindowControls>(*this);

    const auto onClick = [this](QPushButton *button, void (TForm1::*handler)()) {
        frame::connectGuarded(button, &QPushButton::clicked, this,
                              [this, handler] { (this->*handler)(); });
    };
    onClick(button1, &TForm1::Button1Click);
    onClick(button2, &TForm1::Button2Click);
    onClick(button3, &TForm1::Button3Click);
    onClick(button4, &TForm1::Button4Click);
    onClick(button5, &TForm1::Button5Click);
    onClick(button6, &TForm1::Button6Click);
    onClick(button7, &TForm1::Button7Click);
    onClick(button8, &TForm1::Button8Click);
    onClick(button9, &TForm1::Button9Click);
    onClick(bitBtn1, &TForm1::BitBtn1Click);
    onClick(bitBtn2, &TForm1::BitBtn2Click);
    onClick(bitBtn3, &TForm1::BitBtn3Click);
}

TForm1::~TForm1() = default;

int TForm1::answerLineCount() const
{
    return frame::parseInteger(m_grid->rowsField()->text());
}

void TForm1::Button1Click()
{
    eliminationStep(*m_controls, m_state);
}

void TForm1::Button3Click()
{
    transferAnswer(*m_controls, m_state);
}

void TForm1::Button2Click()
{
    exchangeRows(*m_controls, m_state);
}

void TForm1::Button5Click()
{
    exchangeColumns(*m_controls, m_state);
}

void TForm1::BitBtn2Click()
{
    scaleRows(*m_controls);
}

void TForm1::Button7Click()
{
    divideRows(*m_controls);
}

void TForm1::Button6Click()
{
    combineRows(*m_controls);
}

void TForm1::Button9Click()
{
    pickMultipliers(*m_controls);
}

void TForm1::Button8Click()
{
    resetScaling(*m_controls);
}

void TForm1::Button4Click()
{
    resetAll(*m_controls, m_state);
}

void TForm1::BitBtn3Click()
{
    frame::showModal(m_saveMatrix);
}

} // namespace triangulator
