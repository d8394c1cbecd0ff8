#pragma once

// A window and its answer panel as plain data, for the operations' tests without widgets: the
// texts of the controls by name with a log of the program writes, and the panel's text lines.

#include "frame/core/base/names.h"
#include "frame/core/base/view.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace testsupport {

// Controls by name, found without regard to the case of ASCII letters; a name the view lacks
// reads empty and takes no write. Every program write is logged; a write that changes a
// control's text runs the hook set for that control, nested inside the write, as a window's
// change handler runs.
class FakeView : public frame::View
{
public:
    // The control name holds text from now on: added when the view lacks it, otherwise its
    // text replaced. As the user's typing: nothing is logged and no hook runs.
    void type(const QString &name, const QString &text)
    {
        m_texts.insert(frame::asciiLower(name), text);
        m_written.remove(frame::asciiLower(name));
    }
    // Runs hook inside every later program write that changes the text of the control name.
    void onChange(const QString &name, std::function<void()> hook)
    {
        m_hooks.insert(frame::asciiLower(name), std::move(hook));
    }
    // Runs hook at every later refresh of the grid, after it is counted.
    void onRefresh(std::function<void()> hook) { m_refreshHook = std::move(hook); }

    bool exists(const QString &name) const override
    {
        return m_texts.contains(frame::asciiLower(name));
    }
    QString text(const QString &name) const override
    {
        return m_texts.value(frame::asciiLower(name));
    }
    void setText(const QString &name, const QString &text) override
    {
        writes << name + QLatin1Char('=') + text;
        const QString key = frame::asciiLower(name);
        const auto found = m_texts.find(key);
        if (found == m_texts.end()) {
            return;
        }
        m_written.insert(key);
        if (*found == text) {
            return;
        }
        *found = text;
        if (const auto hook = m_hooks.constFind(key); hook != m_hooks.cend()) {
            (*hook)();
        }
    }
    // A control is Written from a program write until it is typed into.
    frame::TextOrigin origin(const QString &name) const override
    {
        return m_written.contains(frame::asciiLower(name)) ? frame::TextOrigin::Written
                                                           : frame::TextOrigin::Typed;
    }
    void setOrigin(const QString &name, frame::TextOrigin origin) override
    {
        if (origin == frame::TextOrigin::Written) {
            m_written.insert(frame::asciiLower(name));
        } else {
            m_written.remove(frame::asciiLower(name));
        }
    }
    void refreshGrid() override
    {
        ++refreshes;
        if (m_refreshHook) {
            m_refreshHook();
        }
    }

    // The names of the logged writes, in order.
    QStringList writtenNames() const
    {
        QStringList names;
        for (const QString &write : writes) {
            names << write.left(write.indexOf(QLatin1Char('=')));
        }
        return names;
    }
    // Cell texts of the rows given, blank-separated ("_" for an empty text), typed from cell
    // prefix 1 1 on.
    void typeCells(const QString &prefix, const QStringList &rows)
    {
        for (int r = 1; r <= rows.size(); ++r) {
            const QStringList texts = rows.at(r - 1).split(QLatin1Char(' '));
            for (int c = 1; c <= texts.size(); ++c) {
                const QString &cell = texts.at(c - 1);
                type(frame::cellName(prefix, r, c), cell == QLatin1String("_") ? QString() : cell);
            }
        }
    }
    // The texts of the cells inside rows x columns, a row's texts joined by blanks, rows by "/".
    QString cells(const QString &prefix, int rows, int columns) const
    {
        QStringList all;
        for (int r = 1; r <= rows; ++r) {
            QStringList row;
            for (int c = 1; c <= columns; ++c) {
                row << text(frame::cellName(prefix, r, c));
            }
            all << row.join(QLatin1Char(' '));
        }
        return all.join(QLatin1Char('/'));
    }

    // Every program write as "name=text", by the name it was given, whether or not the view
    // has that control and whether or not the text changed.
    QStringList writes;
    int refreshes = 0;

private:
    QHash<QString, QString> m_texts;
    QSet<QString> m_written;
    QHash<QString, std::function<void()>> m_hooks;
    std::function<void()> m_refreshHook;
};

// The answer panel as its text lines, the caret always at the end of the text.
class FakePanel : public frame::AnswerView
{
public:
    void clear() override { lines = QStringList{ QString() }; }
    void append(const QString &s) override { lines.last() += s; }
    void addLine() override { lines << QString(); }
    QString lineAt(int i) const override { return lines.value(i).left(4096); }

    QString text() const { return lines.join(QLatin1Char('\n')); }

    QStringList lines{ QString() };
};

} // namespace testsupport
