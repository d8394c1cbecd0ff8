#pragma once

#include <cfloat>

namespace frame {

// The extended precision of the system: x87 80-bit (64-bit significand, 15-bit exponent).
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "long double must be the x87 80-bit extended format");

// Checked extended arithmetic. Faults are found by explicit checks on operands and results,
// never by floating-point flags:
//  - a non-finite result from finite operands is EOverflow;
//  - x / 0 with x != 0 is EZeroDivide, 0 / 0 is EInvalidOp;
//  - a NaN or infinite operand is EInvalidOp.
// Underflow and subnormals are silent.
Extended mul(Extended a, Extended b);
Extended add(Extended a, Extended b);
Extended sub(Extended a, Extended b);
Extended div(Extended a, Extended b);

// Rounds an extended value to a 64-bit double when it is stored into a module-level array;
// a magnitude that rounds beyond the largest double raises EOverflow.
double storeDouble(Extended v);

} // namespace frame
