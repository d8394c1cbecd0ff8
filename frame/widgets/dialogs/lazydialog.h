#pragma once

#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>

namespace frame {

// A dialog whose controls are made the first time it is shown, not when it is created: the
// constructor gives the window its object name, caption, font and placement, and build() the
// controls, once, before the dialog first appears (or when ensureBuilt() asks for them earlier,
// as a test that reads the controls of a dialog never shown does). Once built, the controls stay
// and keep what they hold between showings.
class LazyDialog : public QDialog
{
    Q_OBJECT
public:
    void ensureBuilt()
    {
        if (!m_built) {
            m_built = true;
            build();
        }
    }
    bool isBuilt() const { return m_built; }

    void setVisible(bool visible) override
    {
        if (visible) {
            ensureBuilt();
        }
        QDialog::setVisible(visible);
    }

protected:
    using QDialog::QDialog;
    virtual void build() = 0;

    // The dialogs have no cancel button, so Escape does nothing, as in any dialog without one
    // (QDialog would close the window as if cancelled).
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    bool m_built = false;
};

} // namespace frame
