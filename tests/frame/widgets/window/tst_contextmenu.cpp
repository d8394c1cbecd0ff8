/*
 * Checks that extendContextMenus appends a program's items to the standard menus of the controls
 * inside a widget. menuFor opens a control's menu with a synthetic request and returns its item
 * texts. Each test takes the standard lists first, registers its callbacks, then opens the same
 * menus again and compares; the order matters, as the expected lists are built from the unextended
 * menus.
 */
#include "frame/widgets/window/contextmenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

class TestContextMenu : public QObject
{
    Q_OBJECT

private:
    // The menu a context-menu request on target shows, with its item texts ("-" for a separator);
    // the menu is closed afterwards.
    static QStringList menuFor(QWidget *target)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
        QStringList items;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            return items;
        }
        for (QAction *action : menu->actions()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        // The texts are copied already, so the menu is not read after it closes. It has to be gone
        // before the next call looks for the active popup.
        menu->close();
        QApplication::processEvents();
        return items;
    }

private Q_SLOTS:
    void itemsFollowTheStandardMenuAfterASeparator()
    {
        QWidget area;
        auto *edit = new QLineEdit(&area);
        edit->setObjectName(QStringLiteral("z11"));
        auto *panel = new QPlainTextEdit(&area);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));

        const QStringList standardEdit = menuFor(edit);
        // A QPlainTextEdit is a scroll area and gets its mouse requests through the viewport, so
        // the event is sent there.
        const QStringList standardPanel = menuFor(panel->viewport());
        QVERIFY(!standardEdit.isEmpty());
        QVERIFY(!standardPanel.isEmpty());

        frame::extendContextMenus(&area, [](QMenu &menu, QWidget &control) {
            if (control.objectName() == u"z11") {
                menu.addAction(QStringLiteral("Копировать матрицу"));
            }
        });
        frame::extendContextMenus(
            &area, [](QMenu &menu, QWidget &) { menu.addAction(QStringLiteral("Ход решения")); });

        // Both callbacks add their items behind a single separator, in the order they were
        // registered.
        const QStringList editItems = standardEdit
            + QStringList{ QStringLiteral("-"), QStringLiteral("Копировать матрицу"),
                           QStringLiteral("Ход решения") };
        // The panel is not named z11, so the first callback adds nothing to its menu.
        const QStringList panelItems
            = standardPanel + QStringList{ QStringLiteral("-"), QStringLiteral("Ход решения") };
        QCOMPARE(menuFor(edit), editItems);
        QCOMPARE(menuFor(panel->viewport()), panelItems);
    }

    void aMenuWithNothingAddedIsTheStandardOne()
    {
        QWidget area;
        auto *edit = new QLineEdit(&area);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QStringList standard = menuFor(edit);
        // A callback that adds nothing must not leave a separator at the end of the menu.
        frame::extendContextMenus(&area, [](QMenu &, QWidget &) {});
        QCOMPARE(menuFor(edit), standard);
    }
};

QTEST_MAIN(TestContextMenu)
#include "tst_contextmenu.moc"
