// Number texts benchmark: per-call cost of formatReal against snprintf("%.15Lg") and of
// parseReal against strtold, on the same few thousand values and texts, best of several runs.
// It prints the ratios with the goal beside them and asserts nothing.

#include "benchsupport.h"

#include "frame/core/numbers/numbertext.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using frame::Extended;
using Clock = std::chrono::steady_clock;

// Passes timed for each side of a comparison; only the fastest one counts, so an interruption
// during one pass does not reach the result.
constexpr int runs = 15;
constexpr double goal = 1.5;

// Values as the operations produce them: cell entries, their quotients and products, and a
// share of values from the whole range.
std::vector<Extended> sampleValues()
{
    // The constant seed gives the same values on every run of the same build, so successive
    // results can be compared.
    std::mt19937_64 random(12345);
    std::vector<Extended> values;
    for (int i = 0; i < 1000; ++i) {
        // The remainder is taken while the number is still unsigned and cast before the
        // subtraction, which gives -100000 to 100000; subtracting first would wrap around. A
        // remainder of 112345 becomes 12345, and a power of 2 then makes it 123.45.
        const auto entry = static_cast<Extended>(static_cast<int>(random() % 200001) - 100000);
        values.push_back(entry / std::pow(10.0L, static_cast<int>(random() % 5)));
    }
    for (int i = 0; i < 1000; ++i) {
        const auto a = static_cast<Extended>(static_cast<int>(random() % 19999) - 9999);
        // Adding 1 keeps the divisor within 1 to 9999, so the quotient never divides by zero.
        const auto b = static_cast<Extended>(static_cast<int>(random() % 9999) + 1);
        values.push_back(a / b);
    }
    for (int i = 0; i < 1000; ++i) {
        // Rounding before the division leaves a whole number of thousandths: 100 / 7 rounds to 14
        // and gives 0.014.
        values.push_back(std::round(static_cast<Extended>(random() % 100000000) / 7) / 1000);
    }
    std::uniform_int_distribution<int> exponent(-1000, 1000);
    for (int i = 0; i < 1000; ++i) {
        // The random integer is below 2^64, so taking 64 off the exponent keeps the value below
        // 2^exponent, with exponents from -1000 to 1000.
        values.push_back(std::ldexp(static_cast<Extended>(random()), exponent(random) - 64));
    }
    return values;
}

struct Pair
{
    // Starts far above a real time, so the first pass always replaces it in std::min.
    double ours = 1e300;
    double theirs = 1e300;
};

// Runs the two passes alternately, so that both see the same machine, and keeps the best of
// each.
template <typename Ours, typename Theirs>
Pair bestNanosecondsPerCall(std::size_t calls, Ours ours, Theirs theirs)
{
    const auto time = [calls](auto &pass) {
        const auto start = Clock::now();
        pass();
        const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
        // The result is per call only if calls equals the number of conversions one pass makes.
        return elapsed.count() / double(calls);
    };
    Pair best;
    for (int run = 0; run < runs; ++run) {
        best.ours = std::min(best.ours, time(ours));
        best.theirs = std::min(best.theirs, time(theirs));
    }
    return best;
}

void report(const char *ours, double oursNs, const char *theirs, double theirsNs)
{
    const double ratio = oursNs / theirsNs;
    std::printf("%-12s %8.1f ns/call   %-20s %8.1f ns/call   %s%s\n", ours, oursNs, theirs,
                theirsNs, bench::ratioText(ratio, goal).c_str(),
                ratio <= goal ? "" : "  ABOVE GOAL");
}

} // namespace

int main()
{
    // snprintf and strtold take their decimal mark from the C locale, so it has to match the mark
    // set for formatReal: strtold reads the texts formatReal writes below and would stop at a mark
    // it does not know.
    std::setlocale(LC_ALL, "C");
    frame::setDecimalMark(QLatin1Char('.'));

    const std::vector<Extended> values = sampleValues();
    std::vector<QString> texts;
    std::vector<std::string> cTexts;
    for (const Extended v : values) {
        texts.push_back(frame::formatReal(v));
        // Converted ahead of time, so that strtold's passes do not pay for the change from
        // QString.
        cTexts.push_back(texts.back().toStdString());
    }
    const int repetitions = 10;
    const std::size_t calls = values.size() * repetitions;

    // Writing to a volatile makes each pass's result observable, so the compiler cannot drop the
    // loops. The lambdas add up in a local and touch it once per pass, which keeps its cost out of
    // the per-call time.
    volatile std::size_t sink = 0;
    const Pair format = bestNanosecondsPerCall(
        calls,
        [&] {
            std::size_t length = 0;
            for (int r = 0; r < repetitions; ++r) {
                for (const Extended v : values) {
                    length += static_cast<std::size_t>(frame::formatReal(v).size());
                }
            }
            sink = sink + length;
        },
        [&] {
            // Ample for 15 significant digits with sign, point and exponent, so the returned
            // length is also the length written.
            char buffer[64];
            std::size_t length = 0;
            for (int r = 0; r < repetitions; ++r) {
                for (const Extended v : values) {
                    length += static_cast<std::size_t>(
                        std::snprintf(buffer, sizeof buffer, "%.15Lg", v));
                }
            }
            sink = sink + length;
        });

    volatile Extended total = 0;
    const Pair parse = bestNanosecondsPerCall(
        calls,
        [&] {
            Extended sum = 0;
            for (int r = 0; r < repetitions; ++r) {
                for (const QString &t : texts) {
                    sum += frame::parseReal(t);
                }
            }
            total = total + sum;
        },
        [&] {
            Extended sum = 0;
            for (int r = 0; r < repetitions; ++r) {
                for (const std::string &t : cTexts) {
                    sum += std::strtold(t.c_str(), nullptr);
                }
            }
            total = total + sum;
        });

    std::printf("%zu values and their texts, %d repetitions, best of %d runs\n", values.size(),
                repetitions, runs);
    report("formatReal", format.ours, "snprintf(\"%.15Lg\")", format.theirs);
    report("parseReal", parse.ours, "strtold", parse.theirs);
    return 0;
}
