/*
 * Shows a companion's journal as one plain-text document, with the answer sections as boxes below
 * it, and turns the same solution into clipboard text, HTML, LaTeX, PDF or print. The document is
 * a header of m_headerBlocks blocks followed by the shown entries, whose block counts stand in
 * m_entryBlocks; m_firstShown is the place in the run of the first of them. An edit that adds or
 * removes blocks must bring these counters up to date, since scrolling, tooltips and the context
 * menu find entries through them. rebuild writes the newest entries, refresh then brings the
 * document up to date piece by piece, and older entries come on scrolling to the top. A hidden
 * window is left alone and catches up in showEvent.
 */
#include "frame/widgets/companion/companionwindow.h"

#include "frame/widgets/companion/answercheckpanel.h"
#include "frame/widgets/companion/answersource.h"
#include "frame/widgets/companion/answerview.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/documentprint.h"
#include "frame/widgets/companion/steadyscrollbar.h"
#include "frame/widgets/companion/teachinganswers.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/shell.h"

#include "frame/core/answers/answerformat.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRawFont>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <utility>

namespace frame {

namespace {

// The answer lines an entry shows in the window; the copies and saved files have them all.
constexpr int maxAnswerLines = 40;

QPushButton *makeButton(const QString &caption, QWidget *parent, const QString &name,
                        const QString &tip)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setToolTip(tip);
    return button;
}

void copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace

// The formats of the document's parts, made once.
struct CompanionWindow::Formats
{
    QTextCharFormat text;
    QTextCharFormat heading;
    QTextCharFormat error;
    QTextCharFormat mono;
    QTextCharFormat marked;
    // The same laid out without shaping (plainly, below).
    QTextCharFormat plainMono;
    QTextCharFormat plainMarked;
    QTextCharFormat note;

    // base is the journal's own font. The formats are built by copying one another, so the order
    // counts: a change to mono or marked made after the plain copies are taken would not reach
    // them.
    explicit Formats(const QFont &base)
    {
        text.setFont(base);
        heading.setFont(base);
        heading.setFontWeight(QFont::Bold);
        error = text;
        error.setForeground(QColor(0xa0, 0x00, 0x00));
        QFont monoFont(QStringLiteral("Liberation Mono"));
        monoFont.setStyleHint(QFont::TypeWriter);
        // A font holds its size in one unit only: pixelSize() is -1 for a font sized in points,
        // and pointSizeF() is -1 for one sized in pixels. The monospaced font takes whichever base
        // has.
        if (base.pixelSize() > 0) {
            monoFont.setPixelSize(base.pixelSize());
        } else {
            monoFont.setPointSizeF(base.pointSizeF());
        }
        mono.setFont(monoFont);
        marked = mono;
        marked.setFontWeight(QFont::Bold);
        marked.setBackground(QColor(0xff, 0xf0, 0xa0));
        plainMono = mono;
        plainMarked = marked;
        plainMono.setFontStyleStrategy(QFont::PreferNoShaping);
        plainMarked.setFontStyleStrategy(QFont::PreferNoShaping);
        // The regular and the bold face come from different font files, so both are examined: a
        // matrix row may mix mono and marked text, and a row is laid out plainly as a whole or not
        // at all.
        m_faces = { QRawFont::fromFont(mono.font()), QRawFont::fromFont(marked.font()) };
        m_plainFaces = std::all_of(m_faces.begin(), m_faces.end(), [](const QRawFont &face) {
            // A face that could not be loaded says nothing about its tables, so the text is then
            // shaped as usual.
            if (!face.isValid()) {
                return false;
            }
            // What a shaper applies: substitutions, positioning, kerning, tracking.
            for (const char *table : { "GSUB", "GPOS", "kern", "kerx", "morx", "mort", "trak" }) {
                if (!face.fontTable(table).isEmpty()) {
                    return false;
                }
            }
            return true;
        });
        note = text;
        note.setForeground(QColor(0x60, 0x60, 0x60));
        note.setFontItalic(true);
    }

    // Whether the monospaced text can be laid out plainly, without shaping, and look the same:
    // its faces have nothing a shaper would apply, and they hold each of its characters, none of
    // them combining or invisible. Shaping was most of laying out a new entry.
    bool plainly(QStringView lines) const
    {
        // With faces that need shaping no text qualifies, so the characters need not be looked at.
        if (!m_plainFaces) {
            return false;
        }
        for (const QChar c : lines) {
            const char16_t u = c.unicode();
            // The separator only ends a block and is not drawn, so it does not matter whether the
            // faces hold it. Each body writeEntry passes contains some.
            if (u == QChar::ParagraphSeparator) {
                continue;
            }
            // The answer for a character is worked out once and kept, as asking two faces per
            // character of a large matrix would be slow. The index is a UTF-16 unit, 0 to 0xFFFF,
            // which is why the sets have 0x10000 bits.
            if (!m_checked[u]) {
                m_checked[u] = true;
                m_held[u] = held(c);
            }
            if (!m_held[u]) {
                return false;
            }
        }
        return true;
    }

private:
    // Decides by category first, so a combining mark or an invisible character is refused even
    // when both faces have a glyph for it. A character beyond the basic plane arrives as two
    // surrogates, which are refused too, so text holding one is shaped.
    bool held(QChar c) const
    {
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            return false;
        default:
            return std::all_of(m_faces.begin(), m_faces.end(),
                               [c](const QRawFont &face) { return face.supportsCharacter(c); });
        }
    }

    std::array<QRawFont, 2> m_faces;
    bool m_plainFaces = false;
    // Per character, whether it was looked at and whether both faces hold it.
    mutable std::bitset<0x10000> m_checked;
    // Meaningful only where m_checked is set; a clear bit elsewhere means not looked at yet, not
    // missing.
    mutable std::bitset<0x10000> m_held;
};

