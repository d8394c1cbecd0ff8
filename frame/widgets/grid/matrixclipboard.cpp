#include "frame/widgets/grid/matrixclipboard.h"

#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/grid/limitedlineedit.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/contextmenu.h"
#include "frame/widgets/window/shell.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/view.h"
#include "frame/core/numbers/numbertext.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QToolTip>

#include <algorithm>

namespace frame {

namespace {

enum class KeyAction { None, Copy, Replace, Paste };

// Ctrl+Shift with the key, or with the Cyrillic letter at its place on a Russian layout.
bool isCtrlShift(const QKeyEvent &key, Qt::Key latin, char16_t cyrillic)
{
    const Qt::KeyboardModifiers held = key.modifiers()
        & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == (Qt::ControlModifier | Qt::ShiftModifier)
        && (key.key() == latin || key.key() == int(cyrillic));
}

KeyAction actionOf(const QKeyEvent &key)
{
    if (isCtrlShift(key, Qt::Key_C, u'С')) {
        return KeyAction::Copy;
    }
    if (isCtrlShift(key, Qt::Key_V, u'М')) {
        return KeyAction::Replace;
    }
    if (key.matches(QKeySequence::Paste)) {
        return KeyAction::Paste;
    }
    return KeyAction::None;
}

// A size field's number for the clipboard: within 0 ... capacity; raises EConvertError for a
// text that is no integer (a letter under the 8 x 8 rules).
int sizeOf(const QLineEdit *field, int capacity)
{
    return std::clamp(int(parseInteger(field->text())), 0, capacity);
}

QString shape(int rows, int columns)
{
    return QStringLiteral("%1 × %2").arg(rows).arg(columns);
}

QString characters(int n)
{
    return n % 10 == 1 && n % 100 != 11 ? QStringLiteral("знака") : QStringLiteral("знаков");
}

} // namespace

MatrixClipboard::MatrixClipboard(MainForm &form, View &view, QList<CellGrid *> grids)
    : QObject(&form)
    , m_form(form)
    , m_view(view)
    , m_grids(std::move(grids))
{
    for (CellGrid *grid : std::as_const(m_grids)) {
        for (int r = 1; r <= grid->capacity(); ++r) {
            for (int c = 1; c <= grid->capacity(); ++c) {
                grid->cell(r, c)->installEventFilter(this);
            }
        }
    }
    extendContextMenus(form.client(), [this](QMenu &menu, QWidget &control) {
        auto *cell = qobject_cast<QLineEdit *>(&control);
        if (!cell || !gridOf(cell)) {
            return;
        }
        const QPointer<QLineEdit> target(cell);
        auto add = [&menu](const QString &text, QKeySequence key) {
            QAction *action = menu.addAction(text);
            // The key is shown as a hint; the cell itself takes it (eventFilter).
            action->setShortcut(key);
            action->setShortcutContext(Qt::WidgetShortcut);
            return action;
        };
        connect(add(QStringLiteral("Копировать матрицу"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
                &QAction::triggered, this, [this, target] {
                    if (target) {
                        copyMatrix(target);
                    }
                });
        connect(add(QStringLiteral("Копировать матрицу в LaTeX"), QKeySequence()),
                &QAction::triggered, this, [this, target] {
                    if (target) {
                        copyMatrix(target, true);
                    }
                });
        connect(
            add(QStringLiteral("Вставить матрицу"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)),
            &QAction::triggered, this, [this, target] {
                if (target) {
                    pasteMatrix(target, Paste::Replace);
                }
            });
    });
}

CellGrid *MatrixClipboard::gridOf(const QLineEdit *cell) const
{
    for (CellGrid *grid : m_grids) {
        if (!placeOf(grid, cell).isNull()) {
            return grid;
        }
    }
    return nullptr;
}

QPoint MatrixClipboard::placeOf(const CellGrid *grid, const QLineEdit *cell) const
{
    for (int r = 1; r <= grid->capacity(); ++r) {
        for (int c = 1; c <= grid->capacity(); ++c) {
            if (grid->cell(r, c) == cell) {
                return QPoint(c, r);
            }
        }
    }
    return QPoint();
}

void MatrixClipboard::tell(QLineEdit *cell, const QString &what)
{
    QToolTip::showText(cell->mapToGlobal(QPoint(0, cell->height())), what, cell);
}

void MatrixClipboard::copyMatrix(QLineEdit *cell, bool latex)
{
    CellGrid *grid = gridOf(cell);
    if (!grid || m_form.steps().running()) {
        return;
    }
    int rows = 0;
    int columns = 0;
    try {
        rows = sizeOf(grid->rowsField(), grid->capacity());
        columns = sizeOf(grid->columnsField(), grid->capacity());
    } catch (const Error &) {
        tell(cell, QStringLiteral("Не скопировано: размер матрицы — не число"));
        return;
    }
    if (rows == 0 || columns == 0) {
        tell(cell, QStringLiteral("Не скопировано: в матрице нет ни одной ячейки"));
        return;
    }
    MatrixBlock block;
    for (int r = 1; r <= rows; ++r) {
        QStringList row;
        for (int c = 1; c <= columns; ++c) {
            row << grid->cell(r, c)->text();
        }
        block.rows << row;
    }
    if (latex) {
        auto *data = new QMimeData;
        data->setText(latexOfBlock(block));
        QGuiApplication::clipboard()->setMimeData(data);
    } else {
        QGuiApplication::clipboard()->setMimeData(mimeDataOfBlock(block));
    }
    tell(cell,
         QStringLiteral("Матрица %1 скопирована%2")
             .arg(shape(rows, columns), latex ? QStringLiteral(" в LaTeX") : QString()));
}

void MatrixClipboard::pasteMatrix(QLineEdit *cell, Paste how)
{
    CellGrid *grid = gridOf(cell);
    if (!grid || m_form.steps().running()) {
        return;
    }
    const MatrixBlock block = clipboardBlock();
    if (block.isEmpty()) {
        tell(cell, QStringLiteral("Не вставлено: в буфере обмена нет матрицы"));
        return;
    }
    const int capacity = grid->capacity();
    const QPoint origin = how == Paste::Replace ? QPoint(1, 1) : placeOf(grid, cell);
    const int lastRow = origin.y() + block.rowCount() - 1;
    const int lastColumn = origin.x() + block.columnCount() - 1;
    if (lastRow > capacity || lastColumn > capacity) {
        const QString most = shape(capacity, capacity);
        tell(cell,
             how == Paste::Replace
                 ? QStringLiteral("Не вставлено: матрица %1 больше наибольшей, %2")
                       .arg(shape(block.rowCount(), block.columnCount()), most)
                 : QStringLiteral("Не вставлено: матрица %1 не помещается от этой ячейки "
                                  "(наибольшая %2)")
                       .arg(shape(block.rowCount(), block.columnCount()), most));
        return;
    }
    int rows = lastRow;
    int columns = lastColumn;
    if (how == Paste::FromCell) {
        // A size that is no number (a letter under the 8 x 8 rules) has no cells to keep.
        auto current = [capacity](const QLineEdit *field) {
            try {
                return sizeOf(field, capacity);
            } catch (const Error &) {
                return 0;
            }
        };
        rows = std::max(rows, current(grid->rowsField()));
        columns = std::max(columns, current(grid->columnsField()));
    }
    m_form.steps().run(pasteMatrixStep, [&] {
        m_view.setText(grid->columnsField()->objectName(), QString::number(columns));
        m_view.setText(grid->rowsField()->objectName(), QString::number(rows));
        for (int r = 0; r < block.rowCount(); ++r) {
            for (int c = 0; c < block.columnCount(); ++c) {
                const QString name = grid->cell(origin.y() + r, origin.x() + c)->objectName();
                m_view.setText(name, block.rows.at(r).at(c));
                // A pasted text is the user's: exactly the number it says.
                m_view.setOrigin(name, TextOrigin::Typed);
            }
        }
    });
    // A matrix replaced by a smaller one may have hidden the cell the paste came from.
    QLineEdit *first = grid->cell(1, 1);
    if (cell->isHidden() && !first->isHidden()) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

MatrixBlock MatrixClipboard::clipboardBlock()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data) {
        return {};
    }
    if (data->hasFormat(cellTextsMimeType)) {
        const MatrixBlock exact = blockOfCells(data->data(cellTextsMimeType));
        if (!exact.isEmpty()) {
            return exact;
        }
    }
    return parseBlock(data->text());
}

bool MatrixClipboard::clipboardHoldsBlock()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data) {
        return false;
    }
    if (data->hasFormat(cellTextsMimeType)) {
        const MatrixBlock exact = blockOfCells(data->data(cellTextsMimeType));
        if (!exact.isEmpty()) {
            return exact.rowCount() * exact.columnCount() > 1;
        }
    }
    return isBlockText(data->text());
}

