#pragma once

// Drives the real workbench window offscreen the way a user does: selects a field's text and
// types over it, clicks buttons, and reads back texts, visibility and the answer panel.

#include "triangulator/mainwindow.h"

#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/fonts.h"

#include "support/mainform.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <memory>

namespace testsupport {

class Workbench
{
public:
    Workbench()
        : m_window(std::make_unique<triangulator::TForm1>())
    {
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get())) {
            QTest::qFail("the workbench window was not shown", __FILE__, __LINE__);
        }
    }

    triangulator::TForm1 &window() { return *m_window; }

    QLineEdit *edit(const QString &name) const { return clientEdit(*m_window, name); }
    QString text(const QString &name) const { return edit(name)->text(); }
    QString sign() const
    {
        return m_window->client()->findChild<QLabel *>(QStringLiteral("Znak"))->text();
    }
    QString panel() const { return m_window->panel()->text(); }

    // Selects the field's whole text and types the given one over it, key by key.
    void type(const QString &name, const QString &text)
    {
        QLineEdit *field = edit(name);
        field->setFocus();
        typeOver(field, text);
    }

    // Types a matrix given row by row, after typing its size into aa and bb.
    void typeMatrix(const QList<QStringList> &rows)
    {
        type(QStringLiteral("aa"), QString::number(rows.isEmpty() ? 0 : rows.first().size()));
        type(QStringLiteral("bb"), QString::number(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows.at(r).size(); ++c) {
                type(cell(r + 1, c + 1), rows.at(r).at(c));
            }
        }
    }

    // The cell texts of rows 1 ... rows, columns 1 ... columns, shown or hidden.
    QList<QStringList> matrix(int rows, int columns) const
    {
        QList<QStringList> texts;
        for (int r = 1; r <= rows; ++r) {
            QStringList row;
            for (int c = 1; c <= columns; ++c) {
                row << text(cell(r, c));
            }
            texts << row;
        }
        return texts;
    }

    // "R x C" when exactly the cells of rows 1 ... R and columns 1 ... C are shown.
    QString shownCells() const
    {
        int rows = 0;
        int columns = 0;
        int shown = 0;
        for (int r = 1; r <= triangulator::capacity; ++r) {
            for (int c = 1; c <= triangulator::capacity; ++c) {
                if (!m_window->grid()->cell(r, c)->isHidden()) {
                    ++shown;
                    rows = std::max(rows, r);
                    columns = std::max(columns, c);
                }
            }
        }
        if (shown != rows * columns) {
            return QStringLiteral("irregular");
        }
        return shown == 0 ? QStringLiteral("none")
                          : QStringLiteral("%1 x %2").arg(rows).arg(columns);
    }

    // Clicks the button and returns the texts of the message boxes it opened.
    QStringList click(const QString &name)
    {
        return clickForMessages(clientButton(*m_window, qPrintable(name)));
    }

    static QString cell(int r, int c) { return frame::cellName(QStringLiteral("z"), r, c); }

    // Runs a list of user actions in order: "name=text" types text into the edit box name,
    // "click=name" clicks a button (and fails on any message box it opens).
    void perform(const QStringList &actions)
    {
        for (const QString &action : actions) {
            const qsizetype eq = action.indexOf(QLatin1Char('='));
            const QString name = action.left(eq);
            const QString value = action.mid(eq + 1);
            if (name == QLatin1String("click")) {
                const QStringList messages = click(value);
                if (!messages.isEmpty()) {
                    QTest::qFail(qPrintable(QStringLiteral("unexpected message: ")
                                            + messages.join(QLatin1Char('|'))),
                                 __FILE__, __LINE__);
                }
            } else {
                type(name, value);
            }
        }
    }

    // What a check "name=text" reads: an edit box's text, "Znak" the sign label, "panel" the
    // answer panel's text, "shown" the shape of the visible cells.
    QString observe(const QString &name) const
    {
        if (name == QLatin1String("Znak")) {
            return sign();
        }
        if (name == QLatin1String("panel")) {
            return panel();
        }
        if (name == QLatin1String("shown")) {
            return shownCells();
        }
        return text(name);
    }

private:
    std::unique_ptr<triangulator::TForm1> m_window;
};

// The button names of the window, by what they do.
namespace button {
inline const QString step = QStringLiteral("Button1"); // "Вычислить"
inline const QString transfer = QStringLiteral("Button3"); // "Засунуть ответ в матрицу =>"
inline const QString swapRows = QStringLiteral("Button2");
inline const QString swapColumns = QStringLiteral("Button5");
inline const QString scale = QStringLiteral("BitBtn2");
inline const QString divide = QStringLiteral("Button7");
inline const QString combine = QStringLiteral("Button6");
inline const QString pick = QStringLiteral("Button9"); // "Подобрать"
inline const QString resetFactors = QStringLiteral("Button8");
inline const QString resetAll = QStringLiteral("Button4");
} // namespace button

// The columns of an operation case: what the user does first, the button clicked, the texts of
// the message boxes it opens, and the texts expected afterwards ("name=text", see observe).
inline void addCaseColumns()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("expected");
}

inline void runCase(Workbench &bench)
{
    QFETCH(QStringList, setup);
    QFETCH(QString, button);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, expected);
    bench.perform(setup);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(bench.click(button), messages);
    for (const QString &check : expected) {
        const qsizetype eq = check.indexOf(QLatin1Char('='));
        const QString name = check.left(eq);
        QCOMPARE(name + QLatin1Char('=') + bench.observe(name), check);
    }
}

} // namespace testsupport