namespace {

// The lines an entry takes in the document, one block each: its heading, the error, each
// matrix's title and rows, the answer lines, an empty line. A matrix row names its matrix and
// row, for the tooltips of its values.
struct EntryLine
{
    enum Kind { Heading, Error, MatrixTitle, MatrixRow, Answer, Space };
    Kind kind;
    int matrix = -1;
    int row = -1;
};

// Has to list the same lines in the same order as writeEntry inserts blocks, because valueTipAt
// uses a block's offset within its entry as an index here. An entry with an error, one matrix of
// two rows and three answer lines gives 1 + 1 + 1 + 2 + 3 + 1 = 9 lines. It also relies on
// matrixArt drawing one line per row of texts.
QList<EntryLine> entryLines(const SolutionEntry &entry)
{
    QList<EntryLine> lines{ { EntryLine::Heading } };
    if (!entry.error.isEmpty()) {
        lines.append(EntryLine{ EntryLine::Error });
    }
    for (int m = 0; m < entry.view.matrices.size(); ++m) {
        lines.append(EntryLine{ EntryLine::MatrixTitle, m });
        for (int r = 0; r < entry.view.matrices.at(m).texts.size(); ++r) {
            lines.append(EntryLine{ EntryLine::MatrixRow, m, r });
        }
    }
    for (int i = 0; i < entry.answer.size(); ++i) {
        lines.append(EntryLine{ EntryLine::Answer });
    }
    lines.append(EntryLine{ EntryLine::Space });
    return lines;
}

// The first table row also carries the name and the two bracket cells, which span all rows through
// rowspan; later rows hold values only. A matrix without rows gives an empty string, so not even
// its title appears.
QString htmlMatrix(const ShownMatrix &matrix)
{
    const int rows = int(matrix.texts.size());
    if (rows == 0) {
        return {};
    }
    QString html = QStringLiteral("<table class=\"matrix\" cellspacing=\"0\" cellpadding=\"2\">");
    for (int r = 0; r < rows; ++r) {
        html += QStringLiteral("<tr>");
        if (r == 0) {
            // The first arg puts the row count in both places marked %1, the second the title in
            // %2. The title goes in last, so a percent sign followed by a digit in it is not taken
            // for a placeholder.
            html += QStringLiteral("<td rowspan=\"%1\" class=\"name\">%2&nbsp;=&nbsp;</td>"
                                   "<td rowspan=\"%1\" class=\"open\">&nbsp;</td>")
                        .arg(rows)
                        .arg((matrix.title.isEmpty() ? QStringLiteral("Матрица") : matrix.title)
                                 .toHtmlEscaped());
        }
        const QStringList &row = matrix.texts.at(r);
        for (int c = 0; c < row.size(); ++c) {
            // marked() counts rows and columns from 1, while texts and origin() count from 0: the
            // third value of the first row is marked(1, 3) but origin(0, 2).
            const bool marked = matrix.marked(r + 1, c + 1);
            // The cell shows the value as the journal does and keeps the full tip in its title
            // attribute, where line breaks become spaces. The three texts go in with a single arg
            // call, so a percent sign in one of them cannot be replaced by the next.
            html += QStringLiteral("<td class=\"%1\" align=\"right\" title=\"%2\">%3</td>")
                        .arg(marked ? QStringLiteral("value marked") : QStringLiteral("value"),
                             valueTip(row.at(c), matrix.origin(r, c))
                                 .toHtmlEscaped()
                                 .replace(QLatin1Char('\n'), QLatin1Char(' ')),
                             marked ? QStringLiteral("<b>")
                                     + journalValue(row.at(c), matrix.origin(r, c)).toHtmlEscaped()
                                     + QStringLiteral("</b>")
                                    : journalValue(row.at(c), matrix.origin(r, c)).toHtmlEscaped());
        }
        if (r == 0) {
            html += QStringLiteral("<td rowspan=\"%1\" class=\"close\">&nbsp;</td>").arg(rows);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>\n");
}

// The worked solution as an HTML document, for browsers and for Qt's rich text alike.
QString solutionHtml(const Solution &solution)
{
    // The brackets of a matrix are the borders, on three sides, of the cells htmlMatrix gives the
    // classes open and close, so the class names there and the rules here have to change together.
    QString html
        = QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\"><head><meta "
                         "charset=\"utf-8\">\n<title>%1</title>\n"
                         "<style>\n"
                         "body { font-family: 'Liberation Serif', serif; font-size: 12pt; }\n"
                         "h1 { font-size: 18pt; }\n"
                         "h2 { font-size: 15pt; margin-top: 18px; }\n"
                         "h3 { font-size: 12pt; margin-top: 14px; margin-bottom: 4px; }\n"
                         "table.matrix { margin: 4px 0 4px 12px; }\n"
                         "table.matrix td { padding: 1px 6px; }\n"
                         "td.open { border-left: 1px solid black; border-top: 1px solid black; "
                         "border-bottom: 1px solid black; padding: 0; width: 4px; }\n"
                         "td.close { border-right: 1px solid black; border-top: 1px solid black; "
                         "border-bottom: 1px solid black; padding: 0; width: 4px; }\n"
                         "td.marked { background-color: #fff0a0; }\n"
                         "p.error { color: #a00000; }\n"
                         "pre { font-family: 'Liberation Mono', monospace; font-size: 9pt; }\n"
                         "table.answer td { padding: 2px 6px; }\n"
                         "</style></head><body>\n<h1>%1</h1>\n")
              .arg(solution.title.toHtmlEscaped());
    for (const SolutionEntry &entry : solution.entries) {
        html += QStringLiteral("<h3>") + entryHeading(entry).toHtmlEscaped()
            + QStringLiteral("</h3>\n");
        if (!entry.error.isEmpty()) {
            html += QStringLiteral("<p class=\"error\">Ошибка: ") + entry.error.toHtmlEscaped()
                + QStringLiteral("</p>\n");
        }
        for (const ShownMatrix &matrix : entry.view.matrices) {
            html += htmlMatrix(matrix);
        }
        if (!entry.answer.isEmpty()) {
            // Joined first and escaped afterwards; the line breaks survive, and pre shows them as
            // they are.
            html += QStringLiteral("<pre>") + entry.answer.join(QLatin1Char('\n')).toHtmlEscaped()
                + QStringLiteral("</pre>\n");
        }
    }
    if (!solution.answers.isEmpty()) {
        html += QStringLiteral("<h2>Ответ</h2>\n");
        for (const AnswerSection &section : solution.answers) {
            // The section's body is HTML already and goes in as it is; only its title is plain
            // text that needs escaping.
            html += QStringLiteral("<h3>") + section.title.toHtmlEscaped()
                + QStringLiteral("</h3>\n") + section.html + QLatin1Char('\n');
        }
    }
    return html + QStringLiteral("</body></html>\n");
}

} // namespace

// As a Qt::Tool window with the main window as parent it stays above that window and is destroyed
// with it. The parts are made in the order they depend on each other: the scroll bars before their
// signals are connected, the journal before the formats that copy its font, and the placing last.
CompanionWindow::CompanionWindow(Companion &companion, MainForm &form)
    : QWidget(&form, Qt::Tool)
    , m_companion(companion)
    , m_form(form)
{
    setObjectName(QStringLiteral("Companion"));
    setWindowTitle(title());
    // The application may quit when its main window closes, even with this window still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAccessibleName(title());
    resize(640, 560);

    auto *layout = new QVBoxLayout(this);
    m_journal = new QPlainTextEdit(this);
    m_journal->setObjectName(QStringLiteral("journal"));
    m_journal->setAccessibleName(QStringLiteral("Ход решения: шаги и ответ"));
    m_journal->setReadOnly(true);
    // The document is rewritten by the program only; an undo stack would keep a copy of all text
    // put in or taken out.
    m_journal->setUndoRedoEnabled(false);
    m_journal->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_journal->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_journal->setContextMenuPolicy(Qt::CustomContextMenu);
    m_journal->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, m_journal));
    // Paint and tooltip events of a scrolling text widget go to its viewport, so the filter has to
    // sit there and not on m_journal.
    m_journal->viewport()->installEventFilter(this);
    connect(m_journal, &QWidget::customContextMenuRequested, this, &CompanionWindow::showMenu);
    // The journal above, the answer sections below it, the line between them movable.
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("companionSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_journal);
    auto *scroll = new QScrollArea(splitter);
    scroll->setObjectName(QStringLiteral("answersArea"));
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, scroll));
    m_answers = new QWidget(scroll);
    m_answers->setObjectName(QStringLiteral("answers"));
    m_answerLayout = new QVBoxLayout(m_answers);
    // Boxes are inserted at their own index, before this stretch, so it stays last and takes the
    // spare height.
    m_answerLayout->addStretch(); // below the boxes
    scroll->setWidget(m_answers);
    splitter->addWidget(scroll);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    scroll->setVisible(m_form.answerSource() != nullptr);
    layout->addWidget(splitter, 1);
    layout->addWidget(new AnswerCheckPanel(
        m_form, [this] { refresh(Answers); }, this));
    m_splitter = splitter;
    splitter->setSizes({ 3000, 2000 }); // in proportion, until the window is laid out
    // The signal comes from a dragged handle, not from setSizes, so fitAnswers does not mistake
    // its own resizing for the user's.
    connect(splitter, &QSplitter::splitterMoved, this, [this] { m_userSized = true; });
    // Must exist before the first writeEntry or writeHeader, both of which read it.
    m_formats = std::make_unique<Formats>(m_journal->font());
    // Reaching the top asks for older entries only while a header stands there. The header may
    // also be the note for an empty journal; showEarlier then finds nothing to add and returns.
    connect(m_journal->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == m_journal->verticalScrollBar()->minimum() && m_headerBlocks > 0) {
            showEarlier();
        }
    });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("companionStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->hide();
    layout->addWidget(m_status);

    auto *buttons = new QHBoxLayout;
    QPushButton *undo
        = makeButton(QStringLiteral("Отменить шаг"), this, QStringLiteral("undo"), undoCaption());
    QPushButton *text
        = makeButton(QStringLiteral("Копировать как текст"), this, QStringLiteral("copyText"),
                     QStringLiteral("Копировать весь ход решения и ответ как текст"));
    QPushButton *latex = makeButton(
        QStringLiteral("Копировать как LaTeX"), this, QStringLiteral("copyLatex"),
        QStringLiteral("Копировать весь ход решения и ответ как LaTeX (матрицы в pmatrix)"));
    QPushButton *save = makeButton(
        QStringLiteral("Сохранить…"), this, QStringLiteral("save"),
        QStringLiteral("Сохранить ход решения и ответ в файл: HTML, PDF или документ LaTeX"));
    QPushButton *printButton = makeButton(QStringLiteral("Печать…"), this, QStringLiteral("print"),
                                          QStringLiteral("Напечатать ход решения и ответ"));
    // Two rows, so that the window stays narrow enough to stand beside a main window.
    buttons->addWidget(undo);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(printButton);
    layout->addLayout(buttons);
    auto *copies = new QHBoxLayout;
    copies->addStretch();
    copies->addWidget(text);
    copies->addWidget(latex);
    layout->addLayout(copies);
    connect(undo, &QPushButton::clicked, &companion, &Companion::undo);
    // The solution is asked for at the click and covers all the entries the journal still keeps,
    // the answer sections and the answer lines in full, not just what the document shows at the
    // moment.
    connect(text, &QPushButton::clicked, this,
            [this] { copyText(solutionText(m_companion.solution(0, -1, true))); });
    connect(latex, &QPushButton::clicked, this,
            [this] { copyText(solutionLatex(m_companion.solution(0, -1, true), false)); });
    connect(save, &QPushButton::clicked, this, &CompanionWindow::saveAs);
    connect(printButton, &QPushButton::clicked, this, &CompanionWindow::print);

    // Live only while the focus is in this window: in the main window its own key undoes.
    auto *undoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), this);
    undoKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undoKey, &QShortcut::activated, &companion, &Companion::undo);

    // Last, because placing asks for minimumSizeHint(), which depends on the layout and the
    // widgets in it.
    place();
}

