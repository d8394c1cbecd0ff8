#include "frame/widgets/steps/guard.h"

#include "frame/core/base/errors.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace frame {

HandlerEvents &HandlerEvents::instance()
{
    static HandlerEvents events;
    return events;
}

namespace {

// Emits failed, then shows the box. A listener of failed that throws takes nothing from the box:
// the handler's own message is shown all the same.
void report(const Error &error)
{
    try {
        Q_EMIT HandlerEvents::instance().failed(messageWithStop(error.message()));
    } catch (...) { }
    showError(error);
}

// The error a guarded run ended with, shown as its kind shows.
void reportFailure(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Error &error) {
        report(error);
    } catch (const std::exception &error) {
        report(Error(QString::fromUtf8(error.what())));
    } catch (...) {
        report(Error(QStringLiteral("Unknown error")));
    }
}

// One running guarded handler, counted in depth for as long as the object lives, however the
// handler ends.
class Running
{
public:
    explicit Running(int &depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~Running() { --m_depth; }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

private:
    int &m_depth;
};

} // namespace

void runGuarded(const std::function<void()> &handler)
{
    HandlerEvents &events = HandlerEvents::instance();
    std::exception_ptr failure;
    {
        const Running running(events.m_depth);
        try {
            handler();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // The outermost handler's end settles deferred work; so does an error in a nested one, so
    // that the work of the handlers still running is visible behind its box. A listener of the
    // end that throws ends the handler with its error, as if the handler had raised it.
    if (events.m_depth == 0 || failure) {
        try {
            Q_EMIT events.settle();
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (failure) {
        reportFailure(failure);
    }
}

void showError(const Error &error)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    messageWithStop(error.message()), QMessageBox::Ok,
                    QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                      : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    // The message quotes texts as the user gave them: nothing in it is read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace frame
