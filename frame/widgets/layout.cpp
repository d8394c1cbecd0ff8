/*
 * Builds the child widgets of a window from a table of rows. buildLayout walks the rows in order
 * and has create pick the maker function for each row's kind, passing it name, caption, rectangle
 * and font. Each widget made is then filed in the Layout under its object name, and rows that take
 * part in keyboard navigation also leave their tab number there.
 */
#include "layout.h"

#include "controls.h"
#include "fonts.h"
#include "limitedlineedit.h"
#include "pictures.h"

#include <QLabel>
#include <QPushButton>

namespace frame {

namespace {

// A null pointer gives a null QString; other text is read up to its terminating zero.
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
    // The caption is left out here, so the button shows just its icon, scaled to a square of
    // pictureSize.
    case ControlKind::PictureButton: {
        QPushButton *button = makeButton(parent, name, QString(), row.rect, font);
        button->setIcon(iconOf(row.picture));
        button->setIconSize(QSize(row.pictureSize, row.pictureSize));
        return button;
    }
    }
    return nullptr;
}

} // namespace

// A null or empty family yields the default QFont, and the spec's size, bold and italic are then
// ignored.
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
        layout.m_widgets.insert(widget->objectName(), widget);
        // A negative tab number keeps the widget out of the recorded tab order.
        if (row.tab >= 0) {
            layout.m_tabOrder.emplace_back(row.tab, widget);
        }
    }
    return layout;
}

} // namespace frame