CompanionWindow::~CompanionWindow() = default;

// Puts the window beside the main one. placeBeside works on outer rectangles, frame included,
// whereas setGeometry wants the inner one, so the frame is added before and taken off after. With
// borders of 4 and a title bar of 30, extra is 8 by 34: 640 by 560 is asked for as 648 by 594 and
// comes back as 640 by 560.
void CompanionWindow::place()
{
    QWidget *main = m_form.window();
    QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect mainFrame = main->frameGeometry();
    const QRect mainInner = main->geometry();
    // This window's frame is not known before it is shown; the main window's is taken for it.
    const QMargins frame(mainInner.left() - mainFrame.left(), mainInner.top() - mainFrame.top(),
                         mainFrame.right() - mainInner.right(),
                         mainFrame.bottom() - mainInner.bottom());
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    // Narrower than this, the journal's headings and matrices would hardly be readable.
    const QSize readable(420, 360);
    const QRect outer
        = placeBeside(mainFrame, size() + extra, readable.expandedTo(minimumSizeHint()) + extra,
                      screen->availableGeometry());
    setGeometry(outer.marginsRemoved(frame));
    m_placed = true;
}

// Finds the outer rectangle for a window next to main: the first side with room for the full size,
// otherwise the side where a narrowed window hides least of main. It reads no member and no
// screen, so the result depends on the arguments alone.
QRect CompanionWindow::placeBeside(const QRect &main, QSize wanted, QSize minimum,
                                   const QRect &available)
{
    // The wanted size is cut to the screen, then raised to the minimum, itself cut to the screen;
    // the next line keeps the minimum within the wanted size. Both std::clamp calls on sizes and
    // the positions below depend on minimum <= wanted <= available.
    wanted = wanted.boundedTo(available.size()).expandedTo(minimum.boundedTo(available.size()));
    minimum = minimum.boundedTo(wanted);
    // QRect::right() is the last column inside, hence the + 1: on columns 0 to 1919 a width of 648
    // may start at 1272 at most and then ends at 1919. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow.
    const auto clampX = [&available](int x, int w) {
        return std::clamp(x, available.left(),
                          std::max(available.left(), available.right() - w + 1));
    };
    const auto clampY = [&available](int y, int h) {
        return std::clamp(y, available.top(),
                          std::max(available.top(), available.bottom() - h + 1));
    };
    // Columns or rows free on that side: for main on columns 100 to 1099 of 0 to 1919, right is
    // 820 and left is 100. A main window reaching past the screen's edge gives a negative number.
    const int right = available.right() - main.right();
    const int left = main.left() - available.left();
    const int below = available.bottom() - main.bottom();
    const int above = main.top() - available.top();
    const int w = wanted.width();
    const int h = wanted.height();
    // Each side with the room it gives; the first where the window fits whole wins.
    struct Side
    {
        int room;
        bool horizontal;
        bool after;
    };
    // The order is the order of preference, and weights below is read by the same index, so the
    // two lists must be changed together.
    const Side sides[] = { { right, true, true },
                           { left, true, false },
                           { below, false, true },
                           { above, false, false } };
    // extent is the size along the side's own axis; across it the window keeps its full height or
    // width, lined up with main's top or left and moved to stay on the screen. If extent is more
    // than the room, the window is pushed back from the screen's edge and overlaps main.
    const auto rectOn = [&](const Side &side, int extent) {
        if (side.horizontal) {
            const int x = side.after ? std::min(main.right() + 1, available.right() - extent + 1)
                                     : std::max(main.left() - extent, available.left());
            return QRect(x, clampY(main.top(), h), extent, h);
        }
        const int y = side.after ? std::min(main.bottom() + 1, available.bottom() - extent + 1)
                                 : std::max(main.top() - extent, available.top());
        return QRect(clampX(main.left(), w), y, w, extent);
    };
    for (const Side &side : sides) {
        if (side.room >= (side.horizontal ? w : h)) {
            return rectOn(side, side.horizontal ? w : h);
        }
    }
    // No side has room for the whole window: the one whose (narrowed) window covers the least
    // of the main window. Matrices are typed from the top left and the buttons lie below them,
    // so covering the left or the top counts three times, the bottom one and a half.
    const qint64 weights[] = { 2, 6, 3, 6 }; // halves, in the order of sides
    QRect best;
    qint64 bestCover = -1;
    for (int i = 0; i < 4; ++i) {
        const Side &side = sides[i];
        const int full = side.horizontal ? w : h;
        const int least = side.horizontal ? minimum.width() : minimum.height();
        // The window shrinks to the room there is, but not below its minimum. With main on columns
        // 0 to 1499 of a screen ending at 1919, the right side has 420; a minimum of 428 gives a
        // window from column 1492, which hides 8 columns of main.
        const QRect candidate = rectOn(side, std::clamp(side.room, least, full));
        const QRect cover = candidate.intersected(main);
        // The cast comes before the products so that they are worked out in 64 bits; an int could
        // overflow for large screens.
        const qint64 area
            = cover.isEmpty() ? 0 : qint64(cover.width()) * cover.height() * weights[i];
        // Strictly less, so of two sides that hide equally much the earlier, preferred one stays.
        // The initial -1 lets the first candidate in.
        if (bestCover < 0 || area < bestCover) {
            best = candidate;
            bestCover = area;
        }
    }
    return best;
}

void CompanionWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // refresh ignores a hidden window, so what happened meanwhile is caught up here, with all
    // parts asked for. Before the first rebuild there is no document to bring up to date.
    if (m_built) {
        refresh(Everything);
    } else {
        rebuild(); // the first time: the newest entries first
    }
    // Once laid out, the answers take the height they need.
    QTimer::singleShot(0, this, &CompanionWindow::fitAnswers);
}

// what is a set of flags. Dropped and new entries are handled whatever it holds; LastEntry asks
// for the last shown entry to be written again, Answers for the answer boxes. The steps go from
// the top of the document down: dropped entries, header, last entry, new entries, then the
// answers.
void CompanionWindow::refresh(int what)
{
    if (!isVisible()) {
        return; // brought up to date when shown
    }
    // The entries still owed from the opening go in first, so that the counts below describe a
    // finished document.
    completeOpening();
    const int kept = m_companion.dropped();
    const int shown = int(m_entryBlocks.size());
    // The oldest entries the journal dropped leave the top of the document (those not shown
    // yet leave the count of earlier entries).
    const int newlyDropped = kept - m_firstShown;
    // If more entries were dropped than the document shows, or it reaches past the journal's end,
    // nothing in it can be matched with the journal and it is written anew.
    if (m_firstShown + shown > kept + m_companion.entries().size() || newlyDropped > shown) {
        rebuild();
        return;
    }
    // Positive only when shown entries are gone. With m_firstShown at 40, a dropped count of 100
    // takes 60 entries off the top; a count of 20 gives -20, and only the number in the header
    // changes.
    if (newlyDropped > 0) {
        // Has to run before m_entryBlocks is shortened, since entryBlock reads it. With a header
        // of 2 blocks and entries of 5, 7 and 4, dropping two gives entryBlock(2) = 14, so 12
        // blocks go, starting at block 2.
        removeBlocks(m_headerBlocks, entryBlock(newlyDropped) - m_headerBlocks);
        m_entryBlocks.remove(0, newlyDropped);
        m_firstShown = kept;
    }
    if (newlyDropped > 0 || (m_headerBlocks > 0 && m_firstShown - kept != m_earlierShown)
        || m_emptyShown != m_companion.entries().isEmpty()) {
        writeHeader();
    }
    // Many entries added while the window was hidden: the newest of them, as when it opens.
    if (kept + m_companion.entries().size() - (m_firstShown + m_entryBlocks.size())
        > openedEntries) {
        rebuild();
        return;
    }
    // Before the new entries are appended, while the last shown entry is still the one that
    // changed.
    if (what & LastEntry) {
        rewriteLastEntry();
    }
    const bool added = m_firstShown + m_entryBlocks.size() < kept + m_companion.entries().size();
    if (added) {
        appendEntries();
    }
    // While a step runs (the typing before it recorded) the answers wait for its end; at its end
    // they wait for the teaching's refresh when one is on its way, so that they are computed once.
    const TeachingAnswers *teaching = teachingOf(m_form);
    if ((what & Answers) && !m_form.steps().running()
        && !(teaching && teaching->refreshPending())) {
        writeAnswersIfChanged(false);
    }
    // A change of the answers alone does not scroll the journal.
    if (added || (what & LastEntry)) {
        showNewest();
    }
}

// The newest entry from its heading down, the answers after it as far as they fit.
void CompanionWindow::showNewest()
{
    const int block = entryBlock(std::max(0, int(m_entryBlocks.size()) - 1));
    QScrollBar *bar = m_journal->verticalScrollBar();
    // The scroll bar counts lines: the newest entry's heading at the top when it is lower, else
    // the end; scrolled once.
    const QTextBlock heading = m_journal->document()->findBlockByNumber(block);
    bar->setValue(heading.isValid() ? std::min(bar->maximum(), heading.firstLineNumber())
                                    : bar->maximum());
}

// Empties the document and writes it again from the journal. All the counters are reset together
// with the text, and m_shownAnswers too, so nothing is compared with what stood there before.
void CompanionWindow::rebuild()
{
    m_journal->document()->clear();
    m_entryBlocks.clear();
    m_headerBlocks = 0;
    m_shownAnswers.clear();
    m_answersShown = false;
    m_pending = 0;
    m_built = true;
    // The newest entries; the earlier ones come when the document is scrolled to its top. Those
    // that fill the window's height are written now, newest first, the others once the window
    // has been painted (completeOpening).
    const int count = int(m_companion.entries().size());
    const int first = std::max(0, count - openedEntries);
    // An estimate of the blocks that fill the window: 560 pixels at 18 a line give 31, plus 2 to
    // spare. The window's own height is considered too, because the viewport may not have been
    // laid out yet. An entry that wraps takes more lines than blocks, so the estimate errs towards
    // writing more.
    const int lines = std::max(height(), m_journal->viewport()->height())
            / std::max(1, m_journal->fontMetrics().lineSpacing())
        + 2;
    int written = 0;
    int blocks = 0;
    {
        QTextCursor edit(m_journal->document());
        edit.beginEditBlock();
        // Going backwards and inserting at block 0 each time puts each older entry above the newer
        // ones, hence prepend. At least one entry is written, however low the window.
        for (int i = count - 1; i >= first && (blocks < lines || written == 0); --i) {
            const int taken = writeEntry(0, i);
            m_entryBlocks.prepend(taken);
            blocks += taken;
            ++written;
        }
        edit.endEditBlock();
    }
    // Were openedEntries 50, then with 200 entries, none dropped and 6 written, first is 150,
    // m_firstShown becomes 194 and m_pending 44: the entries from 150 to 193 follow later.
    m_firstShown = m_companion.dropped() + count - written;
    m_pending = count - written - first;
    writeHeader();
    writeAnswersIfChanged(true);
    showNewest();
}

