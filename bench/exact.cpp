// Exact answers benchmark: for an 8 × 8 matrix of decimal entries like those of the minors
// listing benchmark (made regular), the 64 minors of order 7, the determinant and the inverse in
// exact rationals, from the cells' texts, against formatting the listing's 3,136 values (64 minors
// of 49 values, each rounded to thousandths and written with formatReal) in the same run. Medians
// of the rounds.
//
// usage: bench_exact [rounds]

#include "benchsupport.h"

#include "frame/core/exact/exact.h"
#include "frame/core/exact/exactmatrix.h"
#include "frame/core/numbers/numbertext.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

using bench::median;

int main(int argc, char **argv)
{
    frame::setDecimalMark(QLatin1Char(','));
    const int rounds = bench::roundsFrom(argc, argv);

    std::vector<QString> texts;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            texts.push_back(r % 2 ? QStringLiteral("-%1,%2").arg(r).arg((c * 7 + r * r) % 10)
                                  : QStringLiteral(",%1%2%3%4")
                                        .arg(r)
                                        .arg(c)
                                        .arg(r * c % 10)
                                        .arg((r + c * c) % 10));
        }
    }
    std::vector<double> values;
    for (const QString &t : texts) {
        values.push_back(double(frame::parseReal(t)));
    }

    std::vector<double> exact;
    std::vector<double> listing;
    for (int round = 0; round < rounds; ++round) {
        exact.push_back(bench::timeMs([&] {
            frame::ExactMatrix a(8, 8);
            for (int i = 1; i <= 8; ++i) {
                for (int j = 1; j <= 8; ++j) {
                    a.at(i, j) = frame::exactValue(texts[std::size_t((i - 1) * 8 + j - 1)])->value;
                }
            }
            const auto m = frame::minors(a);
            const auto det = frame::determinant(a);
            const auto inv = frame::inverse(a);
            if (!m || !det || !inv || sgn(*det) == 0) {
                std::abort();
            }
        }));
        listing.push_back(bench::timeMs([&] {
            qsizetype total = 0;
            for (int minor = 0; minor < 64; ++minor) {
                for (int value = 0; value < 49; ++value) {
                    const double v = values[std::size_t(minor + value) % values.size()];
                    total += (frame::formatReal(frame::roundThousandths(v)) + QStringLiteral(" | "))
                                 .size();
                }
            }
            if (total == 0) {
                std::abort();
            }
        }));
    }
    std::printf("exact answers of an 8 x 8 matrix with decimal entries; median of %d rounds\n",
                rounds);
    const double exactMs = median(exact);
    bench::printComparison("64 minors, det, inverse (exact)", exactMs,
                           "formatting the listing's 3,136 values", median(listing), 10);
    std::printf("  exact answers %s 50 ms on one core\n", exactMs < 50 ? "under" : "ABOVE");
    return 0;
}
