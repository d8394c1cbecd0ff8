// The computed answers change nothing: the worked examples of one program run twice on its real
// window, once as a user who never looks at them and once with the companion window open (its
// sections following the typing), every computed tooltip asked for, and the companion's teaching
// used after each step (the sections as it displays them, the answers it offers checked, the
// answers folded and unfolded, the matrix taken as a system). Both runs must give the same
// control texts and visibility, panel text, state, message boxes and saved bytes. Compiled once
// per program (PROGRAM names its namespace, PROGRAM_NAME its name).

#include "program.h"

#include "support/companiontext.h"
#include "support/programfixture.h"

#include "frame/widgets/companion/answersource.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/panel/answerpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

using testsupport::clientButton;
using testsupport::clientEdit;

namespace {

// A worked example: "name=text" types text over the edit box name, "click=Button" clicks the
// button, "select=i" picks item i of the operation selector.
struct Example
{
    const char *name;
    // Applied in list order, each split at its first "=", so "z33=2,2" types "2,2" over z33. A
    // string without "=" would serve whole as both name and text.
    QStringList actions;
    QString answer = {}; // a text the sections hold at the end
    QString tipControl = {}; // a control whose tooltip at the end is tip
    QString tip = {};
};

// Chooses the rows by PROGRAM_NAME; any name other than the two tested for gets the last list.
// Rows that stop after the actions leave answer, tipControl and tip empty, which skips the answer
// check and expects an empty tooltip text.
QList<Example> examples()
{
    const QString program = QStringLiteral(PROGRAM_NAME);
    if (program == QLatin1String("triangulator")) {
        // One round of the reduction: choose the multipliers, run the elimination step, pass to
        // the next smaller matrix. The clicks depend on this order, and the 4 x 4 row repeats the
        // round three times.
        const QStringList reduce{ "click=Button9", "click=Button1", "click=Button3" };
        // The expected 40 can be followed by hand. Exchanging rows 2 and 3 flips the sign;
        // elimination then leaves the pivots 1, 2, 4 and −5, whose product is −40, and the flipped
        // sign makes it 40.
        return {
            { "3 x 3 of the elimination step",
              QStringList{ "aa=3", "bb=3", "z11=2", "z12=1", "z13=3", "z21=4", "z22=5", "z23=6",
                           "z31=-6", "z32=0", "z33=1", "y2=-2", "y3=3", "click=Button1",
                           "click=Button3" } },
            { "4 x 4 with an exchange to 40",
              QStringList{
                  "aa=4",  "bb=4",  "z11=1",  "z12=2",  "z13=0",  "z14=1",  "z21=-1",
                  "z22=4", "z23=7", "z24=9",  "z31=2",  "z32=6",  "z33=1",  "z34=5",
                  "z41=0", "z42=2", "z43=-7", "z44=-4", "men1=2", "men2=3", "click=Button2" }
                  + reduce + reduce + reduce + QStringList{ "click=Button1" },
              QStringLiteral("det A = −(1 · 2 · 4 · (−5)) = 40\n"
                             "Прямое вычисление: det A = 40 — совпадает"),
              QStringLiteral("Znak"),
              QStringLiteral("det A = −(1 · 2 · 4 · (−5)) = 40\n"
                             "Прямое вычисление: det A = 40 — совпадает") },
            { "fractions, scaling, combination and an error",
              QStringList{ "aa=3", "bb=3", "z11=3", "z12=1", "z13=1", "z21=1", "z22=2", "z23=1",
                           "z31=1", "z32=1", "z33=2,2", "ym1=2", "click=BitBtn2", "click=Button8",
                           "ymn=-1", "click=Button6", "click=Button5" }
                  + reduce
                  + QStringList{ "z22=x", "click=Button1", "z22=1", "ym2=0", "click=Button7",
                                 "click=Button4" } },
        };
    }
    if (program == QLatin1String("minorlister")) {
        // In the 3 x 3 row z22 goes from 5 to "x" and then to 7, and the expected texts belong to
        // the final 7: the cofactors are 7, −40 and 42, so 14 − 40 + 126 = 100. The minor for z23
        // is 2 · 0 − 1 · (−6) = 6.
        return {
            { "2 x 3 listing",
              QStringList{ "aa=3", "bb=2", "z11=1", "z12=2,5", "z13=3", "z21=4", "z22=5", "z23=6",
                           "click=Button1" } },
            { "3 x 3 listing, an error and the reset",
              QStringList{ "aa=3", "bb=3", "z11=2", "z12=1", "z13=3", "z21=4", "z22=5", "z23=6",
                           "z31=-6", "z32=0", "z33=1", "click=Button1", "z22=x", "click=Button1",
                           "z22=7", "click=Button1" },
              QStringLiteral("det A = a₁₁·A₁₁ + a₁₂·A₁₂ + a₁₃·A₁₃ = 2 · 7 + 1 · (−40) + 3 · 42 = "
                             "100"),
              QStringLiteral("z23"), QStringLiteral("6\nминор № 6 = M₂₃ = 6; A₂₃ = −6") },
        };
    }
    // The first row's expected C is the z matrix times itself (1 · 1 + 2 · 3 = 7), not times the q
    // cells as typed, which would begin with 1 · 5 + 2 · 7 = 19. The clicks in between therefore
    // matter to the result.
    return {
        { "2 x 2 product and sum",
          QStringList{ "aa=2", "bb=2", "aa2=2", "bb2=2", "z11=1", "z12=2", "z21=3", "z22=4",
                       "q11=5", "q12=6", "q21=7", "q22=8", "click=Button1", "select=1",
                       "click=Button1", "select=2", "click=Button3", "click=Button1", "select=0" },
          QStringLiteral("A 2 × 2 · B 2 × 2 = C 2 × 2\nC =\n 7  10\n15  22"),
          QStringLiteral("Button1"), QStringLiteral("A 2 × 2 · B 2 × 2 = C 2 × 2") },
        { "shapes that do not fit",
          QStringList{ "aa=2", "bb=3", "bb2=3", "aa2=2", "z11=1", "z32=,5", "q31=4",
                       "click=Button1", "select=1", "click=Button1", "q11=a", "click=Button1",
                       "click=Button4", "select=0", "click=Button1" } },
    };
}

// What a run leaves after each step, as text.
QString snapshot(PROGRAM::TForm1 &form)
{
    QStringList texts;
    for (QWidget *w : form.client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // isVisible() is true only if the ancestors are shown too, so the flag means something
        // only while the window itself is shown.
        const QString visible = w->isVisible() ? QStringLiteral(" shown") : QStringLiteral("");
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            texts << edit->objectName() + QLatin1Char('=') + edit->text() + visible;
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            texts << label->objectName() + QLatin1Char('=') + label->text() + visible;
        } else if (auto *box = qobject_cast<QComboBox *>(w)) {
            // The index is appended so that two items with the same text still give different
            // snapshots.
            texts << box->objectName() + QLatin1Char('=') + box->currentText()
                    + QString::number(box->currentIndex());
        }
    }
    texts << QStringLiteral("panel=") + form.panel()->toPlainText();
    return texts.join(QLatin1Char('\n'));
}

