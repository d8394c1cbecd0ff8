#include "journal.h"

#include "operations.h"
#include "steps.h"

namespace minorlister {

frame::JournalLayout journalLayout()
{
    return frame::JournalLayout({ QStringLiteral("aa"), QStringLiteral("bb") },
                                { { QStringLiteral("z"), QStringLiteral("aa"), QStringLiteral("bb"),
                                    capacity, QString() } },
                                {});
}

QString stepWording(frame::StepId step, const frame::JournalLayout &layout,
                    const frame::Snapshot &before, const frame::Snapshot &after)
{
    Q_UNUSED(before);
    const QString size = frame::journalSize(layout.text(after, QStringLiteral("bb")),
                                            layout.text(after, QStringLiteral("aa")));
    switch (Step(step)) {
    case Step::Button1Click: {
        return QStringLiteral("Выписаны миноры матрицы ") + size;
    }
    case Step::Button4Click: {
        return QStringLiteral("Сброшено всё: ячейки 0");
    }
    case Step::BitBtn1Click: {
        return QStringLiteral("Сохранение ответа в файл");
    }
    case Step::PasteMatrix: {
        return QStringLiteral("Вставлена матрица ") + size;
    }
    case Step::Restore:
    case Step::Edit:
        break; // worded by the journal itself
    }
    return QString();
}

} // namespace minorlister
