#include "frame/widgets/window/layout.h"

#include "frame/widgets/grid/limitedlineedit.h"
#include "frame/widgets/window/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using frame::ControlKind;
using frame::ControlRow;
using frame::Picture;

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlRow rows[] = {
    { .name = u"Label1", .kind = Label, .caption = u"a=", .rect = { 8, 8, 28, 29 },
      .font = frame::times(21) },
    { .name = u"aa", .kind = Edit, .caption = u"1", .rect = { 40, 12, 49, 21 }, .tab = 2,
      .limit = 1, .spoken = u"Число столбцов" },
    { .name = u"Button1", .kind = Button, .caption = u"Вычислить", .rect = { 16, 344, 825, 25 },
      .font = frame::sans(48, true), .tab = 0 },
    { .name = u"Button2", .kind = DialogButton, .caption = u"OK", .rect = { 209, 104, 75, 25 },
      .font = { u"MS Sans Serif", 19, false, true }, .tab = 1 },
    { .name = u"BitBtn1", .kind = PictureButton, .rect = { 272, 288, 20, 20 },
      .picture = Picture::Save, .pictureSize = 14, .spoken = u"Сохранить ответ в файл" },
    { .name = u"BitBtn2", .kind = PictureButton, .rect = { 877, 20, 40, 40 }, .tab = 3,
      .picture = Picture::MultiplyRows, .pictureSize = 32 },
};
// Tab numbers need not follow the order of the rows, which carry 2, 0, 1 and 3. Label1 and BitBtn1
// set none, and 0 is a real number here (Button1 has it), so it cannot stand for "not set".
static_assert(frame::wellFormed(rows));

// Rows the build refuses: each sets a field its kind does not use, or lacks one it needs.
constexpr ControlRow twoOfOneName[] = {
    { .name = u"aa", .kind = Label, .rect = { 0, 0, 9, 9 } },
    { .name = u"aa", .kind = Label, .rect = { 0, 9, 9, 9 } },
};
// Name and rect are filled in, which leaves the limit as what this row lacks next to the edit in
// the good table.
constexpr ControlRow editWithoutLimit[] = { { .name = u"aa", .kind = Edit, .rect = { 0, 0, 9, 9 } } };
constexpr ControlRow labelWithLimit[] = {
    { .name = u"L", .kind = Label, .rect = { 0, 0, 9, 9 }, .limit = 1 } };
constexpr ControlRow labelInTabOrder[] = {
    { .name = u"L", .kind = Label, .rect = { 0, 0, 9, 9 }, .tab = 1 } };
constexpr ControlRow buttonWithPicture[] = {
    { .name = u"B", .kind = Button, .rect = { 0, 0, 9, 9 }, .picture = Picture::Save } };
constexpr ControlRow pictureWithoutSize[] = {
    { .name = u"B", .kind = PictureButton, .rect = { 0, 0, 9, 9 }, .picture = Picture::Save } };
// The picture size is given, so this row cannot be refused for the reason that pictureWithoutSize
// is; the caption is what sets it apart from the picture buttons in the good table.
constexpr ControlRow pictureWithCaption[] = {
    { .name = u"B", .kind = PictureButton, .caption = u"OK", .rect = { 0, 0, 9, 9 },
      .picture = Picture::Save, .pictureSize = 14 } };
constexpr ControlRow withoutGeometry[] = { { .name = u"L", .kind = Label, .rect = {} } };
constexpr ControlRow withoutName[] = { { .name = u"", .kind = Label, .rect = { 0, 0, 9, 9 } } };
// clang-format on
static_assert(!frame::wellFormed(twoOfOneName));
// The negation makes the build itself the test: should wellFormed come to accept one of these
// tables, compilation stops here and no slot runs.
static_assert(!frame::wellFormed(editWithoutLimit));
static_assert(!frame::wellFormed(labelWithLimit));
static_assert(!frame::wellFormed(labelInTabOrder));
static_assert(!frame::wellFormed(buttonWithPicture));
static_assert(!frame::wellFormed(pictureWithoutSize));
static_assert(!frame::wellFormed(pictureWithCaption));
static_assert(!frame::wellFormed(withoutGeometry));
static_assert(!frame::wellFormed(withoutName));

} // namespace

// QTest runs the private slots in the order they are declared and calls a slot ending in _data
// before the test it is named after, so renaming one of that pair means renaming both.
class TestLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the other slots; facesAreDrawnByTheirInstalledFonts relies on the
    // substitutions being in place when it asks for a face.
    void initTestCase() { frame::installFontSubstitutions(); }
    void eachRowMakesItsControl();
    void fontsOfTheSpecs();
    void facesAreDrawnByTheirInstalledFonts_data();
    void facesAreDrawnByTheirInstalledFonts();
    void tabOrderListsTheNumberedRows();
    void laterRowsLieAbove();
    void tabOrderWithControlsBuiltByCode();
};

