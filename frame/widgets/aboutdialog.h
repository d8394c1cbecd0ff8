#pragma once

#include <QDialog>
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
// Closing it by its frame equals "OK".
class TForm4 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm4(const AboutLayout &layout, QWidget *parent = nullptr);
    void BitBtn1Click();

private:
    QPlainTextEdit *m_memo;
    QPushButton *m_ok;
};

} // namespace frame
