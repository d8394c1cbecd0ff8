/*
 * Keeps the tooltip of a name field in step with two text fields through a small helper object,
 * which recomputes it on each text change and just before it is shown.
 */
#include "frame/widgets/dialogs/savepathtip.h"

#include "frame/core/files/savepath.h"

#include <QEvent>
#include <QLineEdit>

namespace frame {

namespace {

class SavePathTip : public QObject
{
public:
    SavePathTip(QLineEdit *drive, QLineEdit *name)
        : QObject(name)
        , m_drive(drive)
        , m_name(name)
    {
        connect(drive, &QLineEdit::textChanged, this, &SavePathTip::refresh);
        connect(name, &QLineEdit::textChanged, this, &SavePathTip::refresh);
        name->installEventFilter(this);
        refresh();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Refreshed before the event goes on to the field, which then shows the new text.
        if (watched == m_name && event->type() == QEvent::ToolTip) {
            refresh();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void refresh() { m_name->setToolTip(savePathTip(m_drive->text(), m_name->text())); }

    QLineEdit *m_drive;
    QLineEdit *m_name;
};

} // namespace

void showSavePath(QLineEdit *drive, QLineEdit *name)
{
    // Owned by name as its parent, so it is deleted with that field; drive must live as long.
    new SavePathTip(drive, name);
}

} // namespace frame
