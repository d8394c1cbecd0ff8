#pragma once

#include "frame/core/base/step.h"

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;

namespace frame {

// The operations of a main window as steps. Every button of the window runs its handler through
// run(), which tells listeners before the handler starts and after it has ended, normally or by
// an error. Additions beyond the operations themselves (a journal, undo, computed answers) listen
// here and read the window's texts and state only between steps; a handler runs exactly as it
// would without them.
//
// The end of a step is told in two stages, so that what reads a model never depends on the order
// in which listeners were connected: first finished, to the models that follow the steps (a
// program's ledger of answers takes the step and updates its state); then settled, to everything
// that reads them (the journal records the entry and its snapshot, which holds those models'
// states; the companion window refreshes its sections). A model listens to finished only, and
// reads nothing another listener computes; a view listens to settled.
class Steps : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs handler through runGuarded as step (a value of the program's enumeration of steps,
    // frame/core/base/step.h). A step started while another runs is part of that one: it is run,
    // but not announced on its own. The listeners of aboutToRun and finished run guarded too: one
    // that throws shows its error and ends only itself, and the step is over when run returns.
    void run(StepId step, const std::function<void()> &handler);
    // Connects the button's clicked signal to run(step, handler).
    void connectButton(QAbstractButton *button, StepId step, std::function<void()> handler);

    // Whether a step is running now.
    bool running() const { return m_running; }

Q_SIGNALS:
    // Before the handler of a step runs. Listeners only note what they will compare after it
    // (a model changes its state in finished), so that their order does not matter here either.
    void aboutToRun(frame::StepId step);
    // After it has ended, the models' stage; error is the text of the message box it ended with
    // (the box is closed by then), empty when it ended normally.
    void finished(frame::StepId step, const QString &error);
    // Right after finished, once every model has taken the step: the views' stage.
    void settled(frame::StepId step, const QString &error);

private:
    bool m_running = false;
};

} // namespace frame