// Builds the table once, then looks the controls up by name and compares them with the literal
// values of their rows, so a change to a row has to be repeated here.
void TestLayout::eachRowMakesItsControl()
{
    QWidget window;
    // Set before the build, so that the check on the edit below compares with a font chosen here
    // and not with the application's default.
    window.setFont(frame::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    const frame::Layout layout = frame::buildLayout(&window, rows);

    auto *label = layout.get<QLabel>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), &window);
    QCOMPARE(label->objectName(), QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("a="));
    QCOMPARE(label->geometry(), QRect(8, 8, 28, 29));
    // QFont::family() returns the name that was asked for, not the font found for it, so this
    // holds on a machine without that face.
    QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(label->font().pixelSize(), 21);
    QVERIFY(label->accessibleName().isEmpty());

    // Goes through the untyped lookup and casts afterwards, which also proves the class made for
    // an Edit row.
    auto *edit = qobject_cast<frame::LimitedLineEdit *>(layout.widget(QStringLiteral("aa")));
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("1"));
    QCOMPARE(edit->typingLimit(), 1);
    QCOMPARE(edit->geometry(), QRect(40, 12, 49, 21));
    // No face of its own: the window's font.
    QCOMPARE(edit->font(), window.font());
    QCOMPARE(edit->accessibleName(), QStringLiteral("Число столбцов"));

    auto *button = layout.get<QPushButton>(QStringLiteral("Button1"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Вычислить"));
    QCOMPARE(button->geometry(), QRect(16, 344, 825, 25));
    QCOMPARE(button->font().family(), QStringLiteral("Microsoft Sans Serif"));
    QCOMPARE(button->font().pixelSize(), 48);
    QVERIFY(button->font().bold());

    auto *dialogButton = layout.get<QPushButton>(QStringLiteral("Button2"));
    QVERIFY(dialogButton);
    QVERIFY(!dialogButton->autoDefault());
    QVERIFY(!dialogButton->isDefault());
    // The spec of Button2 ends in false, true; checking both flags shows that weight comes before
    // slant and that the two are not swapped.
    QVERIFY(dialogButton->font().italic());
    QVERIFY(!dialogButton->font().bold());

    // The icon sizes 14 and 32 differ from the button sizes 20 and 40, so an icon scaled to its
    // row's rect instead of its pictureSize would fail.
    for (const auto &[name, size] : { std::pair(u"BitBtn1", 14), std::pair(u"BitBtn2", 32) }) {
        auto *picture = layout.get<QPushButton>(QString::fromUtf16(name));
        QVERIFY(picture);
        QVERIFY(picture->text().isEmpty());
        QVERIFY(!picture->icon().isNull());
        QCOMPARE(picture->iconSize(), QSize(size, size));
    }
    QCOMPARE(layout.widget(QStringLiteral("BitBtn1"))->accessibleName(),
             QStringLiteral("Сохранить ответ в файл"));
    QCOMPARE(layout.widget(QStringLiteral("BitBtn2"))->geometry(), QRect(877, 20, 40, 40));

    // A name that no row has gives null, so a caller unsure of a name must test the result before
    // using it.
    QVERIFY(!layout.widget(QStringLiteral("Missing")));
    // findChildren searches all levels, so this also fails if a control brings a child widget of
    // its own or the build adds a helper widget.
    QCOMPARE(window.findChildren<QWidget *>().size(), qsizetype(std::size(rows)));
}

void TestLayout::fontsOfTheSpecs()
{
    // An empty spec gives a font equal to a default QFont, with no face or size of its own.
    QCOMPARE(frame::fontOf({}), QFont());
    QCOMPARE(frame::fontOf(frame::times(19)),
             frame::pixelFont(QStringLiteral("Times New Roman"), 19));
    QCOMPARE(frame::fontOf(frame::msSans(19, true)),
             frame::pixelFont(QStringLiteral("MS Sans Serif"), 19, true));
    // italic takes a finished spec and adds the slant, leaving face, size and weight as they were.
    QCOMPARE(frame::fontOf(frame::italic(frame::sans(16))),
             frame::pixelFont(QStringLiteral("Microsoft Sans Serif"), 16, false, true));
}

namespace {

// A line of Latin and Cyrillic text drawn in font, as the windows draw their captions.
QImage drawn(const QFont &font)
{
    QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new QImage are undefined; without the fill, two drawings of the same text
    // could differ. Text running past the 400 by 60 pixels is cut alike in both images compared.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Строка 1,5 | -0,25 Qy"));
    return image;
}

} // namespace

void TestLayout::facesAreDrawnByTheirInstalledFonts_data()
{
    // The names and types of the columns must match the QFETCH lines of the test, and each new row
    // streams its values in this order.
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    struct Face
    {
        // The tag that QTest prints with a failure and that selects a single row on the command
        // line, so it should differ from row to row.
        const char *row;
        const char16_t *face;
        const char16_t *installed;
        int pixels;
        bool bold;
        bool italic;
    };
    const Face faces[] = {
        { "Times New Roman", u"Times New Roman", u"Liberation Serif", 19, false, false },
        { "Times New Roman bold", u"Times New Roman", u"Liberation Serif", 48, true, false },
        { "Times New Roman italic", u"Times New Roman", u"Liberation Serif", 16, false, true },
        { "MS Sans Serif", u"MS Sans Serif", u"Liberation Sans", 24, false, false },
        { "MS Sans Serif bold", u"MS Sans Serif", u"Liberation Sans", 19, true, false },
        { "Microsoft Sans Serif", u"Microsoft Sans Serif", u"Liberation Sans", 11, false, false },
        { "Microsoft Sans Serif italic", u"Microsoft Sans Serif", u"Liberation Sans", 16, false,
          true },
        { "Courier New", u"Courier New", u"Liberation Mono", 16, false, false },
        // The answer panel's faces in every style the settings dialog gives them.
        { "Times New Roman bold italic", u"Times New Roman", u"Liberation Serif", 33, true, true },
        { "MS Sans Serif italic", u"MS Sans Serif", u"Liberation Sans", 11, false, true },
        { "MS Sans Serif bold italic", u"MS Sans Serif", u"Liberation Sans", 27, true, true },
        { "Courier New bold", u"Courier New", u"Liberation Mono", 12, true, false },
        { "Courier New italic", u"Courier New", u"Liberation Mono", 21, false, true },
        { "Courier New bold italic", u"Courier New", u"Liberation Mono", 32, true, true },
    };
    for (const Face &f : faces) {
        QTest::newRow(f.row) << QString::fromUtf16(f.face) << QString::fromUtf16(f.installed)
                             << f.pixels << f.bold << f.italic;
    }
}

// Each face of the windows keeps its name and is drawn, pixel for pixel, by the installed font
// that stands in for it, in the requested weight and slant.
void TestLayout::facesAreDrawnByTheirInstalledFonts()
{
    QFETCH(QString, face);
    QFETCH(QString, installed);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // QSKIP leaves out the current data row alone, so a machine with some of the families still
    // checks those.
    if (!QFontDatabase::hasFamily(installed)) {
        QSKIP("the Liberation fonts are not installed");
    }
    const QFont font = frame::pixelFont(face, pixels, bold, italic);
    // QFont keeps the requested name while QFontInfo tells which font was matched: for the "MS
    // Sans Serif" row the first check sees that name and the next sees "Liberation Sans".
    QCOMPARE(font.family(), face);
    const QFontInfo info(font);
    QCOMPARE(info.family(), installed);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.italic(), italic);
    // Family and flags say nothing of the size or the glyphs, so the same line is drawn once
    // through the requested name and once through the installed one.
    QVERIFY(drawn(font) == drawn(frame::pixelFont(installed, pixels, bold, italic)));
}

