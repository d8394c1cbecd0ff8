#include "frame/core/numbers/extended.h"

#include "frame/core/base/errors.h"

#include <cmath>

namespace frame {

namespace {

// The magnitude from which rounding to a double gives infinity: the largest double plus half
// its last place (a tie rounds away from the odd largest double).
constexpr Extended doubleOverflowBound = 0x1.fffffffffffff8p1023L;

void checkOperands(Extended a, Extended b)
{
    if (!std::isfinite(a) || !std::isfinite(b)) {
        throw EInvalidOp();
    }
}

Extended checkResult(Extended r)
{
    if (!std::isfinite(r)) {
        throw EOverflow();
    }
    return r;
}

} // namespace

Extended mul(Extended a, Extended b)
{
    checkOperands(a, b);
    return checkResult(a * b);
}

Extended add(Extended a, Extended b)
{
    checkOperands(a, b);
    return checkResult(a + b);
}

Extended sub(Extended a, Extended b)
{
    checkOperands(a, b);
    return checkResult(a - b);
}

Extended div(Extended a, Extended b)
{
    checkOperands(a, b);
    if (b == 0) {
        if (a == 0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return checkResult(a / b);
}

double storeDouble(Extended v)
{
    if (std::isnan(v)) {
        throw EInvalidOp();
    }
    // Checked before the conversion: converting a value beyond the double range is undefined.
    if (!(std::fabs(v) < doubleOverflowBound)) {
        throw EOverflow();
    }
    return static_cast<double>(v);
}

} // namespace frame
