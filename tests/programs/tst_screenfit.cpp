// The windows of one program on the virtual screen and at the scale factor the test runs under
// (CTest runs it on small, full-HD and large screens at factors 1, 1.5 and 2). A window that fits
// the screen's available area at its position stays exactly as placed: no scroll area, the same
// position and size. One that does not fit lies wholly inside the area, its controls keep their
// geometry inside a scroll area, each control can be scrolled into full view, and the compute
// buttons take a click at the place where they show. Compiled once per program (PROGRAM names
// its namespace, PROGRAM_NAME its name).

#include "program.h"
#include "support/dialogs.h"

#include "support/modal.h"

#include <QAbstractButton>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <map>
#include <memory>

namespace {

struct Placed
{
    QWidget *window = nullptr;
    QPoint position;
    QSize size;
    std::map<QWidget *, QRect> controls; // every control of the window, by its geometry
};

// The body whose direct children are the window's controls: a main window's client area, or the
// dialog itself before any scroll area gathers them.
QWidget *bodyOf(QWidget *window, PROGRAM::Program &program)
{
    return window == &program.form1 ? program.form1.client() : window;
}

QString describe(const QWidget *widget)
{
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
}

QScrollArea *screenFitOf(QWidget *window)
{
    return window->findChild<QScrollArea *>(QStringLiteral("screenFit"));
}

} // namespace

class ScreenFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program = std::make_unique<PROGRAM::Program>();
        m_placed.clear();
        QList<QWidget *> windows{ &m_program->form1 };
        for (QDialog *dialog : testsupport::builtDialogs(&m_program->form1)) {
            windows << dialog;
        }
        for (QWidget *window : windows) {
            Placed placed{ window, window->pos(), window->size(), {} };
            for (QWidget *control :
                 bodyOf(window, *m_program)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (!control->isWindow()) {
                    placed.controls[control] = control->geometry();
                }
            }
            m_placed.push_back(placed);
        }
        QVERIFY(m_placed.size() >= 4);
    }

    void cleanup() { m_program.reset(); }

    void windowsThatFitStayAsPlaced()
    {
        for (const Placed &placed : m_placed) {
            QWidget *window = placed.window;
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            if (!fitsAsPlaced(placed)) {
                window->hide();
                continue;
            }
            QVERIFY2(!screenFitOf(window), qPrintable(window->objectName()));
            QCOMPARE(window->pos(), placed.position);
            QCOMPARE(window->size(), placed.size);
            for (const auto &[control, rect] : placed.controls) {
                QCOMPARE(control->parentWidget(), bodyOf(window, *m_program));
                QCOMPARE(control->geometry(), rect);
            }
            window->hide();
        }
    }

    void windowsThatDoNotFitScrollInsideTheArea()
    {
        for (const Placed &placed : m_placed) {
            QWidget *window = placed.window;
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            if (fitsAsPlaced(placed)) {
                window->hide();
                continue;
            }
            const QRect available = window->screen()->availableGeometry();
            QVERIFY2(available.contains(window->frameGeometry()), qPrintable(window->objectName()));
            const bool tooLarge
                = !available.size().shrunkBy(frameOf(window)).expandedTo(placed.size).isEmpty()
                && (placed.size.width() + frameOf(window).left() + frameOf(window).right()
                        > available.width()
                    || placed.size.height() + frameOf(window).top() + frameOf(window).bottom()
                        > available.height());
            QScrollArea *scroll = screenFitOf(window);
            QCOMPARE(scroll != nullptr, tooLarge);
            if (!scroll) {
                QCOMPARE(window->size(), placed.size);
                continue;
            }
            QVERIFY(window->width() <= placed.size.width() + scroll->verticalScrollBar()->width());
            for (const auto &[control, rect] : placed.controls) {
                QCOMPARE(control->geometry(), rect);
                QCOMPARE(control->window(), window);
                if (control->isHidden()) {
                    continue;
                }
                // Scrolled as a user would to see the whole control (as far as the view holds
                // it), not only its text cursor as ensureWidgetVisible does.
                const QRect inBody(control->mapTo(scroll->widget(), QPoint(0, 0)), control->size());
                scrollTo(scroll->horizontalScrollBar(), inBody.left(), inBody.width(),
                         scroll->viewport()->width());
                scrollTo(scroll->verticalScrollBar(), inBody.top(), inBody.height(),
                         scroll->viewport()->height());
                const QRect viewport = scroll->viewport()->rect();
                const QRect shown
                    = QRect(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size())
                          .intersected(viewport);
                // A control that reaches past the client area is cut off there as placed.
                const QSize room = rect.intersected(control->parentWidget()->rect()).size();
                QVERIFY2(shown.width() == std::min(room.width(), viewport.width())
                             && shown.height() == std::min(room.height(), viewport.height()),
                         qPrintable(describe(control)));
            }
            window->hide();
        }
    }

    void computeButtonsTakeAClickWhereTheyShow()
    {
        QWidget *window = &m_program->form1;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        int checked = 0;
        for (auto *button : m_program->form1.client()->findChildren<QAbstractButton *>()) {
            if (button->text() != QStringLiteral("Вычислить") || button->isHidden()) {
                continue;
            }
            if (QScrollArea *scroll = screenFitOf(window)) {
                scroll->ensureWidgetVisible(button, 0, 0);
            }
            const QPoint where = button->mapTo(window, button->rect().center());
            QVERIFY2(window->rect().contains(where), qPrintable(describe(button)));
            QCOMPARE(window->childAt(where), button);
            int clicks = 0;
            const auto counter
                = connect(button, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
            testsupport::closeMessageBoxes([&] {
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
            });
            disconnect(counter);
            QVERIFY2(clicks == 1, qPrintable(describe(button)));
            ++checked;
        }
        QVERIFY(checked >= 1);
    }

private:
    // The scroll value that shows start ... start + length of the body, or its beginning where
    // the view is shorter.
    static void scrollTo(QScrollBar *bar, int start, int length, int view)
    {
        bar->setValue(std::min(start, std::max(0, start + length - view)));
    }

    static QMargins frameOf(QWidget *window)
    {
        return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    }

    // Whether the window, framed, lies inside the available area at its own position and size.
    static bool fitsAsPlaced(const Placed &placed)
    {
        const QRect framed = QRect(placed.position, placed.size.grownBy(frameOf(placed.window)));
        return placed.window->screen()->availableGeometry().contains(framed);
    }

    std::unique_ptr<PROGRAM::Program> m_program;
    std::vector<Placed> m_placed;
};

int main(int argc, char **argv)
{
    frame::Application app(argc, argv, PROGRAM::applicationTitle());
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
