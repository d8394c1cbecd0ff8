#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <vector>
#include <utility>

class QAbstractButton;
class QLabel;
class QPushButton;
class QWidget;

namespace frame {

class LimitedLineEdit;

// Small factories for the controls the windows place at fixed positions. Each control gets its
// objectName, text, geometry and, where given, its font; a default-constructed QFont keeps the
// window's font.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect,
                  const QFont &font = QFont());
LimitedLineEdit *makeEdit(QWidget *parent, const QString &name, const QString &text,
                          const QRect &rect, int typingLimit, const QFont &font = QFont());
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &rect, const QFont &font = QFont());

// Sets the keyboard focus order from the windows' tab numbers: the widgets are chained in
// increasing order of their number.
void applyTabOrder(std::initializer_list<std::pair<int, QWidget *>> order);
void applyTabOrder(std::vector<std::pair<int, QWidget *>> order);

} // namespace frame
