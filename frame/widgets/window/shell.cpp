#include "frame/widgets/window/shell.h"

#include "frame/widgets/steps/buttonkeys.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/fonts.h"
#include "frame/widgets/window/layout.h"
#include "frame/widgets/window/pictures.h"
#include "frame/widgets/window/screenfit.h"

#include "frame/core/base/errors.h"
#include "frame/core/numbers/numbertext.h"

#include <QAction>
#include <QDialog>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcut>
#include <QTimer>
#include <QTranslator>

#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <map>

namespace frame {

namespace {

// Qt's own texts (edit-box context menus, the message box's button) in the language of the
// windows.
void loadQtTranslations(QApplication &app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &name : { QStringLiteral("qtbase_ru") }) {
        auto *translator = new QTranslator(&app);
        if (translator->load(name, folder)) {
            QApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
}

// The menu bar from the keyboard. F10 opens it as a press and release of Alt does: the first
// command is highlighted, the arrow keys move along the commands, Enter runs one, Escape leaves.
// The captions carry no mnemonics, so Alt and F10 are the ways in.
//
// A command that opens a dialog takes the focus away while the menu bar holds it, and the bar
// would keep it when the window is active again; it goes back to the control the user left.
class MenuKeyboard : public QObject
{
public:
    MenuKeyboard(QMainWindow *window, QMenuBar *menu, QWidget *client)
        : QObject(window)
        , m_menu(menu)
    {
        auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
        connect(f10, &QShortcut::activated, this, [window] {
            // A key event of the Alt key itself counts Alt among its modifiers when made
            // without it.
            QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &altDown);
            QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
            QCoreApplication::sendEvent(window, &altUp);
        });
        connect(qApp, &QApplication::focusChanged, this, [this, client](QWidget *, QWidget *now) {
            if (now && client->isAncestorOf(now)) {
                m_lastControl = now;
            }
        });
        menu->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_menu && event->type() == QEvent::FocusIn && !m_menu->activeAction()
            && static_cast<QFocusEvent *>(event)->reason() != Qt::MenuBarFocusReason
            && m_lastControl) {
            m_lastControl->setFocus(static_cast<QFocusEvent *>(event)->reason());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenuBar *m_menu;
    QPointer<QWidget> m_lastControl;
};

// The menu bar's extension button, which shows only when the menu does not fit, asks for its
// picture when the menu bar is built; reading it loads the image readers before the first frame
// for a picture that never shows in these windows. This style is the application's own style
// with that one picture made when it is first drawn.
class DeferredExtensionPictureStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton
            && qobject_cast<const QMenuBar *>(widget)) {
            return QIcon(new Engine(which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    class Engine : public QIconEngine
    {
    public:
        explicit Engine(StandardPixmap which)
            : m_which(which)
        { }

        void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                   QIcon::State state) override
        {
            icon().paint(painter, rect, Qt::AlignCenter, mode, state);
        }
        QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return icon().pixmap(size, mode, state);
        }
        QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return icon().actualSize(size, mode, state);
        }
        QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
        {
            return icon().availableSizes(mode, state);
        }
        QIconEngine *clone() const override { return new Engine(m_which); }
        QString key() const override { return QStringLiteral("frame-deferred"); }

    private:
        const QIcon &icon()
        {
            if (!m_made) {
                m_icon = QApplication::style()->standardIcon(m_which);
                m_made = true;
            }
            return m_icon;
        }

        StandardPixmap m_which;
        QIcon m_icon;
        bool m_made = false;
    };
};

// What is set before the application object is made, as Qt reads it while the object is made:
// - the faces' fonts (fonts.h): fontconfig reads its configuration on a thread of its own while
//   the application object is made, which looks up no font; the object waits for it at the end;
// - the windows take nothing from the desktop's settings: no platform theme of the desktop (a
//   plugin, its files, its style and palette) is loaded, and Qt's own generic theme is used, the
//   look the windows' fixed geometry is laid out for on every desktop;
// - the menu bar stays in its window, where the window's geometry counts it, instead of going to
//   a desktop's global menu, which Qt would first ask the session bus about, a round trip before
//   the first frame.
// A theme the user names for Qt programs (QT_QPA_PLATFORMTHEME) is still loaded.
// Every thread allocates from the one heap of the process: the C library would otherwise give each
// thread that allocates (fontconfig's above, Qt's display connection and session-bus threads, the
// threads Qt's drawing spreads large fills over) a heap of its own, each with pages of its own,
// for threads that allocate little or, as fontconfig's, hand what they allocate to the main one.
int &beforeApplication(int &argc)
{
    mallopt(M_ARENA_MAX, 1);
    startFontSubstitutions();
    QGuiApplication::setDesktopSettingsAware(false);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    return argc;
}

} // namespace

Application::Application(int &argc, char **argv, const QString &title, const QString &program)
    : QApplication(beforeApplication(argc), argv)
{
    // A file-size limit makes a write fail with EFBIG, and a pipe whose reader has gone makes it
    // fail with EPIPE, each shown as an input/output error, instead of ending the program with
    // SIGXFSZ or SIGPIPE.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    setApplicationName(program.isEmpty() ? title : program);
    if (!program.isEmpty()) {
        setDesktopFileName(QStringLiteral("ru.matrixworkbench.") + program);
    }
    setApplicationDisplayName(title);
    setStyle(new DeferredExtensionPictureStyle(style()->name()));
    loadQtTranslations(*this);
    refreshDecimalMark();
    installFontSubstitutions();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Handlers run through runGuarded; this is the last line for anything else, so that no
    // exception ever unwinds through Qt's event dispatch.
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error &error) {
        showError(error);
    } catch (const std::exception &error) {
        showError(Error(QString::fromUtf8(error.what())));
    } catch (...) {
        showError(Error(QStringLiteral("Unknown error")));
    }
    return false;
}

