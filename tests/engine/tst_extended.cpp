// The arithmetic under every design step: which operations are faults, that a fault survives
// the rest of an equation, and where storing as a double overflows.

#include <QTest>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/extended.h"
#include "enginetestsupport.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

// The largest double and the halfway point to the next power of two, above which storing a
// value as a double rounds it to infinity (ties go to even, that is up).
constexpr long double kLargest = DBL_MAX;
constexpr long double kHalfwayAbove = 0x1.fffffffffffff8p+1023L;

}  // namespace

class ExtendedTest : public QObject {
    Q_OBJECT
  private slots:
    void operations_fault_as_a_trapping_unit_would();
    void the_first_fault_of_an_equation_is_the_one_kept();
    void storing_beyond_the_double_range_overflows();
    void a_faulted_store_leaves_the_quantity_untouched();
    void integer_products_overflow_outside_the_int_range_data();
    void integer_products_overflow_outside_the_int_range();
    void the_error_box_names_step_and_cause();
};

// Each row: a quotient, product or sum and the fault an x87 unit with exceptions unmasked would
// raise for it; underflow and inexact results are no faults.
void ExtendedTest::operations_fault_as_a_trapping_unit_would() {
    struct Case {
        const char* name;
        Extended value;
        FaultCause cause;
    };
    const Case cases[] = {
        {"1 / 0", Extended(1) / 0, FaultCause::divisionByZero},
        {"-1 / -0", Extended(-1) / -0.0L, FaultCause::divisionByZero},
        {"0 / 0", Extended(0) / 0, FaultCause::noNumber},
        {"1 / 3", Extended(1) / 3, FaultCause::none},
        {"not a number", Extended(std::numeric_limits<double>::quiet_NaN()), FaultCause::noNumber},
        {"infinity", Extended(std::numeric_limits<double>::infinity()), FaultCause::overflow},
        {"product beyond extended range", Extended(1e4000L) * 1e4000L, FaultCause::overflow},
        {"quotient beyond extended range", Extended(1e4000L) / 1e-4000L, FaultCause::overflow},
        {"underflow is no fault", Extended(1e-4000L) * 1e-4000L, FaultCause::none},
        {"abs of -2", Abs(Extended(-2)), FaultCause::none},
    };
    for (const Case& c : cases) {
        QVERIFY2(c.value.cause() == c.cause, c.name);
    }
    QCOMPARE(double((Extended(1) / 3).value()), 1.0 / 3);
    QCOMPARE(double(Abs(Extended(-2)).value()), 2.0);
}

void ExtendedTest::the_first_fault_of_an_equation_is_the_one_kept() {
    // (0 / 0) / 0 + 1e4000 × 1e4000: no number first, the later division and overflow ignored.
    const Extended x = Extended(0) / 0 / 0 + Extended(1e4000L) * 1e4000L;
    QCOMPARE(x.cause(), FaultCause::noNumber);
    const Extended y = Extended(1e4000L) * 1e4000L - Extended(0) / 0;
    QCOMPARE(y.cause(), FaultCause::overflow);
    const Extended z = 5 / (Extended(1) / 0);
    QCOMPARE(z.cause(), FaultCause::divisionByZero);
}

void ExtendedTest::storing_beyond_the_double_range_overflows() {
    struct Case {
        const char* name;
        long double value;
        bool overflows;
    };
    const Case cases[] = {
        {"largest double", kLargest, false},
        {"just below the halfway point rounds to the largest double",
         std::nextafter(kHalfwayAbove, 0.0L), false},
        {"halfway point rounds to infinity", kHalfwayAbove, true},
        {"negative halfway point", -kHalfwayAbove, true},
        {"twice the largest double", 2 * kLargest, true},
        {"1e4000", 1e4000L, true},
        {"smallest subnormal, no underflow fault", 0x1p-1074L, false},
        {"below every double, no underflow fault", 1e-4000L, false},
    };
    for (const Case& c : cases) {
        double stored = 0;
        const Fault fault = Store("x = y", c.value, stored);
        QVERIFY2(fault.has_value() == c.overflows, c.name);
        if (c.overflows) {
            QCOMPARE(Text(fault->cause), QString("Überlauf"));
        } else {
            QVERIFY2(std::isfinite(stored), c.name);
            QCOMPARE(stored, static_cast<double>(c.value));
        }
    }
}

void ExtendedTest::a_faulted_store_leaves_the_quantity_untouched() {
    double quantity = 42;
    const Fault fault = Store("toff = T / (Ton/Toff + 1)", Extended(1) / 0, quantity);
    QVERIFY(fault.has_value());
    QCOMPARE(Text(fault->step), QString("toff = T / (Ton/Toff + 1)"));
    QCOMPARE(Text(fault->cause), QString("Division durch Null"));
    QCOMPARE(quantity, 42.0);
}

void ExtendedTest::integer_products_overflow_outside_the_int_range_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("overflows");
    QTest::newRow("50 x 1000") << 50 << 1000 << false;
    QTest::newRow("largest int x 1") << INT_MAX << 1 << false;
    QTest::newRow("largest int x 2") << INT_MAX << 2 << true;
    QTest::newRow("-1 x smallest int") << -1 << INT_MIN << true;
    QTest::newRow("1 x smallest int") << 1 << INT_MIN << false;
    QTest::newRow("2147484 x 1000") << 2147484 << 1000 << true;
    QTest::newRow("2147483 x 1000") << 2147483 << 1000 << false;
}

void ExtendedTest::integer_products_overflow_outside_the_int_range() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, overflows);
    const Extended product = IntegerProduct(a, b);
    QCOMPARE(product.cause() == FaultCause::overflow, overflows);
    if (!overflows) QCOMPARE(static_cast<long long>(product.value()), 1LL * a * b);
}

void ExtendedTest::the_error_box_names_step_and_cause() {
    const ArithmeticFault fault{"toff = T / (Ton/Toff + 1)", causes::kDivisionByZero};
    QCOMPARE(Text(Describe(fault)),
             QString("Rechenfehler bei toff = T / (Ton/Toff + 1): Division durch Null"));
}

QTEST_APPLESS_MAIN(ExtendedTest)
#include "tst_extended.moc"
