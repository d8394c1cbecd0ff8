#include "frame/widgets/window/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace frame {

ScreenFit fitWindow(QSize window, QMargins frame, QPoint position, QRect available,
                    int scrollBarExtent)
{
    const QSize room = available.size().shrunkBy(frame);
    // A scroll bar in one direction takes room from the other, so the second pass sees the
    // first one's bars.
    bool scrollsAcross = false;
    bool scrollsDown = false;
    for (int pass = 0; pass < 2; ++pass) {
        scrollsAcross = window.width() + (scrollsDown ? scrollBarExtent : 0) > room.width();
        scrollsDown = window.height() + (scrollsAcross ? scrollBarExtent : 0) > room.height();
    }
    ScreenFit fit;
    fit.size = window;
    if (scrollsAcross || scrollsDown) {
        fit.size = QSize(std::clamp(window.width() + (scrollsDown ? scrollBarExtent : 0), 1,
                                    std::max(1, room.width())),
                         std::clamp(window.height() + (scrollsAcross ? scrollBarExtent : 0), 1,
                                    std::max(1, room.height())));
    }
    const QSize outer = fit.size.grownBy(frame);
    // The top left is placed last, so that it stays on the area where the area is too small.
    fit.position.setX(
        std::max(available.left(), std::min(position.x(), available.right() + 1 - outer.width())));
    fit.position.setY(
        std::max(available.top(), std::min(position.y(), available.bottom() + 1 - outer.height())));
    fit.fits = fit.size == window && fit.position == position;
    return fit;
}

namespace {

class ScreenKeeper : public QObject
{
public:
    explicit ScreenKeeper(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        if (!m_specified.isValid()) {
            m_specified = m_window->size();
        }
        const QPoint position = m_window->pos();
        QScreen *screen = QGuiApplication::screenAt(QRect(position, m_specified).center());
        if (!screen) {
            screen = m_window->screen();
        }
        if (!screen) {
            return;
        }
        // The frame as far as the platform knows it when the window is shown (none without a
        // window manager).
        const QWindow *handle = m_window->windowHandle();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        const ScreenFit fit = fitWindow(m_specified, frame, position, screen->availableGeometry(),
                                        m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        if (fit.fits) {
            return;
        }
        if (fit.size != m_specified && !m_scroll) {
            scrollBody();
        }
        if (fit.size != m_window->size()) {
            m_window->setFixedSize(fit.size);
            if (m_scroll && !qobject_cast<QMainWindow *>(m_window)) {
                m_scroll->setGeometry(m_window->rect());
            }
        }
        if (fit.position != position) {
            m_window->move(fit.position);
        }
    }

    // Moves the window's body into a scroll area once; the controls keep their parent widget
    // (a main window's client area) or all move together into one body of the window's size,
    // so their geometry and their focus chain stay as they are.
    void scrollBody()
    {
        m_scroll = new QScrollArea;
        m_scroll->setObjectName(QStringLiteral("screenFit"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus);
        if (auto *mainWindow = qobject_cast<QMainWindow *>(m_window)) {
            QWidget *body = mainWindow->takeCentralWidget();
            m_scroll->setWidget(body);
            mainWindow->setCentralWidget(m_scroll);
        } else {
            auto *body = new QWidget(m_window);
            body->setObjectName(QStringLiteral("screenFitBody"));
            body->setFixedSize(m_specified);
            const auto controls = m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *control : controls) {
                if (control == body || control->isWindow()) {
                    continue;
                }
                const bool hidden = control->isHidden();
                control->setParent(body);
                control->setHidden(hidden);
            }
            m_scroll->setParent(m_window);
            m_scroll->setWidget(body);
            m_scroll->setGeometry(m_window->rect());
        }
        m_scroll->show();
    }

    QWidget *m_window;
    QScrollArea *m_scroll = nullptr;
    QSize m_specified;
};

} // namespace

void keepOnScreen(QWidget *window)
{
    new ScreenKeeper(window);
}

} // namespace frame