// Writes the count entries just older than the first one shown, oldest first, below the header.
// With 144 earlier ones and a count of 50 these are the journal's indexes 94 to 143. count must
// not exceed the number of earlier entries. The header's note and the scroll position are left to
// the caller.
void CompanionWindow::insertEarlier(int count) const
{
    const int earlier = m_firstShown - m_companion.dropped();
    QTextCursor edit(m_journal->document());
    edit.beginEditBlock();
    QList<int> added;
    int block = m_headerBlocks;
    for (int i = 0; i < count; ++i) {
        const int index = earlier - count + i;
        added << writeEntry(block, index);
        block += added.back();
    }
    edit.endEditBlock();
    m_entryBlocks = added + m_entryBlocks;
    m_firstShown -= count;
}

void CompanionWindow::keepView(int firstBefore, int entriesAdded) const
{
    QScrollBar *bar = m_journal->verticalScrollBar();
    const QTextBlock previous = m_journal->document()->findBlockByNumber(entryBlock(entriesAdded));
    bar->setValue(bar->value() + previous.firstLineNumber() - firstBefore);
}

// Writes the entries rebuild put off. Besides the timer after the first paint, whatever needs the
// whole opening calls it, const methods included, so it has to be cheap when nothing is pending.
// The header stays as it is: writeHeader has already left the pending entries out of its number.
void CompanionWindow::completeOpening() const
{
    if (m_pending <= 0) {
        return;
    }
    const int count = m_pending;
    // Cleared before the document is edited: the edit can move the scroll bar, whose signal may
    // lead through showEarlier back here, and that call must not write the same entries again.
    m_pending = 0;
    const int firstBefore
        = m_journal->document()->findBlockByNumber(m_headerBlocks).firstLineNumber();
    insertEarlier(count);
    keepView(firstBefore, count);
}

// The block where the shown entry with this index starts. With a header of 2 and entries of 5 and
// 7 blocks, 0 gives 2, 1 gives 7 and 2 gives 14, the block after the last entry, where the next
// one is appended.
int CompanionWindow::entryBlock(int shownIndex) const
{
    int block = m_headerBlocks;
    for (int i = 0; i < shownIndex && i < m_entryBlocks.size(); ++i) {
        block += m_entryBlocks.at(i);
    }
    return block;
}

void CompanionWindow::writeHeader()
{
    // Entries still pending from the opening are about to appear and are not counted as earlier:
    // 194 - 44 - 0 gives 150.
    const int earlier = m_firstShown - m_pending - m_companion.dropped();
    const bool empty = m_companion.entries().isEmpty();
    QTextCursor edit(m_journal->document());
    edit.beginEditBlock();
    removeBlocks(0, m_headerBlocks);
    m_headerBlocks = 0;
    QString note;
    if (earlier > 0) {
        note = QStringLiteral("Ранние шаги (%1) показываются при прокрутке вверх").arg(earlier);
    } else if (empty) {
        note = QStringLiteral("Шагов пока нет: каждая кнопка главного окна и каждая вставка "
                              "матрицы появятся здесь шагом решения.");
    }
    if (!note.isEmpty()) {
        const QChar end(QChar::ParagraphSeparator);
        QTextCursor cursor(m_journal->document()->findBlockByNumber(0));
        // Two separators make two blocks, the note and an empty line, and m_headerBlocks must say
        // so. Without a note it stays 0, which also stops the scroll bar from asking for earlier
        // entries.
        cursor.insertText(note + end + end, m_formats->note);
        m_headerBlocks = 2;
    }
    edit.endEditBlock();
    // Kept so that refresh can tell when the note would read differently and leave it alone
    // otherwise.
    m_earlierShown = earlier;
    m_emptyShown = empty;
}

void CompanionWindow::showEarlier()
{
    completeOpening();
    const int earlier = m_firstShown - m_companion.dropped();
    if (earlier <= 0) {
        return;
    }
    // One batch at a time; if more remain, the header is written again and the next scroll to the
    // top brings another.
    const int count = std::min(earlier, openedEntries);
    const int firstBefore
        = m_journal->document()->findBlockByNumber(m_headerBlocks).firstLineNumber();
    insertEarlier(count);
    writeHeader();
    // The entry that was at the top stays where it was on the screen.
    keepView(firstBefore, count);
}

void CompanionWindow::appendEntries()
{
    int block = entryBlock(int(m_entryBlocks.size()));
    // Places count from the start of the run, while the journal's list has lost its dropped
    // entries. With m_firstShown 150, 50 entries shown and 100 dropped, the next one is at index
    // 100.
    const int first = m_firstShown + int(m_entryBlocks.size()) - m_companion.dropped();
    QTextCursor edit(m_journal->document());
    edit.beginEditBlock();
    for (int i = first; i < m_companion.entries().size(); ++i) {
        const int count = writeEntry(block, i);
        keepGlyphs(block, count);
        m_entryBlocks << count;
        block += count;
    }
    edit.endEditBlock();
}

// A text layout normally throws its glyphs away once laid out and works them out again to paint.
// The entries just written are about to be painted, so theirs are kept, at the price of some
// memory; entries brought in from earlier steps do without.
void CompanionWindow::keepGlyphs(int first, int count) const
{
    QTextBlock block = m_journal->document()->findBlockByNumber(first);
    for (int i = 0; i < count && block.isValid(); ++i, block = block.next()) {
        block.layout()->setCacheEnabled(true);
    }
}

// For an entry that grew after it was shown, such as a run of undos that took in one more step.
// Its number of blocks may differ, so the old blocks go by the old count before the new count
// replaces it.
void CompanionWindow::rewriteLastEntry()
{
    if (m_entryBlocks.isEmpty()) {
        return;
    }
    const int index = m_firstShown + int(m_entryBlocks.size()) - 1 - m_companion.dropped();
    if (index < 0 || index >= m_companion.entries().size()) {
        return;
    }
    const int block = entryBlock(int(m_entryBlocks.size()) - 1);
    QTextCursor edit(m_journal->document());
    edit.beginEditBlock();
    removeBlocks(block, m_entryBlocks.constLast());
    m_entryBlocks.last() = writeEntry(block, index);
    keepGlyphs(block, m_entryBlocks.last());
    edit.endEditBlock();
}

