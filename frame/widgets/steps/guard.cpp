#include "frame/widgets/steps/guard.h"

#include "frame/core/base/errors.h"

#include <QApplication>
#include <QMessageBox>

namespace frame {

HandlerEvents &HandlerEvents::instance()
{
    static HandlerEvents events;
    return events;
}

namespace {

void report(const Error &error)
{
    Q_EMIT HandlerEvents::instance().failed(messageWithStop(error.message()));
    showError(error);
}

} // namespace

void runGuarded(const std::function<void()> &handler)
{
    HandlerEvents &events = HandlerEvents::instance();
    ++events.m_depth;
    auto leave = [&events] {
        --events.m_depth;
        if (events.m_depth == 0) {
            Q_EMIT events.settle();
        }
    };
    try {
        handler();
        leave();
    } catch (const Error &error) {
        leave();
        // Work deferred by the handlers that are still running becomes visible behind the box too.
        if (events.m_depth > 0) {
            Q_EMIT events.settle();
        }
        report(error);
    } catch (const std::exception &error) {
        leave();
        if (events.m_depth > 0) {
            Q_EMIT events.settle();
        }
        report(Error(QString::fromUtf8(error.what())));
    } catch (...) {
        leave();
        if (events.m_depth > 0) {
            Q_EMIT events.settle();
        }
        report(Error(QStringLiteral("Unknown error")));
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
