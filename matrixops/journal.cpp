#include "journal.h"

#include "operations.h"
#include "steps.h"

namespace matrixops {

frame::JournalLayout journalLayout()
{
    // bb's handler writes bb into aa2: aa2 is written after it, bb2 last.
    return frame::JournalLayout({ QStringLiteral("aa"), QStringLiteral("bb"), QStringLiteral("aa2"),
                                  QStringLiteral("bb2") },
                                { { QStringLiteral("z"), QStringLiteral("aa"), QStringLiteral("bb"),
                                    capacity, QStringLiteral("A") },
                                  { QStringLiteral("q"), QStringLiteral("aa2"),
                                    QStringLiteral("bb2"), capacity, QStringLiteral("B") } },
                                {});
}

QString stepWording(frame::StepId step, const frame::JournalLayout &layout,
                    const frame::Snapshot &before, const frame::Snapshot &after, int operation)
{
    Q_UNUSED(before);
    const auto size = [&layout, &after](const char *rows, const char *columns) {
        return frame::journalSize(layout.text(after, QString::fromLatin1(rows)),
                                  layout.text(after, QString::fromLatin1(columns)));
    };
    switch (Step(step)) {
    case Step::Button1Click: {
        switch (operation) {
        case int(Operation::Product):
            return QStringLiteral("Произведение A · B (%1 на %2)")
                .arg(size("bb", "aa"), size("bb2", "aa2"));
        case int(Operation::Sum):
            return QStringLiteral("Сумма A + B (%1)").arg(size("bb", "aa"));
        case int(Operation::Difference):
            return QStringLiteral("Разность A − B (%1)").arg(size("bb", "aa"));
        default:
            return QStringLiteral("Вычисление без выбранной операции");
        }
    }
    case Step::Button3Click: {
        return QStringLiteral("Матрица A скопирована в B");
    }
    case Step::Button4Click: {
        return QStringLiteral("Сброшено всё: ячейки 0");
    }
    case Step::BitBtn1Click: {
        return QStringLiteral("Сохранение ответа в файл");
    }
    case Step::PasteMatrix: {
        return QStringLiteral("Вставлена матрица");
    }
    case Step::Restore:
    case Step::Edit:
        break; // worded by the journal itself
    }
    return QString();
}

} // namespace matrixops