// Nothing is lost for a hidden window, since showing it refreshes the answers anyway.
void CompanionWindow::refreshAnswers()
{
    if (isVisible()) {
        writeAnswersIfChanged(false);
    }
}

// Brings the boxes in line with the sections, box i showing section i. From sections A, B, C to A
// and a changed B, the first box is left alone, the second gets new content and the third is
// deleted. force makes the content again even where it is equal. While a step runs answerSections
// gives none, which would remove all the boxes, so refresh waits for the step's end.
void CompanionWindow::writeAnswersIfChanged(bool force)
{
    AnswerSource *source = m_form.answerSource();
    if (QWidget *area = findChild<QWidget *>(QStringLiteral("answersArea"))) {
        area->setVisible(source != nullptr);
    }
    const QList<AnswerSection> sections = m_companion.answerSections();
    if (!force && m_answersShown && sections == m_shownAnswers) {
        return; // the same sections: nothing is made again
    }
    // A box whose section is the same stays as it is; in the others only what shows the text is
    // made again, so that the boxes and their buttons keep their order (and the tab order).
    const QList<AnswerSection> before = std::exchange(m_shownAnswers, sections);
    const bool wereShown = std::exchange(m_answersShown, true);
    bool changed = false;
    for (int i = 0; i < sections.size(); ++i) {
        const AnswerSection &section = sections.at(i);
        if (i == m_boxes.size()) {
            m_boxes << answerBox(i);
            m_answerLayout->insertWidget(i, m_boxes.at(i));
        } else if (wereShown && !force && i < before.size() && before.at(i) == section) {
            continue;
        }
        QGroupBox *box = m_boxes.at(i);
        box->setTitle(section.title);
        auto *boxLayout = static_cast<QVBoxLayout *>(box->layout());
        // A new box holds its button row alone, a filled one has the content in front of it; so
        // more than one item means there is old content at 0.
        if (boxLayout->count() > 1) {
            // takeAt only detaches the item, and deleting the item does not delete its widget, so
            // both are deleted here.
            QLayoutItem *old = boxLayout->takeAt(0);
            delete old->widget();
            delete old;
        }
        boxLayout->insertWidget(0, answerContent(section, box));
        changed = true;
    }
    while (m_boxes.size() > sections.size()) {
        delete m_boxes.takeLast();
        changed = true;
    }
    if (changed) {
        // The new boxes show once events are processed; then the answers take the height they
        // need.
        QTimer::singleShot(0, this, &CompanionWindow::fitAnswers);
    }
}

// Makes the box with its buttons only; the content is put in front of them by
// writeAnswersIfChanged. The index can be fixed in the button handlers because boxes are added and
// removed at the end only, and value(index) gives an empty section should there be none.
QGroupBox *CompanionWindow::answerBox(int index)
{
    auto *box = new QGroupBox(m_answers);
    box->setObjectName(QStringLiteral("answer%1").arg(index + 1));
    auto *boxLayout = new QVBoxLayout(box);
    auto *row = new QHBoxLayout;
    QPushButton *text
        = makeButton(QStringLiteral("Копировать как текст"), box, QStringLiteral("answerCopyText"),
                     QStringLiteral("Копировать этот раздел ответа как текст"));
    QPushButton *latex
        = makeButton(QStringLiteral("Копировать как LaTeX"), box, QStringLiteral("answerCopyLatex"),
                     QStringLiteral("Копировать этот раздел ответа как LaTeX"));
    row->addStretch();
    row->addWidget(text);
    row->addWidget(latex);
    boxLayout->addLayout(row);
    // The copies of the section the box shows now.
    connect(text, &QPushButton::clicked, box,
            [this, index] { copyText(m_shownAnswers.value(index).text); });
    connect(latex, &QPushButton::clicked, box,
            [this, index] { copyText(m_shownAnswers.value(index).latex); });
    return box;
}

QWidget *CompanionWindow::answerContent(const AnswerSection &section, QWidget *box)
{
    const QList<AnswerPiece> pieces = answerPieces(section.html);
    // HTML that answerPieces left whole may hold a table too, and is as unable to wrap as a table
    // piece.
    const bool table = std::any_of(pieces.begin(), pieces.end(), [](const AnswerPiece &piece) {
        return piece.kind == AnswerPiece::Table || piece.html.contains(QStringLiteral("<table"));
    });
    if (!table) {
        // Sentences wrap to the window's width.
        return answerLabel(section.html, true, section.title, box);
    }
    // A section with a table scrolls sideways in its own box, so that the other sections still
    // wrap to the window's width and their buttons stay in view. Its tables and plain paragraphs
    // are drawn as they are, without a rich-text layout.
    auto *sideways = new QScrollArea(box);
    sideways->setObjectName(QStringLiteral("answerTable"));
    sideways->setFrameShape(QFrame::NoFrame);
    sideways->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideways->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget(sideways);
    content->setObjectName(QStringLiteral("answerContent"));
    addAnswerPieces(content, pieces, section.title);
    // Set after the pieces are in: the area gives the content its preferred size at this point,
    // and as it is not resizable the content keeps that width and scrolls.
    sideways->setWidget(content);
    // There is no vertical scroll bar, so the height has to hold all the content. Room for the
    // horizontal bar is kept as well; otherwise its appearance would cover the last row.
    sideways->setFixedHeight(content->sizeHint().height()
                             + sideways->horizontalScrollBar()->sizeHint().height());
    return sideways;
}

// The answers take the height they need, up to half the window, until the user moves the line.
void CompanionWindow::fitAnswers()
{
    if (m_userSized || !m_splitter || m_splitter->count() < 2) {
        return;
    }
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0) {
        return;
    }
    auto *area = static_cast<QScrollArea *>(m_splitter->widget(1));
    // Boxes added or changed just now enter the measurement only once the layout has been worked
    // out again.
    m_answerLayout->activate();
    const int width = std::max(1, area->viewport()->width());
    // Sections without a table wrap, so their height depends on the width at hand.
    const int content = m_answerLayout->hasHeightForWidth()
        ? m_answerLayout->totalHeightForWidth(width)
        : m_answerLayout->totalSizeHint().height();
    const int wanted = content + 2 * area->frameWidth();
    // With 500 pixels to share, answers needing 90 get 90, and answers needing 400 get 250 and
    // scroll.
    const int answers = std::clamp(wanted, std::min(total / 4, wanted), total / 2);
    if (answers != sizes.value(1)) {
        m_splitter->setSizes({ total - answers, answers });
        showNewest(); // the journal's height changed
    }
}

