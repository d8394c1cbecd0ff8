/*
 * Describes to the journal which fields make up this window and words each recorded step for
 * display. Steps are matched by handler name, so renaming a handler requires changing its string
 * here.
 */
#include "journal.h"

#include "operations.h"

namespace minorlister {

frame::JournalLayout journalLayout()
{
    return frame::JournalLayout({ QStringLiteral("aa"), QStringLiteral("bb") },
                                { { QStringLiteral("z"), QStringLiteral("aa"), QStringLiteral("bb"),
                                    capacity, QString() } },
                                {});
}

QString stepWording(const QString &step, const frame::JournalLayout &layout,
                    const frame::Snapshot &before, const frame::Snapshot &after)
{
    Q_UNUSED(before);
    // The size is taken from the snapshot after the step, so a paste reports the dimensions it
    // produced. bb goes first, giving rows before columns.
    const QString size = frame::journalSize(layout.text(after, QStringLiteral("bb")),
                                            layout.text(after, QStringLiteral("aa")));
    if (step == QLatin1String("Button1Click")) {
        return QStringLiteral("Выписаны миноры матрицы ") + size;
    }
    if (step == QLatin1String("Button4Click")) {
        return QStringLiteral("Сброшено всё: ячейки 0");
    }
    if (step == QLatin1String("BitBtn1Click")) {
        return QStringLiteral("Сохранение ответа в файл");
    }
    if (step == QLatin1String("pasteMatrix")) {
        return QStringLiteral("Вставлена матрица ") + size;
    }
    // A step without its own wording appears under its raw name.
    return step;
}

} // namespace minorlister
