#include "frame/widgets/dialogs/settingsdialog.h"

#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/fonts.h"
#include "frame/widgets/window/shell.h"
#include "support/modal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

using frame::AnswerPanel;
using frame::TForm3;

namespace {

// The dialog with its controls made, as they are at its first showing.
std::unique_ptr<TForm3> builtDialog(AnswerPanel *panel)
{
    auto dialog = std::make_unique<TForm3>(panel, QPoint(272, 581), false);
    dialog->ensureBuilt();
    return dialog;
}

struct Fixture
{
    Fixture()
        : panel(std::make_unique<AnswerPanel>())
        , dialog(builtDialog(panel.get()))
        , group(dialog->findChild<QGroupBox *>(QStringLiteral("GroupBox1")))
        , track(dialog->findChild<QSlider *>(QStringLiteral("TrackBar1")))
        , face(dialog->findChild<QComboBox *>(QStringLiteral("ComboBox1")))
    { }

    QPushButton *button(const char *name) const
    {
        return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // Picks item i from the open list with the mouse, as the user does.
    void pick(int i) const
    {
        face->showPopup();
        QAbstractItemView *list = face->view();
        QTRY_VERIFY(list->isVisible());
        const QRect row = list->visualRect(list->model()->index(i, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTRY_VERIFY(!list->isVisible());
    }

    std::unique_ptr<AnswerPanel> panel;
    std::unique_ptr<TForm3> dialog;
    QGroupBox *group;
    QSlider *track;
    QComboBox *face;
};

const QString caption = QStringLiteral("Настроить размер шрифта ответа");

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { frame::installFontSubstitutions(); }
    void startsAsTheFormIsBuilt();
    void trackBar_data();
    void trackBar();
    void pressingOnAtAnEndRunsTheHandlerAgain_data();
    void pressingOnAtAnEndRunsTheHandlerAgain();
    void clickAwayFromTheThumbMovesOnePage_data();
    void clickAwayFromTheThumbMovesOnePage();
    void pickedItemChangesTheFace();
    void typedNameNeverChangesTheFace_data();
    void typedNameNeverChangesTheFace();
    void toggles_data();
    void toggles();
    void keepsItsStateBetweenShowings();
};

void TestSettingsDialog::startsAsTheFormIsBuilt()
{
    Fixture f;
    QCOMPARE(f.dialog->objectName(), QStringLiteral("Form3"));
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Настройки"));
    QCOMPARE(f.dialog->pos(), QPoint(272, 581));
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->font().pixelSize(), 11);
    QCOMPARE(f.dialog->font().family(), QStringLiteral("MS Sans Serif"));

    QVERIFY(f.group && f.track && f.face);
    QCOMPARE(f.group->title(), caption);
    QCOMPARE(f.group->geometry(), QRect(10, 8, 475, 50));
    QCOMPARE(f.track->parentWidget(), f.group);
    QCOMPARE(f.track->geometry(), QRect(11, 12, 454, 28));
    QCOMPARE(f.track->orientation(), Qt::Horizontal);
    QCOMPARE(f.track->minimum(), 8);
    QCOMPARE(f.track->maximum(), 25);
    QCOMPARE(f.track->value(), 14);
    QCOMPARE(f.track->singleStep(), 1);
    QCOMPARE(f.track->pageStep(), 2);
    QCOMPARE(f.track->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(f.track->tickInterval(), 1);

    auto *label = f.dialog->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Тип шрифта ответа: "));
    QCOMPARE(label->font().pixelSize(), 24);

    QCOMPARE(f.face->geometry(), QRect(242, 65, 183, 26));
    QVERIFY(f.face->isEditable());
    QCOMPARE(f.face->currentText(), QStringLiteral("Times New Roman"));
    QCOMPARE(f.face->currentIndex(), -1);
    QCOMPARE(f.face->count(), 3);
    QCOMPARE(f.face->itemText(0), QStringLiteral("Times New Roman"));
    QCOMPARE(f.face->itemText(1), QStringLiteral("MS Sans Serif"));
    QCOMPARE(f.face->itemText(2), QStringLiteral("Courier New"));
    QCOMPARE(f.face->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(f.face->font().pixelSize(), 16);
    QCOMPARE(f.face->view()->sizeHintForRow(0), 18);

    const struct
    {
        const char *name;
        QString text;
        QRect rect;
    } buttons[] = { { "Button1", QStringLiteral("OK"), QRect(209, 104, 75, 25) },
                    { "Button2", QStringLiteral("K"), QRect(458, 65, 25, 25) },
                    { "Button3", QStringLiteral("Ж"), QRect(428, 65, 25, 25) } };
    for (const auto &b : buttons) {
        QPushButton *button = f.button(b.name);
        QVERIFY2(button, b.name);
        QCOMPARE(button->text(), b.text);
        QCOMPARE(button->geometry(), b.rect);
        QVERIFY2(!button->autoDefault() && !button->isDefault(), b.name);
    }
    QVERIFY(f.button("Button2")->font().italic() && !f.button("Button2")->font().bold());
    QVERIFY(f.button("Button3")->font().bold() && !f.button("Button3")->font().italic());

    // Keyboard order, walked with Tab: track bar, OK, face box, "K", "Ж", and round again.
    f.dialog->show();
    QApplication::setActiveWindow(f.dialog.get());
    QTRY_COMPARE(QApplication::focusWidget(), f.track);
    QList<QWidget *> order;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    QCOMPARE(order,
             (QList<QWidget *>{ f.button("Button1"), f.face, f.button("Button2"),
                                f.button("Button3"), f.track }));

    // Nothing touched the panel while the dialog was built.
    QCOMPARE(f.panel->font().pixelSize(), 19);
    QCOMPARE(f.panel->font().family(), QStringLiteral("Times New Roman"));
}

void TestSettingsDialog::trackBar_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("pixels");

    QTest::newRow("one step right") << QList<int>{ Qt::Key_Right } << 15 << 20;
    QTest::newRow("one step left") << QList<int>{ Qt::Key_Left } << 13 << 17;
    QTest::newRow("page up") << QList<int>{ Qt::Key_PageUp } << 16 << 21;
    QTest::newRow("page down") << QList<int>{ Qt::Key_PageDown } << 12 << 16;
    QTest::newRow("home is the left end") << QList<int>{ Qt::Key_Home } << 8 << 11;
    QTest::newRow("end is the right end") << QList<int>{ Qt::Key_End } << 25 << 33;
    QTest::newRow("back to the start position")
        << QList<int>{ Qt::Key_Right, Qt::Key_Left } << 14 << 19;
    QTest::newRow("left past the left end")
        << QList<int>{ Qt::Key_Home, Qt::Key_Left, Qt::Key_PageDown } << 8 << 11;
    QTest::newRow("right past the right end")
        << QList<int>{ Qt::Key_End, Qt::Key_Right, Qt::Key_PageUp } << 25 << 33;
}

void TestSettingsDialog::trackBar()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, position);
    QFETCH(int, pixels);

