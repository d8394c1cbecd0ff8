#pragma once

#include "frame/widgets/dialogs/lazydialog.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class QLineEdit;

namespace frame {

class AnswerPanel;
class TextFile;

// The look of a save dialog: the save-answer dialog of each program, and the save-matrix dialog.
struct SaveDialogLayout
{
    QString caption; // "Сохранить ответ" or "Сохранить"
    QPoint position; // window left, top
    QString defaultFileName; // "1.txt" or "3.txt"
    bool promptLabel = true; // Label2 "Укажите путь для сохранения" (not in matrixops)
    bool cancelButton = false; // Button2 "Отмена" (minorlister)
    bool dialogFontOk = false; // Button1 in the dialog font instead of Times 19
    QSize outerSize = QSize(280, 132); // window size, frame included
};

// What the save dialogs share: the drive field Edit1 ("C"), the ":\" label Label1, the rest of
// the path in Edit2, the prompt Label2, the "OK" button Button1 and, where the layout has it,
// "Отмена" Button2; no button is a default button. Without the prompt the fields sit 3 pixels
// higher; with the cancel button "OK" moves left to make room for it. The dialog is created once
// and only hidden when it closes, so the fields keep what the user typed; closing it by its
// frame writes nothing. Its controls are made when it is first shown.
class SaveDialog : public LazyDialog
{
    Q_OBJECT
public:
    virtual void Button1Click() = 0; // "OK": save, then close
    void Button2Click(); // "Отмена": close without saving

protected:
    SaveDialog(const SaveDialogLayout &layout, const QString &objectName, QWidget *parent);

    // The "OK" steps: opens the file named by Edit1 + ":\" + Edit2 (appending to a file that
    // exists, otherwise creating it), lets writeBlock write the block, closes the file, then
    // closes the dialog. A failing step raises its error at once: the dialog stays open with
    // its fields as they were, and the file is closed all the same.
    void saveAndClose(const std::function<void(TextFile &)> &writeBlock);

    void build() override;

    QLineEdit *m_drive = nullptr; // Edit1
    QLineEdit *m_name = nullptr; // Edit2

private:
    SaveDialogLayout m_layout;
};

// TForm2, the save-answer dialog: appends the panel's text lines to the file named by Edit1
// (drive) and Edit2 (the rest), then closes. lineCount gives the program's n (the size-field
// formula, converting the fields in the program's order); the dialog writes lines 0 ... n and
// at least every text line the panel holds, then one empty line. The file is opened (created
// when missing) before n is computed, so a size field that does not convert leaves a new file
// empty.
class TForm2 : public SaveDialog
{
    Q_OBJECT
public:
    TForm2(const SaveDialogLayout &layout, AnswerPanel *panel, std::function<int()> lineCount,
           QWidget *parent = nullptr);

    void Button1Click() override;

private:
    AnswerPanel *m_panel;
    std::function<int()> m_lineCount;
};

} // namespace frame
