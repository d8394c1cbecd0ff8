#include "frame/widgets/companion/companion.h"

#include "frame/widgets/companion/answersource.h"
#include "frame/widgets/companion/companionwindow.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/contextmenu.h"
#include "frame/widgets/window/shell.h"

#include "frame/core/base/view.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace frame {

namespace {

const QString companionName = QStringLiteral("frameCompanion");

} // namespace

Companion::Companion(MainForm *form, View &view, AnswerPanel &panel, JournalSubject subject)
    : QObject(form)
    , m_form(form)
    , m_view(view)
    , m_panel(panel)
    , m_subject(std::move(subject))
{
    setObjectName(companionName);
    m_last = take();
    connect(&form->steps(), &Steps::aboutToRun, this, &Companion::beforeStep);
    connect(&form->steps(), &Steps::settled, this, &Companion::afterStep);

    // The panel's text is taken again only after it changed: consecutive entries share it.
    connect(panel.document(), &QTextDocument::contentsChange, this,
            [this] { m_answerDirty = true; });

    auto *open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), form);
    connect(open, &QShortcut::activated, this, &Companion::openWindow);
    // The companion window has a key of its own, live only while the focus is in it; this one
    // is the main window's alone, so that no press is ambiguous between the two.
    auto *undoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), form);
    connect(undoKey, &QShortcut::activated, this, &Companion::undo);

    extendContextMenus(form->client(), [this](QMenu &menu, QWidget &) {
        QAction *undoAction = menu.addAction(CompanionWindow::undoCaption());
        undoAction->setEnabled(m_undoCursor >= 0);
        connect(undoAction, &QAction::triggered, this, &Companion::undo);
        QAction *action = menu.addAction(CompanionWindow::title() + QStringLiteral("…"));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        connect(action, &QAction::triggered, this, &Companion::openWindow);
    });

    m_typing = new QTimer(this);
    m_typing->setSingleShot(true);
    m_typing->setInterval(typingPause);
    connect(m_typing, &QTimer::timeout, this, &Companion::refreshAnswers);
    for (QObject *child : form->client()->children()) {
        auto *edit = qobject_cast<QLineEdit *>(child);
        if (edit && m_subject.layout.indexOf(edit->objectName()) >= 0) {
            edit->installEventFilter(this);
            connect(edit, &QLineEdit::textEdited, m_typing, qOverload<>(&QTimer::start));
            // Leaving the box refreshes at once; when the whole window loses the focus (another
            // window activated, or the main window being destroyed, when nothing may be read),
            // from the event loop.
            connect(edit, &QLineEdit::editingFinished, this, [this] {
                if (m_typing->isActive()) {
                    m_typing->stop();
                    if (m_windowLeft) {
                        QTimer::singleShot(0, this, &Companion::refreshAnswers);
                    } else {
                        refreshAnswers();
                    }
                }
                m_windowLeft = false;
            });
        } else if (auto *selector = qobject_cast<QComboBox *>(child)) {
            // Typing into an editable selector waits for the pause; choosing an item shows at once.
            if (QLineEdit *field = selector->lineEdit()) {
                connect(field, &QLineEdit::textEdited, m_typing, qOverload<>(&QTimer::start));
            }
            connect(selector, &QComboBox::currentTextChanged, this, [this] {
                if (!m_typing->isActive()) {
                    refreshAnswers();
                }
            });
        }
    }
}

void Companion::refreshAnswers()
{
    if (!m_window) {
        return;
    }
    if (m_form->steps().running()) {
        m_typing->start(); // the step's end refreshes them; this is only a fallback
        return;
    }
    m_window->refreshAnswers();
}

Companion::~Companion() = default;

Companion *companionOf(const QObject *form)
{
    return form->findChild<Companion *>(companionName, Qt::FindDirectChildrenOnly);
}

Snapshot Companion::take() const
{
    Snapshot snapshot;
    const QStringList &names = m_subject.layout.names();
    snapshot.texts.reserve(names.size());
    snapshot.origins.reserve(names.size());
    for (const QString &name : names) {
        snapshot.texts << m_view.text(name);
        snapshot.origins << m_view.origin(name);
    }
    snapshot.state = m_subject.takeState();
    for (const KeptModel &model : m_models) {
        snapshot.models << model.take();
    }
    return snapshot;
}

void Companion::keepInSnapshots(TakeState takeState, PutState putState)
{
    m_models.append({ std::move(takeState), std::move(putState) });
    // The snapshot the next entry starts from holds the model's state too.
    m_last = Companion::take();
}

