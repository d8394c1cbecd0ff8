/*
 * Builds single labels, edit boxes and push buttons on a given parent. Each public function
 * constructs its control and passes it through one shared template that names, positions and, if
 * asked, fonts it; the picture and dialog buttons start from the plain button and change only what
 * differs.
 */
#include "frame/widgets/window/factories.h"

#include "frame/widgets/grid/limitedlineedit.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace frame {

namespace {

template <typename W> W *place(W *widget, const QString &name, const QRect &rect, const QFont &font)
{
    widget->setObjectName(name);
    widget->setGeometry(rect);
    // The test compares values, so a font equal to the application's default is skipped too, and
    // the control goes on inheriting its parent's font.
    if (font != QFont()) {
        widget->setFont(font);
    }
    return widget;
}

} // namespace

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect,
                  const QFont &font)
{
    return place(new QLabel(text, parent), name, rect, font);
}

LimitedLineEdit *makeEdit(QWidget *parent, const QString &name, const QString &text,
                          const QRect &rect, int typingLimit, const QFont &font)
{
    auto *edit = place(new LimitedLineEdit(parent, typingLimit), name, rect, font);
    edit->setText(text);
    return edit;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &rect, const QFont &font)
{
    return place(new QPushButton(caption, parent), name, rect, font);
}

QPushButton *makePictureButton(QWidget *parent, const QString &name, const QRect &rect,
                               const QIcon &icon, int iconSize)
{
    QPushButton *button = makeButton(parent, name, QString(), rect);
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    return button;
}

QPushButton *makeDialogButton(QWidget *parent, const QString &name, const QString &caption,
                              const QRect &rect, const QFont &font)
{
    QPushButton *button = makeButton(parent, name, caption, rect, font);
    // In a QDialog a push button starts with autoDefault on, which lets Enter press it; clearing
    // only the default flag would leave that.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace frame
