#pragma once

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace frame {

// What a row of a window's layout table creates.
enum class ControlKind {
    Label, // QLabel showing caption
    Edit, // LimitedLineEdit holding caption, typing limit `limit`
    Button, // QPushButton with caption
    DialogButton, // a dialog's push button that Enter never presses (makeDialogButton)
    PictureButton, // QPushButton without caption showing `picture` at pictureSize pixels
};

// The pictures of the picture buttons.
enum class Picture { None, Save, MultiplyRows };

// A font given by face and character height in pixels; an empty face keeps the parent's font.
struct FontSpec
{
    const char16_t *family = nullptr;
    int pixels = 0;
    bool bold = false;
    bool italic = false;
};

constexpr FontSpec times(int pixels, bool bold = false)
{
    return { u"Times New Roman", pixels, bold };
}
constexpr FontSpec sans(int pixels, bool bold = false)
{
    return { u"Microsoft Sans Serif", pixels, bold };
}
constexpr FontSpec msSans(int pixels, bool bold = false)
{
    return { u"MS Sans Serif", pixels, bold };
}
constexpr FontSpec italic(FontSpec spec)
{
    spec.italic = true;
    return spec;
}

// One control of a window: its objectName, kind, caption (a label's or button's text, an edit
// box's initial text), geometry in its parent, font, place in the tab order (-1: none of its
// own), typing limit (edit boxes), picture and its size (picture buttons), and the name a screen
// reader says for it (nullptr: its caption).
//
// Every table writes its rows with designated initializers, naming each field it sets in the
// order of the fields here and leaving out those at their defaults:
//
//     using enum frame::ControlKind;
//     { .name = u"Button2", .kind = Button, .caption = u"<=Поменять строки=>",
//       .rect = { 240, 10, 129, 17 }, .font = sans(11), .tab = 3, .spoken = u"Поменять строки" },
//
// A table known when the program is built is checked then: static_assert(wellFormed(table)).
struct ControlRow
{
    const char16_t *name;
    ControlKind kind;
    const char16_t *caption = nullptr;
    QRect rect;
    FontSpec font = {};
    int tab = -1;
    int limit = 0;
    Picture picture = Picture::None;
    int pictureSize = 0;
    const char16_t *spoken = nullptr;
};

namespace detail {

constexpr bool sameName(const char16_t *a, const char16_t *b)
{
    for (; *a && *a == *b; ++a, ++b) { }
    return *a == *b;
}

constexpr bool wellFormedRow(const ControlRow &row)
{
    if (!row.name || !*row.name || !row.rect.isValid()) {
        return false;
    }
    const bool picture = row.kind == ControlKind::PictureButton;
    if (picture != (row.picture != Picture::None) || picture != (row.pictureSize > 0)
        || (picture && row.caption)) {
        return false;
    }
    // Only an edit box has a typing limit, and every edit box has one; a label takes no focus.
    if ((row.kind == ControlKind::Edit) != (row.limit > 0)) {
        return false;
    }
    return row.kind != ControlKind::Label || (row.tab == -1 && !row.spoken);
}

} // namespace detail

// Whether every row of a table names a control of its own, has a geometry, and sets only the
// fields its kind uses: a picture and its size for a picture button alone, a typing limit for an
// edit box alone, no tab number for a label.
template <std::size_t N> constexpr bool wellFormed(const ControlRow (&rows)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!detail::wellFormedRow(rows[i])) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (detail::sameName(rows[i].name, rows[j].name)) {
                return false;
            }
        }
    }
    return true;
}

// The controls a table created, by objectName, and their tab numbers.
class Layout
{
public:
    QWidget *widget(const QString &name) const { return m_widgets.value(name); }
    template <typename W> W *get(const QString &name) const
    {
        return static_cast<W *>(m_widgets.value(name));
    }
    // The rows' (tab, widget) pairs, for applyTabOrder together with controls built by code.
    const std::vector<std::pair<int, QWidget *>> &tabOrder() const { return m_tabOrder; }

private:
    friend Layout buildLayout(QWidget *parent, std::span<const ControlRow> rows);
    QHash<QString, QWidget *> m_widgets;
    std::vector<std::pair<int, QWidget *>> m_tabOrder;
};

// Creates the controls of rows on parent, in row order (a later control lies above an earlier
// one), each with its name, caption, geometry, font, limit, picture and spoken name.
Layout buildLayout(QWidget *parent, std::span<const ControlRow> rows);

// The font of a FontSpec (pixelFont of its face), or QFont() for an empty face.
QFont fontOf(const FontSpec &spec);

// The windows give their outer size, frame and caption bar included: a border of 4 pixels on
// each side and a caption bar of 19. The client area is the outer size less these (and less
// the menu bar's height, for a main window).
QSize clientSize(QSize outerSize, int menuHeight = 0);
// Places a window at its screen position with the fixed client size of its outer size, kept on
// a screen too small for it by keepOnScreen (screenfit.h).
void placeWindow(QWidget *window, QPoint position, QSize outerSize);

// Sets the keyboard focus order from the windows' tab numbers: the widgets are chained in
// increasing order of their number.
void applyTabOrder(std::initializer_list<std::pair<int, QWidget *>> order);
void applyTabOrder(std::vector<std::pair<int, QWidget *>> order);
// The same for the numbered rows of a table together with others, controls built by code.
void applyTabOrder(const Layout &layout, std::vector<std::pair<int, QWidget *>> others);

} // namespace frame
