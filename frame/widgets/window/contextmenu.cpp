/*
 * Adds entries to the standard context menus of the text controls directly inside an area. The
 * first extendContextMenus call for an area creates one event filter as its child, and later calls
 * append their extender to that same filter. On a context-menu event the filter builds the
 * control's standard menu, lets the extenders add to it in the order they were registered, and
 * shows the result in place of the control's own.
 */
#include "frame/widgets/window/contextmenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

#include <vector>

namespace frame {

namespace {

// Watches the controls of one area: a line edit's own context-menu events and a plain-text
// panel's viewport events (where QPlainTextEdit receives them).
class ContextMenus : public QObject
{
public:
    explicit ContextMenus(QWidget *area)
        : QObject(area)
    {
        setObjectName(QStringLiteral("frameContextMenus"));
        // The children are walked once, so a control added to the area afterwards is not watched.
        for (QObject *child : area->children()) {
            if (auto *edit = qobject_cast<QLineEdit *>(child)) {
                edit->installEventFilter(this);
            } else if (auto *panel = qobject_cast<QPlainTextEdit *>(child)) {
                panel->viewport()->installEventFilter(this);
            }
        }
    }

    void add(MenuExtender extender) { m_extenders.push_back(std::move(extender)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu) {
            return false;
        }
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        QWidget *control = nullptr;
        QMenu *menu = nullptr;
        if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            control = edit;
            menu = edit->createStandardContextMenu();
        } else if (auto *panel = qobject_cast<QPlainTextEdit *>(watched->parent())) {
            control = panel;
            menu = panel->createStandardContextMenu(menuEvent->pos());
        }
        if (!menu) {
            return false;
        }
        const qsizetype standardCount = menu->actions().size();
        QAction *separator = menu->addSeparator();
        for (const MenuExtender &extender : m_extenders) {
            extender(*menu, *control);
        }
        // The separator accounts for the one extra action: 8 standard actions make 9 with it, and
        // a count still at 9 means no extender added anything.
        if (menu->actions().size() == standardCount + 1) {
            // Nothing to add: the control shows its own menu as it always does.
            delete separator;
            delete menu;
            return false;
        }
        // popup returns at once, so the menu has to outlive this function and delete itself on
        // closing.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(menuEvent->globalPos());
        return true;
    }

private:
    std::vector<MenuExtender> m_extenders;
};

} // namespace

void extendContextMenus(QWidget *area, MenuExtender extender)
{
    auto *menus = area->findChild<ContextMenus *>(QStringLiteral("frameContextMenus"),
                                                  Qt::FindDirectChildrenOnly);
    if (!menus) {
        menus = new ContextMenus(area);
    }
    menus->add(std::move(extender));
}

} // namespace frame
