/*
 * Checks the arithmetic functions for Extended and the narrowing of an Extended to double,
 * covering results and reported faults alike. Each test pairs a data table with a body: the body
 * runs one row's call through faultOf, which turns a thrown exception into an enum value that can
 * be compared like any other column. The result is looked at only when the row expects no fault.
 * The rows share one policy: overflow, division by zero and invalid operands throw, while
 * underflow is silent.
 */
#include "frame/core/base/errors.h"
#include "frame/core/numbers/extended.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace frame;

namespace {

enum class Fault { None, ZeroDivide, Overflow, InvalidOp };
enum class Op { Mul, Add, Sub, Div };

constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
constexpr Extended notANumber = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended big = LDBL_MAX;

// Only these three exception types become values; any other leaves faultOf and reaches the test
// runner as an unexpected exception.
template <typename F> Fault faultOf(F f)
{
    try {
        f();
    } catch (const EZeroDivide &) {
        return Fault::ZeroDivide;
    } catch (const EOverflow &) {
        return Fault::Overflow;
    } catch (const EInvalidOp &) {
        return Fault::InvalidOp;
    }
    return Fault::None;
}

Extended apply(Op op, Extended a, Extended b)
{
    switch (op) {
    case Op::Mul:
        return mul(a, b);
    case Op::Add:
        return add(a, b);
    case Op::Sub:
        return sub(a, b);
    case Op::Div:
        return div(a, b);
    }
    // Reached only if op holds none of the four enumerators, since each case returns.
    return 0;
}

} // namespace

// Lets the enums travel through the data table and QFETCH. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Op)

class TestExtended : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arithmetic_data();
    void arithmetic();
    void storeDouble_data();
    void storeDouble();
};

void TestExtended::arithmetic_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<Extended>("a");
    QTest::addColumn<Extended>("b");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Extended>("result");

    QTest::newRow("product") << Op::Mul << Extended(1.5L) << Extended(-4) << Fault::None
                             << Extended(-6);
    // 1e600 lies far beyond the double range (about 1.8e308), so an intermediate step in double
    // would fail here.
    QTest::newRow("product kept in extended")
        << Op::Mul << Extended(1e300L) << Extended(1e300L) << Fault::None << Extended(1e600L);
    // In rows that expect a fault, the last column is a filler that arithmetic() never compares.
    QTest::newRow("product overflows")
        << Op::Mul << big << Extended(2) << Fault::Overflow << Extended(0);
    QTest::newRow("product underflows to zero silently")
        << Op::Mul << Extended(LDBL_MIN) << Extended(LDBL_MIN) << Fault::None << Extended(0);
    // Half of the smallest normal value is still exactly representable as a subnormal, so no bits
    // are lost.
    QTest::newRow("product becomes subnormal silently")
        << Op::Mul << Extended(LDBL_MIN) << Extended(0.5L) << Fault::None << Extended(LDBL_MIN / 2);
    QTest::newRow("sum") << Op::Add << Extended(0.25L) << Extended(0.5L) << Fault::None
                         << Extended(0.75L);
    QTest::newRow("sum overflows") << Op::Add << big << big << Fault::Overflow << Extended(0);
    QTest::newRow("difference") << Op::Sub << Extended(1) << Extended(3) << Fault::None
                                << Extended(-2);
    QTest::newRow("difference overflows")
        << Op::Sub << -big << big << Fault::Overflow << Extended(0);
    QTest::newRow("quotient rounds to nearest")
        << Op::Div << Extended(1) << Extended(3) << Fault::None << Extended(1.0L / 3);
    QTest::newRow("zero divided by a number")
        << Op::Div << Extended(0) << Extended(7) << Fault::None << Extended(0);
    QTest::newRow("division by zero")
        << Op::Div << Extended(5) << Extended(0) << Fault::ZeroDivide << Extended(0);
    // The sign of the zero divisor makes no difference to the fault.
    QTest::newRow("negative number by negative zero")
        << Op::Div << Extended(-5) << Extended(-0.0L) << Fault::ZeroDivide << Extended(0);
    // Zero by zero has no defined quotient, so it counts as an invalid operation and not as a
    // division by zero.
    QTest::newRow("zero by zero") << Op::Div << Extended(0) << Extended(0) << Fault::InvalidOp
                                  << Extended(0);
    QTest::newRow("quotient overflows")
        << Op::Div << big << Extended(0.5L) << Fault::Overflow << Extended(0);
    QTest::newRow("quotient underflows silently")
        << Op::Div << Extended(LDBL_MIN) << big << Fault::None << Extended(0);
    // IEEE arithmetic would return infinity here without complaint; add must refuse the operand
    // instead.
    QTest::newRow("infinite operand")
        << Op::Add << infinity << Extended(1) << Fault::InvalidOp << Extended(0);
    QTest::newRow("NaN operand") << Op::Mul << Extended(1) << notANumber << Fault::InvalidOp
                                 << Extended(0);
    QTest::newRow("NaN divisor zero dividend")
        << Op::Div << Extended(0) << notANumber << Fault::InvalidOp << Extended(0);
}

