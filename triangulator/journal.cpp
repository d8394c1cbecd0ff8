#include "journal.h"

#include "operations.h"
#include "steps.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/numbers/numbertext.h"

namespace triangulator {

namespace {

QString exchangeWording(const QString &what, const QString &first, const QString &second,
                        bool signChanged)
{
    return QStringLiteral("Переставлены %1 %2 и %3: %4")
        .arg(what, first.trimmed(), second.trimmed(),
             signChanged ? QStringLiteral("знак меняется") : QStringLiteral("знак не меняется"));
}

QString factorsWording(const QString &what, const frame::JournalLayout &layout,
                       const frame::Snapshot &after)
{
    QStringList factors;
    const int rows
        = frame::sizeWithinCapacity(layout.text(after, QStringLiteral("bb")), capacity).value_or(0);
    for (int r = 1; r <= rows; ++r) {
        factors << frame::journalFactor(
            layout.text(after, frame::cellName(QStringLiteral("ym"), r)));
    }
    return factors.isEmpty() ? what
                             : what + QStringLiteral(": ") + factors.join(QStringLiteral("; "));
}

} // namespace

frame::JournalLayout journalLayout()
{
    QStringList others;
    for (int r = 2; r <= capacity; ++r) {
        others << frame::cellName(QStringLiteral("y"), r);
    }
    for (int r = 1; r <= capacity; ++r) {
        others << frame::cellName(QStringLiteral("ym"), r);
    }
    others << QStringList{ QStringLiteral("men1"),      QStringLiteral("men2"),
                           QStringLiteral("menstolb1"), QStringLiteral("menstolb2"),
                           QStringLiteral("sl1"),       QStringLiteral("sl2"),
                           QStringLiteral("ymn"),       QStringLiteral("Znak") };
    return frame::JournalLayout({ QStringLiteral("aa"), QStringLiteral("bb") },
                                { { QStringLiteral("z"), QStringLiteral("aa"), QStringLiteral("bb"),
                                    capacity, QString() } },
                                others);
}

QString stepWording(frame::StepId step, const frame::JournalLayout &layout,
                    const frame::Snapshot &before, const frame::Snapshot &after)
{
    const auto text = [&layout, &after](const char *name) {
        return layout.text(after, QString::fromLatin1(name));
    };
    const bool signChanged = layout.text(before, QStringLiteral("Znak")) != text("Znak");
    switch (Step(step)) {
    case Step::Button1Click: {
        QStringList parts;
        const int rows = frame::sizeWithinCapacity(text("bb"), capacity).value_or(0);
        for (int r = 2; r <= rows; ++r) {
            parts << QStringLiteral("к строке %1 прибавлена строка 1, умноженная на %2")
                         .arg(r)
                         .arg(frame::journalFactor(
                             layout.text(after, frame::cellName(QStringLiteral("y"), r))));
        }
        return parts.isEmpty()
            ? QStringLiteral("Шаг исключения")
            : QStringLiteral("Шаг исключения: ") + parts.join(QStringLiteral("; "));
    }
    case Step::Button3Click: {
        return QStringLiteral("Переход к матрице ") + frame::journalSize(text("bb"), text("aa"));
    }
    case Step::Button2Click: {
        return exchangeWording(QStringLiteral("строки"), text("men1"), text("men2"), signChanged);
    }
    case Step::Button5Click: {
        return exchangeWording(QStringLiteral("столбцы"), text("menstolb1"), text("menstolb2"),
                               signChanged);
    }
    case Step::BitBtn2Click: {
        return factorsWording(QStringLiteral("Строки умножены на множители"), layout, after);
    }
    case Step::Button7Click: {
        return factorsWording(QStringLiteral("Строки разделены на множители"), layout, after);
    }
    case Step::Button6Click: {
        return QStringLiteral("К строке %1 прибавлена строка %2, умноженная на %3")
            .arg(text("sl2").trimmed(), text("sl1").trimmed(), frame::journalFactor(text("ymn")));
    }
    case Step::Button9Click: {
        return QStringLiteral("Подобраны множители, обнуляющие первый столбец");
    }
    case Step::Button8Click: {
        return QStringLiteral("Множители строк сброшены в 1");
    }
    case Step::Button4Click: {
        return QStringLiteral("Сброшено всё: ячейки 0, знак +");
    }
    case Step::BitBtn1Click: {
        return QStringLiteral("Сохранение ответа в файл");
    }
    case Step::BitBtn3Click: {
        return QStringLiteral("Сохранение матрицы в файл");
    }
    case Step::PasteMatrix: {
        return QStringLiteral("Вставлена матрица ") + frame::journalSize(text("bb"), text("aa"));
    }
    case Step::Restore:
    case Step::Edit:
        break; // worded by the journal itself
    }
    return QString();
}

} // namespace triangulator
