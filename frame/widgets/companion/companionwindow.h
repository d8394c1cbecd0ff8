#pragma once

#include "frame/core/answers/answersection.h"
#include "frame/core/journal/journal.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class QGroupBox;
class QLabel;
class QVBoxLayout;
class QPlainTextEdit;
class QPrinter;
class QSplitter;
class QTextDocument;

namespace frame {

class Companion;
class MainForm;

// "Ход решения": a tool window of the main window that does not keep the program alive, placed
// beside it. It shows the worked solution as a read-only document ("journal"): per entry its
// heading (wrapped, never cut), the error it ended with, the matrices after it set as matrices
// (values as journalValue shows them, the whole text and fraction on hover, the rows, columns or
// cells the step changed in bold on a tint), the answer lines it wrote. Below it, past a movable
// line, the program's answer sections ("answersArea": boxes "answer1", … with their copies), the
// last part of the solution as the copies, the saved files and the print have it. Below: "Отменить
// шаг", "Сохранить…" (HTML, PDF, LaTeX), "Печать…", the copies of the whole solution, and a line
// ("companionStatus") that says why a save failed. The context menu of an entry: "Вернуться к
// этому шагу", "Отменить последний шаг (Ctrl+Alt+Z)" and the copies of the entry, after the
// document's own items.
//
// The document is kept up to date piece by piece: refresh(what) adds the new entries at the
// end of the journal, drops those the journal dropped, rewrites the last entry (a run of undos)
// and the answer boxes when the sections differ from those shown; nothing while the window is
// hidden, which brings everything up to date when it is shown again. Opened on a long journal
// it shows the newest openedEntries entries under a line counting the earlier ones, which come
// in as many at a time when the document is scrolled to its top; the copies, the saved files
// and the print have every entry. Of those it opens with, it writes at once the newest ones, as
// many as the window's height can show, and the others in front of them (the view kept where it
// is) once it has been painted, or as soon as the document is read or changed.
class CompanionWindow : public QWidget
{
    Q_OBJECT
public:
    CompanionWindow(Companion &companion, MainForm &form);
    ~CompanionWindow() override;

    // What changed in the model: entries added (or dropped) at the ends, the last entry, the
    // answers; a view refreshes only those.
    enum Change {
        NewEntries = 1,
        LastEntry = 2,
        Answers = 4,
        Everything = NewEntries | LastEntry | Answers,
    };
    void refresh(int what = Everything);
    // The answer sections alone, when they differ from those shown (after typing; nothing while
    // hidden).
    void refreshAnswers();

    QPlainTextEdit *journal() const
    {
        completeOpening();
        return m_journal;
    }
    // The text the document shows for entry place (its place in the whole run, from 0), empty
    // for one not shown; and the answer sections shown below it (each title and text).
    QString entryText(int place) const;
    QString answersText() const;
    // The entry (place in the run) at a position of the document's viewport; -1 for none.
    int entryAt(const QPoint &viewportPosition) const;
    // The tooltip of the matrix value at a position of the viewport: its whole text and the
    // fraction it stands for (valueTip); empty where no value is.
    QString valueTipAt(const QPoint &viewportPosition) const;

    enum class Format { Html, Pdf, Latex };
    // Writes the whole solution (journal and answers) to path; false and a message saying why
    // (shown in the window as well) when it cannot be written.
    bool exportTo(const QString &path, Format format, QString *error = nullptr);
    // The format a file name's suffix names (.html/.htm, .pdf, .tex; HTML otherwise).
    static Format formatOf(const QString &path);
    // The whole solution as a rich document, as it is printed and written as PDF and HTML.
    QTextDocument *solutionDocument(QObject *parent) const;
    // "Печать…" hands the printer to setup, when one is given, before it builds the print dialog
    // on it: a test points the printer at a PDF file (setOutputFileName), which the dialog then
    // offers, and accepting the dialog prints there as it prints to a printer.
    void setPrinterSetup(std::function<void(QPrinter &)> setup)
    {
        m_printerSetup = std::move(setup);
    }

    static QString title() { return QStringLiteral("Ход решения"); }
    // The entries a window shows when it opens; scrolled to its top, it shows as many more.
    static constexpr int openedEntries = 200;
    static QString undoCaption() { return QStringLiteral("Отменить последний шаг (Ctrl+Alt+Z)"); }

    // Where a window of size wanted (frame included, at least minimum) goes beside main inside
    // available: right of it, else left, else below, else above, the first side where it fits
    // whole; where none does, narrowed towards the minimum on the side where it covers least of
    // main (covering its left or top, where matrices are typed, counting three times, its bottom
    // with the buttons one and a half).
    static QRect placeBeside(const QRect &main, QSize wanted, QSize minimum,
                             const QRect &available);

    struct Formats;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void appendEntries();
    void rewriteLastEntry();
    void writeAnswersIfChanged(bool force);
    // The box of the index-th answer section (from 0) with its copies, and what shows a
    // section's text in a box.
    QGroupBox *answerBox(int index);
    QWidget *answerContent(const AnswerSection &section, QWidget *box);
    int writeEntry(int blockNumber, int index) const;
    void removeBlocks(int first, int count);
    // The count blocks from first keep what their layout shaped: the entries added while the
    // window is open, which the view follows, are painted again after each step without being
    // shaped again.
    void keepGlyphs(int first, int count) const;
    void showNewest();
    void fitAnswers();
    // The first block of shown entry i (from 0; the count of them: the answers' first block).
    int entryBlock(int shownIndex) const;
    // The line at the top that counts the earlier entries not shown yet, or says that there are
    // no steps yet; none otherwise.
    void writeHeader();
    // The next earlier entries, in front of those shown.
    void showEarlier();
    // The count entries before the first shown, written in front of it.
    void insertEarlier(int count) const;
    // The view kept on what it showed before the document's start changed (its first entry's
    // first line was firstBefore).
    void keepView(int firstBefore, int entriesAdded) const;
    // The entries an opening left to be written after the first paint, written now.
    void completeOpening() const;
    void showMenu(const QPoint &position);
    void saveAs();
    void print();
    void say(const QString &message, bool failure);
    void place();

    Companion &m_companion;
    MainForm &m_form;
    QPlainTextEdit *m_journal;
    QLabel *m_status;
    QWidget *m_answers;
    QVBoxLayout *m_answerLayout;
    QSplitter *m_splitter = nullptr;
    bool m_userSized = false;
    std::unique_ptr<Formats> m_formats;
    std::function<void(QPrinter &)> m_printerSetup;
    // Per entry shown, from the oldest: the blocks it takes. The answers take the blocks after
    // them, and one empty block ends the document.
    // (Mutable: reading the document completes an opening first.)
    mutable QList<int> m_entryBlocks;
    mutable int m_firstShown = 0; // the place in the run of the first entry shown
    // The entries in front of the first shown that the opening writes after the first paint,
    // and whether that is on its way.
    mutable int m_pending = 0;
    bool m_completionQueued = false;
    bool m_built = false; // whether the document was ever written
    int m_headerBlocks = 0;
    int m_earlierShown = 0;
    bool m_emptyShown = false;
    QList<AnswerSection> m_shownAnswers;
    QList<QGroupBox *> m_boxes; // one per section shown, in order
    bool m_answersShown = false;
    bool m_placed = false;
};

} // namespace frame
