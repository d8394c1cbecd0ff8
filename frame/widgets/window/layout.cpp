/*
 * Turns a table of rows into child widgets, and sets window sizes and keyboard focus order. Each
 * row goes through one switch to the factory for its kind; the result is filed by name and, if
 * numbered, for the tab order. The focus chain is set separately, after controls built by code
 * exist, and its overloads all end in the one taking a vector.
 */
#include "frame/widgets/window/layout.h"

#include "frame/widgets/window/screenfit.h"

#include "frame/widgets/grid/limitedlineedit.h"
#include "frame/widgets/window/factories.h"
#include "frame/widgets/window/fonts.h"
#include "frame/widgets/window/pictures.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace frame {

namespace {

QString textOf(const char16_t *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

QIcon iconOf(Picture picture)
{
    switch (picture) {
    case Picture::Save:
        return saveIcon();
    case Picture::MultiplyRows:
        return multiplyRowsIcon();
    case Picture::None:
        break;
    }
    return QIcon();
}

QWidget *create(QWidget *parent, const ControlRow &row)
{
    const QString name = textOf(row.name);
    const QString caption = textOf(row.caption);
    const QFont font = fontOf(row.font);
    switch (row.kind) {
    case ControlKind::Label:
        return makeLabel(parent, name, caption, row.rect, font);
    case ControlKind::Edit:
        return makeEdit(parent, name, caption, row.rect, row.limit, font);
    case ControlKind::Button:
        return makeButton(parent, name, caption, row.rect, font);
    case ControlKind::DialogButton:
        return makeDialogButton(parent, name, caption, row.rect, font);
    case ControlKind::PictureButton:
        return makePictureButton(parent, name, row.rect, iconOf(row.picture), row.pictureSize);
    }
    // Reached only by a kind outside the enumerators; buildLayout skips the row.
    return nullptr;
}

} // namespace

QFont fontOf(const FontSpec &spec)
{
    if (!spec.family || !*spec.family) {
        return QFont();
    }
    return pixelFont(QString::fromUtf16(spec.family), spec.pixels, spec.bold, spec.italic);
}

Layout buildLayout(QWidget *parent, std::span<const ControlRow> rows)
{
    Layout layout;
    for (const ControlRow &row : rows) {
        QWidget *widget = create(parent, row);
        if (!widget) {
            continue;
        }
        if (row.spoken) {
            widget->setAccessibleName(QString::fromUtf16(row.spoken));
        }
        // A repeated name replaces the earlier entry here, though both widgets stay on the parent.
        layout.m_widgets.insert(widget->objectName(), widget);
        if (row.tab >= 0) {
            layout.m_tabOrder.emplace_back(row.tab, widget);
        }
    }
    return layout;
}

QSize clientSize(QSize outerSize, int menuHeight)
{
    constexpr int frameBorder = 4;
    constexpr int captionHeight = 19;
    // For example, 400 x 300 with a menu of 20 gives 392 x 253.
    return { outerSize.width() - 2 * frameBorder,
             outerSize.height() - 2 * frameBorder - captionHeight - menuHeight };
}

void placeWindow(QWidget *window, QPoint position, QSize outerSize)
{
    window->move(position);
    window->setFixedSize(clientSize(outerSize));
    // The keeper acts at the first show and takes the size set above as the specified one.
    keepOnScreen(window);
}

void applyTabOrder(std::vector<std::pair<int, QWidget *>> order)
{
    // Stable, so widgets with equal numbers keep the order they were given in.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // Chained from the front: numbers 3, 1, 2 link 1 to 2, then 2 to 3. Fewer than two widgets set
    // nothing.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    }
}

void applyTabOrder(const Layout &layout, std::vector<std::pair<int, QWidget *>> others)
{
    std::vector<std::pair<int, QWidget *>> order = layout.tabOrder();
    // Table rows go first, so they win ties.
    order.insert(order.end(), others.begin(), others.end());
    applyTabOrder(std::move(order));
}

void applyTabOrder(std::initializer_list<std::pair<int, QWidget *>> order)
{
    // The explicit vector selects the other overload; passing order itself would call this
    // function again without end.
    applyTabOrder(std::vector<std::pair<int, QWidget *>>(order));
}

} // namespace frame
