#pragma once

#include "frame/widgets/dialogs/lazydialog.h"

#include <QPoint>

class QComboBox;
class QGroupBox;
class QPushButton;
class QSlider;

namespace frame {

class AnswerPanel;

// TForm3, the settings dialog: font size (TrackBar1), face (ComboBox1), italic ("K") and bold
// ("Ж") of the main window's answer panel, applied at once. Keeps its state between showings.
// Its controls are made when it is first shown; nothing of it acts on the panel before a change.
class TForm3 : public LazyDialog
{
    Q_OBJECT
public:
    TForm3(AnswerPanel *panel, QPoint position, bool windowIcon, QWidget *parent = nullptr);

    void TrackBar1Change();
    void ComboBox1Change();
    void Button2Click(); // "K": italic
    void Button3Click(); // "Ж": bold
    void Button1Click(); // "OK"

    bool italicOn() const { return m_italicOn; }
    bool boldOn() const { return m_boldOn; }

protected:
    void build() override;

private:
    AnswerPanel *m_panel;
    QGroupBox *m_group = nullptr;
    QSlider *m_track = nullptr;
    QComboBox *m_face = nullptr;
    bool m_italicOn = false;
    bool m_boldOn = false;
};

} // namespace frame
