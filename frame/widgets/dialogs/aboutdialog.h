#pragma once

#include "frame/widgets/dialogs/lazydialog.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace frame {

struct AboutLayout
{
    QPoint position; // window left, top on the screen
    QSize outerSize; // window size
    QRect memo; // Memo1 in the client area
    QRect button; // BitBtn1 in the client area
    QStringList lines; // the seven lines, blanks at their ends included
    bool windowIcon = false;
};

// TForm4, the About dialog: a read-only but selectable text and an "OK" button that closes it.
// Closing it by its frame equals "OK". Its controls are made when it is first shown.
class TForm4 : public LazyDialog
{
    Q_OBJECT
public:
    explicit TForm4(const AboutLayout &layout, QWidget *parent = nullptr);
    void BitBtn1Click();

protected:
    void build() override;

private:
    AboutLayout m_layout;
    QPlainTextEdit *m_memo = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace frame
