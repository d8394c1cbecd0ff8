#include "frame/widgets/companion/companionwindow.h"

#include "frame/widgets/companion/answercheckpanel.h"
#include "frame/widgets/companion/answersource.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/window/shell.h"

#include "frame/core/answers/answertext.h"
#include "frame/core/base/names.h"

#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace frame {

namespace {

// Entries carry their place in the whole run (dropped entries counted) in this role.
constexpr int entryRole = Qt::UserRole + 1;
// The answer lines an entry shows; a long listing's other lines are in the copies.
constexpr int maxAnswerLines = 40;

QPushButton *makeButton(const QString &caption, QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QTreeWidgetItem *spanned(QTreeWidgetItem *parent, const QString &text)
{
    auto *item = new QTreeWidgetItem(parent, QStringList{ text });
    item->setFirstColumnSpanned(true);
    item->setToolTip(0, text);
    return item;
}

QTreeWidgetItem *entryItem(const JournalEntry &entry, int number, int place,
                           const JournalLayout &layout)
{
    auto *item = new QTreeWidgetItem(
        QStringList{ QStringLiteral("%1. %2").arg(number).arg(entry.wording) });
    item->setFirstColumnSpanned(true);
    item->setData(0, entryRole, place);
    item->setToolTip(0, entry.wording);
    if (!entry.error.isEmpty()) {
        spanned(item, QStringLiteral("Ошибка: ") + entry.error);
    }
    for (const GridShape &grid : layout.grids()) {
        const QList<QStringList> matrix = layout.matrix(entry.after, grid);
        for (int r = 0; r < matrix.size(); ++r) {
            auto *row = new QTreeWidgetItem(item);
            row->setText(0, QStringLiteral("%1 строка %2").arg(grid.title).arg(r + 1).trimmed());
            const QStringList &texts = matrix.at(r);
            for (int c = 0; c < texts.size(); ++c) {
                const TextOrigin origin
                    = layout.origin(entry.after, cellName(grid.prefix, r + 1, c + 1));
                row->setText(c + 1, journalValue(texts.at(c), origin));
                row->setToolTip(c + 1, valueTip(texts.at(c), origin));
                row->setTextAlignment(c + 1, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    }
    bool answered = false;
    for (const QString &line : entry.answer) {
        answered = answered || !line.isEmpty();
    }
    if (answered) {
        QTreeWidgetItem *answer = spanned(item, QStringLiteral("Ответ"));
        const int shown = std::min(int(entry.answer.size()), maxAnswerLines);
        for (int i = 0; i < shown; ++i) {
            spanned(answer, entry.answer.at(i));
        }
        if (shown < entry.answer.size()) {
            spanned(answer,
                    QStringLiteral("… ещё строк: %1 (все — в копии журнала)")
                        .arg(entry.answer.size() - shown));
        }
    }
    return item;
}

} // namespace

CompanionWindow::CompanionWindow(Companion &companion, MainForm &form)
    : QWidget(&form, Qt::Tool)
    , m_companion(companion)
    , m_form(form)
{
    setObjectName(QStringLiteral("Companion"));
    setWindowTitle(title());
    setAttribute(Qt::WA_QuitOnClose, false);
    setAccessibleName(title());
    resize(640, 560);

    auto *layout = new QVBoxLayout(this);
    m_journal = new QTreeWidget(this);
    m_journal->setObjectName(QStringLiteral("journal"));
    m_journal->setAccessibleName(QStringLiteral("Журнал шагов"));
    m_journal->setColumnCount(9);
    m_journal->setHeaderHidden(true);
    m_journal->setUniformRowHeights(true);
    m_journal->setContextMenuPolicy(Qt::CustomContextMenu);
    // Fixed widths: measuring every item's text for each column would make opening a long
    // journal, and every entry added to it, slow.
    m_journal->header()->setStretchLastSection(false);
    m_journal->header()->setDefaultSectionSize(
        m_journal->fontMetrics().horizontalAdvance(QStringLiteral("≈ -00000/0000")));
    m_journal->setColumnWidth(
        0, m_journal->fontMetrics().horizontalAdvance(QStringLiteral("A строка 00")));
    connect(m_journal, &QWidget::customContextMenuRequested, this, &CompanionWindow::showMenu);
    layout->addWidget(m_journal, 3);

    auto *buttons = new QHBoxLayout;
    QPushButton *undo = makeButton(QStringLiteral("Отменить шаг"), this, QStringLiteral("undo"));
    undo->setToolTip(QStringLiteral("Ctrl+Alt+Z"));
    QPushButton *text
        = makeButton(QStringLiteral("Копировать как текст"), this, QStringLiteral("copyText"));
    QPushButton *latex
        = makeButton(QStringLiteral("Копировать как LaTeX"), this, QStringLiteral("copyLatex"));
    buttons->addWidget(undo);
    buttons->addStretch();
    buttons->addWidget(text);
    buttons->addWidget(latex);
    layout->addLayout(buttons);
    connect(undo, &QPushButton::clicked, &companion, &Companion::undo);
    connect(text, &QPushButton::clicked, this,
            [this] { copyText(journalText(m_companion.entries(), m_companion.layout())); });
    connect(latex, &QPushButton::clicked, this,
            [this] { copyText(journalLatex(m_companion.entries(), m_companion.layout())); });

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("answersArea"));
    scroll->setWidgetResizable(true);
    m_answers = new QWidget(scroll);
    m_answers->setObjectName(QStringLiteral("answers"));
    m_answerLayout = new QVBoxLayout(m_answers);
    scroll->setWidget(m_answers);
    layout->addWidget(scroll, 2);
    scroll->setVisible(m_form.answerSource() != nullptr);
    layout->addWidget(new AnswerCheckPanel(
        m_form, [this] { refresh(); }, this));

    auto *undoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), this);
    connect(undoKey, &QShortcut::activated, &companion, &Companion::undo);

    rebuild();
}

void CompanionWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void CompanionWindow::rebuild()
{
    m_journal->clear();
    m_shown = 0;
    m_shownDropped = m_companion.dropped();
    refresh();
}

void CompanionWindow::refresh()
{
    if (!isVisible()) {
        return; // brought up to date when shown
    }
    // The oldest entries the journal dropped leave the top of the tree; the others stay.
    const int newlyDropped = m_companion.dropped() - m_shownDropped;
    if (newlyDropped > 0) {
        if (newlyDropped > m_shown) {
            rebuild();
            return;
        }
        for (int i = 0; i < newlyDropped; ++i) {
            delete m_journal->takeTopLevelItem(0);
        }
        m_shown -= newlyDropped;
        m_shownDropped = m_companion.dropped();
    }
    const QList<JournalEntry> &entries = m_companion.entries();
    QList<QTreeWidgetItem *> items;
    for (int i = m_shown; i < entries.size(); ++i) {
        items << entryItem(entries.at(i), m_companion.dropped() + i + 1, m_companion.dropped() + i,
                           m_companion.layout());
    }
    m_shown = int(entries.size());
    if (!items.isEmpty()) {
        // The newest entry is shown open, the others by their wording (opened by the user):
        // a tree of every entry's rows opened at once lays out slowly.
        if (m_shown > int(items.size())) {
            if (QTreeWidgetItem *previous = itemOf(m_shown - int(items.size()) - 1)) {
                previous->setExpanded(false);
            }
        }
        m_journal->addTopLevelItems(items);
        QTreeWidgetItem *newest = items.back();
        newest->setExpanded(true);
        for (int i = 0; i < newest->childCount(); ++i) {
            newest->child(i)->setExpanded(true);
        }
        m_journal->scrollToItem(newest);
    }
    refreshAnswers();
}

QTreeWidgetItem *CompanionWindow::itemOf(int index) const
{
    return m_journal->topLevelItem(index);
}

void CompanionWindow::showMenu(const QPoint &position)
{
    QTreeWidgetItem *item = m_journal->itemAt(position);
    if (!item) {
        item = m_journal->currentItem();
    }
    while (item && item->parent()) {
        item = item->parent();
    }
    if (!item) {
        return;
    }
    const int place = item->data(0, entryRole).toInt();
    QMenu menu(this);
    QAction *back = menu.addAction(QStringLiteral("Вернуться к этому шагу"));
    QAction *text = menu.addAction(QStringLiteral("Копировать шаг как текст"));
    QAction *latex = menu.addAction(QStringLiteral("Копировать шаг как LaTeX"));
    QAction *chosen = menu.exec(m_journal->viewport()->mapToGlobal(position));
    const int index = place - m_companion.dropped();
    if (index < 0 || index >= m_companion.entries().size()) {
        return; // dropped from the journal meanwhile
    }
    const QList<JournalEntry> one{ m_companion.entries().at(index) };
    if (chosen == back) {
        m_companion.returnTo(index);
    } else if (chosen == text) {
        copyText(journalText(one, m_companion.layout()));
    } else if (chosen == latex) {
        copyText(journalLatex(one, m_companion.layout()));
    }
}

void CompanionWindow::refreshAnswers()
{
    if (!isVisible()) {
        return; // brought up to date when shown
    }
    AnswerSource *source = m_form.answerSource();
    if (QWidget *area = findChild<QWidget *>(QStringLiteral("answersArea"))) {
        area->setVisible(source != nullptr);
    }
    while (QLayoutItem *item = m_answerLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!source) {
        return;
    }
    const QList<AnswerSection> sections = source->sections();
    for (int i = 0; i < sections.size(); ++i) {
        const AnswerSection &section = sections.at(i);
        auto *box = new QGroupBox(section.title, m_answers);
        box->setObjectName(QStringLiteral("answer%1").arg(i + 1));
        auto *boxLayout = new QVBoxLayout(box);
        auto *shown = new QLabel(section.html, box);
        shown->setTextFormat(Qt::RichText);
        // Sentences wrap to the window's width; a table's entries hold no breakable space.
        shown->setWordWrap(true);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                       | Qt::LinksAccessibleByMouse);
        shown->setAccessibleName(section.title);
        // A value shown in scientific form is a link to its exact value: the hover shows it.
        connect(shown, &QLabel::linkHovered, shown, [shown](const QString &link) {
            const QString exact = exactOfLink(link);
            if (exact.isEmpty()) {
                QToolTip::hideText();
            } else {
                QToolTip::showText(QCursor::pos(), exact, shown);
            }
        });
        boxLayout->addWidget(shown);
        auto *row = new QHBoxLayout;
        QPushButton *text = makeButton(QStringLiteral("Копировать как текст"), box,
                                       QStringLiteral("answerCopyText"));
        QPushButton *latex = makeButton(QStringLiteral("Копировать как LaTeX"), box,
                                        QStringLiteral("answerCopyLatex"));
        row->addStretch();
        row->addWidget(text);
        row->addWidget(latex);
        boxLayout->addLayout(row);
        connect(text, &QPushButton::clicked, box, [t = section.text] { copyText(t); });
        connect(latex, &QPushButton::clicked, box, [t = section.latex] { copyText(t); });
        m_answerLayout->addWidget(box);
    }
    m_answerLayout->addStretch();
}

} // namespace frame
