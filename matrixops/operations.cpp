#include "operations.h"

#include "frame/core/extended.h"
#include "frame/core/numbertext.h"

namespace matrixops {

void buildProduct(Values &values, int bb, int aa, int aa2)
{
    const QString times = QStringLiteral("*");
    const QString plus = QStringLiteral("+");
    const QString bar = QStringLiteral(" | ");
    int k = 0;
    for (int i = 1; i <= bb; ++i) {
        for (int m = 1; m <= aa2; ++m) {
            ++k;
            QString &working = values.workingLines[k];
            for (int j = 1; j <= aa; ++j) {
                const double a = values.firstValues[j][i];
                const double b = values.secondValues[m][j];
                working += frame::formatReal(a) + times + frame::formatReal(b);
                values.productValues[k]
                    = frame::storeDouble(frame::add(frame::mul(a, b), values.productValues[k]));
                if (j < aa) {
                    working += plus;
                } else {
                    working += bar + frame::formatInteger(i) + frame::formatInteger(m);
                }
            }
        }
    }
}

void buildEntrywise(Values &values, Entrywise operation, int bb, int aa)
{
    for (int r = 1; r <= bb; ++r) {
        for (int c = 1; c <= aa; ++c) {
            const double a = values.firstValues[c][r];
            const double b = values.secondValues[c][r];
            values.entrywiseValues[c][r] = frame::storeDouble(
                operation == Entrywise::Sum ? frame::add(a, b) : frame::sub(a, b));
        }
    }
}

} // namespace matrixops