// The list keeps the order of the table and is not sorted by number: 2, 0, 1, 3. Rows without a
// tab number are left out.
void TestLayout::tabOrderListsTheNumberedRows()
{
    QWidget window;
    const frame::Layout layout = frame::buildLayout(&window, rows);
    const std::vector<std::pair<int, QWidget *>> expected{
        { 2, layout.widget(QStringLiteral("aa")) },
        { 0, layout.widget(QStringLiteral("Button1")) },
        { 1, layout.widget(QStringLiteral("Button2")) },
        { 3, layout.widget(QStringLiteral("BitBtn2")) },
    };
    QVERIFY(layout.tabOrder() == expected);
}

// Qt paints later siblings over earlier ones, so the order of the window's children decides which
// control covers another. It must stay the order of the rows.
void TestLayout::laterRowsLieAbove()
{
    QWidget window;
    const frame::Layout layout = frame::buildLayout(&window, rows);
    const QObjectList &children = window.children();
    QCOMPARE(children.size(), qsizetype(std::size(rows)));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        QCOMPARE(children.at(qsizetype(i))->objectName(), QString::fromUtf16(rows[i].name));
    }
}

// Both buttons are made after the layout, which puts them behind its controls in the focus chain;
// applyTabOrder has to move them among the rows by number.
void TestLayout::tabOrderWithControlsBuiltByCode()
{
    QWidget window;
    const frame::Layout layout = frame::buildLayout(&window, rows);
    auto *first = new QPushButton(&window);
    auto *between = new QPushButton(&window);
    frame::applyTabOrder(layout, { { -5, first }, { 2, between } });
    // -5, 0 Button1, 1 Button2, 2 aa, 2 between (rows first among equal numbers), 3 BitBtn2.
    const QWidget *expected[] = { first,
                                  layout.widget(QStringLiteral("Button1")),
                                  layout.widget(QStringLiteral("Button2")),
                                  layout.widget(QStringLiteral("aa")),
                                  between,
                                  layout.widget(QStringLiteral("BitBtn2")) };
    // Compares neighbours, so six widgets give five checks. The focus chain also holds widgets
    // that take no number, and none of them may come between two of those listed.
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        QCOMPARE(expected[i - 1]->nextInFocusChain(), expected[i]);
    }
}

// Widgets and fonts need a running GUI application, which this macro creates before the slots run.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
