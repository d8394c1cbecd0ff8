#include "frame/widgets/dialogs/settingsdialog.h"

#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/window/layout.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>

namespace frame {

namespace {

constexpr QSize outerSize(506, 178);

const QString groupCaption = QStringLiteral("Настроить размер шрифта ответа");

// List rows of the face box are 18 pixels high.
class FaceRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 18);
    }
};

// The face box. Its selected item is the one the user picked from the list (with the mouse or
// the arrow keys); a typed text never selects an item, not even when it spells one's name and is
// confirmed with Enter or by leaving the box, where QComboBox itself would pick the match.
class FaceBox : public QComboBox
{
public:
    explicit FaceBox(QWidget *parent)
        : QComboBox(parent)
    {
        connect(this, &QComboBox::activated, this, [this](int index) {
            if (!m_confirmingTyped) {
                m_picked = index;
            }
        });
    }

    int picked() const { return m_picked; }
    void unpick() { m_picked = -1; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool wasConfirming = m_confirmingTyped;
        m_confirmingTyped = enter;
        QComboBox::keyPressEvent(event);
        m_confirmingTyped = wasConfirming;
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        const bool wasConfirming = m_confirmingTyped;
        m_confirmingTyped = true;
        QComboBox::focusOutEvent(event);
        m_confirmingTyped = wasConfirming;
    }

private:
    int m_picked = -1;
    bool m_confirmingTyped = false;
};

// The size track bar. A press anywhere on the bar away from its thumb, the ticks below the groove
// included, moves the position one page toward the press (and on while the button is held), as a
// press on the groove itself does: QSlider alone ignores presses outside its groove.
class TrackBar : public QSlider
{
public:
    TrackBar(Qt::Orientation orientation, QWidget *parent)
        : QSlider(orientation, parent)
    { }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove
            = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QPointF onGroove(event->position().x(), groove.center().y());
        const bool offTheGroove = style()->hitTestComplexControl(QStyle::CC_Slider, &option,
                                                                 event->position().toPoint(), this)
            == QStyle::SC_None;
        const bool besideTheThumb
            = style()->hitTestComplexControl(QStyle::CC_Slider, &option, onGroove.toPoint(), this)
            == QStyle::SC_SliderGroove;
        if (!offTheGroove || !besideTheThumb) {
            QSlider::mousePressEvent(event);
            return;
        }
        const QPointF shift = onGroove - event->position();
        QMouseEvent moved(event->type(), onGroove, event->scenePosition() + shift,
                          event->globalPosition() + shift, event->button(), event->buttons(),
                          event->modifiers(), event->pointingDevice());
        QSlider::mousePressEvent(&moved);
        event->setAccepted(moved.isAccepted());
    }
};

} // namespace

TForm3::TForm3(AnswerPanel *panel, QPoint position, bool windowIcon, QWidget *parent)
    : LazyDialog(parent)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Настройки"));
    setFont(fontOf(msSans(11)));
    if (windowIcon && parent) {
        setWindowIcon(parent->windowIcon());
    }
    placeWindow(this, position, outerSize);
}

