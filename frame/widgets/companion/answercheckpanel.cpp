/*
 * Builds the strip that folds the answers and checks a typed one, and keeps it in step with the
 * teaching object, which holds the fold and system states and supplies the answers to check
 * against. A user's click and a call from code end in the same setters, which pass the state on to
 * that object or show the check area. The list of names is rebuilt from the object when the check
 * opens, when answers are computed while it is visible, and again at each check. Without a
 * teaching object no child widget exists, so each public method returns at once.
 */
#include "frame/widgets/companion/answercheckpanel.h"

#include "frame/core/exact/answercheck.h"
#include "frame/widgets/companion/teachinganswers.h"
#include "frame/widgets/window/shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace frame {

namespace {

QPushButton *makeButton(const QString &caption, QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a dialog, an auto-default button can be pressed by Enter typed in another field.
    button->setAutoDefault(false);
    return button;
}

// Each caption names what the next click does, not the present state: folded answers go with
// showCaption.
const QString hideCaption = QStringLiteral("Скрыть ответ");
const QString showCaption = QStringLiteral("Показать ответ");

} // namespace

AnswerCheckPanel::AnswerCheckPanel(MainForm &form, std::function<void()> refresh, QWidget *parent)
    : QWidget(parent)
    , m_teaching(teachingOf(form))
{
    setObjectName(QStringLiteral("answerCheck"));
    if (!m_teaching) {
        hide();
        return;
    }
    m_teaching->setRefresher(std::move(refresh));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    m_fold = makeButton(m_teaching->folded() ? showCaption : hideCaption, this,
                        QStringLiteral("foldAnswers"));
    m_fold->setToolTip(QStringLiteral("Свернуть или развернуть ответы до конца работы программы"));
    m_open = makeButton(QStringLiteral("Проверить свой ответ"), this, QStringLiteral("openCheck"));
    m_open->setCheckable(true);
    buttons->addWidget(m_fold);
    if (m_teaching->offersSystem()) {
        m_system = new QCheckBox(QStringLiteral("Матрица системы (A | b)"), this);
        m_system->setObjectName(QStringLiteral("asSystem"));
        m_system->setToolTip(QStringLiteral("Считать последний столбец столбцом b правых частей "
                                            "системы уравнений, а остальные — матрицей A"));
        // Set before the connection below, so showing the initial state does not call setAsSystem.
        m_system->setChecked(m_teaching->asSystem());
        buttons->addWidget(m_system);
        connect(m_system, &QCheckBox::toggled, this, &AnswerCheckPanel::setAsSystem);
    }
    buttons->addStretch();
    buttons->addWidget(m_open);
    layout->addLayout(buttons);

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("checkArea"));
    auto *area = new QVBoxLayout(m_area);
    area->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Что проверить:"), m_area);
    m_what = new QComboBox(m_area);
    m_what->setObjectName(QStringLiteral("checkWhat"));
    m_what->setAccessibleName(QStringLiteral("Что проверить"));
    m_what->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(m_what);
    QPushButton *checkButton
        = makeButton(QStringLiteral("Проверить"), m_area, QStringLiteral("checkButton"));
    row->addWidget(label);
    row->addWidget(m_what);
    row->addStretch();
    row->addWidget(checkButton);
    area->addLayout(row);
    m_answer = new QPlainTextEdit(m_area);
    m_answer->setObjectName(QStringLiteral("checkAnswer"));
    m_answer->setAccessibleName(QStringLiteral("Ваш ответ"));
    m_answer->setPlaceholderText(
        QStringLiteral("Ваш ответ: число (0,5), дробь (1/2) или матрица, строка за строкой"));
    // Tab moves on to the next widget, so a tab character gets into the answer only by pasting.
    m_answer->setTabChangesFocus(true);
    // Room for four lines, the frame above and below, and 8 pixels more: with a line spacing of 16
    // and a frame of 1 that is 64 + 2 + 8 = 74.
    m_answer->setFixedHeight(m_answer->fontMetrics().lineSpacing() * 4 + 2 * m_answer->frameWidth()
                             + 8);
    area->addWidget(m_answer);
    m_verdict = new QLabel(m_area);
    m_verdict->setObjectName(QStringLiteral("checkVerdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    area->addWidget(m_verdict);
    m_area->hide();
    layout->addWidget(m_area);

    connect(m_fold, &QPushButton::clicked, this, [this] { setFolded(!m_teaching->folded()); });
    connect(m_open, &QPushButton::toggled, this, [this](bool open) { setCheckOpen(open); });
    connect(checkButton, &QPushButton::clicked, this, &AnswerCheckPanel::check);
    // A verdict holds for the text and the choice it was given for, so a change to either one
    // clears it.
    connect(m_answer, &QPlainTextEdit::textChanged, m_verdict, &QLabel::clear);
    connect(m_what, &QComboBox::currentIndexChanged, m_verdict, &QLabel::clear);
    // The answers on offer follow the matrix: the list is brought up to date whenever the
    // window's answers are.
    connect(m_teaching, &TeachingAnswers::computed, this, [this] {
        // Also false while a parent is hidden; the list then catches up at a later computed
        // signal, on opening or in check.
        if (m_area->isVisible()) {
            updateNames();
        }
    });
}

// The button's checked state leads. Called with true while it is unchecked, the outer call only
// checks it; the nested call, finding both equal, fills the list, shows the area and moves the
// focus.
void AnswerCheckPanel::setCheckOpen(bool open)
{
    if (!m_teaching) {
        return;
    }
    if (m_open->isChecked() != open) {
        m_open->setChecked(open); // comes back here through toggled
        return;
    }
    // Filled before the area shows, since the computed handler skips a hidden area.
    if (open) {
        updateNames();
    }
    m_area->setVisible(open);
    if (open) {
        m_answer->setFocus();
    }
}

// The fold button is not checkable, so the state lives in the teaching object and the caption must
// be changed along with it.
void AnswerCheckPanel::setFolded(bool folded)
{
    if (!m_teaching) {
        return;
    }
    m_teaching->setFolded(folded);
    m_fold->setText(folded ? showCaption : hideCaption);
}

void AnswerCheckPanel::setAsSystem(bool on)
{
    // The check box exists only where the program offers the system view.
    if (!m_teaching || !m_system) {
        return;
    }
    if (m_system->isChecked() != on) {
        m_system->setChecked(on); // comes back here through toggled
        return;
    }
    m_teaching->setAsSystem(on);
}

void AnswerCheckPanel::updateNames()
{
    QStringList names;
    for (const CheckableAnswer &answer : m_teaching->checkables()) {
        names << answer.name;
    }
    QStringList shown;
    for (int i = 0; i < m_what->count(); ++i) {
        shown << m_what->itemText(i);
    }
    // The same names in the same order leave the list alone, which keeps the choice and the
    // verdict on screen.
    if (names == shown) {
        return;
    }
    const QString current = m_what->currentText();
    m_what->clear();
    m_what->addItems(names);
    // Keeps the earlier choice by name. If it is gone, indexOf gives -1 and the first name is
    // chosen; an empty list stays without a choice.
    m_what->setCurrentIndex(std::max(0, int(names.indexOf(current))));
}

void AnswerCheckPanel::check()
{
    if (!m_teaching) {
        return;
    }
    // Read before updateNames, which may move the choice to the first name; the text would then be
    // checked against an answer the user did not pick.
    const QString name = m_what->currentText();
    // The answer is taken from the matrix as it is now, not as it was when the list was made.
    const QList<CheckableAnswer> answers = m_teaching->checkables();
    // Must come before the verdict is set: rebuilding the list changes the index, which clears the
    // verdict.
    updateNames();
    const CheckableAnswer *chosen = nullptr;
    // The pointer stays valid because answers outlives its use. Among equal names the last one is
    // taken.
    for (const CheckableAnswer &answer : answers) {
        if (answer.name == name) {
            chosen = &answer;
        }
    }
    if (!chosen) {
        m_verdict->setText(answers.isEmpty()
                               ? QStringLiteral("Для матрицы сейчас нечего проверять: сначала "
                                                "задайте её числами")
                               : QStringLiteral("Выберите, что проверить"));
        return;
    }
    // A matrix takes precedence over a value. An answer offered without a matrix has to carry its
    // value, since a missing one is compared as 0.
    const CheckVerdict verdict = chosen->matrix
        ? checkMatrixAnswer(m_answer->toPlainText(), *chosen->matrix, chosen->entry)
        : checkAnswer(m_answer->toPlainText(), chosen->value.value_or(0));
    m_verdict->setText(verdict.sentence);
}

} // namespace frame
