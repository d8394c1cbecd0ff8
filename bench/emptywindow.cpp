// The baselines of the start-up benchmark, reporting their first paint the same way the programs
// do: with no arguments, a minimal Qt Widgets program showing one empty window; given a program's
// window size and widgets ("<w>x<h> <class>:<count>:<shown>,..." as the program prints them after
// its first frame), a plain window of that size holding as many widgets of each of Qt's classes,
// in the default font, each label and button with a short caption.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (m_seen) {
            return;
        }
        m_seen = true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-paint %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool m_seen = false;
};

QWidget *makeWidget(const QString &name, const QString &caption, QWidget *parent)
{
    if (name == u"QLabel") {
        return new QLabel(caption, parent);
    }
    if (name == u"QPushButton") {
        return new QPushButton(caption, parent);
    }
    if (name == u"QCheckBox") {
        return new QCheckBox(caption, parent);
    }
    if (name == u"QRadioButton") {
        return new QRadioButton(caption, parent);
    }
    if (name == u"QToolButton") {
        auto *button = new QToolButton(parent);
        button->setText(caption);
        return button;
    }
    if (name == u"QGroupBox") {
        return new QGroupBox(caption, parent);
    }
    if (name == u"QLineEdit") {
        return new QLineEdit(parent);
    }
    if (name == u"QPlainTextEdit") {
        return new QPlainTextEdit(parent);
    }
    if (name == u"QTextEdit") {
        return new QTextEdit(parent);
    }
    if (name == u"QComboBox") {
        auto *box = new QComboBox(parent);
        box->addItem(caption);
        return box;
    }
    if (name == u"QSpinBox") {
        return new QSpinBox(parent);
    }
    if (name == u"QSlider") {
        return new QSlider(Qt::Horizontal, parent);
    }
    if (name == u"QScrollArea") {
        return new QScrollArea(parent);
    }
    if (name == u"QScrollBar") {
        return new QScrollBar(Qt::Vertical, parent);
    }
    if (name == u"QMenuBar") {
        auto *bar = new QMenuBar(parent);
        bar->addAction(caption);
        return bar;
    }
    return new QWidget(parent);
}

// The widgets of a census, laid out in rows of equal cells across the window.
void addWidgets(QWidget &window, const QString &census)
{
    constexpr int cellWidth = 64;
    constexpr int cellHeight = 24;
    const int columns = qMax(1, window.width() / cellWidth);
    const int rows = qMax(1, window.height() / cellHeight);
    int at = 0;
    for (const QString &entry : census.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(u':');
        if (parts.size() != 3) {
            continue;
        }
        const int count = parts.at(1).toInt();
        const int shown = parts.at(2).toInt();
        for (int i = 0; i < count; ++i, ++at) {
            QWidget *widget = makeWidget(parts.at(0), QStringLiteral("Текст %1").arg(at), &window);
            widget->setGeometry((at % columns) * cellWidth, (at / columns % rows) * cellHeight,
                                cellWidth - 4, cellHeight - 2);
            widget->setVisible(i < shown);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Window window;
    QSize size(1005, 427);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QStringList sides = arguments.at(1).split(u'x');
        if (sides.size() == 2 && sides.at(0).toInt() > 0 && sides.at(1).toInt() > 0) {
            size = QSize(sides.at(0).toInt(), sides.at(1).toInt());
        }
    }
    window.resize(size);
    if (arguments.size() > 2) {
        addWidgets(window, arguments.at(2));
    }
    window.show();
    return QApplication::exec();
}
