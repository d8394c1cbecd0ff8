#include "operations.h"

namespace minorlister {

std::vector<std::vector<double>> collectMinorValues(const Matrix &z, int rows, int columns)
{
    std::vector<std::vector<double>> minorValues;
    if (rows <= 1 || columns <= 0) {
        return minorValues;
    }
    minorValues.reserve(std::size_t(rows) * std::size_t(columns) * std::size_t(rows - 1));
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            for (int e = 1; e <= rows; ++e) {
                if (e == i) {
                    continue;
                }
                std::vector<double> row;
                row.reserve(std::size_t(columns - 1));
                for (int b = 1; b <= columns; ++b) {
                    if (b != j) {
                        row.push_back(z[e][b]);
                    }
                }
                minorValues.push_back(std::move(row));
            }
        }
    }
    return minorValues;
}

} // namespace minorlister
