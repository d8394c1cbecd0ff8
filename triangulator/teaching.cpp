#include "teaching.h"

#include "answers.h"
#include "mainwindow.h"
#include "operations.h"
#include "windowanswers.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/answers/sectionbuilder.h"
#include "frame/core/answers/systemtext.h"
#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/exact/echelon.h"
#include "frame/core/exact/linearsystem.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/teachinganswers.h"

#include <QHash>

#include <algorithm>
#include <memory>
#include <optional>

namespace triangulator {

namespace {

// The window's texts as read, with the writes of one operation kept aside.
class OverlayView : public frame::View
{
public:
    explicit OverlayView(const frame::View &view)
        : m_view(view)
    { }
    bool exists(const QString &name) const override { return m_view.exists(name); }
    QString text(const QString &name) const override
    {
        const auto it = m_written.constFind(name);
        return it != m_written.constEnd() ? *it : m_view.text(name);
    }
    void setText(const QString &name, const QString &text) override
    {
        m_written.insert(name, text);
    }
    void refreshGrid() override { }

private:
    const frame::View &m_view;
    QHash<QString, QString> m_written;
};

class NoPanel : public frame::AnswerView
{
public:
    void clear() override { }
    void append(const QString &) override { }
    void addLine() override { }
    QString lineAt(int) const override { return {}; }
};

QString yName(int r)
{
    return frame::cellName(QStringLiteral("y"), r);
}

// Whether the typing of an edit entry changed the matrix: a size or a cell.
bool changesMatrix(const frame::JournalEntry &entry, const frame::JournalLayout &layout)
{
    for (const QString &name : layout.changed(entry.before, entry.after)) {
        if (name == QLatin1String("aa") || name == QLatin1String("bb")
            || name.startsWith(QLatin1Char('z'))) {
            return true;
        }
    }
    return false;
}

// Where a new matrix A begins: typing into it, a paste, "Сбросить всё", an undo or return.
bool startsMatrix(const frame::JournalEntry &entry, const frame::JournalLayout &layout)
{
    switch (Step(entry.step)) {
    case Step::PasteMatrix:
    case Step::Restore:
    case Step::Button4Click:
        return true;
    case Step::Edit:
        return changesMatrix(entry, layout);
    case Step::Button1Click:
    case Step::Button2Click:
    case Step::Button3Click:
    case Step::Button5Click:
    case Step::Button6Click:
    case Step::Button7Click:
    case Step::Button8Click:
    case Step::Button9Click:
    case Step::BitBtn1Click:
    case Step::BitBtn2Click:
    case Step::BitBtn3Click:
        return false;
    }
    return false;
}

// The grid of a snapshot, each cell read exactly; none when a cell is no number.
std::optional<frame::ExactMatrix> snapshotGrid(const frame::Snapshot &snapshot,
                                               const frame::JournalLayout &layout)
{
    const QList<QStringList> texts = layout.matrix(snapshot, layout.grids().first());
    frame::ExactMatrix m(int(texts.size()), texts.isEmpty() ? 0 : int(texts.first().size()));
    for (int r = 1; r <= m.rows(); ++r) {
        for (int c = 1; c <= m.columns(); ++c) {
            const std::optional<mpq_class> v = frame::answerValue(texts.at(r - 1).value(c - 1));
            if (!v) {
                return std::nullopt;
            }
            m.at(r, c) = *v;
        }
    }
    return m;
}

int fieldNumber(const frame::JournalLayout &layout, const frame::Snapshot &s, const char *name)
{
    bool ok = false;
    const int n = layout.text(s, QString::fromLatin1(name)).trimmed().toInt(&ok);
    return ok ? n : 0;
}

void swapRows(frame::ExactMatrix &m, int a, int b)
{
    for (int j = 1; j <= m.columns(); ++j) {
        std::swap(m.at(a, j), m.at(b, j));
    }
}

void swapColumns(frame::ExactMatrix &m, int a, int b)
{
    for (int i = 1; i <= m.rows(); ++i) {
        std::swap(m.at(i, a), m.at(i, b));
    }
}

frame::AnswerSection oneLine(const QString &title, const QString &line)
{
    frame::SectionBuilder b(title);
    b.line(line);
    return b.section();
}

// The entry of the journal the student's steps begin after: the last that began a new matrix A
// (none: the oldest entry kept); its index in entries, from 0.
qsizetype walkStart(const QList<frame::JournalEntry> &entries, const frame::JournalLayout &layout)
{
    qsizetype first = entries.size();
    while (first > 0 && !startsMatrix(entries.at(first - 1), layout)) {
        --first;
    }
    return first;
}

// The student's steps read entry by entry, from the matrix typed on; each entry read extends
// them, so that the steps of a longer journal continue those of a shorter one.
class StudentWalk
{
public:
    explicit StudentWalk(const frame::ExactMatrix &typed)
        : m(typed)
    { }