// Inserts one journal entry so that it starts at blockNumber and returns how many blocks it took,
// which the caller must record in m_entryBlocks. The number may be that of the empty block after
// the last entry, which is how entries are appended. The order of lines must match entryLines.
int CompanionWindow::writeEntry(int blockNumber, int index) const
{
    const Formats &formats = *m_formats;
    QTextCursor cursor(m_journal->document()->findBlockByNumber(blockNumber));
    const Solution one = m_companion.solution(index, 1, false, maxAnswerLines);
    const SolutionEntry &entry = one.entries.constFirst();
    // insertText starts a new block at this character, so one string can carry many lines.
    const QChar end(QChar::ParagraphSeparator);
    // The heading and the error in their own formats; the rest, in the monospaced one, in one
    // piece, the marked values then set on their ranges: a few edits per entry.
    cursor.insertText(entryHeading(entry) + end, formats.heading);
    int blocks = 1;
    if (!entry.error.isEmpty()) {
        cursor.insertText(QStringLiteral("Ошибка: ") + entry.error + end, formats.error);
        ++blocks;
    }
    QString body;
    QList<std::pair<int, int>> marked; // start in body, length
    for (const ShownMatrix &matrix : entry.view.matrices) {
        const MatrixArt art = matrixArt(matrix);
        // Reserved once, from the first matrix, so that the string does not grow piece by piece;
        // the figures are guesses and affect only speed.
        if (body.isEmpty() && !art.lines.isEmpty()) {
            // Each matrix about as long as the first.
            body.reserve((art.lines.size() * (art.lines.constFirst().size() + 1) + 40)
                             * entry.view.matrices.size()
                         + 80 * entry.answer.size());
        }
        body += matrix.title.isEmpty() ? QStringLiteral("Матрица") : matrix.title;
        body += u" =";
        body += end;
        ++blocks;
        // Collects the marked stretches as offsets into body. For values at 2, 7 and 12, three
        // characters long, with the last two marked, from is 7 and to ends at 15: one range of 8.
        // With the first and the last marked there are two ranges of 3.
        for (int r = 0; r < art.lines.size(); ++r) {
            const int lineStart = int(body.size());
            int from = -1;
            int to = -1;
            for (int c = 0; c < art.starts.at(r).size(); ++c) {
                const int start = art.starts.at(r).at(c);
                const int length = art.lengths.at(r).at(c);
                if (!matrix.marked(r + 1, c + 1)) {
                    if (from >= 0) {
                        marked.append({ lineStart + from, to - from });
                        from = -1;
                    }
                    continue;
                }
                // Marked values next to each other are one range, the blanks between them too.
                if (from < 0) {
                    from = start;
                }
                to = start + length;
            }
            // A run that reaches the end of the row has met no unmarked value to close it.
            if (from >= 0) {
                marked.append({ lineStart + from, to - from });
            }
            body += art.lines.at(r);
            body += end;
            ++blocks;
        }
    }
    for (const QString &line : entry.answer) {
        body += line;
        body += end;
        ++blocks;
    }
    body += end;
    ++blocks;
    // Decided for the body as a whole, so a single unsuitable character in an answer line has the
    // matrices shaped too.
    const bool plainly = formats.plainly(body);
    // Read before the insertion, which moves the cursor to the end of the text. A separator takes
    // one position in the document as it takes one character in body, so offsets carry over
    // unchanged.
    const int bodyStart = cursor.position();
    cursor.insertText(body, plainly ? formats.plainMono : formats.mono);
    for (const auto &[start, length] : marked) {
        QTextCursor range(m_journal->document());
        range.setPosition(bodyStart + start);
        range.setPosition(bodyStart + start + length, QTextCursor::KeepAnchor);
        // Replaces the format of the range altogether, hence a plain variant of marked: the other
        // one would bring shaping back.
        range.setCharFormat(plainly ? formats.plainMarked : formats.marked);
    }
    return blocks;
}

// Selects from the start of the first block to the start of the block after the last, so the
// separators go too. That following block exists because entries and header end with a separator,
// which leaves an empty block at the end of the document.
void CompanionWindow::removeBlocks(int first, int count)
{
    if (count <= 0) {
        return;
    }
    QTextDocument *document = m_journal->document();
    QTextCursor cursor(document->findBlockByNumber(first));
    cursor.setPosition(document->findBlockByNumber(first + count).position(),
                       QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// place counts from the start of the run, dropped entries included, as entryAt returns it. An
// entry that is not in the document gives an empty string.
QString CompanionWindow::entryText(int place) const
{
    completeOpening();
    const int index = place - m_firstShown;
    if (index < 0 || index >= m_entryBlocks.size()) {
        return {};
    }
    QStringList lines;
    QTextBlock b = m_journal->document()->findBlockByNumber(entryBlock(index));
    for (int i = 0; i < m_entryBlocks.at(index) && b.isValid(); ++i, b = b.next()) {
        lines << b.text();
    }
    return lines.join(QLatin1Char('\n'));
}

QString CompanionWindow::answersText() const
{
    QStringList parts;
    for (const QGroupBox *box : m_boxes) {
        parts << box->title() + QLatin1Char('\n') + answerBoxText(box);
    }
    return parts.join(QLatin1Char('\n'));
}

// Returns the place in the run, not an index in the journal, so it still names the same entry
// after old ones are dropped. A position over the header counts as the first shown entry; the
// empty block after the last one gives -1.
int CompanionWindow::entryAt(const QPoint &viewportPosition) const
{
    completeOpening();
    const int block = m_journal->cursorForPosition(viewportPosition).blockNumber();
    int start = m_headerBlocks;
    for (int i = 0; i < m_entryBlocks.size(); ++i) {
        if (block < start + m_entryBlocks.at(i)) {
            return m_firstShown + i;
        }
        start += m_entryBlocks.at(i);
    }
    return -1;
}

// Finds the value by counting: the block's offset within its entry picks the line, the column
// picks the value. The entry is described anew for this with the same limit on answer lines as in
// writeEntry, so that the lines agree.
QString CompanionWindow::valueTipAt(const QPoint &viewportPosition) const
{
    const int place = entryAt(viewportPosition);
    const int index = place - m_companion.dropped();
    if (place < 0 || index < 0 || index >= m_companion.entries().size()) {
        return {};
    }
    const int first = entryBlock(place - m_firstShown);
    const QTextCursor cursor = m_journal->cursorForPosition(viewportPosition);
    const Solution one = m_companion.solution(index, 1, false, maxAnswerLines);
    const QList<EntryLine> lines = entryLines(one.entries.constFirst());
    const int line = cursor.blockNumber() - first;
    if (line < 0 || line >= lines.size() || lines.at(line).kind != EntryLine::MatrixRow) {
        return {};
    }
    const ShownMatrix &matrix = one.entries.constFirst().view.matrices.at(lines.at(line).matrix);
    const int row = lines.at(line).row;
    const MatrixArt art = matrixArt(matrix);
    const int at = cursor.position() - cursor.block().position();
    for (int c = 0; c < art.starts.at(row).size(); ++c) {
        const int start = art.starts.at(row).at(c);
        // The end is included because the cursor goes to the nearest gap between characters: over
        // the right half of the last digit of a value at 7 with length 3, it stands at 10.
        if (at >= start && at <= start + art.lengths.at(row).at(c)) {
            return valueTip(matrix.texts.at(row).at(c), matrix.origin(row, c));
        }
    }
    return {};
}

bool CompanionWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The opening's earlier entries are written once the newest have been painted.
    if (watched == m_journal->viewport() && event->type() == QEvent::Paint && m_pending > 0
        && !m_completionQueued) {
        // Set until the timer has fired, so that several paints in between queue a single
        // completion. The writing waits for the event loop because a document must not be edited
        // in the middle of its own painting.
        m_completionQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_completionQueued = false;
            completeOpening();
        });
    }
    if (watched == m_journal->viewport() && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = valueTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, m_journal->viewport());
        }
        // Handled even without a tip, so that the editor does not go on with the event itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CompanionWindow::showMenu(const QPoint &position)
{
    const int place = entryAt(position);
    // The caller owns the menu createStandardContextMenu makes, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(m_journal->createStandardContextMenu(position));
    menu->addSeparator();
    QAction *back = nullptr;
    QAction *text = nullptr;
    QAction *latex = nullptr;
    if (place >= 0) {
        back = menu->addAction(QStringLiteral("Вернуться к этому шагу"));
    }
    QAction *undo = menu->addAction(undoCaption());
    if (place >= 0) {
        text = menu->addAction(QStringLiteral("Копировать шаг как текст"));
        latex = menu->addAction(QStringLiteral("Копировать шаг как LaTeX"));
    }
    // Events run while the menu is open, and the journal may change meanwhile. That is why place
    // is kept across the call and turned into an index only afterwards.
    QAction *chosen = menu->exec(m_journal->viewport()->mapToGlobal(position));
    if (!chosen) {
        return;
    }
    if (chosen == undo) {
        m_companion.undo();
        return;
    }
    const int index = place - m_companion.dropped();
    if (index < 0 || index >= m_companion.entries().size()) {
        return; // dropped from the journal meanwhile
    }
    if (chosen == back) {
        m_companion.returnTo(index);
    } else if (chosen == text) {
        // Asks without a limit on answer lines, so the copy has also those the window leaves out.
        copyText(solutionText(m_companion.solution(index, 1, false)));
    } else if (chosen == latex) {
        copyText(solutionLatex(m_companion.solution(index, 1, false), false));
    }
}

