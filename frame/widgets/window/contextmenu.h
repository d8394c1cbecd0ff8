#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace frame {

// Adds items to the standard context menus of a window's edit boxes and answer panel: each
// extender looks at the control the menu belongs to and appends its items, or none. The items
// come after a separator, below everything the standard menu has; when no extender adds an item
// the control shows its standard menu exactly as before.
using MenuExtender = std::function<void(QMenu &menu, QWidget &control)>;

// Registers extender for the edit boxes and the plain-text panel among area's direct children
// (found once, at the first registration for area). Extenders run in the order registered.
void extendContextMenus(QWidget *area, MenuExtender extender);

} // namespace frame
