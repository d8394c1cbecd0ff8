/*
 * Judges a typed answer, one number or a whole matrix, against a known exact value. Text is turned
 * into GMP rationals, so the comparison has no rounding and no tolerance. A single number goes
 * through readAnswerNumber, which hands each side of a fraction to readDecimal; a matrix is first
 * split into cells by readBlock, and each cell then takes the same path. Text that can't be read
 * yields Refused with a reason for the user, while Wrong is given only once the whole answer has
 * been read.
 */
#include "answercheck.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/clipboard/matrixblock.h"
#include "frame/core/numbers/numbertext.h"

#include <string>

namespace frame {

namespace {

// Ends several refusal messages, so it starts in lower case and has no full stop; the callers add
// it.
const QString accepted = QStringLiteral(
    "введите целое число, десятичную дробь (0,5 или 0.5) или обыкновенную дробь (1/2)");

// The text as a sentence quotes it: at most 20 characters.
QString quoted(const QString &text)
{
    const QString t = text.trimmed();
    return QStringLiteral("«") + (t.size() > 20 ? t.left(20) + QStringLiteral("…") : t)
        + QStringLiteral("»");
}

// A sign and digits with at most one decimal mark, nothing else; none otherwise.
std::optional<mpq_class> readDecimal(QStringView text)
{
    // Blanks are dropped around the text and again after the sign, so "- 5" reads as -5. Only one
    // sign is taken: the second one in "--5" fails in the loop below.
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty()
        && (text.front() == u'-' || text.front() == QChar(0x2212) || text.front() == u'+')) {
        negative = text.front() != u'+';
        text = text.mid(1).trimmed();
    }
    // The digits are collected without the mark and those after it counted: "0,50" gives "050" and
    // 2, hence 50/100, reduced to 1/2.
    std::string digits;
    long fractionDigits = 0;
    bool mark = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits.push_back(char(c.unicode()));
            fractionDigits += mark ? 1 : 0;
        } else if ((c == u',' || c == u'.') && !mark) {
            mark = true;
        } else {
            return std::nullopt;
        }
    }
    // Catches an empty text, a lone sign and a lone mark; ",5" and "5," have digits and pass.
    if (digits.empty()) {
        return std::nullopt;
    }
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(fractionDigits));
    // The explicit base 10 keeps a leading zero from being taken as an octal prefix.
    mpq_class value(mpz_class(digits, 10), power);
    // GMP expects reduced fractions in arithmetic and in ==; unreduced, 5/10 would not equal 1/2.
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

QString sizeText(int rows, int columns)
{
    return QStringLiteral("%1 × %2").arg(rows).arg(columns);
}

} // namespace

// Problem may be null and is written only on refusal, so a caller must go by the returned
// optional.
std::optional<mpq_class> readAnswerNumber(const QString &text, QString *problem)
{
    const auto refuse = [problem](const QString &why) {
        if (problem) {
            *problem = why;
        }
        return std::nullopt;
    };
    if (text.size() > maxAnswerNumberLength) {
        return refuse(QStringLiteral("Ответ длиннее %1 знаков: введите одно число.")
                          .arg(maxAnswerNumberLength));
    }
    if (text.trimmed().isEmpty()) {
        return refuse(QStringLiteral("Ответ пуст: ") + accepted + QLatin1Char('.'));
    }
    // Splits at the first slash; in "1/2/3" the rest, "2/3", is no decimal and is refused. Either
    // side may have a sign and a mark: "0,5/-2" is -1/4.
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        if (const std::optional<mpq_class> value = readDecimal(text)) {
            return value;
        }
        return refuse(quoted(text) + QStringLiteral(" — не число: ") + accepted + QLatin1Char('.'));
    }
    const std::optional<mpq_class> p = readDecimal(QStringView(text).left(slash));
    const std::optional<mpq_class> q = readDecimal(QStringView(text).mid(slash + 1));
    if (!p || !q) {
        return refuse(quoted(text) + QStringLiteral(" — не дробь: ") + accepted + QLatin1Char('.'));
    }
    // Must come before the division, since GMP treats a zero divisor as a fatal arithmetic error.
    if (sgn(*q) == 0) {
        return refuse(QStringLiteral("В дроби ") + quoted(text)
                      + QStringLiteral(" знаменатель равен нулю."));
    }
    return mpq_class(*p / *q);
}

