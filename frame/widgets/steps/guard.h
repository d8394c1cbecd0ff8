#pragma once

#include <QObject>

#include <functional>

namespace frame {

class Error;

// Every event handler of every window runs through runGuarded: an error of the system's kinds
// (or any other exception) ends that handler, is shown with showError, and the program goes on.
// No exception ever propagates into Qt's event dispatch. A handler started by a program write
// inside another handler (a size field's change handler) runs through its own runGuarded, so an
// error ends only that nested run and the outer handler continues after the write. The handler
// counts as running (HandlerEvents::depth) exactly while it runs, however it ends; a listener of
// its end (settle) that throws ends it with that error, and a listener of failed that throws
// leaves the box as it is.
void runGuarded(const std::function<void()> &handler);

// Shows the error in a modal message box: stop icon, one OK button, caption the application
// title, text the message with the full stop rule (messageWithStop), shown as plain text.
void showError(const Error &error);

// Notifies when a guarded handler ends, normally or by an error (before its message is shown).
// Components that defer work while a handler runs (the answer panel) settle it here.
class HandlerEvents : public QObject
{
    Q_OBJECT
public:
    static HandlerEvents &instance();
    // How many guarded handlers are running now (nested runs counted).
    int depth() const { return m_depth; }

Q_SIGNALS:
    // Emitted when the outermost running handler ends, and before an error message is shown.
    void settle();
    // Emitted when a guarded handler ends by an error, before its message box is shown; message
    // is the box's text.
    void failed(const QString &message);

private:
    friend void runGuarded(const std::function<void()> &handler);
    int m_depth = 0;
};

// Connects a signal to a handler through runGuarded.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, QObject *context,
                                       Handler handler)
{
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)]() { runGuarded(handler); });
}

} // namespace frame