void TestExtended::arithmetic()
{
    QFETCH(Op, op);
    QFETCH(Extended, a);
    QFETCH(Extended, b);
    QFETCH(Fault, fault);
    QFETCH(Extended, result);

    // No row expects -1, so a call that never assigned r would be noticed.
    Extended r = -1;
    QCOMPARE(faultOf([&] { r = apply(op, a, b); }), fault);
    if (fault == Fault::None) {
        // This comparison takes 0 and -0 as equal, so the sign of a zero result is not part of the
        // check.
        QVERIFY(r == result);
    }
    // A fault leaves nothing behind: the next operation runs normally.
    QVERIFY(mul(Extended(3), Extended(7)) == 21);
    QVERIFY(div(Extended(1), Extended(4)) == 0.25L);
}

void TestExtended::storeDouble_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<double>("stored");

    // Halfway between the largest double and the next step (its last place is 2^971): the tie
    // rounds to even, which is beyond the range.
    const Extended tie = Extended(DBL_MAX) + std::ldexp(Extended(1), 970);

    QTest::newRow("exact") << Extended(2.5L) << Fault::None << 2.5;
    QTest::newRow("rounded to nearest") << Extended(0.1L) << Fault::None << 0.1;
    QTest::newRow("negative zero") << Extended(-0.0L) << Fault::None << -0.0;
    QTest::newRow("largest double") << Extended(DBL_MAX) << Fault::None << DBL_MAX;
    // One extended step below the tie, DBL_MAX is the nearest double, so the value still fits
    // although it is larger than DBL_MAX.
    QTest::newRow("just below the tie rounds to the largest double")
        << std::nextafter(tie, Extended(0)) << Fault::None << DBL_MAX;
    QTest::newRow("tie beyond the largest double") << tie << Fault::Overflow << 0.0;
    QTest::newRow("negative tie") << -tie << Fault::Overflow << 0.0;
    QTest::newRow("1e400") << Extended(1e400L) << Fault::Overflow << 0.0;
    // 1e-310 is below the smallest normal double (about 2.2e-308) but above the smallest
    // subnormal, so it is stored with reduced precision.
    QTest::newRow("subnormal silently") << Extended(1e-310L) << Fault::None << 1e-310;
    QTest::newRow("too small becomes zero") << Extended(1e-400L) << Fault::None << 0.0;
    QTest::newRow("negative too small becomes negative zero")
        << Extended(-1e-400L) << Fault::None << -0.0;
    // Infinity counts as out of range here, whereas the arithmetic functions report an infinite
    // operand as invalid.
    QTest::newRow("infinity") << infinity << Fault::Overflow << 0.0;
    QTest::newRow("NaN") << notANumber << Fault::InvalidOp << 0.0;
}

void TestExtended::storeDouble()
{
    QFETCH(Extended, value);
    QFETCH(Fault, fault);
    QFETCH(double, stored);

    double d = -1;
    // The qualification is needed: inside the class, plain storeDouble names the test method.
    QCOMPARE(faultOf([&] { d = frame::storeDouble(value); }), fault);
    if (fault == Fault::None) {
        QCOMPARE(d, stored);
        // 0.0 and -0.0 compare equal, so the sign needs its own check for the negative zero rows.
        QCOMPARE(std::signbit(d), std::signbit(stored));
    }
}

QTEST_GUILESS_MAIN(TestExtended)
#include "tst_extended.moc"
