#pragma once

#include "extended.h"

#include <QChar>
#include <QString>

#include <cstdint>

namespace frame {

// How texts become numbers and numbers texts. None of this depends on the C library's locale:
// the only locale input is decimalMark().

// Integer text: optional leading spaces, one optional sign, then decimal digits (leading zeros
// allowed, range of a signed 32-bit integer) or a hexadecimal prefix $, x, X, 0x or 0X with one
// to eight hex digits forming a 32-bit pattern. Anything else, trailing spaces included, raises
// EConvertError::notInteger(text).
std::int32_t parseInteger(const QString &text);

// Real text with the given decimal separator (the current decimalMark() by default): leading
// spaces, optional sign, digits, optional separator and digits, optional E/e with optional sign
// and digits (reading stops once the exponent reaches 500), trailing spaces. Accumulates in
// extended precision and scales by rounded powers of ten from three tables. A text that does not
// match, or whose scaling overflows the extended range, raises EConvertError::notReal(text).
Extended parseReal(const QString &text);
Extended parseReal(const QString &text, QChar mark);

// Decimal digits, a minus sign when negative.
QString formatInteger(std::int32_t n);

// General format with 15 significant digits, the 16th digit carrying into the 15th, trailing
// zeros dropped; plain layout for 1 <= E <= 15 and -3 <= E <= 0, otherwise d.dddE-x. Uses
// decimalMark() by default.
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
