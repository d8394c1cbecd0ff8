#pragma once

#include "frame/core/numbers/extended.h"

#include <QChar>
#include <QString>

#include <cstdint>

namespace frame {

// How texts become numbers and numbers texts. None of this depends on the C library's locale:
// the only locale input is decimalMark().

// Integer text: optional leading spaces, one optional sign, then decimal digits (leading zeros
// allowed, range of a signed 32-bit integer) or a hexadecimal prefix $, x, X, 0x or 0X with at
// least one hex digit and at most eight significant ones (leading zeros do not count), forming a
// 32-bit pattern that a minus sign negates. Anything else, trailing spaces included, raises
// EConvertError::notInteger(text).
std::int32_t parseInteger(const QString &text);

// Real text with the given decimal separator (the current decimalMark() by default): leading
// spaces, optional sign, digits, optional separator and digits, optional E/e with optional sign
// and digits (reading stops once the exponent reaches 500), trailing spaces. Accumulates in
// extended precision and scales by rounded powers of ten from three tables, each step rounded
// to nearest; an underflow gives a subnormal or zero without notice. A text that does not match,
// or whose value overflows the extended range, raises EConvertError::notReal(text), quoting the
// text exactly as given.
Extended parseReal(const QString &text);
Extended parseReal(const QString &text, QChar mark);

// The number of a cell's text as the programs store it: parseReal(text) rounded to a double by
// storeDouble. A text that does not convert raises EConvertError::notReal(text), naming it; a
// number beyond the range of a double raises EOverflow.
double storedNumber(const QString &text);

// Decimal digits, a minus sign when negative.
QString formatInteger(std::int32_t n);

// General format with 15 significant digits, the 16th digit carrying into the 15th, trailing
// zeros dropped; plain layout for 1 <= E <= 15 and -3 <= E <= 0, otherwise d.dddE-x. Uses
// decimalMark() by default. The 18 digits before that rounding come exactly from the binary
// value (std::to_chars), so no C library locale is involved. Never given a non-finite value by
// the checked arithmetic; one is written "INF", "-INF" or "NAN".
QString formatReal(Extended v);
QString formatReal(Extended v, QChar mark);

// x rounded to the nearest thousandth (ties to even, on the exact thousandfold), as an extended
// to be written with formatReal. A thousandfold outside the signed 64-bit range raises EInvalidOp.
Extended roundThousandths(double x);

// The decimal symbol of the user's regional settings, "." if it cannot be read.
QChar decimalMark();
// Re-reads the decimal symbol from QLocale::system(); called at start and on locale changes.
void refreshDecimalMark();
// Sets the decimal symbol directly (tests).
void setDecimalMark(QChar mark);

} // namespace frame
