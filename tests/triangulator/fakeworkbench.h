#pragma once

// The workbench's controls as a plain fake View with their initial texts, and its answer panel as
// a fake panel. A different text written into aa or bb runs the size rules nested inside the
// write, as the window's change handler does; an error of that nested run ends only the run and
// is kept in messages, as the window shows it. Widget-free, for the tests of the operations and
// of the determinant ledger.

#include "triangulator/operations.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/numbers/numbertext.h"
#include "support/fakeview.h"

#include <QStringList>

#include <algorithm>

namespace workbenchfake {

struct FakeWorkbench
{
    testsupport::FakeView view;
    testsupport::FakePanel answer;
    QStringList messages; // errors of nested size-field runs
    QString shown = QStringLiteral("none"); // what the last refresh showed: "R x C" or "none"

    FakeWorkbench()
    {
        using triangulator::capacity;
        for (int r = 1; r <= capacity; ++r) {
            for (int c = 1; c <= capacity; ++c) {
                view.type(frame::cellName(QStringLiteral("z"), r, c), QStringLiteral("0"));
            }
            if (r >= 2) {
                view.type(frame::cellName(QStringLiteral("y"), r), QStringLiteral("1"));
            }
            view.type(frame::cellName(QStringLiteral("ym"), r), QStringLiteral("1"));
        }
        for (const char *one : { "aa", "bb", "men1", "menstolb1", "sl1", "ymn" }) {
            view.type(QString::fromLatin1(one), QStringLiteral("1"));
        }
        for (const char *two : { "men2", "menstolb2", "sl2" }) {
            view.type(QString::fromLatin1(two), QStringLiteral("2"));
        }
        view.type(QStringLiteral("znak"), QStringLiteral("+"));
        view.onChange(QStringLiteral("aa"), [this] { sizeChanged(); });
        view.onChange(QStringLiteral("bb"), [this] { sizeChanged(); });
        view.onRefresh([this] { showCells(); });
    }
    FakeWorkbench(const FakeWorkbench &) = delete;
    FakeWorkbench &operator=(const FakeWorkbench &) = delete;

private:
    class Sizes : public frame::SizeFields
    {
    public:
        explicit Sizes(testsupport::FakeView &view)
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
        testsupport::FakeView &m_view;
    };

    void sizeChanged()
    {
        try {
            Sizes sizes(view);
            frame::applyEightByEightRules(sizes);
        } catch (const frame::Error &error) {
            messages << error.message();
        }
    }

    // Like the window's grid: a size that does not convert hides every cell.
    void showCells()
    {
        using triangulator::capacity;
        shown = QStringLiteral("none");
        const int rows = frame::parseInteger(view.text(QStringLiteral("bb")));
        const int columns = rows >= 1 ? frame::parseInteger(view.text(QStringLiteral("aa"))) : 0;
        const int shownRows = std::clamp(rows, 0, capacity);
        const int shownColumns = std::clamp(columns, 0, capacity);
        if (shownRows > 0 && shownColumns > 0) {
            shown = QStringLiteral("%1 x %2").arg(shownRows).arg(shownColumns);
        }
    }
};

} // namespace workbenchfake
