#include "frame/widgets/grid/cellgrid.h"

#include "frame/widgets/grid/limitedlineedit.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/window/windowview.h"

#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/numbers/numbertext.h"

#include <QHash>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace frame {

namespace {

// The size rules work on the two size fields of one grid through their texts. Each write is a
// program write (writeText): a different text runs the fields' change handler nested inside it,
// and the field shows the text from its first character.
class GridFields : public SizeFields
{
public:
    GridFields(CellGrid &grid, QLineEdit *couplingTarget)
        : m_grid(grid)
        , m_target(couplingTarget)
    { }

    QString columns() const override { return m_grid.columnsField()->text(); }
    QString rows() const override { return m_grid.rowsField()->text(); }
    void setColumns(const QString &text) override { writeText(m_grid.columnsField(), text); }
    void setRows(const QString &text) override { writeText(m_grid.rowsField(), text); }
    void refresh() override { m_grid.refreshGrid(); }
    void couple() override
    {
        if (m_target) {
            writeText(m_target, m_grid.rowsField()->text());
        }
    }

private:
    CellGrid &m_grid;
    QLineEdit *m_target;
};

void setShown(QWidget *widget, bool shown)
{
    // Only a change is applied: a cell that stays inside the size is not hidden on the way, so it
    // keeps the keyboard focus, and a refresh that changes nothing touches nothing.
    if (widget->isHidden() == shown) {
        widget->setVisible(shown);
    }
}

// The window's one-line fields by ASCII-case-folded name (the first of each name), so that a grid
// finds its cells in one pass over the window's children.
QHash<QString, QLineEdit *> fieldsByName(QWidget *window)
{
    QHash<QString, QLineEdit *> fields;
    for (QObject *child : window->children()) {
        auto *edit = qobject_cast<QLineEdit *>(child);
        if (edit) {
            const QString name = asciiLower(edit->objectName());
            if (!fields.contains(name)) {
                fields.insert(name, edit);
            }
        }
    }
    return fields;
}

} // namespace

QLineEdit *findCell(QWidget *window, const QString &name)
{
    if (!window) {
        return nullptr;
    }
    for (QObject *child : window->children()) {
        auto *edit = qobject_cast<QLineEdit *>(child);
        if (edit && asciiLower(edit->objectName()) == asciiLower(name)) {
            return edit;
        }
    }
    return nullptr;
}

QVector<QLineEdit *> createCells(QWidget *window, const QString &prefix, int capacity,
                                 const std::function<QRect(int row, int column)> &place,
                                 const QString &matrixName)
{
    const QString where = matrixName.isEmpty()
        ? QStringLiteral("Строка %1, столбец %2")
        : matrixName + QStringLiteral(", строка %1, столбец %2");
    QVector<QLineEdit *> cells;
    cells.reserve(capacity * capacity);
    for (int r = 1; r <= capacity; ++r) {
        for (int c = 1; c <= capacity; ++c) {
            auto *cell = new LimitedLineEdit(window, 5);
            cell->setObjectName(cellName(prefix, r, c));
            cell->setText(QStringLiteral("0"));
            cell->setGeometry(place(r, c));
            cell->setAccessibleName(where.arg(r).arg(c));
            cell->hide();
            cells.append(cell);
        }
    }
    return cells;
}

CellGrid::CellGrid(QWidget *window, const QString &prefix, int capacity, QLineEdit *columnsField,
                   QLineEdit *rowsField, Rules rules, QVector<RowField> rowFields)
    : QObject(window)
    , m_window(window)
    , m_prefix(prefix)
    , m_capacity(capacity)
    , m_columns(columnsField)
    , m_rows(rowsField)
    , m_rules(rules)
    , m_rowFields(std::move(rowFields))
{
    const QHash<QString, QLineEdit *> fields = fieldsByName(window);
    const auto field = [&fields](const QString &name) { return fields.value(asciiLower(name)); };
    m_cells.reserve(capacity * capacity);
    for (int r = 1; r <= capacity; ++r) {
        for (int c = 1; c <= capacity; ++c) {
            m_cells.append(field(cellName(prefix, r, c)));
        }
    }
}

QLineEdit *CellGrid::cell(int row, int column) const
{
    if (row < 1 || row > m_capacity || column < 1 || column > m_capacity) {
        return nullptr;
    }
    return m_cells.at((row - 1) * m_capacity + (column - 1));
}

void CellGrid::attach()
{
    // Each run, including one started by a write inside another run, has its own guard: an error
    // ends only that run, and the write that started it returns normally to its writer.
    for (QLineEdit *field : { m_columns, m_rows }) {
        connectGuarded(field, &QLineEdit::textChanged, this, [this] { sizeChanged(); });
    }
}

void CellGrid::sizeChanged()
{
    Q_EMIT handlerStarted();
    GridFields fields(*this, m_couplingTarget);
    if (m_rules == Rules::EightByEight) {
        applyEightByEightRules(fields);
    } else {
        applySixBySixRules(fields);
    }
}

void CellGrid::refreshGrid()
{
    // The end state is that of hiding everything and then showing the cells inside the size row
    // by row: a size that does not convert leaves every cell hidden, and the columns are only
    // converted when there is a row to show.
    int rows = 0;
    int columns = 0;
    try {
        rows = parseInteger(m_rows->text());
        if (rows >= 1) {
            columns = parseInteger(m_columns->text());
        }
    } catch (...) {
        for (QLineEdit *cell : std::as_const(m_cells)) {
            setShown(cell, false);
        }
        for (const RowField &field : std::as_const(m_rowFields)) {
            setShown(field.field, false);
        }
        throw;
    }
    const int shownRows = std::clamp(rows, 0, m_capacity);
    const int shownColumns = std::clamp(columns, 0, m_capacity);
    for (int r = 1; r <= m_capacity; ++r) {
        for (int c = 1; c <= m_capacity; ++c) {
            if (QLineEdit *cell = this->cell(r, c)) {
                setShown(cell, r <= shownRows && c <= shownColumns);
            }
        }
    }
    for (const RowField &field : std::as_const(m_rowFields)) {
        setShown(field.field, field.row <= shownRows);
    }
    Q_EMIT refreshed();
}

} // namespace frame
