// The checker of a student's answer: the forms of a number it accepts, the sentences it refuses
// with, and the verdict on a whole matrix that names only the first wrong entry.

#include "frame/core/exact/answercheck.h"

#include <QTest>

using namespace frame;

// Texts go through readAnswerNumber alone and through the two checks built around verdicts, so a
// sentence changed in the checker has to be changed here too.
class TestAnswerCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected value is the text GMP writes for a fraction in lowest terms: the sign stands on
    // the numerator, and a denominator of 1 is left out.
    void acceptedForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("integer") << "7"
                                 << "7";
        QTest::newRow("negative integer") << "-12"
                                          << "-12";
        QTest::newRow("typographic minus") << "−3"
                                           << "-3";
        QTest::newRow("plus sign") << "+4"
                                   << "4";
        QTest::newRow("decimal comma") << "0,5"
                                       << "1/2";
        QTest::newRow("decimal point") << "0.5"
                                       << "1/2";
        // Either side of the mark may be empty, but not both: ,25 is 25/100 and so 1/4, 5, is 5,
        // and a mark alone is refused below.
        QTest::newRow("no leading zero") << ",25"
                                         << "1/4";
        QTest::newRow("trailing mark") << "5,"
                                       << "5";
        QTest::newRow("fraction") << "1/2"
                                  << "1/2";
        QTest::newRow("unreduced fraction") << "2/4"
                                            << "1/2";
        QTest::newRow("negative fraction") << "-6/4"
                                           << "-3/2";
        // The sign moves to the numerator and the parts are reduced by 3, giving -1/3.
        QTest::newRow("minus in the denominator") << "3/-9"
                                                  << "-1/3";
        QTest::newRow("blanks around the slash") << " 10 / 4 "
                                                 << "5/2";
        // Both parts may be decimals: 3/10 divided by 9/10 is 1/3, with no rounding on the way.
        QTest::newRow("decimal over decimal") << "0,3/0,9"
                                              << "1/3";
        QTest::newRow("blank after the sign") << "- 2"
                                              << "-2";
        QTest::newRow("zero with a sign") << "-0"
                                          << "0";
        // Stays the exact decimal, digits over a power of ten. It is not rounded to a double and
        // not taken for 1/3.
        QTest::newRow("many digits") << "0,333333333333333333333"
                                     << "333333333333333333333/1000000000000000000000";
    }

    void acceptedForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QString problem;
        const std::optional<mpq_class> read = readAnswerNumber(text, &problem);
        // Returns from the slot when there is no value, so the optional is dereferenced below only
        // when it holds one.
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(QString::fromStdString(read->get_str()), value);
    }

    void refusedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");
        // The shared ending of most sentences, which lists the forms a student may type.
        const QString accepted = QStringLiteral(
            "введите целое число, десятичную дробь (0,5 или 0.5) или обыкновенную дробь (1/2).");
        QTest::newRow("empty") << "" << QStringLiteral("Ответ пуст: ") + accepted;
        QTest::newRow("blanks") << "   " << QStringLiteral("Ответ пуст: ") + accepted;
        QTest::newRow("word") << "abc" << QStringLiteral("«abc» — не число: ") + accepted;
        QTest::newRow("two marks") << "1,2,3" << QStringLiteral("«1,2,3» — не число: ") + accepted;
        // Exponents are refused in an answer, although a pasted matrix may contain them.
        QTest::newRow("exponent") << "1e5" << QStringLiteral("«1e5» — не число: ") + accepted;
        QTest::newRow("sign alone") << "-" << QStringLiteral("«-» — не число: ") + accepted;
        QTest::newRow("mark alone") << "," << QStringLiteral("«,» — не число: ") + accepted;
        // A slash turns the complaint from "not a number" into "not a fraction", whether there are
        // too many slashes or a part is missing.
        QTest::newRow("two slashes")
            << "1/2/3" << QStringLiteral("«1/2/3» — не дробь: ") + accepted;
        QTest::newRow("empty denominator")
            << "1/" << QStringLiteral("«1/» — не дробь: ") + accepted;
        QTest::newRow("zero denominator")
            << "3/0" << QStringLiteral("В дроби «3/0» знаменатель равен нулю.");
        // The denominator is judged by its value, so 0,0 is caught as well as 0.
        QTest::newRow("zero decimal denominator")
            << "3/0,0" << QStringLiteral("В дроби «3/0,0» знаменатель равен нулю.");
        // The quotation is cut after twenty characters, a to t here, and closed with an ellipsis.
        QTest::newRow("long word quoted short")
            << "abcdefghijklmnopqrstuvwxyz"
            << QStringLiteral("«abcdefghijklmnopqrst…» — не число: ") + accepted;
        // The limit is inclusive: a text of exactly this length is still examined and refused for
        // its content.
        QTest::newRow("longest allowed, not a number")
            << QString(maxAnswerNumberLength, QLatin1Char('x'))
            << QStringLiteral("«xxxxxxxxxxxxxxxxxxxx…» — не число: ") + accepted;
        // All digits, so the length alone is the reason. The 100 is written out in the sentence
        // and must follow the constant.
        QTest::newRow("one past the longest")
            << QString(maxAnswerNumberLength + 1, QLatin1Char('1'))
            << QStringLiteral("Ответ длиннее 100 знаков: введите одно число.");
    }

    void refusedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, sentence);
        QString problem;
        QVERIFY(!readAnswerNumber(text, &problem));
        QCOMPARE(problem, sentence);
        // The expected value plays no part, as the text is refused before any comparison. The
        // verdict must repeat the reader's sentence unchanged.
        const CheckVerdict verdict = checkAnswer(text, 1);
        QCOMPARE(verdict.kind, CheckVerdict::Refused);
        QCOMPARE(verdict.sentence, sentence);
    }

    // Equal values in any form are right; any other value is wrong, and nothing tells it.
    void verdictOnANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        // The forms differ in mark, blanks, sign and reduction, but each one equals one half.
        for (const char *form : { "0,5", "0.5", "1/2", "2/4", " 3/6 ", "+0,50" }) {
            QTest::addRow("right as %s", form)
                << QString::fromUtf8(form) << int(CheckVerdict::Right);
        }
        // Comparison is exact: 0,51 is wrong however close it is, and so is the right size with
        // the wrong sign.
        for (const char *form : { "-0,5", "0,51", "1/3", "5" }) {
            QTest::addRow("wrong as %s", form)
                << QString::fromUtf8(form) << int(CheckVerdict::Wrong);
        }
    }

    void verdictOnANumber()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        const CheckVerdict verdict = checkAnswer(text, mpq_class(1, 2));
        QCOMPARE(int(verdict.kind), kind);
        // A wrong answer gets just the one word, so the sentence gives away neither the right
        // value nor how far off the answer was.
        QCOMPARE(verdict.sentence,
                 kind == CheckVerdict::Right ? QStringLiteral("верно") : QStringLiteral("неверно"));
    }

    // The texts are checked against the rows 1, 1/2 and -2/3, 4, which verdictOnAMatrix builds.
    void verdictOnAMatrix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("blanks, every form of the values")
            << "1 0,5\n-2/3 4" << int(CheckVerdict::Right) << "верно";
        // Entries are compared by value, so -4/6 matches -2/3 and 4,0 matches 4.
        QTest::newRow("tabs and CR LF")
            << "1\t1/2\r\n-4/6\t4,0" << int(CheckVerdict::Right) << "верно";
        QTest::newRow("semicolons") << "1; 0.5\n-2/3; 4" << int(CheckVerdict::Right) << "верно";
        QTest::newRow("the answer panel's rows")
            << "+\n1 | 1/2 | \n-2/3 | 4 | " << int(CheckVerdict::Right) << "верно";
        // The fraction without braces is understood, so the complaint is about the size and not
        // about an unreadable text.
        QTest::newRow("LaTeX, a fraction read as a matrix paste reads it")
            << "\\begin{pmatrix} 1 & \\frac12 \\end{pmatrix}" << int(CheckVerdict::Wrong)
            << "неверно: в ответе 1 × 2, а в матрице 2 × 2";
        QTest::newRow("LaTeX of plain values")
            << "1 & 1/2 \\\\ -2/3 & 4" << int(CheckVerdict::Right) << "верно";
        QTest::newRow("first wrong in row order") << "1 0,5\n-2/3 5" << int(CheckVerdict::Wrong)
                                                  << "неверно: первый неверный элемент c₂₂";
        // Both entries of the second column are wrong. The search goes along the rows, so c₁₂ is
        // met before c₂₂.
        QTest::newRow("two wrong, only the first named")
            << "1 1\n-2/3 5" << int(CheckVerdict::Wrong) << "неверно: первый неверный элемент c₁₂";
        QTest::newRow("too few rows")
            << "1 0,5" << int(CheckVerdict::Wrong) << "неверно: в ответе 1 × 2, а в матрице 2 × 2";
        // A gap is refused and not judged wrong, so a forgotten entry doesn't cost the student a
        // wrong verdict.
        QTest::newRow("a short row") << "1 0,5\n3" << int(CheckVerdict::Refused)
                                     << "Строка 2, столбец 2: элемента нет — введите матрицу "
                                        "целиком (элементов в самой длинной строке: 2).";
        // The 9 is already wrong, but the x still wins: all entries have to be readable before any
        // is compared.
        QTest::newRow("a word inside, even after a wrong entry")
            << "9 0,5\n-2/3 x" << int(CheckVerdict::Refused)
            << "Строка 2, столбец 2: «x» — не число: введите целое число, десятичную дробь (0,5 "
               "или 0.5) или обыкновенную дробь (1/2).";
        QTest::newRow("empty") << " \n " << int(CheckVerdict::Refused)
                               << "Ответ пуст: введите матрицу, строку за строкой, элементы через "
                                  "пробел, точку с запятой или табуляцию.";
        QTest::newRow("one past the longest")
            << QString(maxAnswerMatrixLength + 1, QLatin1Char('1')) << int(CheckVerdict::Refused)
            << "Ответ длиннее 20000 знаков: вставьте одну матрицу.";
        // Many separators, then many short rows: read once, refused at the first short row.
        QTest::newRow("a row of separators, then short rows")
            << QString(5000, QLatin1Char(';')) + QStringLiteral("1\n")
                + QStringLiteral("1\n").repeated(3000)
            << int(CheckVerdict::Refused)
            << "Ответ не читается как матрица: введите её строку за строкой, элементы через "
               "пробел, точку с запятой или табуляцию.";
    }

    // The text of separators above has 11,002 characters, so the length limit lets it through.
    // Padded to full width, its 3,001 rows of 5,001 entries would be some fifteen million cells,
    // hence the refusal at the first short row.
    void verdictOnAMatrix()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, sentence);
        // Rows and columns count from 1, as in the names the sentences use. The fractions are
        // given in lowest terms, which GMP expects of its operands in a comparison.
        ExactMatrix known(2, 2);
        known.at(1, 1) = 1;
        known.at(1, 2) = mpq_class(1, 2);
        known.at(2, 1) = mpq_class(-2, 3);
        known.at(2, 2) = 4;
        // The last argument is the letter of the entries in the sentence, as in c₂₂.
        const CheckVerdict verdict = checkMatrixAnswer(text, known, QStringLiteral("c"));
        // Compared before the kind, so a failure shows the full sentence, which tells more than a
        // number.
        QCOMPARE(verdict.sentence, sentence);
        QCOMPARE(int(verdict.kind), kind);
    }
};

QTEST_GUILESS_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
