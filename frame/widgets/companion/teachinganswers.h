#pragma once

#include "frame/widgets/companion/answersource.h"

#include "frame/core/exact/exactmatrix.h"

#include <QList>
#include <QObject>
#include <QString>

#include <gmpxx.h>

#include <functional>
#include <memory>
#include <optional>

namespace frame {

class MainForm;

// An answer the student may check before it is shown: det A, a minor, an entry, a whole matrix.
struct CheckableAnswer
{
    QString name; // as the check lists it: "det A", "M₁₂", "A⁻¹", "c₁₂"
    std::optional<mpq_class> value; // a number
    std::optional<ExactMatrix> matrix; // or a whole matrix
    QString entry; // how the matrix's entries are named in a verdict: "a" for "a₂₃"
};

// The program's answers with the teaching beside them: the guidance ("Что дальше") first and
// always shown, then the program's own sections and the teaching's worked answers, which may be
// folded for the run behind "Показать ответ" (kept in memory only, never a setting). The
// answers a student may check are computed only when the check asks for them.
class TeachingAnswers : public QObject, public AnswerSource
{
    Q_OBJECT
public:
    struct Parts
    {
        std::function<QList<AnswerSection>()> guidance;
        std::function<QList<AnswerSection>()> answers;
        std::function<QList<CheckableAnswer>()> checkables;
        // Whether the program takes any matrix as (A | b) when asked (asSystem).
        bool offersSystem = false;
    };
    TeachingAnswers(MainForm &form, std::unique_ptr<AnswerSource> base, Parts parts);

    QList<AnswerSection> sections() override;
    QList<CheckableAnswer> checkables() const;

    bool folded() const { return m_folded; }
    void setFolded(bool folded);

    // Whether the matrix is taken as the augmented matrix (A | b) of a system whatever its shape,
    // as asked for the run; only where the program offers it.
    bool offersSystem() const { return m_parts.offersSystem; }
    bool asSystem() const { return m_asSystem; }
    void setAsSystem(bool on);

    // What brings the companion window's answers up to date (given by the window that shows
    // them); requestRefresh runs it once the events queued now are handled, and never while a
    // step runs (the step's end refreshes the window anyway).
    void setRefresher(std::function<void()> refresher) { m_refresher = std::move(refresher); }
    void requestRefresh();
    // Whether a refresh requested is still to run: the window leaves its answers to it.
    bool refreshPending() const { return m_pending; }

    static QString foldedTitle() { return QStringLiteral("Ответ скрыт"); }

Q_SIGNALS:
    // After the sections were computed for the window.
    void computed();

private:
    MainForm &m_form;
    std::unique_ptr<AnswerSource> m_base;
    Parts m_parts;
    bool m_folded = false;
    bool m_asSystem = false;
    bool m_pending = false;
    std::function<void()> m_refresher;
};

// Puts the teaching around form's answer source (which it keeps); the program's sections come
// after the guidance and before the teaching's answers.
TeachingAnswers *installTeaching(MainForm &form, TeachingAnswers::Parts parts);

// The teaching of a main window, or nullptr.
TeachingAnswers *teachingOf(const MainForm &form);

} // namespace frame
