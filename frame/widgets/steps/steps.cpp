#include "frame/widgets/steps/steps.h"

#include "frame/widgets/steps/guard.h"

#include <QAbstractButton>
#include <QScopedValueRollback>

namespace frame {

void Steps::run(StepId step, const std::function<void()> &handler)
{
    if (m_running) {
        runGuarded(handler);
        return;
    }
    // The step is over when run returns, whatever a listener or the handler did.
    const QScopedValueRollback<bool> running(m_running, true);
    // The listeners of a step's start and end are guarded as a handler is: one that fails shows
    // its error and ends only itself; the step's handler runs as it would without them.
    runGuarded([&] { Q_EMIT aboutToRun(step); });
    QString error;
    // Only the error that ends the step's own handler counts: a size field's handler nested in a
    // write fails inside a guard of its own, and the step carries on after it.
    const QMetaObject::Connection failed = connect(
        &HandlerEvents::instance(), &HandlerEvents::failed, this, [&error](const QString &message) {
            if (HandlerEvents::instance().depth() == 0) {
                error = message;
            }
        });
    runGuarded(handler);
    disconnect(failed);
    m_running = false;
    // The models' stage, then the views': each guarded, so that a failing listener of one stage
    // leaves the other to run.
    runGuarded([&] { Q_EMIT finished(step, error); });
    runGuarded([&] { Q_EMIT settled(step, error); });
}

void Steps::connectButton(QAbstractButton *button, StepId step, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this,
            [this, step, handler = std::move(handler)] { run(step, handler); });
}

} // namespace frame
