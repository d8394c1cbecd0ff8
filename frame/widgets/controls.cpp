/*
 * Creates controls at fixed positions, sizes windows from their outer measurements and chains the
 * keyboard focus. Each factory constructs its control on the parent, which owns it, and passes it
 * through place for the settings they have in common.
 */
#include "controls.h"

#include "limitedlineedit.h"
#include "screenfit.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace frame {

namespace {

// Returns the widget in its own type, so that a factory can construct, place and return it in one
// expression.
template <typename W> W *place(W *widget, const QString &name, const QRect &rect, const QFont &font)
{
    widget->setObjectName(name);
    widget->setGeometry(rect);
    // A font equal to the application's default also counts as not given.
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

QPushButton *makeDialogButton(QWidget *parent, const QString &name, const QString &caption,
                              const QRect &rect, const QFont &font)
{
    QPushButton *button = makeButton(parent, name, caption, rect, font);
    // Push buttons in a QDialog are auto-default unless told otherwise, so clearing only the
    // default flag would still let Enter press one.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QSize clientSize(QSize outerSize, int menuHeight)
{
    constexpr int frameBorder = 4;
    constexpr int captionHeight = 19;
    // An outer size of 400 x 300 without a menu gives 392 x 273.
    return { outerSize.width() - 2 * frameBorder,
             outerSize.height() - 2 * frameBorder - captionHeight - menuHeight };
}

void placeWindow(QWidget *window, QPoint position, QSize outerSize)
{
    window->move(position);
    window->setFixedSize(clientSize(outerSize));
    keepOnScreen(window);
}

void applyTabOrder(std::vector<std::pair<int, QWidget *>> order)
{
    // Stable, so widgets with equal numbers keep the order in which they were passed.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    }
}

void applyTabOrder(std::initializer_list<std::pair<int, QWidget *>> order)
{
    // The elements of an initializer list are const and cannot be sorted in place, hence the copy.
    applyTabOrder(std::vector<std::pair<int, QWidget *>>(order));
}

} // namespace frame