    Fixture f;
    f.dialog->show();
    for (int key : keys) {
        QTest::keyClick(f.track, Qt::Key(key));
    }
    QCOMPARE(f.track->value(), position);
    QCOMPARE(f.group->title(), caption + u' ' + QString::number(position));
    QCOMPARE(f.panel->font().pixelSize(), pixels);
    QCOMPARE(f.panel->font().family(), QStringLiteral("Times New Roman"));
}

void TestSettingsDialog::pressingOnAtAnEndRunsTheHandlerAgain_data()
{
    QTest::addColumn<int>("toEnd");
    QTest::addColumn<int>("further");
    QTest::addColumn<int>("position");

    QTest::newRow("left at the left end") << int(Qt::Key_Home) << int(Qt::Key_Left) << 8;
    QTest::newRow("page down at the left end") << int(Qt::Key_Home) << int(Qt::Key_PageDown) << 8;
    QTest::newRow("end at the right end") << int(Qt::Key_End) << int(Qt::Key_End) << 25;
    QTest::newRow("right at the right end") << int(Qt::Key_End) << int(Qt::Key_Right) << 25;
}

// The handler runs on every notification, also when the position stays: it sets the caption
// and the size again, which shows when something else changed them in between.
void TestSettingsDialog::pressingOnAtAnEndRunsTheHandlerAgain()
{
    QFETCH(int, toEnd);
    QFETCH(int, further);
    QFETCH(int, position);

    Fixture f;
    f.dialog->show();
    QTest::keyClick(f.track, Qt::Key(toEnd));
    f.group->setTitle(QString());
    f.panel->setFont(frame::pixelFont(QStringLiteral("Times New Roman"), 5));
    QTest::keyClick(f.track, Qt::Key(further));
    QCOMPARE(f.track->value(), position);
    QCOMPARE(f.group->title(), caption + u' ' + QString::number(position));
    QCOMPARE(f.panel->font().pixelSize(), qRound(position * 96.0 / 72.0));
}

void TestSettingsDialog::clickAwayFromTheThumbMovesOnePage_data()
{
    QTest::addColumn<bool>("onTheTicks"); // else on the groove
    QTest::addColumn<bool>("rightOfTheThumb");
    QTest::addColumn<int>("position");

    QTest::newRow("groove right of the thumb") << false << true << 16;
    QTest::newRow("groove left of the thumb") << false << false << 12;
    QTest::newRow("ticks right of the thumb") << true << true << 16;
    QTest::newRow("ticks left of the thumb") << true << false << 12;
}

// A click on the bar away from its thumb moves one page toward it and runs the handler once.
void TestSettingsDialog::clickAwayFromTheThumbMovesOnePage()
{
    QFETCH(bool, onTheTicks);
    QFETCH(bool, rightOfTheThumb);
    QFETCH(int, position);

    Fixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    QStyleOptionSlider option;
    option.initFrom(f.track);
    option.orientation = f.track->orientation();
    option.minimum = f.track->minimum();
    option.maximum = f.track->maximum();
    option.sliderPosition = f.track->sliderPosition();
    option.sliderValue = f.track->value();
    option.tickPosition = f.track->tickPosition();
    option.tickInterval = f.track->tickInterval();
    option.subControls = QStyle::SC_All;
    const QRect groove = f.track->style()->subControlRect(QStyle::CC_Slider, &option,
                                                          QStyle::SC_SliderGroove, f.track);
    const QRect thumb = f.track->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, f.track);
    const int x = rightOfTheThumb ? (thumb.right() + f.track->width()) / 2 : thumb.left() / 2;
    const int y = onTheTicks ? (groove.bottom() + f.track->height()) / 2 : groove.center().y();
    QVERIFY(!thumb.contains(x, y));
    QCOMPARE(groove.contains(x, y), !onTheTicks);

