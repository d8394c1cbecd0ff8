#pragma once

// Helpers for tests that open modal dialogs and message boxes: a polling timer answers each
// modal widget as it appears, and a watchdog closes whatever is left open and fails the test
// instead of letting it hang.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testsupport {

struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    Qt::TextFormat textFormat = Qt::AutoText;
};

// Runs trigger(), which may open modal widgets (nested ones too). Each modal widget that appears
// is passed to respond(widget) one event-loop turn after it became the active modal widget. If a
// modal widget is still open after timeoutMs, it is closed and *timedOut is set.
inline void answerModals(const std::function<void()> &trigger,
                         const std::function<void(QWidget *)> &respond, int timeoutMs = 10000,
                         bool *timedOut = nullptr)
{
    QPointer<QWidget> answered;
    QElapsedTimer clock;
    clock.start();
    bool expired = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            return;
        }
        if (clock.elapsed() > timeoutMs) {
            expired = true;
            if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
            return;
        }
        if (modal == answered) {
            return;
        }
        answered = modal;
        respond(modal);
    });
    poll.start();
    trigger();
    poll.stop();
    if (timedOut) {
        *timedOut = expired;
    }
}

// Records a message box as a test sees it, then closes it with its OK button.
inline SeenBox closeBox(QMessageBox *box)
{
    SeenBox seen{ box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                  box->textFormat() };
    box->done(QMessageBox::Ok);
    return seen;
}

// answerModals, failing the test when a modal widget stayed open past timeoutMs.
inline void answerModalsOrFail(const std::function<void()> &trigger,
                               const std::function<void(QWidget *)> &respond, int timeoutMs = 10000)
{
    bool expired = false;
    answerModals(trigger, respond, timeoutMs, &expired);
    if (expired) {
        QTest::qFail("a modal widget stayed open", __FILE__, __LINE__);
    }
}

// Runs trigger() and closes every message box it opens with its OK button, recording each.
inline QList<SeenBox> closeMessageBoxes(const std::function<void()> &trigger, int timeoutMs = 10000)
{
    QList<SeenBox> seen;
    answerModalsOrFail(
        trigger,
        [&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seen.append(closeBox(box));
            }
        },
        timeoutMs);
    return seen;
}

} // namespace testsupport
