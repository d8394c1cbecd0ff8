#include "frame/widgets/companion/companion.h"

#include "frame/widgets/companion/companionwindow.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/contextmenu.h"
#include "frame/widgets/window/shell.h"

#include "frame/core/base/view.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>

namespace frame {

namespace {

const QString companionName = QStringLiteral("frameCompanion");

// What a snapshot holds beside the texts: the program's state value, then the states of the
// models kept in snapshots, in the order they were kept.
struct KeptStates
{
    std::shared_ptr<const void> program;
    QList<std::shared_ptr<const void>> models;
};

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

    auto *open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), form);
    connect(open, &QShortcut::activated, this, &Companion::openWindow);
    auto *undoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), form);
    connect(undoKey, &QShortcut::activated, this, &Companion::undo);

    extendContextMenus(form->client(), [this](QMenu &menu, QWidget &) {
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
            connect(edit, &QLineEdit::editingFinished, this, [this] {
                if (m_typing->isActive()) {
                    m_typing->stop();
                    refreshAnswers();
                }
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
    auto states = std::make_shared<KeptStates>();
    states->program = m_subject.takeState();
    for (const KeptModel &model : m_models) {
        states->models << model.take();
    }
    snapshot.state = std::move(states);
    return snapshot;
}

void Companion::keepInSnapshots(TakeState takeState, PutState putState)
{
    m_models.append({ std::move(takeState), std::move(putState) });
    // The snapshot the next entry starts from holds the model's state too.
    m_last = Companion::take();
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
        typed.wording = editWording(changed, m_subject.layout.grids());
        typed.before = m_last;
        typed.after = m_before;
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
    entry.answer = answerLines();
    entry.wording
        = restoring ? m_restoreWording : m_subject.wording(step, entry.before, entry.after);
    m_restoreWording.clear();
    append(std::move(entry));
    if (restoring) {
        m_undoCursor = m_restoreCursor;
    }
}

void Companion::append(JournalEntry entry)
{
    m_last = entry.after;
    m_entries.append(std::move(entry));
    if (m_entries.size() > maxEntries) {
        const int drop = maxEntries / 10;
        m_entries.remove(0, drop);
        m_dropped += drop;
        m_restoreCursor -= drop;
    }
    m_undoCursor = int(m_entries.size()) - 1;
    Q_EMIT entryAdded();
    if (m_window) {
        m_window->refresh();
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
        const int number = m_dropped + target + 1;
        if (before) {
            m_restoreWording = QStringLiteral("Отменён шаг %1 (%2)").arg(number).arg(entry.wording);
            m_restoreCursor = target - 1;
        } else {
            m_restoreWording
                = QStringLiteral("Возврат к шагу %1 (%2)").arg(number).arg(entry.wording);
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
    const auto *states = static_cast<const KeptStates *>(snapshot.state.get());
    m_subject.putState(states->program.get());
    for (qsizetype i = 0; i < states->models.size() && i < m_models.size(); ++i) {
        m_models.at(i).put(states->models.at(i));
    }
}

void Companion::openWindow()
{
    if (!m_window) {
        m_window = new CompanionWindow(*this, *m_form);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool Companion::eventFilter(QObject *watched, QEvent *event)
{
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
