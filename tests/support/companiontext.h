#pragma once

// What the companion window "Ход решения" displays of the answers, as a test reads it: each
// answer section's title and its text as shown, after the events queued now have been handled;
// and the check under the answers, driven as a user drives it.

#include "frame/widgets/companion/answerview.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/companionwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace testsupport {

// Opens the companion window of form and lets it settle.
inline frame::CompanionWindow *openCompanion(QWidget *form)
{
    frame::Companion *companion = frame::companionOf(form);
    companion->openWindow();
    QApplication::processEvents();
    return companion->window();
}

// The answer sections the window shows now, as "title\ntext" each, in order.
inline QStringList displayedSections(frame::CompanionWindow *window)
{
    QApplication::processEvents();
    QStringList out;
    QWidget *answers = window->findChild<QWidget *>(QStringLiteral("answers"));
    for (int i = 1;; ++i) {
        auto *box = answers->findChild<QGroupBox *>(QStringLiteral("answer%1").arg(i));
        if (!box) {
            break;
        }
        out << box->title() + QLatin1Char('\n') + frame::answerBoxText(box);
    }
    return out;
}

// The section shown under title, or an empty text.
inline QString displayedSection(frame::CompanionWindow *window, const QString &title)
{
    for (const QString &section : displayedSections(window)) {
        if (section.section(QLatin1Char('\n'), 0, 0) == title) {
            return section;
        }
    }
    return {};
}

// The check: opens it, chooses what to check, types the answer and presses "Проверить"; the
// verdict as shown.
inline QString checkAnswer(frame::CompanionWindow *window, const QString &what,
                           const QString &answer)
{
    auto *open = window->findChild<QPushButton *>(QStringLiteral("openCheck"));
    if (!open->isChecked()) {
        QTest::mouseClick(open, Qt::LeftButton);
    }
    auto *choice = window->findChild<QComboBox *>(QStringLiteral("checkWhat"));
    const int index = choice->findText(what);
    if (index < 0) {
        return QStringLiteral("(no answer %1 to check)").arg(what);
    }
    choice->setCurrentIndex(index);
    auto *field = window->findChild<QPlainTextEdit *>(QStringLiteral("checkAnswer"));
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    bool ascii = true;
    for (const QChar c : answer) {
        ascii = ascii && c.unicode() < 0x80;
    }
    if (answer.contains(QLatin1Char('\n')) || !ascii) {
        // A matrix (or a text with a "−") is pasted, as it comes from the clipboard.
        QApplication::clipboard()->setText(answer);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(field, answer);
    }
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("checkButton")),
                      Qt::LeftButton);
    QApplication::processEvents();
    return window->findChild<QLabel *>(QStringLiteral("checkVerdict"))->text();
}

} // namespace testsupport
