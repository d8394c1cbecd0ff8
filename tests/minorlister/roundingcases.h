#pragma once

#include <QString>
#include <QTest>

// The rows of a table of how a cell text is listed, rounded to thousandths: columns "cell" (the
// text typed) and "listed" (the text the listing shows for it).
inline void addRoundingRows()
{
    // clang-format off
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("listed");

    QTest::newRow("one decimal") << "2,5" << "2,5";
    QTest::newRow("four decimals round down") << ",3333" << "0,333";
    QTest::newRow("negative thousandths") << "-,004" << "-0,004";
    QTest::newRow("below half a thousandth") << "1e-5" << "0";
    QTest::newRow("exact tie to even") << ",0625" << "0,062";
    QTest::newRow("double just above the tie") << ",0025" << "0,003";
    QTest::newRow("large value in exponent form") << "1e15" << "1E15";
    QTest::newRow("five digits") << "99999" << "99999";
    // clang-format on
}