bool Application::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        refreshDecimalMark();
    }
    return QApplication::event(event);
}

MainForm::MainForm(const QString &caption, QPoint position, QSize outerSize, const QString &program)
    : m_client(new QWidget(this))
    , m_steps(new Steps(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption);
    setWindowIcon(programIcon(program));
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);

    auto *menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu1"));
    const struct
    {
        const char *name;
        QString caption;
        void (MainForm::*handler)();
    } items[] = {
        { "N1", QStringLiteral("Выход"), &MainForm::N1Click },
        { "N2", QStringLiteral("Настройки"), &MainForm::N2Click },
        { "N3", QStringLiteral("О программе"), &MainForm::N3Click },
    };
    for (const auto &item : items) {
        QAction *action = menu->addAction(item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        connectGuarded(action, &QAction::triggered, this,
                       [this, h = item.handler] { (this->*h)(); });
    }

    new MenuKeyboard(this, menu, m_client);
    pressFocusedButtonsWithEnter();

    move(position);
    const int menuHeight = menu->sizeHint().height();
    m_client->setFixedSize(clientSize(outerSize, menuHeight));
    setFixedSize(m_client->width(), m_client->height() + menuHeight);
    keepOnScreen(this);
}

void MainForm::setDialogs(QDialog *saveAnswer, QDialog *settings, QDialog *about)
{
    m_saveAnswer = saveAnswer;
    m_settings = settings;
    m_about = about;
}

void MainForm::N1Click()
{
    close();
}

void MainForm::N2Click()
{
    showModal(m_settings);
}

void MainForm::N3Click()
{
    showModal(m_about);
}

void MainForm::BitBtn1Click()
{
    showModal(m_saveAnswer);
}

void showModal(QDialog *dialog)
{
    if (dialog) {
        dialog->exec();
    }
}

namespace {

// The nearest class of Qt's own that a widget is, such as QLineEdit for a cell's edit box.
QByteArray qtClassOf(const QWidget *widget)
{
    for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass()) {
        const QByteArray name(meta->className());
        if (name.startsWith('Q') && !name.contains("::")) {
            return name;
        }
    }
    return QByteArrayLiteral("QWidget");
}

// Whether a widget of the window is one of its controls or containers rather than a part another
// widget made of itself (an edit box's viewport and scroll bars, a dialog's contents): it and
// each widget above it in the window is a plain container or a control placed in one, a scroll
// area's contents counting as placed in it.
bool placedInWindow(const QWidget *widget, const QWidget *window)
{
    const QWidget *child = widget;
    while (child != window) {
        const QWidget *parent = child->parentWidget();
        if (!parent || child->isWindow()) {
            return false;
        }
        const QWidget *area = parent->parentWidget();
        if (parent->objectName() == u"qt_scrollarea_viewport" && area
            && qtClassOf(area) == "QScrollArea") {
            child = area;
            continue;
        }
        const QByteArray parentClass = qtClassOf(parent);
        const bool plain = parent == window || parentClass == "QWidget"
            || parentClass == "QGroupBox" || parentClass == "QFrame";
        if (!plain || parent->objectName().startsWith(u"qt_")) {
            return false;
        }
        child = parent;
    }
    return true;
}

// The widgets a window is made of, for a model window of the same widgets made of Qt's own
// classes: "<class>:<count>:<shown>" for each class, comma-separated, counting the widgets
// placedInWindow; the parts the others make of themselves are left to the model's widgets.
QByteArray widgetCensus(const QWidget *window)
{
    std::map<QByteArray, std::pair<int, int>> counts;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!placedInWindow(widget, window)) {
            continue;
        }
        auto &[count, shown] = counts[qtClassOf(widget)];
        ++count;
        shown += widget->isVisibleTo(window) ? 1 : 0;
    }
    QByteArray census;
    for (const auto &[name, count] : counts) {
        census += (census.isEmpty() ? "" : ",") + name + ':' + QByteArray::number(count.first) + ':'
            + QByteArray::number(count.second);
    }
    return census;
}

// With MW_EXIT_AT_FIRST_PAINT set, the program prints the monotonic clock at the first paint of
// its main window and quits: the start-up benchmark measures launch to first paint with it. Once
// the frame is drawn it prints the window's size and its widgets (widgetCensus), which the
// benchmark's model window is made of.
class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(QWidget *window)
        : QObject(window)
        , m_window(window)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::fprintf(stdout, "first-paint %lld.%09ld\n", static_cast<long long>(now.tv_sec),
                         now.tv_nsec);
            std::fflush(stdout);
            // Once the frame has been drawn and sent.
            QTimer::singleShot(0, qApp, [window = m_window] {
                std::fprintf(stdout, "window %dx%d %s\n", window->width(), window->height(),
                             widgetCensus(window).constData());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    bool m_seen = false;
};

} // namespace

int runProgram(MainForm &mainWindow)
{
    if (qEnvironmentVariableIsSet("MW_EXIT_AT_FIRST_PAINT")) {
        mainWindow.installEventFilter(new FirstPaintProbe(&mainWindow));
    }
    mainWindow.show();
    QApplication::exec();
    return 0;
}

} // namespace frame