bool MatrixClipboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto *cell = qobject_cast<QLineEdit *>(watched);
    const KeyAction action = actionOf(*static_cast<QKeyEvent *>(event));
    if (!cell || action == KeyAction::None) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The cell takes its own keys before any shortcut of the window.
        if (action != KeyAction::Paste) {
            event->accept();
            return true;
        }
        return false;
    }
    switch (action) {
    case KeyAction::Copy:
        copyMatrix(cell);
        return true;
    case KeyAction::Replace:
        pasteMatrix(cell, Paste::Replace);
        return true;
    case KeyAction::Paste:
        if (clipboardHoldsBlock()) {
            pasteMatrix(cell, Paste::FromCell);
            return true;
        }
        // One value: the cell's own paste, which refuses a value longer than its limit whole.
        if (auto *limited = qobject_cast<LimitedLineEdit *>(cell); limited && !cell->isReadOnly()
            && limited->refusesPaste(QGuiApplication::clipboard()->text())) {
            tell(cell,
                 QStringLiteral("Не вставлено: в ячейку вводится не больше %1 %2")
                     .arg(limited->typingLimit())
                     .arg(characters(limited->typingLimit())));
        }
        return false;
    case KeyAction::None:
        break;
    }
    return false;
}

QMimeData *mimeDataOfBlock(const MatrixBlock &block)
{
    auto *data = new QMimeData;
    data->setText(plainTextOfBlock(block));
    data->setHtml(htmlOfBlock(block));
    data->setData(cellTextsMimeType, cellsOfBlock(block));
    return data;
}

} // namespace frame