    const std::vector<WorkStep> &steps() const { return m_steps; }
    void read(const frame::JournalEntry &e, const frame::JournalLayout &layout);

private:
    void changed()
    {
        pickedTexts.clear();
        picked.clear();
        result.reset();
        eliminated.reset();
    }

    std::vector<WorkStep> m_steps;
    // Set once the steps cannot be followed: the entries after it add none.
    bool m_stopped = false;
    frame::ExactMatrix m;
    // The last pick: the texts it wrote and its quotients, while the matrix is the one it read.
    QStringList pickedTexts;
    std::vector<mpq_class> picked;
    // The step whose matrix is the last elimination's result, while it stands.
    std::optional<std::size_t> result;
    // The last elimination: the multipliers' texts it read and its result (none when a
    // multiplier is no number), while the matrix and the pick are the ones it used; the same step
    // again (pressed once more) has the same result.
    struct Eliminated
    {
        QStringList texts;
        std::optional<frame::ExactMatrix> result;
    };
    std::optional<Eliminated> eliminated;
};

void StudentWalk::read(const frame::JournalEntry &e, const frame::JournalLayout &layout)
{
    if (m_stopped) {
        return;
    }
    std::vector<WorkStep> &steps = m_steps;
    const Step step = Step(e.step);
    if (step == Step::Edit) {
        return; // multipliers or fields typed: the steps read them
    }
    const std::optional<WorkStep::Kind> kind = workStepKind(step);
    if (!kind) {
        return;
    }
    switch (*kind) {
    case WorkStep::ExchangeRows:
    case WorkStep::ExchangeColumns: {
        const bool rows = *kind == WorkStep::ExchangeRows;
        if (layout.text(e.before, QStringLiteral("Znak"))
            == layout.text(e.after, QStringLiteral("Znak"))) {
            break; // nothing was exchanged
        }
        const int a = fieldNumber(layout, e.before, rows ? "men1" : "menstolb1");
        const int b = fieldNumber(layout, e.before, rows ? "men2" : "menstolb2");
        const int inside = rows ? m.rows() : m.columns();
        if (a < 1 || b < 1 || a > inside || b > inside) {
            m_stopped = true; // lines beyond the matrix: the steps cannot be followed
            return;
        }
        rows ? swapRows(m, a, b) : swapColumns(m, a, b);
        changed();
        steps.push_back({ *kind, a, b, {}, m });
        break;
    }
    case WorkStep::Pick: {
        WorkStep s{ WorkStep::Pick, 0, 0, {}, m };
        pickedTexts.clear();
        picked.clear();
        if (m.rows() >= 1 && m.columns() >= 1 && sgn(m.at(1, 1)) != 0) {
            for (int r = 2; r <= m.rows(); ++r) {
                s.multipliers.push_back(-m.at(r, 1) / m.at(1, 1));
                pickedTexts << layout.text(e.after, yName(r));
            }
            picked = s.multipliers;
        }
        eliminated.reset();
        steps.push_back(std::move(s));
        break;
    }
    case WorkStep::Eliminate: {
        QStringList texts;
        for (int row = 2; row <= m.rows(); ++row) {
            texts << layout.text(e.before, yName(row));
        }
        if (!eliminated || eliminated->texts != texts) {
            frame::ExactMatrix r = m;
            bool known = m.columns() >= 1;
            for (int row = 2; row <= m.rows() && known; ++row) {
                const QString &text = texts.at(row - 2);
                std::optional<mpq_class> y;
                if (row - 2 < pickedTexts.size() && pickedTexts.at(row - 2) == text) {
                    y = picked[std::size_t(row - 2)];
                } else {
                    y = frame::answerValue(text);
                }
                known = y.has_value();
                for (int j = 1; known && j <= m.columns(); ++j) {
                    r.at(row, j) += *y * m.at(1, j);
                }
            }
            eliminated = Eliminated{ texts,
                                     known ? std::optional<frame::ExactMatrix>(std::move(r))
                                           : std::nullopt };
        }
        if (!eliminated->result || !e.error.isEmpty()) {
            result.reset();
            steps.push_back({ WorkStep::Other, 0, 0, {}, m });
            break;
        }
        result = steps.size();
        steps.push_back({ WorkStep::Eliminate, 0, 0, {}, *eliminated->result });
        break;
    }
    case WorkStep::Transfer: {
        const frame::ExactMatrix *eliminatedMatrix = result ? &steps.at(*result).after : nullptr;
        if (eliminatedMatrix && eliminatedMatrix->rows() >= 1 && eliminatedMatrix->columns() >= 1
            && e.error.isEmpty()) {
            m = frame::submatrix(*eliminatedMatrix, 1, 1);
        } else if (std::optional<frame::ExactMatrix> g = snapshotGrid(e.after, layout)) {
            m = *g;
        } else {
            m_stopped = true;
            return;
        }
        pickedTexts.clear();
        picked.clear();
        eliminated.reset();
        // The result stays what studentEchelonRows reads the transfer by: it resets it.
        steps.push_back({ WorkStep::Transfer, 0, 0, {}, m });
        result.reset();
        break;
    }
    case WorkStep::Other: {
        std::optional<frame::ExactMatrix> g = snapshotGrid(e.after, layout);
        if (!g) {
            m_stopped = true;
            return;
        }
        if (*g != m) {
            m = *g;
            changed();
        }
        steps.push_back({ WorkStep::Other, 0, 0, {}, m });
        break;
    }
    }
}

} // namespace

std::vector<WorkStep> studentSteps(const QList<frame::JournalEntry> &entries,
                                   const frame::JournalLayout &layout,
                                   const frame::ExactMatrix &typed)
{
    StudentWalk walk(typed);
    for (qsizetype i = walkStart(entries, layout); i < entries.size(); ++i) {
        walk.read(entries.at(i), layout);
    }
    return walk.steps();
}

namespace {

class WorkbenchTeaching
{
public:
    WorkbenchTeaching(TForm1 &form, WorkbenchAnswers &ledger)
        : m_form(form)
        , m_ledger(ledger)
    { }

