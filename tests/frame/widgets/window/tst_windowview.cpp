// Where the texts of a window's edit boxes came from, as its View keeps track: a program write is
// Written until the user types over it; a copy of a typed text stays Typed. Every step that
// changes a box's text or origin changes the view's count of its edit boxes, which what is
// computed from the boxes is kept by.

#include "frame/widgets/window/windowview.h"

#include "frame/core/numbers/numbertext.h"
#include "support/userinput.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

using frame::TextOrigin;

Q_DECLARE_METATYPE(frame::TextOrigin)

class TestWindowView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { frame::setDecimalMark(QLatin1Char(',')); }
    void origins_data();
    void origins();
};

void TestWindowView::origins_data()
{
    // Steps on the boxes a, b and the label l: "type a=…" as the user does, "write a=…" a
    // program write, "read a" an operation's read, "copy a>b" b written with a's text,
    // "typed a" / "written a" setOrigin.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TextOrigin>("origin");

    const TextOrigin typed = TextOrigin::Typed;
    const TextOrigin written = TextOrigin::Written;
    QTest::newRow("initial text") << QStringList{} << "a" << typed;
    QTest::newRow("program write") << QStringList{ "write a=0,333333333333333" } << "a" << written;
    QTest::newRow("short program write") << QStringList{ "write a=2" } << "a" << written;
    QTest::newRow("typed over a write")
        << QStringList{ "write a=0,333333333333333", "type a=0,333333333333334" } << "a" << typed;
    QTest::newRow("copy of a typed long text")
        << QStringList{ "type a=1,00000000000001", "copy a>b" } << "b" << typed;
    QTest::newRow("rewritten typed text of another layout")
        << QStringList{ "type a=1,000000000000010", "read a", "write b=1,00000000000001" } << "b"
        << typed;
    QTest::newRow("copy of a written text")
        << QStringList{ "write a=0,333333333333333", "copy a>b" } << "b" << written;
    QTest::newRow("long write never read as typed")
        << QStringList{ "type a=1,00000000000001", "write b=0,333333333333333" } << "b" << written;
    QTest::newRow("written over the same typed text")
        << QStringList{ "type a=0,333333333333333", "write a=0,333333333333333" } << "a" << written;
    QTest::newRow("written again after typing")
        << QStringList{ "write a=5", "type a=6", "type a=5" } << "a" << written;
    QTest::newRow("marked typed") << QStringList{ "write a=0,333333333333333", "typed a" } << "a"
                                  << typed;
    QTest::newRow("marked written")
        << QStringList{ "type a=0,333333333333333", "written a" } << "a" << written;
    QTest::newRow("label") << QStringList{} << "l" << written;
    QTest::newRow("no such control") << QStringList{} << "x" << typed;
}

void TestWindowView::origins()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, name);
    QFETCH(TextOrigin, origin);
    QWidget area;
    auto *a = new QLineEdit(QStringLiteral("0"), &area);
    a->setObjectName(QStringLiteral("a"));
    auto *b = new QLineEdit(QStringLiteral("0"), &area);
    b->setObjectName(QStringLiteral("b"));
    (new QLabel(QStringLiteral("+"), &area))->setObjectName(QStringLiteral("l"));
    frame::WindowView view(&area, nullptr);
    const auto boxes = [&] {
        QStringList seen;
        for (const QString &box : { QStringLiteral("a"), QStringLiteral("b") }) {
            // Not through the view, whose reads are part of what decides an origin.
            const QLineEdit *edit = view.edit(box);
            seen << edit->text() << QString::number(int(frame::textOrigin(edit)));
        }
        return seen;
    };
    for (const QString &step : steps) {
        const QStringList before = boxes();
        const unsigned long long version = view.editsVersion();
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString rest = step.section(QLatin1Char(' '), 1);
        const QString target = rest.section(QLatin1Char('='), 0, 0);
        const QString text = rest.section(QLatin1Char('='), 1);
        if (verb == QLatin1String("type")) {
            testsupport::typeOver(view.edit(target), text);
        } else if (verb == QLatin1String("write")) {
            view.setText(target, text);
        } else if (verb == QLatin1String("read")) {
            (void)view.text(target);
        } else if (verb == QLatin1String("copy")) {
            view.setText(rest.section(QLatin1Char('>'), 1),
                         view.text(rest.section(QLatin1Char('>'), 0, 0)));
        } else {
            view.setOrigin(
                target, verb == QLatin1String("typed") ? TextOrigin::Typed : TextOrigin::Written);
        }
        QVERIFY(view.editsVersion() != 0);
        if (boxes() != before) {
            QVERIFY2(view.editsVersion() != version, qPrintable(step));
        }
    }
    QCOMPARE(view.origin(name), origin);
}

QTEST_MAIN(TestWindowView)
#include "tst_windowview.moc"