StepView Companion::view(int index) const
{
    const JournalEntry &entry = m_entries.at(index);
    StepView shown;
    switch (entry.step) {
    case editStep:
        shown = editView(m_subject.layout, entry.before, entry.after);
        break;
    case restoreStep:
        shown.matrices = gridMatrices(m_subject.layout, entry.before, entry.after);
        break;
    default:
        shown = m_described && m_described->number == number(index)
            ? m_described->view
            : m_subject.describe(entry.step, entry.before, entry.after);
        // A step that failed shows the matrices as the window holds them, not a result it may
        // not have written.
        if (!entry.error.isEmpty()) {
            shown.matrices = gridMatrices(m_subject.layout, entry.before, entry.after);
        }
    }
    shown.heading = entry.wording;
    return shown;
}

Solution Companion::solution(int first, int count, bool withAnswers, int maxAnswerLines) const
{
    Solution solution;
    solution.title = CompanionWindow::title();
    const int end
        = count < 0 ? int(m_entries.size()) : std::min(int(m_entries.size()), first + count);
    for (int i = std::max(0, first); i < end; ++i) {
        const JournalEntry &entry = m_entries.at(i);
        SolutionEntry shown{ number(i), view(i), entry.error, {} };
        if (entry.answerChanged && shown.view.answer && entry.answer) {
            QStringList lines = *entry.answer;
            while (!lines.isEmpty() && lines.back().isEmpty()) {
                lines.removeLast();
            }
            if (maxAnswerLines >= 0 && lines.size() > maxAnswerLines) {
                const qsizetype more = lines.size() - maxAnswerLines;
                lines.resize(maxAnswerLines);
                lines << QStringLiteral("… ещё строк: %1 (все — в копии и в сохранённом файле)")
                             .arg(more);
            }
            shown.answer = lines;
        }
        solution.entries << shown;
    }
    if (withAnswers) {
        solution.answers = answerSections();
    }
    return solution;
}

QList<AnswerSection> Companion::answerSections() const
{
    AnswerSource *source = m_form->answerSource();
    if (!source || m_form->steps().running()) {
        return {};
    }
    return source->sections();
}

QStringList Companion::answerLines() const
{
    QStringList lines;
    const int count = m_panel.lineCount();
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        lines << m_panel.lineAt(i);
    }
    return lines;
}

void Companion::beforeStep()
{
    if (!m_recording) {
        return;
    }
    m_before = take();
    const QStringList changed = m_subject.layout.changed(m_last, m_before);
    if (!changed.isEmpty()) {
        JournalEntry typed;
        typed.step = editStep;
        typed.wording = editView(m_subject.layout, m_last, m_before).heading;
        typed.before = m_last;
        typed.after = m_before;
        typed.answer = m_answer;
        append(std::move(typed));
    }
}

void Companion::afterStep(StepId step, const QString &error)
{
    if (!m_recording) {
        return;
    }
    const bool restoring = step == restoreStep;
    if (restoring && m_restoreWording.isEmpty()) {
        return; // nothing to undo
    }
    JournalEntry entry;
    entry.step = step;
    entry.error = error;
    entry.before = m_before;
    entry.after = take();
    if (m_answerDirty || !m_answer) {
        auto lines = std::make_shared<const QStringList>(answerLines());
        entry.answerChanged = !m_answer || *lines != *m_answer;
        // Equal lines keep the list the entries before hold.
        if (entry.answerChanged) {
            m_answer = std::move(lines);
        }
        m_answerDirty = false;
    }
    entry.answer = m_answer;
    const bool undoing = restoring && m_restoreIsUndo;
    const bool continuesRun = undoing && m_runLast > 0 && !m_entries.isEmpty()
        && m_entries.constLast().step == restoreStep && error.isEmpty();
    if (continuesRun) {
        // A run of undos is one entry: it keeps the state before the run and takes the state now.
        m_runLast = m_restoreNumber;
        JournalEntry &run = m_entries.last();
        run.after = entry.after;
        run.answer = entry.answer;
        run.answerChanged = run.answerChanged || entry.answerChanged;
        run.wording = QStringLiteral("Отменены шаги %1–%2: возврат к состоянию перед шагом %2 (%3)")
                          .arg(m_runFirst)
                          .arg(m_runLast)
                          .arg(m_restoreWording);
        m_last = run.after;
        m_restoreWording.clear();
        m_undoCursor = m_restoreCursor;
        Q_EMIT entryAdded();
        if (m_window) {
            m_window->refresh(CompanionWindow::LastEntry | CompanionWindow::Answers);
        }
        return;
    }
    if (restoring) {
        entry.wording = undoing
            ? QStringLiteral("Отменён шаг %1 (%2)").arg(m_restoreNumber).arg(m_restoreWording)
            : m_restoreWording;
    } else {
        // The entry's number once appended (dropping the oldest keeps the numbers).
        m_described = Described{ m_dropped + int(m_entries.size()) + 1,
                                 m_subject.describe(step, entry.before, entry.after) };
        entry.wording = m_described->view.heading;
    }
    if (!error.isEmpty() && !restoring) {
        entry.wording += QStringLiteral(" — шаг прерван ошибкой");
    }
    m_restoreWording.clear();
    m_runFirst = m_runLast = undoing ? m_restoreNumber : 0;
    append(std::move(entry));
    if (restoring) {
        m_undoCursor = m_restoreCursor;
    }
}

