#pragma once

#include "answers.h"

#include "frame/widgets/companion/answersource.h"

#include <QObject>

namespace triangulator {

class TForm1;

// The workbench's answers: the determinant ledger, following every step of the window, as the
// companion window's section "Определитель" and as the tooltip of Znak. The ledger's account is
// computed only when one of them asks, between steps.
class WorkbenchAnswers : public QObject, public frame::AnswerSource
{
    Q_OBJECT
public:
    explicit WorkbenchAnswers(TForm1 &form);

    QList<frame::AnswerSection> sections() override;
    // The ledger's report (DeterminantLedger::report: valid until the next call or step).
    const LedgerReport &report() const;

private:
    TForm1 &m_form;
    DeterminantLedger m_ledger;
};

// Gives form its answer source and the tooltip of Znak.
void installAnswers(TForm1 &form);

} // namespace triangulator