    int moves = 0;
    int actions = 0;
    connect(f.track, &QSlider::valueChanged, f.dialog.get(), [&moves] { ++moves; });
    connect(f.track, &QSlider::actionTriggered, f.dialog.get(), [&actions] { ++actions; });
    QTest::mouseClick(f.track, Qt::LeftButton, {}, QPoint(x, y));
    QCOMPARE(f.track->value(), position);
    QCOMPARE(moves, 1);
    QCOMPARE(actions, 1);
    QCOMPARE(f.group->title(), caption + u' ' + QString::number(position));
    QCOMPARE(f.panel->font().pixelSize(), qRound(position * 96.0 / 72.0));
}

void TestSettingsDialog::pickedItemChangesTheFace()
{
    Fixture f;
    f.dialog->show();
    f.pick(2);
    QCOMPARE(f.face->currentText(), QStringLiteral("Courier New"));
    QCOMPARE(f.panel->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(f.panel->font().pixelSize(), 19);

    // The arrow keys pick from the list as well.
    QTest::keyClick(f.face, Qt::Key_Up);
    QCOMPARE(f.face->currentText(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(f.panel->font().family(), QStringLiteral("MS Sans Serif"));

    f.pick(0);
    QCOMPARE(f.panel->font().family(), QStringLiteral("Times New Roman"));
}

void TestSettingsDialog::typedNameNeverChangesTheFace_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirmWithEnter");

    QTest::newRow("a name not in the list") << QStringLiteral("Arial") << true;
    QTest::newRow("a listed name confirmed with Enter") << QStringLiteral("Courier New") << true;
    QTest::newRow("a listed name in other letter case") << QStringLiteral("courier new") << true;
    QTest::newRow("a listed name, then leaving the box")
        << QStringLiteral("MS Sans Serif") << false;
}

void TestSettingsDialog::typedNameNeverChangesTheFace()
{
    QFETCH(QString, typed);
    QFETCH(bool, confirmWithEnter);

    Fixture f;
    f.dialog->show();
    QApplication::setActiveWindow(f.dialog.get());
    f.face->setFocus();
    QTRY_VERIFY(f.face->hasFocus());
    f.face->lineEdit()->selectAll();
    QTest::keyClick(f.face, Qt::Key_Delete);
    QTest::keyClicks(f.face, typed);
    if (confirmWithEnter) {
        QTest::keyClick(f.face, Qt::Key_Return);
    } else {
        f.track->setFocus();
    }
    QCOMPARE(f.panel->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(f.face->count(), 3);

    // Typing on after such a confirmation changes nothing either.
    f.face->setFocus();
    QTest::keyClick(f.face, Qt::Key_End);
    QTest::keyClicks(f.face, QStringLiteral("x"));
    QCOMPARE(f.panel->font().family(), QStringLiteral("Times New Roman"));

    // A pick after typing still works.
    f.pick(2);
    QCOMPARE(f.panel->font().family(), QStringLiteral("Courier New"));
}

void TestSettingsDialog::toggles_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QList<bool>>("boldAfter");
    QTest::addColumn<QList<bool>>("italicAfter");

    QTest::newRow("K twice") << QStringList{ "K", "K" } << QList<bool>{ false, false }
                             << QList<bool>{ true, false };
    QTest::newRow("Zh twice") << QStringList{ "Ж", "Ж" } << QList<bool>{ true, false }
                              << QList<bool>{ false, false };
    // Each button changes only its own style: after "Ж" then "K" the panel is bold and italic.
    QTest::newRow("Zh, K, Zh, K keep both styles apart")
        << QStringList{ "Ж", "K", "Ж", "K" } << QList<bool>{ true, true, false, false }
        << QList<bool>{ false, true, true, false };
}

void TestSettingsDialog::toggles()
{
    QFETCH(QStringList, presses);
    QFETCH(QList<bool>, boldAfter);
    QFETCH(QList<bool>, italicAfter);

    Fixture f;
    f.dialog->show();
    for (int i = 0; i < presses.size(); ++i) {
        QPushButton *button = f.button(presses[i] == QLatin1String("K") ? "Button2" : "Button3");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.dialog->boldOn(), boldAfter[i]);
        QCOMPARE(f.dialog->italicOn(), italicAfter[i]);
        QCOMPARE(f.panel->font().bold(), boldAfter[i]);
        QCOMPARE(f.panel->font().italic(), italicAfter[i]);
    }
    QCOMPARE(f.panel->font().pixelSize(), 19);
    QCOMPARE(f.panel->font().family(), QStringLiteral("Times New Roman"));
}

void TestSettingsDialog::keepsItsStateBetweenShowings()
{
    Fixture f;
    bool timedOut = false;
    testsupport::answerModals([&] { frame::showModal(f.dialog.get()); },
                              [&](QWidget *modal) {
                                  QCOMPARE(modal, f.dialog.get());
                                  QTest::keyClick(f.track, Qt::Key_End);
                                  f.pick(2);
                                  QTest::mouseClick(f.button("Button3"), Qt::LeftButton);
                                  QTest::mouseClick(f.button("Button1"), Qt::LeftButton);
                              },
                              10000, &timedOut);
    QVERIFY(!timedOut);
    QVERIFY(!f.dialog->isVisible());

    QString captionSeen;
    QString faceSeen;
    int positionSeen = 0;
    testsupport::answerModals([&] { frame::showModal(f.dialog.get()); },
                              [&](QWidget *) {
                                  captionSeen = f.group->title();
                                  faceSeen = f.face->currentText();
                                  positionSeen = f.track->value();
                                  f.dialog->close();
                              },
                              10000, &timedOut);
    QVERIFY(!timedOut);
    QCOMPARE(positionSeen, 25);
    QCOMPARE(captionSeen, caption + QStringLiteral(" 25"));
    QCOMPARE(faceSeen, QStringLiteral("Courier New"));
    QVERIFY(f.dialog->boldOn());
    const QFont font = f.panel->font();
    QCOMPARE(font.pixelSize(), 33);
    QCOMPARE(font.family(), QStringLiteral("Courier New"));
    QVERIFY(font.bold());
    QVERIFY(!font.italic());
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
