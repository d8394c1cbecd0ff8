#include "frame/widgets/dialogs/saveanswerdialog.h"

#include "frame/widgets/dialogs/savepathtip.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/window/layout.h"

#include "frame/core/files/textfile.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <vector>

namespace frame {

namespace {

// The path fields set no length limit of their own.
constexpr int noTypingLimit = 32767;

} // namespace

SaveDialog::SaveDialog(const SaveDialogLayout &layout, const QString &objectName, QWidget *parent)
    : LazyDialog(parent)
    , m_layout(layout)
{
    setObjectName(objectName);
    // The caption; the window icon is the program's, inherited from the main window (the parent).
    setWindowTitle(layout.caption);
    setFont(fontOf(msSans(11)));
    placeWindow(this, layout.position, layout.outerSize);
}

void SaveDialog::build()
{
    const SaveDialogLayout &layout = m_layout;
    const int top = layout.promptLabel ? 0 : -3;
    const FontSpec okFont = layout.dialogFontOk ? FontSpec{} : times(19);
    const int okLeft = layout.cancelButton ? 46 : 94;
    const auto *fileName = reinterpret_cast<const char16_t *>(layout.defaultFileName.utf16());
    using enum ControlKind;
    // clang-format off
    const ControlRow prompt = { .name = u"Label2", .kind = Label,
        .caption = u"Укажите путь для сохранения", .rect = { 16, 6, 241, 21 }, .font = times(19) };
    const ControlRow path[] = {
        { .name = u"Edit1", .kind = Edit, .caption = u"C", .rect = { 16, 35 + top, 17, 21 },
          .tab = 0, .limit = noTypingLimit, .spoken = u"Буква диска" },
        { .name = u"Label1", .kind = Label, .caption = u":\\", .rect = { 32, 32 + top, 10, 24 },
          .font = msSans(19) },
        { .name = u"Edit2", .kind = Edit, .caption = fileName, .rect = { 43, 35 + top, 206, 21 },
          .tab = 1, .limit = noTypingLimit, .spoken = u"Путь к файлу на диске" },
        { .name = u"Button1", .kind = DialogButton, .caption = u"OK", .rect = { okLeft, 64, 75, 25 },
          .font = okFont, .tab = 2 },
    };
    const ControlRow cancel = { .name = u"Button2", .kind = DialogButton, .caption = u"Отмена",
        .rect = { 142, 64, 75, 25 }, .font = times(19), .tab = 3 };
    // clang-format on
    std::vector<ControlRow> rows;
    if (layout.promptLabel) {
        rows.push_back(prompt);
    }
    rows.insert(rows.end(), std::begin(path), std::end(path));
    if (layout.cancelButton) {
        rows.push_back(cancel);
    }
    const Layout controls = buildLayout(this, rows);
    m_drive = controls.get<QLineEdit>(QStringLiteral("Edit1"));
    m_name = controls.get<QLineEdit>(QStringLiteral("Edit2"));
    showSavePath(m_drive, m_name);
    connectGuarded(controls.get<QPushButton>(QStringLiteral("Button1")), &QPushButton::clicked,
                   this, [this] { Button1Click(); });
    if (auto *button = controls.get<QPushButton>(QStringLiteral("Button2"))) {
        connectGuarded(button, &QPushButton::clicked, this, [this] { Button2Click(); });
    }
    applyTabOrder(controls.tabOrder());
}

void SaveDialog::Button2Click()
{
    close();
}

void SaveDialog::saveAndClose(const std::function<void(TextFile &)> &writeBlock)
{
    ensureBuilt();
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