// Any spelling of the value counts: for a known 1/2, "0,5", "2/4" and "1/2" are all right. The
// known value must be in canonical form for == to hold.
CheckVerdict checkAnswer(const QString &answer, const mpq_class &known)
{
    QString problem;
    const std::optional<mpq_class> value = readAnswerNumber(answer, &problem);
    if (!value) {
        return { CheckVerdict::Refused, problem };
    }
    return *value == known ? CheckVerdict{ CheckVerdict::Right, QStringLiteral("верно") }
                           : CheckVerdict{ CheckVerdict::Wrong, QStringLiteral("неверно") };
}

CheckVerdict checkMatrixAnswer(const QString &answer, const ExactMatrix &known,
                               const QString &entry)
{
    if (answer.size() > maxAnswerMatrixLength) {
        return { CheckVerdict::Refused,
                 QStringLiteral("Ответ длиннее %1 знаков: вставьте одну матрицу.")
                     .arg(maxAnswerMatrixLength) };
    }
    // Read as a matrix paste reads it, within 16 × 16 (more than any known matrix here), each
    // fraction kept as the fraction the student wrote.
    const BlockReading reading = readBlock(answer, BlockLimits{ 16, 16, decimalMark() });
    // Empty is let through here so that the next check can answer it with its own message.
    if (!reading.ok() && reading.outcome != BlockReading::Outcome::Empty) {
        return { CheckVerdict::Refused,
                 QStringLiteral("Ответ не читается как матрица: введите её строку за строкой, "
                                "элементы через пробел, точку с запятой или табуляцию.") };
    }
    const MatrixBlock &block = reading.block;
    if (block.isEmpty()) {
        return { CheckVerdict::Refused,
                 QStringLiteral("Ответ пуст: введите матрицу, строку за строкой, элементы "
                                "через пробел, точку с запятой или табуляцию.") };
    }
    // Every entry is read before any is compared, so that a refusal never follows a verdict.
    ExactMatrix typed(block.rowCount(), block.columnCount());
    for (int i = 1; i <= typed.rows(); ++i) {
        for (int j = 1; j <= typed.columns(); ++j) {
            // The block holds a fraction as decimal text, which for 1/3 is rounded and would never
            // equal the exact 1/3, so the kept fraction is preferred. For other values value()
            // gives an empty text and the cell itself is read.
            const QString fraction = reading.fractions.value(i - 1).value(j - 1);
            const QString &text = fraction.isEmpty() ? block.rows.at(i - 1).at(j - 1) : fraction;
            // For "1 2" above "3", readBlock fills up the second row, and row 2, column 2 is
            // reported here.
            if (text.trimmed().isEmpty()) {
                // A short row, or nothing between two separators.
                return { CheckVerdict::Refused,
                         QStringLiteral("Строка %1, столбец %2: элемента нет — введите матрицу "
                                        "целиком (элементов в самой длинной строке: %3).")
                             .arg(i)
                             .arg(j)
                             .arg(typed.columns()) };
            }
            QString problem;
            const std::optional<mpq_class> value = readAnswerNumber(text, &problem);
            if (!value) {
                return { CheckVerdict::Refused,
                         QStringLiteral("Строка %1, столбец %2: ").arg(i).arg(j) + problem };
            }
            typed.at(i, j) = *value;
        }
    }
    // Must precede the comparison, which indexes typed by the bounds of known.
    if (typed.rows() != known.rows() || typed.columns() != known.columns()) {
        return { CheckVerdict::Wrong,
                 QStringLiteral("неверно: в ответе ") + sizeText(typed.rows(), typed.columns())
                     + QStringLiteral(", а в матрице ") + sizeText(known.rows(), known.columns()) };
    }
    // Goes row by row, so the entry reported is the first in reading order; its 1-based position
    // is also returned in the verdict.
    for (int i = 1; i <= known.rows(); ++i) {
        for (int j = 1; j <= known.columns(); ++j) {
            if (typed.at(i, j) != known.at(i, j)) {
                return { CheckVerdict::Wrong,
                         QStringLiteral("неверно: первый неверный элемент ") + entry + subscript(i)
                             + subscript(j),
                         i, j };
            }
        }
    }
    return { CheckVerdict::Right, QStringLiteral("верно") };
}

} // namespace frame
