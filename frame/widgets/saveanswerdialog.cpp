#include "saveanswerdialog.h"

#include "answerpanel.h"
#include "factories.h"
#include "fonts.h"
#include "guard.h"
#include "layout.h"
#include "limitedlineedit.h"

#include "frame/core/textfile.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace frame {

namespace {

// The path fields set no length limit of their own.
constexpr int noTypingLimit = 32767;

QFont timesFont()
{
    return pixelFont(QStringLiteral("Times New Roman"), 19);
}

} // namespace

SaveDialog::SaveDialog(const SaveDialogLayout &layout, const QString &objectName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    // The caption; the window icon is the program's, inherited from the main window (the parent).
    setWindowTitle(layout.caption);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    placeWindow(this, layout.position, layout.outerSize);

    const int top = layout.promptLabel ? 0 : -3;
    if (layout.promptLabel) {
        makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Укажите путь для сохранения"),
                  QRect(16, 6, 241, 21), timesFont());
    }
    m_drive = makeEdit(this, QStringLiteral("Edit1"), QStringLiteral("C"),
                       QRect(16, 35 + top, 17, 21), noTypingLimit);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral(":\\"), QRect(32, 32 + top, 10, 24),
              pixelFont(QStringLiteral("MS Sans Serif"), 19));
    m_name = makeEdit(this, QStringLiteral("Edit2"), layout.defaultFileName,
                      QRect(43, 35 + top, 206, 21), noTypingLimit);
    // What a screen reader says for the two parts of the path.
    m_drive->setAccessibleName(QStringLiteral("Буква диска"));
    m_name->setAccessibleName(QStringLiteral("Путь к файлу на диске"));

    QPushButton *ok = makeDialogButton(this, QStringLiteral("Button1"), QStringLiteral("OK"),
                                       QRect(layout.cancelButton ? 46 : 94, 64, 75, 25),
                                       layout.dialogFontOk ? QFont() : timesFont());
    connectGuarded(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    std::vector<std::pair<int, QWidget *>> order{ { 0, m_drive }, { 1, m_name }, { 2, ok } };
    if (layout.cancelButton) {
        QPushButton *cancel
            = makeDialogButton(this, QStringLiteral("Button2"), QStringLiteral("Отмена"),
                               QRect(142, 64, 75, 25), timesFont());
        connectGuarded(cancel, &QPushButton::clicked, this, [this] { Button2Click(); });
        order.emplace_back(3, cancel);
    }
    applyTabOrder(order);
}

void SaveDialog::Button2Click()
{
    close();
}

void SaveDialog::saveAndClose(const std::function<void(TextFile &)> &writeBlock)
{
    TextFile file(mapDrivePath(m_drive->text(), m_name->text()));
    writeBlock(file);
    file.close();
    close();
}

TForm2::TForm2(const SaveDialogLayout &layout, AnswerPanel *panel, std::function<int()> lineCount,
               QWidget *parent)
    : SaveDialog(layout, QStringLiteral("Form2"), parent)
    , m_panel(panel)
    , m_lineCount(std::move(lineCount))
{ }

void TForm2::Button1Click()
{
    saveAndClose([this](TextFile &file) {
        const int n = m_lineCount();
        // The size fields alone can count fewer lines than the answer has (a listing, a wide
        // product, a size lowered after computing): every text line the panel holds is written
        // all the same, and the empty lines the count asks for past the end stay.
        const int last = std::max(n, m_panel->lineCount() - 1);
        for (int i = 0; i <= last; ++i) {
            file.write(m_panel->lineAt(i));
            file.writeLine();
        }
        file.writeLine();
    });
}

} // namespace frame