// Every addition a user may look at: the sections, and each computed tooltip (those of the
// client area's controls and of the panel's lines).
int lookAtEverything(PROGRAM::TForm1 &form)
{
    // Adds up non-empty sections and handled tooltip events; the test uses the total as evidence
    // that looking took place.
    int shown = 0;
    frame::AnswerSource *source = form.answerSource();
    if (source) {
        for (const frame::AnswerSection &section : source->sections()) {
            shown += section.text.isEmpty() ? 0 : 1;
        }
    }
    QList<QWidget *> widgets = form.client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    widgets << form.panel()->viewport();
    for (QWidget *w : widgets) {
        // The panel's lines share one viewport, so it is probed at several heights; any other
        // widget is asked once, at its centre.
        const QList<QPoint> places = w == form.panel()->viewport()
            ? QList<QPoint>{ { 5, 5 }, { 5, 30 }, { 5, 60 }, { 5, 200 } }
            : QList<QPoint>{ w->rect().center() };
        for (const QPoint &p : places) {
            // Sending the event directly runs the handler before sendEvent returns, with no mouse
            // movement or hover delay.
            QHelpEvent event(QEvent::ToolTip, p, w->mapToGlobal(p));
            if (QApplication::sendEvent(w, &event)) {
                ++shown;
            }
        }
    }
    // Clears the last tooltip so that it does not linger into the next action.
    QToolTip::hideText();
    return shown;
}

// The teaching of the companion window, used as a student uses it: the sections read as
// displayed, a few of the answers on offer checked (the first ones and the last), the answers
// folded and unfolded.
int useTeaching(PROGRAM::TForm1 &form)
{
    frame::CompanionWindow *window = testsupport::openCompanion(&form);
    int used = int(testsupport::displayedSections(window).size());
    auto *open = window->findChild<QPushButton *>(QStringLiteral("openCheck"));
    if (!open->isChecked()) {
        QTest::mouseClick(open, Qt::LeftButton);
    }
    auto *what = window->findChild<QComboBox *>(QStringLiteral("checkWhat"));
    QStringList names;
    for (int i = 0; i < what->count(); ++i) {
        if (i < 4 || i == what->count() - 1) {
            names << what->itemText(i);
        }
    }
    for (const QString &name : names) {
        used += testsupport::checkAnswer(window, name, QStringLiteral("1/2")).isEmpty() ? 0 : 1;
    }
    if (auto *asSystem = window->findChild<QCheckBox *>(QStringLiteral("asSystem"))) {
        QTest::mouseClick(asSystem, Qt::LeftButton);
        used += int(testsupport::displayedSections(window).size());
        QTest::mouseClick(asSystem, Qt::LeftButton);
    }
    auto *fold = window->findChild<QPushButton *>(QStringLiteral("foldAnswers"));
    QTest::mouseClick(fold, Qt::LeftButton);
    used += int(testsupport::displayedSections(window).size());
    QTest::mouseClick(fold, Qt::LeftButton);
    QApplication::processEvents();
    return used;
}

