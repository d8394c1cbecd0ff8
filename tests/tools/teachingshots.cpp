// Pictures of the companion window's teaching for the README: starts the program's windows,
// works an exercise in the real main window with key events and clicks, opens "Ход решения"
// and writes it, scrolled to the part shown, as <folder>/teaching-<part>.png: the next step with
// the answers folded, the reference solution, a system and the check of an answer. Built for
// triangulator (PROGRAM names its namespace, PROGRAM_NAME its name).
// Usage: teachingshots_triangulator <folder>

#include "program.h"

#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/companionwindow.h"
#include "frame/widgets/grid/cellgrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>

namespace {

struct Shot
{
    QString name;
    QStringList actions; // "field=text" typed, "click=Button" pressed
    QString section; // the section the answers are scrolled to
    // The answers folded ("fold"), and with "what|answer" the check opened and this answer
    // checked.
    QString check;
};

QList<Shot> shots()
{
    const QString program = QStringLiteral(PROGRAM_NAME);
    const QStringList a2{ "aa=2", "bb=2", "z11=1", "z12=1", "z21=1", "z22=-1" };
    const QStringList s2{ "aa=3", "bb=2", "z11=1", "z12=1", "z13=3", "z21=1", "z22=-1", "z23=1" };
    if (program == QLatin1String("triangulator")) {
        return {
            // The next step, the answers folded.
            { "hint",
              QStringList{ "aa=3", "bb=3", "z11=0", "z12=1", "z13=2", "z21=0", "z22=4", "z23=5",
                           "z31=6", "z32=7", "z33=9", "click=Button8" },
              {},
              "fold" },
            { "solution",
              a2 + QStringList{ "click=Button9", "click=Button1", "click=Button3" },
              "Решение по шагам программы",
              {} },
            { "system",
              s2 + QStringList{ "click=Button9", "click=Button1", "click=Button3" },
              "Система уравнений",
              {} },
            { "check", s2 + QStringList{ "click=Button9" }, {}, "x₂|1/2" },
        };
    }
    return {};
}

void perform(PROGRAM::TForm1 &form, const QStringList &actions)
{
    for (const QString &action : actions) {
        const QString name = action.section(QLatin1Char('='), 0, 0);
        const QString value = action.section(QLatin1Char('='), 1);
        if (name == QLatin1String("click")) {
            auto *button = form.client()->findChild<QPushButton *>(value);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QLineEdit *field = frame::findCell(form.client(), name);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, value);
        }
        QApplication::processEvents();
    }
}

// Scrolls the window to the answer section titled title: its group box in the answers' scroll
// area, or its heading in the document after the journal's entries.
void scrollTo(frame::CompanionWindow *window, const QString &title)
{
    if (auto *area = window->findChild<QScrollArea *>(QStringLiteral("answersArea"))) {
        for (QGroupBox *box : area->widget()->findChildren<QGroupBox *>()) {
            if (box->title() == title) {
                area->verticalScrollBar()->setValue(box->y());
            }
        }
        return;
    }
    auto *document = window->findChild<QPlainTextEdit *>(QStringLiteral("journal"));
    if (!document) {
        return;
    }
    QTextDocument *text = document->document();
    QTextBlock found;
    bool inAnswers = false;
    for (QTextBlock b = text->begin(); b.isValid(); b = b.next()) {
        inAnswers = inAnswers || b.text() == QStringLiteral("Ответ");
        if (inAnswers && b.text() == title) {
            found = b;
        }
    }
    if (!found.isValid()) {
        return;
    }
    QTextCursor cursor(text);
    cursor.movePosition(QTextCursor::End);
    document->setTextCursor(cursor);
    document->ensureCursorVisible();
    document->setTextCursor(QTextCursor(found));
    document->ensureCursorVisible();
}

} // namespace

int main(int argc, char **argv)
{
    frame::Application app(argc, argv, PROGRAM::applicationTitle());
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int failed = 0;
    for (const Shot &shot : shots()) {
        PROGRAM::Program program;
        program.form1.show();
        if (!QTest::qWaitForWindowExposed(&program.form1)) {
            return 1;
        }
        perform(program.form1, shot.actions);
        frame::Companion *companion = frame::companionOf(&program.form1);
        companion->openWindow();
        frame::CompanionWindow *window = companion->window();
        window->resize(1100, 1000);
        if (!QTest::qWaitForWindowExposed(window)) {
            return 1;
        }
        QApplication::processEvents();
        if (!shot.check.isEmpty()) {
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("foldAnswers")),
                              Qt::LeftButton);
        }
        if (!shot.check.isEmpty() && shot.check != QLatin1String("fold")) {
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("openCheck")),
                              Qt::LeftButton);
            auto *what = window->findChild<QComboBox *>(QStringLiteral("checkWhat"));
            what->setCurrentIndex(what->findText(shot.check.section(QLatin1Char('|'), 0, 0)));
            auto *answer = window->findChild<QPlainTextEdit *>(QStringLiteral("checkAnswer"));
            QApplication::clipboard()->setText(shot.check.section(QLatin1Char('|'), 1));
            answer->setFocus();
            QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("checkButton")),
                              Qt::LeftButton);
        }
        QTest::qWait(50);
        if (!shot.section.isEmpty()) {
            scrollTo(window, shot.section);
        }
        QTest::qWait(50); // let the last paints settle
        const QString path
            = folder + QStringLiteral("/teaching-") + shot.name + QStringLiteral(".png");
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
