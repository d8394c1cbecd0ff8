// Written numbers: formatReal of any finite normal extended value has at most 15 significant
// digits and parses back, with parseReal, to within half a unit in the 15th digit.

#include "frame/core/base/errors.h"
#include "frame/core/numbers/numbertext.h"
#include "require.h"

#include <QString>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 11) {
        return 0;
    }
    long double value = 0;
    std::memcpy(&value, data, 10);
    const QChar mark = (data[10] & 1) ? QLatin1Char(',') : QLatin1Char('.');
    if (!std::isfinite(value) || (value != 0 && std::fabs(value) < LDBL_MIN)) {
        return 0;
    }
    // Only values arithmetic can produce: pseudo-denormals and unnormals, which the hardware
    // and the C library read differently, come back changed from a multiplication by one.
    volatile long double one = 1.0L;
    const long double normalised = value * one;
    if (std::memcmp(&normalised, &value, 10) != 0) {
        return 0;
    }

    const QString text = frame::formatReal(value, mark);
    int significant = 0;
    bool leading = true;
    for (QChar c : text) {
        if (c == QLatin1Char('E')) {
            break;
        }
        if (c.isDigit()) {
            if (c != QLatin1Char('0')) {
                leading = false;
            }
            if (!leading) {
                ++significant;
            }
        }
    }
    require(significant <= 15, "at most 15 significant digits", text);

    long double back = 0;
    try {
        back = frame::parseReal(text, mark);
    } catch (const frame::EConvertError &) {
        require(false, "the written text parses back", text);
    }
    if (value == 0) {
        require(back == 0, "zero comes back as zero", text);
        return 0;
    }
    const long double magnitude = std::fabs(value);
    const int e = int(std::floor(std::log10(magnitude))) + 1; // 10^(e-1) <= |v| < 10^e, roughly
    // Half a unit in the 15th digit, plus the 18-digit rounding that comes before the carry
    // into the 15th digit (0.005 of a unit: 1.00000000011668499.. is written 1.00000000011669),
    // with room for the exponent estimate and the scaling's rounding.
    const long double unit = std::pow(10.0L, e - 15);
    require(std::fabs(back - value) <= 0.505L * unit * (1.0L + 1e-9L),
            "the text is within half a unit in the 15th digit", text);
    return 0;
}
