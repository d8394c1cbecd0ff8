/*
 * Feeds the companion window with three callbacks: hints, worked sections and answers to check
 * against. They all start from currentMinorAnswers for the form's view and test its matrix before
 * using anything that rests on it. The worked sections are kept in a static list and rebuilt when
 * the count of made answers changes, while the hints and the checkable answers are built anew at
 * every call. A focus change inside the form asks for a refresh, because the hint depends on the
 * cursor cell. The callbacks hold the form by reference, so it must outlive them.
 */
#include "teachinganswers.h"

#include "answers.h"
#include "mainwindow.h"
#include "teaching.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/answers/sectionbuilder.h"
#include "frame/core/answers/systemtext.h"
#include "frame/core/exact/echelon.h"
#include "frame/widgets/companion/teachinganswers.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

namespace minorlister {

namespace {

// The cell z r c the cursor of the main window is in (the last one focused), or none.
std::optional<std::pair<int, int>> cursorCell(const TForm1 &form)
{
    // One digit each for row and column, both counted from 1: z35 gives (3, 5), while z09 or z101
    // does not match.
    static const QRegularExpression cell(QStringLiteral("^z([1-8])([1-8])$"));
    // The client remembers its last focused child, so the cell is still found while another window
    // is active.
    QWidget *focused = form.client()->focusWidget();
    if (!focused || focused->parentWidget() != form.client()) {
        return std::nullopt;
    }
    const QRegularExpressionMatch m = cell.match(focused->objectName());
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    return std::pair(m.captured(1).toInt(), m.captured(2).toInt());
}

QList<frame::AnswerSection> guidance(const TForm1 &form)
{
    const MinorAnswers &answers = currentMinorAnswers(form.view());
    frame::SectionBuilder b(QStringLiteral("Что дальше"));
    if (!answers.matrix) {
        b.line(QStringLiteral("Сначала исправьте матрицу: ") + answers.problem);
        return { b.section() };
    }
    const frame::ExactMatrix &a = *answers.matrix;
    b.line(inverseHint(a));
    const std::optional<std::pair<int, int>> cell = cursorCell(form);
    // The cursor may stand in a cell outside the current sizes: with a 3 × 3 matrix z45 adds no
    // line.
    if (cell && a.isSquare() && cell->first <= a.rows() && cell->second <= a.columns()
        && answers.inverse) {
        b.line(inverseEntryHint(a.rows(), cell->first, cell->second));
    }
    return { b.section() };
}

QList<frame::AnswerSection> worked(const TForm1 &form)
{
    const MinorAnswers &answers = currentMinorAnswers(form.view());
    // The worked inverse takes the determinant of every submatrix's submatrices: made again only
    // when the answers it rests on were.
    static QList<frame::AnswerSection> out;
    // Compared after currentMinorAnswers has been asked, so a renewal made by that call is noticed
    // here.
    static quint64 madeFrom = 0;
    if (madeFrom == currentMinorAnswersMade()) {
        return out;
    }
    // Stamped before the matrix is tested, so the empty result of an unreadable matrix is
    // remembered too.
    madeFrom = currentMinorAnswersMade();
    out.clear();
    if (!answers.matrix) {
        return out;
    }
    // A matrix that is not square still gets its rank below.
    if (answers.matrix->isSquare() && answers.matrix->rows() > 0) {
        out += inverseSections(*answers.matrix);
    }
    out << frame::rankSection(*answers.matrix);
    return out;
}

QList<frame::CheckableAnswer> checkables(const TForm1 &form)
{
    const MinorAnswers &answers = currentMinorAnswers(form.view());
    if (!answers.matrix || answers.matrix->rows() == 0 || answers.matrix->columns() == 0) {
        return {};
    }
    QList<frame::CheckableAnswer> out;
    // A number fills the second field; the inverse leaves that empty and fills the matrix and its
    // label instead.
    if (answers.expansion) {
        out << frame::CheckableAnswer{ QStringLiteral("det A"), answers.expansion->value, {}, {} };
    }
    if (answers.inverse) {
        out << frame::CheckableAnswer{
            QStringLiteral("A⁻¹"), {}, answers.inverse, QStringLiteral("(A⁻¹)")
        };
    }
    out << frame::CheckableAnswer{
        QStringLiteral("rang A"), mpq_class(frame::rank(*answers.matrix)), {}, {}
    };
    if (answers.minorValues && answers.complements) {
        const frame::ExactMatrix &minors = *answers.minorValues;
        // Indices count from 1, and each minor is followed by its complement: M₁₁, A₁₁, M₁₂, A₁₂
        // and so on, 18 answers for a 3 × 3 matrix.
        for (int i = 1; i <= minors.rows(); ++i) {
            for (int j = 1; j <= minors.columns(); ++j) {
                const QString at = frame::subscript(i) + frame::subscript(j);
                out << frame::CheckableAnswer{ QStringLiteral("M") + at, minors.at(i, j), {}, {} };
                out << frame::CheckableAnswer{
                    QStringLiteral("A") + at, answers.complements->at(i, j), {}, {}
                };
            }
        }
    }
    return out;
}

} // namespace

void installTeaching(TForm1 &form)
{
    frame::TeachingAnswers *teaching = frame::installTeaching(
        form,
        { [&form] { return guidance(form); }, [&form] { return worked(form); },
          [&form] { return checkables(form); } });
    // The hint names the entry of the cell the cursor is in: it follows the cursor.
    QObject::connect(
        qApp, &QApplication::focusChanged, teaching, [&form, teaching](QWidget *, QWidget *now) {
            // now is null when the focus leaves the application; the hint then stays with the last
            // cell.
            if (now && now->parentWidget() == form.client() && qobject_cast<QLineEdit *>(now)) {
                teaching->requestRefresh();
            }
        });
}

} // namespace minorlister
