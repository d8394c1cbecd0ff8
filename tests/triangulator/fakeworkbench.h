#pragma once

// Plain fakes of the workbench's controls and of its answer panel, for running its operations
// without a window.

#include "triangulator/operations.h"

#include "frame/core/errors.h"
#include "frame/core/names.h"
#include "frame/core/numbertext.h"
#include "frame/core/sizerules.h"
#include "frame/core/view.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace workbenchfake {

using triangulator::capacity;

// The controls of the workbench by name, without regard to ASCII case, holding their initial
// texts. A different text written into aa or bb runs the size rules nested inside the write, as
// the window's change handler does; an error of that nested run ends only the run and is kept in
// messages, as the window shows it. "shown" is what the last refresh showed: "R x C" or "none".
class FakeView : public frame::View
{
public:
    FakeView()
    {
        for (int r = 1; r <= capacity; ++r) {
            for (int c = 1; c <= capacity; ++c) {
                m_texts.insert(frame::cellName(QStringLiteral("z"), r, c), QStringLiteral("0"));
            }
            if (r >= 2) {
                m_texts.insert(frame::cellName(QStringLiteral("y"), r), QStringLiteral("1"));
            }
            m_texts.insert(frame::cellName(QStringLiteral("ym"), r), QStringLiteral("1"));
        }
        for (const char *one : { "aa", "bb", "men1", "menstolb1", "sl1", "ymn" }) {
            m_texts.insert(QString::fromLatin1(one), QStringLiteral("1"));
        }
        for (const char *two : { "men2", "menstolb2", "sl2" }) {
            m_texts.insert(QString::fromLatin1(two), QStringLiteral("2"));
        }
        m_texts.insert(QStringLiteral("znak"), QStringLiteral("+"));
    }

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
        const QString key = frame::asciiLower(name);
        if (!m_texts.contains(key)) {
            return;
        }
        writes << name;
        if (m_texts.value(key) == text) {
            return;
        }
        m_texts.insert(key, text);
        if (key == QLatin1String("aa") || key == QLatin1String("bb")) {
            sizeChanged();
        }
    }
    void refreshGrid() override
    {
        // Like the window's grid: a size that does not convert hides every cell.
        shown = QStringLiteral("none");
        const int rows = frame::parseInteger(text(QStringLiteral("bb")));
        const int columns = rows >= 1 ? frame::parseInteger(text(QStringLiteral("aa"))) : 0;
        const int shownRows = std::clamp(rows, 0, capacity);
        const int shownColumns = std::clamp(columns, 0, capacity);
        if (shownRows > 0 && shownColumns > 0) {
            shown = QStringLiteral("%1 x %2").arg(shownRows).arg(shownColumns);
        }
    }

    QStringList writes; // every program write, by the name it was given
    QStringList messages; // errors of nested size-field runs
    QString shown = QStringLiteral("none");

private:
    class Sizes : public frame::SizeFields
    {
    public:
        explicit Sizes(FakeView &view)
            : m_view(view)
        { }
        QString columns() const override { return m_view.text(QStringLiteral("aa")); }
        QString rows() const override { return m_view.text(QStringLiteral("bb")); }
        void setColumns(const QString &text) override
        {
            m_view.setText(QStringLiteral("aa"), text);
        }
        void setRows(const QString &text) override { m_view.setText(QStringLiteral("bb"), text); }
        void refresh() override { m_view.refreshGrid(); }

    private:
        FakeView &m_view;
    };

    void sizeChanged()
    {
        try {
            Sizes sizes(*this);
            frame::applyRuleSetA(sizes);
        } catch (const frame::Error &error) {
            messages << error.message();
        }
    }

    QHash<QString, QString> m_texts;
};

// The answer panel as text lines, with the caret always at the end of the text.
class FakeAnswer : public frame::AnswerView
{
public:
    void clear() override { m_lines = QStringList{ QString() }; }
    void append(const QString &s) override { m_lines.last() += s; }
    void addLine() override { m_lines << QString(); }
    QString lineAt(int i) const override { return m_lines.value(i).left(4096); }

    QString text() const { return m_lines.join(QLatin1Char('\n')); }

private:
    QStringList m_lines{ QString() };
};

} // namespace workbenchfake