void TForm3::build()
{
    m_group = new QGroupBox(groupCaption, this);
    m_group->setObjectName(QStringLiteral("GroupBox1"));
    m_group->setGeometry(10, 8, 475, 50);

    m_track = new TrackBar(Qt::Horizontal, m_group);
    m_track->setObjectName(QStringLiteral("TrackBar1"));
    m_track->setGeometry(11, 12, 454, 28);
    m_track->setRange(8, 25);
    m_track->setValue(14);
    m_track->setSingleStep(1);
    m_track->setPageStep(2);
    m_track->setTickPosition(QSlider::TicksBelow);
    m_track->setTickInterval(1);

    // Made in the order a screen reader walks them: the face box's label, the box, the buttons.
    const ControlRow labelRow[] = {
        { .name = u"Label1",
          .kind = ControlKind::Label,
          .caption = u"Тип шрифта ответа: ",
          .rect = { 18, 64, 209, 27 },
          .font = times(24) },
    };
    auto *faceLabel = buildLayout(this, labelRow).get<QLabel>(QStringLiteral("Label1"));

    auto *face = new FaceBox(this);
    m_face = face;
    m_face->setObjectName(QStringLiteral("ComboBox1"));
    m_face->setGeometry(242, 65, 183, 26);
    m_face->setFont(fontOf({ u"Courier New", 16 }));
    m_face->setEditable(true);
    m_face->setInsertPolicy(QComboBox::NoInsert);
    m_face->setItemDelegate(new FaceRowDelegate(m_face));
    m_face->addItems({ QStringLiteral("Times New Roman"), QStringLiteral("MS Sans Serif"),
                       QStringLiteral("Courier New") });
    m_face->setCurrentIndex(-1);
    m_face->setEditText(QStringLiteral("Times New Roman"));

    using enum ControlKind;
    // clang-format off
    const ControlRow buttonRows[] = {
        { .name = u"Button3", .kind = DialogButton, .caption = u"Ж", .rect = { 428, 65, 25, 25 },
          .font = msSans(19, true), .tab = 4, .spoken = u"Полужирный шрифт ответа" },
        { .name = u"Button2", .kind = DialogButton, .caption = u"K", .rect = { 458, 65, 25, 25 },
          .font = italic(msSans(19)), .tab = 3, .spoken = u"Курсивный шрифт ответа" },
        { .name = u"Button1", .kind = DialogButton, .caption = u"OK", .rect = { 209, 104, 75, 25 },
          .font = times(19), .tab = 1 },
    };
    // clang-format on
    const Layout buttons = buildLayout(this, buttonRows);
    auto *boldToggle = buttons.get<QPushButton>(QStringLiteral("Button3"));
    auto *italicToggle = buttons.get<QPushButton>(QStringLiteral("Button2"));
    auto *ok = buttons.get<QPushButton>(QStringLiteral("Button1"));

    applyTabOrder(buttons, { { 0, m_track }, { 2, m_face } });
    // What a screen reader says: the two toggles show only a letter (their rows name them).
    m_track->setAccessibleName(QStringLiteral("Размер шрифта ответа"));
    // A combo box's name is its current text under some screen readers; its label and the
    // description say what the box is for there.
    faceLabel->setBuddy(m_face);
    m_face->setAccessibleName(QStringLiteral("Тип шрифта ответа"));
    m_face->setAccessibleDescription(m_face->accessibleName());
    m_track->setFocus();

    // The size handler runs on every notification of the track bar, also when the position
    // stays (a further press at an end, the end of a drag): valueChanged covers the moves, and
    // an action or release that leaves the position as it was runs it too.
    connectGuarded(m_track, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(m_track, &QSlider::actionTriggered, this, [this](int) {
        if (m_track->sliderPosition() == m_track->value()) {
            runGuarded([this] { TrackBar1Change(); });
        }
    });
    connectGuarded(m_track, &QSlider::sliderReleased, this, [this] { TrackBar1Change(); });

    connectGuarded(m_face, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(m_face->lineEdit(), &QLineEdit::textEdited, this, [this, face] {
        face->unpick();
        runGuarded([this] { ComboBox1Change(); });
    });

    connectGuarded(italicToggle, &QPushButton::clicked, this, [this] { Button2Click(); });
    connectGuarded(boldToggle, &QPushButton::clicked, this, [this] { Button3Click(); });
    connectGuarded(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm3::TrackBar1Change()
{
    ensureBuilt();
    const int p = m_track->value();
    m_group->setTitle(groupCaption + u' ' + QString::number(p));
    QFont font = m_panel->font();
    font.setPixelSize(qRound(p * 96.0 / 72.0));
    m_panel->setFont(font);
}

void TForm3::ComboBox1Change()
{
    ensureBuilt();
    const int index = static_cast<FaceBox *>(m_face)->picked();
    if (index < 0) {
        return;
    }
    QFont font = m_panel->font();
    font.setFamily(m_face->itemText(index));
    m_panel->setFont(font);
}

void TForm3::Button2Click()
{
    m_italicOn = !m_italicOn;
    // Each toggle sets only its own style, so the panel's look always matches both flags.
    QFont font = m_panel->font();
    font.setItalic(m_italicOn);
    m_panel->setFont(font);
}

void TForm3::Button3Click()
{
    m_boldOn = !m_boldOn;
    QFont font = m_panel->font();
    font.setBold(m_boldOn);
    m_panel->setFont(font);
}

void TForm3::Button1Click()
{
    close();
}

} // namespace frame
