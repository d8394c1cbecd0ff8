#pragma once

#include "frame/widgets/companion/companionwindow.h"

#include "frame/core/journal/journal.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QLineEdit;
class QTimer;

namespace frame {

class AnswerPanel;
class MainForm;
class View;

// What a program gives its journal: which controls a snapshot holds, how its state value is
// copied and put back, and how its steps read in the journal. Models that follow the steps keep
// their states in the snapshots too (Companion::keepInSnapshots).
struct JournalSubject
{
    JournalLayout layout;
    std::function<std::shared_ptr<const void>()> takeState;
    std::function<void(const void *state)> putState;
    // The view of step, one of the program's own steps or pasteMatrixStep (as Steps announced
    // it), from the window before and after it: its heading and the matrices after it.
    std::function<StepView(StepId step, const Snapshot &before, const Snapshot &after)> describe;
};

// The journal, undo and exact values of one main window, and its companion window "Ход решения"
// (created when first opened). It listens to the window's Steps: before a step it takes a
// snapshot (first recording the typing since the last step as one entry); once the step has
// settled (every model has taken it, Steps::settled) it records the entry and refreshes the
// window. It writes only to restore a snapshot, as a step of its own ("undo"), through the
// window's View: the size fields first, so their change handlers nest as in any program write,
// then the cells, the other fields and labels, then the state value and the kept models' states;
// never the answer panel.
// Keys: Ctrl+J opens the window, Ctrl+Alt+Z undoes (main window and companion window, each press
// one step). The context menus of the cells and the panel get, after a separator, "Отменить
// последний шаг (Ctrl+Alt+Z)" and an item that opens the window, and the cells and fields a
// tooltip with the whole text and the fraction it stands for. Once the window is open, the main
// window shows its tooltips while the companion window is the active one. The answer sections of
// an open window follow the user's typing into the journal's controls and the window's
// selectors: once typing pauses (typingPause) or the box loses focus, not only after the next
// step.
class Companion : public QObject
{
    Q_OBJECT
public:
    Companion(MainForm *form, View &view, AnswerPanel &panel, JournalSubject subject);
    ~Companion() override;

    const QList<JournalEntry> &entries() const { return m_entries; }
    const JournalLayout &layout() const { return m_subject.layout; }

    // Restores the window as it was before the last operation not yet undone; consecutive undos
    // go further back, through every entry the journal keeps. A run of consecutive undos is one
    // entry ("Отменены шаги 7–5"), so it pushes no older entry out, and can itself be undone
    // (back to where the run began). Nothing when there is nothing to undo or a step is running.
    void undo();
    // Restores the window as it was right after entry index; an entry itself.
    void returnTo(int index);
    // Shows and raises the companion window, creating it the first time.
    void openWindow();
    // The companion window, or nullptr before it is first opened.
    CompanionWindow *window() const { return m_window; }

    // How many of the oldest entries were dropped (maxEntries); entry i is step dropped() + i + 1.
    int dropped() const { return m_dropped; }

    // Whether steps are recorded (on from the start); off, the journal keeps what it has.
    void setRecording(bool on) { m_recording = on; }

    // Keeps a model's state in every snapshot from now on, beside the program's state value:
    // takeState gives the state as it is (a shared value the model does not change afterwards, so
    // that a snapshot costs a pointer), putState puts one back during a restore, after the
    // program's state. Called once, before the first step, by a model that follows the steps (a
    // ledger), so that an undo or a return leaves it exactly as it was at that point.
    using TakeState = std::function<std::shared_ptr<const void>()>;
    using PutState = std::function<void(const std::shared_ptr<const void> &state)>;
    void keepInSnapshots(TakeState takeState, PutState putState);

    // The window's snapshot now.
    Snapshot take() const;
    // The answer panel's text lines now.
    QStringList answerLines() const;

    // Entry index as the journal shows it: the program's view of the step (the typing's, a
    // restore's own), headed by the entry's wording.
    StepView view(int index) const;
    // The entries from index first, count of them (-1: to the end), as the worked solution, with
    // the answer sections of the program when withAnswers; an entry that changed the answer
    // panel carries its lines (at most maxAnswerLines of them, and a line saying how many more;
    // -1 for all).
    Solution solution(int first, int count, bool withAnswers, int maxAnswerLines = -1) const;
    // The program's answer sections now; none without an answer source or while a step runs.
    QList<AnswerSection> answerSections() const;
    // The step number of entry index in the run.
    int number(int index) const { return m_dropped + index + 1; }

    // The most entries the journal keeps; the oldest go first.
    static constexpr int maxEntries = 1000;
    // How long typing pauses before the answer sections follow it (leaving the box refreshes them
    // at once).
    static constexpr int typingPause = 400;

Q_SIGNALS:
    // After an entry is added, or the last one (a run of undos) is brought up to date.
    void entryAdded();

private:
    void beforeStep();
    void afterStep(StepId step, const QString &error);
    void restoreTarget(int index, bool before);
    void restore(const Snapshot &snapshot);
    void append(JournalEntry entry);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The answer sections of an open window, computed afresh; later when a step is running.
    void refreshAnswers();

    MainForm *m_form;
    View &m_view;
    AnswerPanel &m_panel;
    JournalSubject m_subject;
    struct KeptModel
    {
        TakeState take;
        PutState put;
    };
    QList<KeptModel> m_models;
    QList<JournalEntry> m_entries;
    Snapshot m_last;
    Snapshot m_before;
    // The entry the next undo restores the state before; -1 when none.
    int m_undoCursor = -1;
    // The wording of the restore running now; empty for every other step.
    QString m_restoreWording;
    int m_restoreCursor = -1;
    // Whether the restore running now is an undo, the step number it undoes, and the run of
    // undos the last entry stands for (the first and last step it undid; 0 when it is none).
    bool m_restoreIsUndo = false;
    int m_restoreNumber = 0;
    int m_runFirst = 0;
    int m_runLast = 0;
    // The answer panel's lines as the last entry took them, and whether the panel changed since.
    std::shared_ptr<const QStringList> m_answer;
    bool m_answerDirty = true;
    bool m_recording = true;
    int m_dropped = 0;
    // The view of the newest step as it was described for its wording (its number in the run),
    // so that the window showing it right after does not describe the step again.
    struct Described
    {
        int number = 0;
        StepView view;
    };
    std::optional<Described> m_described;
    QPointer<CompanionWindow> m_window;
    QTimer *m_typing;
    // Set while a box loses the focus because its window does.
    bool m_windowLeft = false;
};

// The Companion of a main window, or nullptr.
Companion *companionOf(const QObject *form);

// Attaches a Companion to a main window whose Form has view(), panel(), state() and
// setState(...); describe(step, before, after) gives the StepView of each of its steps.
template <typename Form, typename Describe>
Companion *attachCompanion(Form *form, JournalLayout layout, Describe describe)
{
    using State = std::decay_t<decltype(form->state())>;
    JournalSubject subject{
        std::move(layout),
        [form] { return std::shared_ptr<const void>(std::make_shared<State>(form->state())); },
        [form](const void *state) { form->setState(*static_cast<const State *>(state)); },
        std::move(describe),
    };
    return new Companion(form, form->view(), *form->panel(), std::move(subject));
}

} // namespace frame
