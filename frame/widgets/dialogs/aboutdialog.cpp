/*
 * Shows a fixed text and one button that closes the window. The constructor sets up only the
 * window itself and keeps a copy of the layout, because build() reads it later, when the controls
 * are first needed.
 */
#include "frame/widgets/dialogs/aboutdialog.h"

#include "frame/widgets/steps/guard.h"
#include "frame/widgets/window/layout.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace frame {

TForm4::TForm4(const AboutLayout &layout, QWidget *parent)
    : LazyDialog(parent)
    , m_layout(layout)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("О программе"));
    setFont(fontOf(msSans(11)));
    // The icon is copied from the parent, so without a parent the flag has no effect.
    if (layout.windowIcon && parent) {
        setWindowIcon(parent->windowIcon());
    }
    placeWindow(this, layout.position, layout.outerSize);
}

void TForm4::build()
{
    const AboutLayout &layout = m_layout;
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setAccessibleName(QStringLiteral("Сведения о программе"));
    m_memo->setGeometry(layout.memo);
    m_memo->setFont(fontOf(times(19)));
    m_memo->setPlainText(layout.lines.join(u'\n'));
    // Read-only, but the text can be selected and copied with the mouse and the keyboard.
    m_memo->setReadOnly(true);
    // setReadOnly sets the interaction flags itself, so these must come after it or selecting by
    // keyboard would be lost.
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo->setFocusPolicy(Qt::StrongFocus);
    m_memo->setTabChangesFocus(true);
    // With both bars off, the layout's rectangle has to be large enough for the whole wrapped
    // text, since no bar hints at more.
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The light 3-D shade: a little darker than the button face around it (the styles' own
    // Midlight varies from near-white to mid-grey).
    QPalette colours = m_memo->palette();
    // A factor of 106 divides the brightness by 1.06: a grey button face of 240 gives 226. The
    // colour is computed once here and does not follow later palette changes.
    colours.setColor(QPalette::Base, colours.color(QPalette::Button).darker(106));
    m_memo->setPalette(colours);

    const ControlRow rows[] = {
        { .name = u"BitBtn1",
          .kind = ControlKind::Button,
          .caption = u"OK",
          .rect = layout.button,
          .font = times(19),
          .tab = 1 },
    };
    const Layout controls = buildLayout(this, rows);
    m_ok = controls.get<QPushButton>(QStringLiteral("BitBtn1"));

    // The text field is not one of the rows, so its tab number is passed separately; 0 puts it
    // before the button's 1.
    applyTabOrder(controls, { { 0, m_memo } });
    m_memo->setFocus();
    connectGuarded(m_ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TForm4::BitBtn1Click()
{
    close();
}

} // namespace frame
