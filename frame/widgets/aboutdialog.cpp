#include "aboutdialog.h"

#include "factories.h"
#include "fonts.h"
#include "guard.h"
#include "layout.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace frame {

TForm4::TForm4(const AboutLayout &layout, QWidget *parent)
    : QDialog(parent)
    , m_memo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("О программе"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    if (layout.windowIcon && parent) {
        setWindowIcon(parent->windowIcon());
    }
    placeWindow(this, layout.position, layout.outerSize);

    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setAccessibleName(QStringLiteral("Сведения о программе"));
    m_memo->setGeometry(layout.memo);
    m_memo->setFont(pixelFont(QStringLiteral("Times New Roman"), 19));
    m_memo->setPlainText(layout.lines.join(u'\n'));
    // Read-only, but the text can be selected and copied with the mouse and the keyboard.
    m_memo->setReadOnly(true);
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo->setFocusPolicy(Qt::StrongFocus);
    m_memo->setTabChangesFocus(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The light 3-D shade: a little darker than the button face around it (the styles' own
    // Midlight varies from near-white to mid-grey).
    QPalette colours = m_memo->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button).darker(106));
    m_memo->setPalette(colours);

    m_ok = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("OK"), layout.button,
                      pixelFont(QStringLiteral("Times New Roman"), 19));

    applyTabOrder({ { 0, m_memo }, { 1, m_ok } });
    m_memo->setFocus();
    connectGuarded(m_ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TForm4::BitBtn1Click()
{
    close();
}

} // namespace frame
