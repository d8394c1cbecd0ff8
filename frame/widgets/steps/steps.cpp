#include "frame/widgets/steps/steps.h"

#include "frame/widgets/steps/guard.h"

#include <QAbstractButton>

namespace frame {

void Steps::run(StepId step, const std::function<void()> &handler)
{
    if (m_running) {
        runGuarded(handler);
        return;
    }
    m_running = true;
    Q_EMIT aboutToRun(step);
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
    Q_EMIT finished(step, error);
}

void Steps::connectButton(QAbstractButton *button, StepId step, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this,
            [this, step, handler = std::move(handler)] { run(step, handler); });
}

} // namespace frame
