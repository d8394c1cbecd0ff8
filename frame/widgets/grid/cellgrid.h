#pragma once

#include "frame/core/base/names.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class QLineEdit;
class QWidget;

namespace frame {

// The edit box among window's direct children whose objectName equals name, compared without
// regard to the case of ASCII letters; nullptr when there is none.
QLineEdit *findCell(QWidget *window, const QString &name);

// Creates the capacity x capacity cells of a grid on window: LimitedLineEdit named prefix r c,
// typing limit 5, text "0", hidden, at place(r, c). Returned row-major. Each cell's accessible
// name says where it is, "Строка r, столбец c", after matrixName and a comma when one is given
// (a window with two grids: "Первая матрица, строка r, столбец c").
QVector<QLineEdit *> createCells(QWidget *window, const QString &prefix, int capacity,
                                 const std::function<QRect(int row, int column)> &place,
                                 const QString &matrixName = QString());

// One matrix grid: its cells (prefix r c, capacity N x N) and its two size fields. The cells and
// fields are created by the window (positions belong to it); the grid finds them by name on
// window. The grid keeps no numbers: the texts are the matrix.
class CellGrid : public QObject
{
    Q_OBJECT
public:
    // The size rules of a lone 8 x 8 grid (applyEightByEightRules), or of a 6 x 6 grid that may
    // be coupled to another (applySixBySixRules, sizerules.h).
    enum class Rules { EightByEight, SixBySix };

    // A field beside the grid that belongs to one of its rows: it shows exactly while its row is
    // inside the row count, as the row's cells do.
    struct RowField
    {
        int row;
        QLineEdit *field;
    };

    // window: the widget whose direct children the cells and fields are; rowFields: the fields
    // the window couples to the grid's rows.
    CellGrid(QWidget *window, const QString &prefix, int capacity, QLineEdit *columnsField,
             QLineEdit *rowsField, Rules rules, QVector<RowField> rowFields = {});

    QWidget *window() const { return m_window; }
    QLineEdit *columnsField() const { return m_columns; }
    QLineEdit *rowsField() const { return m_rows; }
    int capacity() const { return m_capacity; }
    QLineEdit *cell(int row, int column) const; // nullptr outside 1..capacity

    // The coupling of Rules::SixBySix (matrixops): after validating, aaChange writes the text of
    // this grid's rows field into target (aa2), which runs the target grid's own handler.
    void setCoupling(QLineEdit *target) { m_couplingTarget = target; }

    // Connects the change handler (aaChange / aa2Change) to both fields' textChanged, each run
    // through its own guard. Call after the window has set the fields' initial texts.
    void attach();

    // The change handler: the size rules chosen at construction (applyEightByEightRules or
    // applySixBySixRules), ending with refreshGrid.
    void sizeChanged();

    // Shows exactly the cells inside the current size and the row fields of the rows inside it,
    // hiding the others.
    void refreshGrid();

Q_SIGNALS:
    void handlerStarted(); // a run of the change handler begins (for tests and tracing)
    void refreshed(); // refreshGrid ran

private:
    QWidget *m_window;
    QString m_prefix;
    int m_capacity;
    QLineEdit *m_columns;
    QLineEdit *m_rows;
    Rules m_rules;
    QLineEdit *m_couplingTarget = nullptr;
    QVector<QLineEdit *> m_cells; // row-major, (r-1)*capacity + (c-1)
    QVector<RowField> m_rowFields;
};

} // namespace frame
