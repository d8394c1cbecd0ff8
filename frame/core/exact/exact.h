#pragma once

#include "frame/core/base/view.h"
#include "frame/core/numbers/extended.h"

#include <QChar>
#include <QString>

#include <gmpxx.h>

#include <optional>

namespace frame {

// Exact values of number texts, for display beside the decimals; nothing the operations compute
// ever reads them.

// The value a number text stands for.
//  - Exact: a typed or short value; its decimal value, reduced.
//  - Recovered: a value an operation rounded to 15 significant digits, recognised as the
//    fraction it was computed from; formatReal writes that fraction as exactly this text.
//  - Approximate: the same, but formatReal would write the fraction as another text (the
//    rounding errors of the operations moved the last digits); shown with "≈".
struct ExactValue
{
    enum Kind { Exact, Recovered, Approximate };
    mpq_class value;
    Kind kind = Exact;

    bool operator==(const ExactValue &) const = default;
};

// What the answers, the tooltips and the ledgers take a text for: the one entry point.
//  - TextOrigin::Typed (typed or pasted): the decimal value of the text exactly, whatever its
//    length; Kind Exact. "1,00000000000001" is 1 + 1/10^14, never 1.
//  - TextOrigin::Written (an operation wrote it): the fraction exactValue(text) recognises
//    (Recovered or Approximate: a guess, which whatever rests on it must mark, with "≈" or a
//    sentence), else the decimal value of the text (Exact).
// Only Kind Exact is a known value: "совпадает" may be said only of values computed from Exact
// ones. None for a text parseReal rejects (with decimalMark()). The origin matters only for a
// text that mayBeRounded: of any other text both origins give the same value.
std::optional<ExactValue> valueOf(const QString &text, TextOrigin origin);
// valueOf of the control's text with its origin where it matters (originFor).
std::optional<ExactValue> fieldValue(const View &view, const QString &name);
// The origin of the control name of view whose text is text, looked up only where it matters
// (mayBeRounded: a window's origin is a property look-up); Typed otherwise.
TextOrigin originFor(const View &view, const QString &name, const QString &text);
// Whether a value is a guess: a recognised fraction, not the text's own decimal value.
inline bool isGuess(const ExactValue &value)
{
    return value.kind != ExactValue::Exact;
}

// The largest denominator a rounded value is recognised with.
inline constexpr int maxRecoveredDenominator = 10000;
// The share of random rounded texts that may be given a false fraction at any magnitude. The
// fractions of denominator up to Q lie about 1 / (0.6 Q²) apart, so an interval of width
// 2 · recoveryToleranceUnits · u holds one with a chance of about 1.2 · tolerance · u · Q²; the
// denominator of a text whose 15th digit has the unit u is therefore at most
// recoveredDenominatorBound(u) = min(maxRecoveredDenominator, sqrt(rate / (1.2 · tolerance · u))),
// which lets values of large magnitude (|x| ≥ 10) keep only their small denominators.
inline constexpr double falseFractionRate = 1e-4;
// How far from a 15-digit text its fraction may lie, in units of the text's 15th significant
// digit. Measured on simulated reductions of small-integer matrices up to 8 × 8, whose
// transferred cells lie up to tens of units from their fractions after cancellation (6 units
// find 93 % of their fractions, 30 units 98 %, 100 units hardly more), against random 15-digit
// texts, which with the bound above give a false fraction in at most about 1 of 10,000 at any
// magnitude whatever the tolerance.
inline constexpr int recoveryToleranceUnits = 30;
// The fewest significant digits a text may have and still be taken for a rounded value.
inline constexpr int minRoundedDigits = 10;

// Whether a text has enough digits to be taken for a rounded value, minRoundedDigits or more
// before any exponent; only such a text's value depends on its origin (valueOf). Counts digits
// without parsing: leading zeros count too, so a few short texts pass, which costs only the
// origin's look-up.
bool mayBeRounded(const QString &text);

// The value of a text that parseReal accepts with the given decimal mark (decimalMark() by
// default), or none for a text it rejects (EConvertError, overflow included).
//  - A text of fewer than minRoundedDigits significant digits (leading and trailing zeros do
//    not count) is Exact: the decimal value of its digits and exponent, reduced ("0,375" is
//    3/8, "0,3333" is 3333/10000). Zero of either sign is 0. So is a text of more than 15
//    significant digits: formatReal never writes one, so it was typed.
//  - A text of minRoundedDigits to 15 significant digits may be a value rounded to 15 digits
//    (formatReal drops the 15th digit and those before it when they are zeros). With x its
//    value and u the unit of the 15th significant digit, its fraction is the p/q of smallest
//    denominator in
//    [x - recoveryToleranceUnits·u, x + recoveryToleranceUnits·u] (the integer nearest x when
//    the interval holds several), if q <= recoveredDenominatorBound(u) or p/q is x itself, an
//    integer. A text of 15 digits without
//    such a fraction has none; a shorter one is then Exact, as it is when p/q is x itself. It is
//    Recovered when formatReal(toExtended(p/q)) writes the same decimal value as the text
//    (whatever its layout: spaces, exponent), else Approximate.
std::optional<ExactValue> exactValue(const QString &text);
std::optional<ExactValue> exactValue(const QString &text, QChar mark);

// The largest denominator recognised in a text whose 15th significant digit has the unit
// 10^unitExponent (see falseFractionRate); 0 where not even the integers are, and then only a
// text that is itself an integer stands for one.
long recoveredDenominatorBound(long unitExponent);

// The decimal value of a text that parseReal accepts, reduced, whatever its digits ("0,5000000000
// 00073" is 500000000000073/10^15); none for a text it rejects.
std::optional<mpq_class> decimalValue(const QString &text);
std::optional<mpq_class> decimalValue(const QString &text, QChar mark);

// The fraction of smallest denominator in the closed interval [low, high] (low <= high), and of
// smallest absolute numerator among those: the continued-fraction (Stern–Brocot) search.
mpq_class simplestFraction(const mpq_class &low, const mpq_class &high);

// "5/3", "-1/5" (the minus as formatReal writes it), integers without a denominator: "7", "0".
QString fractionText(const mpq_class &value);

// The extended value nearest to value, ties to even; an infinity beyond the extended range.
// Magnitudes below the smallest normal extended are flushed to zero.
Extended toExtended(const mpq_class &value);

} // namespace frame
