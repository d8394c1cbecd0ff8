#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QIcon;
class QLabel;
class QPushButton;
class QWidget;

namespace frame {

class LimitedLineEdit;

// Factories of the controls the windows place at fixed positions (buildLayout makes its rows
// with them). Each control gets its objectName, text, geometry and, where given, its font; a
// default-constructed QFont keeps the window's font. An edit box's text is its initial text, set
// as a control's own text is (the caret after it), not a program write (writeText).
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect,
                  const QFont &font = QFont());
LimitedLineEdit *makeEdit(QWidget *parent, const QString &name, const QString &text,
                          const QRect &rect, int typingLimit, const QFont &font = QFont());
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &rect, const QFont &font = QFont());

// A push button without caption showing icon at iconSize x iconSize pixels.
QPushButton *makePictureButton(QWidget *parent, const QString &name, const QRect &rect,
                               const QIcon &icon, int iconSize);

// A push button of a dialog that is never the dialog's default: Enter presses none of them.
QPushButton *makeDialogButton(QWidget *parent, const QString &name, const QString &caption,
                              const QRect &rect, const QFont &font = QFont());

} // namespace frame