    QList<frame::AnswerSection> guidance() const;
    QList<frame::AnswerSection> answers() const;
    QList<frame::CheckableAnswer> checkables() const;
    void setSource(const frame::TeachingAnswers *source) { m_source = source; }
    // The sections were computed: the window's reading they shared is let go.
    void computed() const { m_reading.reset(); }

private:
    // Whether a is taken as (A | b): n rows and n + 1 columns, or any matrix when asked.
    bool system(const frame::ExactMatrix &a) const
    {
        return (a.rows() >= 1 && a.columns() == a.rows() + 1)
            || (m_source && m_source->asSystem() && a.columns() >= 1);
    }

    // The grid read exactly (none when a text is no number, and then why), at a count of the
    // window's edit boxes (View::editsVersion) and with a decimal mark.
    struct GridRead
    {
        unsigned long long version = 0;
        QChar mark;
        std::optional<frame::ExactMatrix> grid;
        QString problem;
    };
    // What the sections read of the window: the ledger's report (the ledger's own, which stays
    // while the window does not change) and the grid. The guidance reads it afresh; the answers
    // after it in the same computation of the sections share it (the window does not change in
    // between).
    struct Reading
    {
        const LedgerReport *report = nullptr;
        std::shared_ptr<const GridRead> grid;
    };
    Reading readWindow() const;
    const Reading &reading() const;
    // The grid read exactly: the last reading while no edit box changed and the mark is the
    // same, else read afresh (and kept).
    std::shared_ptr<const GridRead> gridRead() const;