void Companion::append(JournalEntry entry)
{
    m_last = entry.after;
    // The first undo of a run may stand beyond the limit, so that the run reaches back through
    // every entry kept before it.
    const int limit = maxEntries + (entry.step == restoreStep && m_runFirst > 0 ? 1 : 0);
    m_entries.append(std::move(entry));
    if (m_entries.size() > limit) {
        const int drop = maxEntries / 10;
        m_entries.remove(0, drop);
        m_dropped += drop;
        m_restoreCursor -= drop;
    }
    m_undoCursor = int(m_entries.size()) - 1;
    Q_EMIT entryAdded();
    if (m_window) {
        m_window->refresh(CompanionWindow::NewEntries | CompanionWindow::Answers);
    }
}

void Companion::undo()
{
    restoreTarget(-1, true);
}

void Companion::returnTo(int index)
{
    restoreTarget(index, false);
}

// Runs the restore as a step: the typing since the last step is recorded first (by beforeStep),
// so an undo right after typing takes the typing back.
void Companion::restoreTarget(int index, bool before)
{
    if (m_form->steps().running() || !m_recording) {
        return;
    }
    m_form->steps().run(restoreStep, [this, index, before] {
        const int target = before ? m_undoCursor : index;
        if (target < 0 || target >= m_entries.size()) {
            return;
        }
        const JournalEntry &entry = m_entries.at(target);
        const int stepNumber = number(target);
        m_restoreIsUndo = before;
        m_restoreNumber = stepNumber;
        if (before) {
            m_restoreWording = entry.wording;
            m_restoreCursor = target - 1;
        } else {
            m_restoreWording
                = QStringLiteral("Возврат к шагу %1 (%2)").arg(stepNumber).arg(entry.wording);
            m_restoreCursor = int(m_entries.size()); // the return entry itself
        }
        const Snapshot snapshot = before ? entry.before : entry.after;
        restore(snapshot);
    });
}

void Companion::restore(const Snapshot &snapshot)
{
    const QStringList &names = m_subject.layout.names();
    // The size fields first: each different text runs its change handler inside the write,
    // which shows the grid of that size before the cells are written.
    for (int i = 0; i < names.size(); ++i) {
        if (m_view.text(names.at(i)) != snapshot.texts.at(i)) {
            m_view.setText(names.at(i), snapshot.texts.at(i));
        }
    }
    // A typed text put back is typed again, a result put back the program's.
    for (int i = 0; i < names.size(); ++i) {
        m_view.setOrigin(names.at(i), snapshot.origins.value(i, TextOrigin::Typed));
    }
    m_subject.putState(snapshot.state.get());
    for (qsizetype i = 0; i < snapshot.models.size() && i < m_models.size(); ++i) {
        m_models.at(i).put(snapshot.models.at(i));
    }
}

void Companion::openWindow()
{
    if (!m_window) {
        m_window = new CompanionWindow(*this, *m_form);
        // The main window's tooltips keep working while the companion window is the active one.
        m_form->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool Companion::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        m_windowLeft = static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason;
        return false;
    }
    if (event->type() == QEvent::ToolTip) {
        auto *edit = static_cast<QLineEdit *>(watched);
        if (!edit->toolTip().isEmpty()) {
            return false;
        }
        const QString text = edit->text();
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                               valueTip(text, m_view.origin(edit->objectName())), edit);
        }
        return true;
    }
    return false;
}

} // namespace frame