struct Run
{
    QStringList snapshots;
    QStringList messages;
    // The element type is deduced from state(), so the same code fits each program's own struct.
    // decay_t strips references and const, so the list holds copies that later steps cannot alter.
    QList<std::decay_t<decltype(std::declval<PROGRAM::TForm1>().state())>> states;
    QByteArray saved;
    int looked = 0;
    QString sections; // the sections' texts at the end
    QString tip; // the tooltip of the example's control at the end
};

} // namespace

class TestAnswersGuard : public QObject
{
    Q_OBJECT

public:
    explicit TestAnswersGuard(const testsupport::TempHome &home)
        : m_fixture(home)
    { }

private:
    testsupport::ProgramFixture<PROGRAM::Program> m_fixture;

    Run run(const QStringList &actions, bool look, const QString &tipControl = {})
    {
        Run result;
        m_fixture.start();
        PROGRAM::TForm1 &form = m_fixture.form();
        if (look) {
            // The companion window open beside it, its answers following the typing (each box
            // typed into is left for the next).
            frame::companionOf(&form)->openWindow();
            form.activateWindow();
            QApplication::setActiveWindow(&form);
        }
        for (const QString &action : actions) {
            const qsizetype eq = action.indexOf(QLatin1Char('='));
            const QString name = action.left(eq);
            const QString value = action.mid(eq + 1);
            if (name == QLatin1String("click")) {
                result.messages
                    += testsupport::click(form, qPrintable(value)).join(QLatin1Char('|'));
            } else if (name == QLatin1String("select")) {
                form.client()->findChild<QComboBox *>()->setCurrentIndex(value.toInt());
            } else {
                testsupport::typeOver(clientEdit(form, name), value);
            }
            if (look) {
                result.looked += lookAtEverything(form);
                result.looked += useTeaching(form);
            }
            result.snapshots << snapshot(form);
            result.states << form.state();
        }
        if (form.answerSource()) {
            for (const frame::AnswerSection &section : form.answerSource()->sections()) {
                result.sections += section.text + QLatin1Char('\n');
            }
        }
        if (!tipControl.isEmpty()) {
            QWidget *w
                = form.client()->findChild<QWidget *>(tipControl, Qt::FindDirectChildrenOnly);
            QHelpEvent event(QEvent::ToolTip, w->rect().center(),
                             w->mapToGlobal(w->rect().center()));
            QApplication::sendEvent(w, &event);
            result.tip = QToolTip::text();
            QToolTip::hideText();
        }
        const testsupport::ModalRun save = m_fixture.saveAnswer();
        for (const testsupport::SeenBox &box : save.boxes) {
            result.messages << box.text;
        }
        // The file the save-answer dialog names at start.
        const QString file = testsupport::editOf(&m_fixture.program().form2, "Edit2")->text();
        result.saved = testsupport::readBytes(m_fixture.home().file(file));
        m_fixture.stop();
        return result;
    }

private Q_SLOTS:
    void initTestCase() { m_fixture.checkHome(); }

    // The column names and types must match the QFETCH lines of the test function.
    void examplesUnchanged_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("tipControl");
        QTest::addColumn<QString>("tip");
        for (const Example &example : examples()) {
            QTest::newRow(example.name)
                << example.actions << example.answer << example.tipControl << example.tip;
        }
    }

    // The plain run comes first and serves as the reference. Only the second run is checked
    // against the row's expected tooltip and answer.
    void examplesUnchanged()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, answer);
        QFETCH(QString, tipControl);
        QFETCH(QString, tip);
        const Run plain = run(actions, false);
        const Run looked = run(actions, true, tipControl);
        // Guards against a second run that looked at nothing: the first triangulator row has 15
        // actions, so its total must be at least 16.
        QVERIFY(looked.looked > actions.size());
        // Equal lengths are required first, because the loop indexes both runs by the plain run's
        // size.
        QCOMPARE(looked.snapshots.size(), plain.snapshots.size());
        for (qsizetype i = 0; i < plain.snapshots.size(); ++i) {
            QCOMPARE(looked.snapshots.at(i), plain.snapshots.at(i));
            QVERIFY(looked.states.at(i) == plain.states.at(i));
        }
        QCOMPARE(looked.messages, plain.messages);
        // Two failed saves would both give empty bytes and compare equal, so the reference must
        // hold something.
        QVERIFY(!plain.saved.isEmpty());
        QCOMPARE(looked.saved, plain.saved);
        QCOMPARE(looked.tip, tip);
        // A substring test, because sections joins the texts of all sections with line breaks and
        // the answer is only part of it.
        if (!answer.isEmpty() && !looked.sections.contains(answer)) {
            QFAIL(qPrintable(
                QStringLiteral("the sections lack \"%1\":\n%2").arg(answer, looked.sections)));
        }
    }
};

int main(int argc, char **argv)
{
    // The title is handed over as a function, not as its result, so calling it is left to the
    // helper.
    return testsupport::execInTempHome<TestAnswersGuard>(argc, argv, PROGRAM::applicationTitle);
}

#include "tst_answersguard.moc"