    // A, the matrix as last typed: the ledger's, else the grid; none when a text is no number.
    static const frame::ExactMatrix *typed(const Reading &reading);
    WorkbenchSituation situation(const Reading &reading) const;
    WorkbenchSituation::Step stepState() const;
    // The student's steps over the journal from A on (studentSteps), kept for the next call and
    // extended by the entries added since, while the entries it began after and read stay, A is
    // the same and so is the decimal mark.
    const std::vector<WorkStep> &student(const frame::Companion &companion,
                                         const frame::ExactMatrix &a) const;

    // What answers() makes of A alone (and whether it is taken as a system, and the decimal mark
    // its values are written with), kept for the next call: A rarely changes from one step to the
    // next, and the worked reference solution is most of the work.
    struct OfMatrix
    {
        frame::ExactMatrix a;
        bool system = false;
        QChar mark;
        ReferenceSolution reference;
        QList<frame::AnswerSection> referenceSections;
        QList<frame::AnswerSection> systemSections;
        frame::AnswerSection rank;
    };
    const OfMatrix &ofMatrix(const frame::ExactMatrix &a) const;

    TForm1 &m_form;
    WorkbenchAnswers &m_ledger;
    const frame::TeachingAnswers *m_source = nullptr;
    mutable std::optional<OfMatrix> m_ofMatrix;
    mutable std::optional<Reading> m_reading;
    mutable std::shared_ptr<const GridRead> m_gridRead;
    // Whether the elimination step would give the stored result again (stepState's trial), for a
    // count of the edit boxes, a decimal mark and a state: the trial reads only edit boxes.
    struct Trial
    {
        unsigned long long version = 0;
        QChar mark;
        WorkbenchState state;
        bool current = false;
    };
    mutable std::optional<Trial> m_trial;
    // The multipliers "Подобрать" would write (pickTexts), for a count of the edit boxes and a
    // decimal mark: the trial reads only edit boxes.
    struct Picked
    {
        unsigned long long version = 0;
        QChar mark;
        QStringList texts;
    };
    mutable std::optional<Picked> m_picked;
    const QStringList &picked() const;
    struct Walked
    {
        int start = 0; // the step number of the first entry read
        qsizetype read = 0; // the entries read from it
        frame::ExactMatrix a;
        QChar mark;
        // The last entry read, known by the state it left (each snapshot has its own).
        const void *lastState = nullptr;
        StudentWalk walk;
    };
    mutable std::optional<Walked> m_walked;
};

WorkbenchTeaching::Reading WorkbenchTeaching::readWindow() const
{
    return Reading{ &m_ledger.report(), gridRead() };
}

// Whether what was kept (a GridRead, Trial or Picked) still holds: it was made at this count of
// the edit boxes, which the view keeps, and with this decimal mark.
template <typename Kept> bool holds(const Kept &kept, unsigned long long version, QChar mark)
{
    return version != 0 && kept && kept->version == version && kept->mark == mark;
}

std::shared_ptr<const WorkbenchTeaching::GridRead> WorkbenchTeaching::gridRead() const
{
    const frame::View &view = m_form.view();
    const unsigned long long version = view.editsVersion();
    const QChar mark = frame::decimalMark();
    if (!holds(m_gridRead, version, mark)) {
        auto read = std::make_shared<GridRead>();
        read->version = version;
        read->mark = mark;
        read->grid = exactGrid(view, &read->problem);
        m_gridRead = std::move(read);
    }
    return m_gridRead;
}

const WorkbenchTeaching::Reading &WorkbenchTeaching::reading() const
{
    if (!m_reading) {
        m_reading = readWindow();
    }
    return *m_reading;
}

const std::vector<WorkStep> &WorkbenchTeaching::student(const frame::Companion &companion,
                                                        const frame::ExactMatrix &a) const
{
    const QList<frame::JournalEntry> &entries = companion.entries();
    const frame::JournalLayout &layout = companion.layout();
    const qsizetype first = walkStart(entries, layout);
    const int start = companion.number(int(first));
    const QChar mark = frame::decimalMark();
    bool kept = m_walked && m_walked->start == start && m_walked->mark == mark
        && first + m_walked->read <= entries.size() && m_walked->a == a;
    if (kept && m_walked->read > 0) {
        kept = entries.at(first + m_walked->read - 1).after.state.get() == m_walked->lastState;
    }
    if (!kept) {
        m_walked.emplace(Walked{ start, 0, a, mark, nullptr, StudentWalk(a) });
    }
    for (qsizetype i = first + m_walked->read; i < entries.size(); ++i) {
        m_walked->walk.read(entries.at(i), layout);
    }
    m_walked->read = entries.size() - first;
    m_walked->lastState = m_walked->read > 0 ? entries.constLast().after.state.get() : nullptr;
    return m_walked->walk.steps();
}

const WorkbenchTeaching::OfMatrix &WorkbenchTeaching::ofMatrix(const frame::ExactMatrix &a) const
{
    const bool asSystem = system(a);
    const QChar mark = frame::decimalMark();
    if (!m_ofMatrix || m_ofMatrix->system != asSystem || m_ofMatrix->mark != mark
        || !(m_ofMatrix->a == a)) {
        OfMatrix made{ a, asSystem, mark, referenceSolution(a), {}, {}, {} };
        made.referenceSections = referenceSections(made.reference);
        if (asSystem) {
            made.systemSections = frame::systemSections(a);
        }
        made.rank = asSystem
            ? frame::rankSection(a, QStringLiteral("(A | b)"), QStringLiteral("(A \\mid b)"))
            : frame::rankSection(a);
        m_ofMatrix = std::move(made);
    }
    return *m_ofMatrix;
}

const frame::ExactMatrix *WorkbenchTeaching::typed(const Reading &reading)
{
    if (!reading.grid->grid) {
        return nullptr;
    }
    const LedgerReport &report = *reading.report;
    if (report.typed.rows() > 0 || report.typed.columns() > 0) {
        return &report.typed;
    }
    return &*reading.grid->grid;
}

WorkbenchSituation::Step WorkbenchTeaching::stepState() const
{
    const WorkbenchState &state = m_form.state();
    const unsigned long long version = m_form.view().editsVersion();
    const QChar mark = frame::decimalMark();
    if (!holds(m_trial, version, mark) || !(m_trial->state == state)) {
        WorkbenchState copy = state;
        OverlayView overlay(m_form.view());
        NoPanel panel;
        bool current = true;
        try {
            eliminationStep(overlay, panel, copy);
        } catch (const frame::Error &) {
            current = false;
        }
        current = current
            && std::equal(&copy.stepResult[0][0], &copy.stepResult[capacity][capacity] + 1,
                          &state.stepResult[0][0]);
        m_trial = Trial{ version, mark, state, current };
    }
    if (m_trial->current) {
        return WorkbenchSituation::CurrentStep;
    }
    // Stale when the last step that made or used a result was an elimination step.
    if (const frame::Companion *companion = frame::companionOf(&m_form)) {
        const QList<frame::JournalEntry> &entries = companion->entries();
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            const frame::JournalEntry &e = entries.at(i);
            if (Step(e.step) == Step::Button1Click) {
                return WorkbenchSituation::StaleStep;
            }
            if (Step(e.step) == Step::Button3Click
                || (Step(e.step) != Step::Edit && startsMatrix(e, companion->layout()))) {
                break;
            }
        }
    }
    return WorkbenchSituation::NoStep;
}

const QStringList &WorkbenchTeaching::picked() const
{
    const frame::View &view = m_form.view();
    const unsigned long long version = view.editsVersion();
    const QChar mark = frame::decimalMark();
    if (!holds(m_picked, version, mark)) {
        m_picked = Picked{ version, mark, pickTexts(view) };
    }
    return m_picked->texts;
}

WorkbenchSituation WorkbenchTeaching::situation(const Reading &reading) const
{
    WorkbenchSituation s;
    const LedgerReport &report = *reading.report;
    const std::optional<frame::ExactMatrix> &grid = reading.grid->grid;
    if (!grid) {
        s.problem = reading.grid->problem;
        return s;
    }
    const bool ledgerHolds = report.mark.isEmpty() && report.value
        && report.current.rows() == grid->rows() && report.current.columns() == grid->columns();
    s.grid = ledgerHolds ? report.current : *grid;
    for (int r = 2; r <= s.grid.rows(); ++r) {
        s.multiplierTexts << m_form.view().text(yName(r));
    }
    s.pickTexts = picked();
    s.step = stepState();
    s.system = system(s.grid);
    s.ledgerLine = report.line;
    return s;
}

QList<frame::AnswerSection> WorkbenchTeaching::guidance() const
{
    m_reading = readWindow();
    const Hint hint = nextStep(situation(*m_reading));
    return { oneLine(QStringLiteral("Что дальше"), hint.sentence) };
}

QList<frame::AnswerSection> WorkbenchTeaching::answers() const
{
    const Reading &now = reading();
    const LedgerReport &report = *now.report;
    const frame::ExactMatrix *a = typed(now);
    if (!a) {
        return { oneLine(QStringLiteral("Решение по шагам программы"),
                         QStringLiteral("Решения нет: ") + now.grid->problem) };
    }
    QList<frame::AnswerSection> out;
    const OfMatrix &parts = ofMatrix(*a);
    const ReferenceSolution &reference = parts.reference;
    out += parts.referenceSections;
    static const std::vector<WorkStep> none;
    const frame::Companion *companion = frame::companionOf(&m_form);
    const std::vector<WorkStep> &student = companion ? this->student(*companion, *a) : none;
    if (reference.problem.isEmpty()) {
        out << comparisonSection(
            compareWithReference(reference, student, report.value, report.mark, report.complete));
    }
    const bool asSystem = parts.system;
    if (asSystem) {
        out += parts.systemSections;
        const StudentRows rows = studentEchelonRows(*a, student);
        const int unknowns = a->columns() - 1;
        frame::AnswerSection own;
        if (!rows.problem.isEmpty()) {
            own = oneLine(QString(),
                          QStringLiteral("Обратного хода по вашим шагам нет: ") + rows.problem);
        } else if (!frame::backSubstitute(rows.rows, unknowns).echelon) {
            own = oneLine(QString(),
                          QStringLiteral("Ваши шаги ещё не привели матрицу к "
                                         "ступенчатому виду: продолжайте (см. «Что "
                                         "дальше»)"));
        } else {
            own = frame::backSubstitutionSection(rows.rows, unknowns);
        }
        own.title = QStringLiteral("Обратный ход по вашим шагам");
        out << own;
    }
    out << parts.rank;
    return out;
}

QList<frame::CheckableAnswer> WorkbenchTeaching::checkables() const
{
    const Reading now = readWindow();
    const frame::ExactMatrix *a = typed(now);
    if (!a || a->rows() == 0 || a->columns() == 0) {
        return {};
    }
    QList<frame::CheckableAnswer> out;
    if (a->isSquare()) {
        out << frame::CheckableAnswer{ QStringLiteral("det A"), frame::determinant(*a), {}, {} };
    }
    out << frame::CheckableAnswer{ QStringLiteral("rang A"), mpq_class(frame::rank(*a)), {}, {} };
    if (system(*a)) {
        if (const std::optional<frame::SystemSolution> s = frame::solveSystem(*a);
            s && s->kind == frame::SystemSolution::Unique) {
            for (int i = 1; i <= s->unknowns; ++i) {
                out << frame::CheckableAnswer{
                    frame::unknownName(i), s->values[std::size_t(i - 1)].constant, {}, {}
                };
            }
        }
    }
    return out;
}

} // namespace

void installTeaching(TForm1 &form)
{
    auto *ledger = dynamic_cast<WorkbenchAnswers *>(form.answerSource());
    if (!ledger) {
        return;
    }
    auto teaching = std::make_shared<WorkbenchTeaching>(form, *ledger);
    frame::TeachingAnswers *source = frame::installTeaching(
        form,
        { [teaching] { return teaching->guidance(); }, [teaching] { return teaching->answers(); },
          [teaching] { return teaching->checkables(); }, true });
    teaching->setSource(source);
    QObject::connect(source, &frame::TeachingAnswers::computed, source,
                     [kept = teaching.get()] { kept->computed(); });
}

} // namespace triangulator