// Goes by the last suffix in any letter case: "a.PDF" is PDF. Unknown or absent suffixes mean
// HTML.
CompanionWindow::Format CompanionWindow::formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        return Format::Pdf;
    }
    if (suffix == QLatin1String("tex")) {
        return Format::Latex;
    }
    return Format::Html;
}

// A caller that passes no parent owns the document and has to delete it. The default font is set
// before the HTML is read and serves the text whose style names none.
QTextDocument *CompanionWindow::solutionDocument(QObject *parent) const
{
    auto *document = new QTextDocument(parent);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(11);
    document->setDefaultFont(font);
    document->setHtml(solutionHtml(m_companion.solution(0, -1, true)));
    return document;
}

// Makes the whole content in memory before the file is opened. QSaveFile writes to a temporary
// file and replaces the target only on commit, so a failure leaves an existing file as it was. The
// outcome is shown in the status line either way; error may be null.
bool CompanionWindow::exportTo(const QString &path, Format format, QString *error)
{
    QByteArray bytes;
    switch (format) {
    // Text files as the programs write theirs: UTF-8, CR LF, no byte-order mark.
    case Format::Html:
        bytes = solutionHtml(m_companion.solution(0, -1, true))
                    .replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                    .toUtf8();
        break;
    case Format::Latex:
        bytes = solutionLatex(m_companion.solution(0, -1, true), true)
                    .replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                    .toUtf8();
        break;
    case Format::Pdf: {
        // The writer writes into the buffer and the buffer into bytes; declared in this order,
        // they are destroyed in reverse, before bytes is saved.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title());
        writer.setCreator(QGuiApplication::applicationDisplayName());
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        std::unique_ptr<QTextDocument> document(solutionDocument(nullptr));
        printDocument(*document, writer);
        break;
    }
    }
    QSaveFile file(path);
    QString why;
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
    } else if (file.write(bytes) != bytes.size()) {
        // Read before cancelWriting, so that the message is that of the failed write. A short
        // write, as on a full disk, counts as a failure.
        why = file.errorString();
        file.cancelWriting();
    } else if (!file.commit()) {
        why = file.errorString();
    }
    if (!why.isEmpty()) {
        const QString message = QStringLiteral("Не удалось сохранить «%1»: %2")
                                    .arg(QDir::toNativeSeparators(path), why);
        say(message, true);
        if (error) {
            *error = message;
        }
        return false;
    }
    say(QStringLiteral("Сохранено: %1").arg(QDir::toNativeSeparators(path)), false);
    return true;
}

void CompanionWindow::saveAs()
{
    const QString html = QStringLiteral("HTML (*.html *.htm)");
    const QString pdf = QStringLiteral("PDF (*.pdf)");
    const QString latex = QStringLiteral("LaTeX (*.tex)");
    // Goes in as the filter selected at first and comes back as the one the user chose.
    QString filter = html;
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Сохранить ход решения"),
        QDir::home().filePath(QStringLiteral("ход решения.html")),
        QStringList{ html, pdf, latex }.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty()) {
        return;
    }
    // The filter matters only for a name without a suffix. A typed one decides by itself: "x.tex"
    // is saved as LaTeX even under the PDF filter.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += filter == pdf
            ? QStringLiteral(".pdf")
            : (filter == latex ? QStringLiteral(".tex") : QStringLiteral(".html"));
    }
    exportTo(path, formatOf(path));
}

void CompanionWindow::print()
{
    QPrinter printer;
    // The job's name in the printer's queue, and the file the dialog offers when it prints to one.
    printer.setDocName(title());
    // Runs before the dialog is made, so the dialog starts from what it sets.
    if (m_printerSetup) {
        m_printerSetup(printer);
    }
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать хода решения"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::unique_ptr<QTextDocument> document(solutionDocument(nullptr));
    printDocument(*document, printer);
    // A printer that could not be opened (a file in a folder that cannot be written, a printer
    // gone) leaves the printer in its error state, and nothing was printed.
    if (printer.printerState() == QPrinter::Error) {
        const QString where = printer.outputFileName().isEmpty()
            ? printer.printerName()
            : QDir::toNativeSeparators(printer.outputFileName());
        say(where.isEmpty() ? QStringLiteral("Не удалось напечатать")
                            : QStringLiteral("Не удалось напечатать в «%1»").arg(where),
            true);
        return;
    }
    say(QStringLiteral("Отправлено на печать"), false);
}

void CompanionWindow::say(const QString &message, bool failure)
{
    QPalette palette = m_status->palette();
    // Both colours are set explicitly because the label keeps its palette between messages; after
    // a failure a success would otherwise stay red.
    palette.setColor(QPalette::WindowText,
                     failure ? QColor(0xa0, 0x00, 0x00)
                             : QApplication::palette().color(QPalette::WindowText));
    m_status->setPalette(palette);
    m_status->setText(message);
    m_status->show();
}

} // namespace frame
