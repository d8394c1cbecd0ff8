#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

// The 8 x 8 exercise of the listing: cell r c holds "r,c" followed by r, negative in odd rows, so
// that every value is exact to the thousandth and listed as typed. Its rows, the texts of a row
// separated by blanks.
inline QStringList eightByEightCells()
{
    return {
        QStringLiteral("-1,11 -1,21 -1,31 -1,41 -1,51 -1,61 -1,71 -1,81"),
        QStringLiteral("2,12 2,22 2,32 2,42 2,52 2,62 2,72 2,82"),
        QStringLiteral("-3,13 -3,23 -3,33 -3,43 -3,53 -3,63 -3,73 -3,83"),
        QStringLiteral("4,14 4,24 4,34 4,44 4,54 4,64 4,74 4,84"),
        QStringLiteral("-5,15 -5,25 -5,35 -5,45 -5,55 -5,65 -5,75 -5,85"),
        QStringLiteral("6,16 6,26 6,36 6,46 6,56 6,66 6,76 6,86"),
        QStringLiteral("-7,17 -7,27 -7,37 -7,47 -7,57 -7,67 -7,77 -7,87"),
        QStringLiteral("8,18 8,28 8,38 8,48 8,58 8,68 8,78 8,88"),
    };
}

// The whole listing of eightByEightCells, 575 lines: minors8x8.txt beside this file, lines
// separated by "\n", without the file's last line break.
inline QString eightByEightListing()
{
    QFile file(QFINDTESTDATA("minors8x8.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("minors8x8.txt cannot be read");
    }
    QString text = QString::fromUtf8(file.readAll());
    text.chop(1);
    return text;
}
