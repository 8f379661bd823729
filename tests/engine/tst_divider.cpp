// The feedback divider: target ratio, R1 from the divider current, R2 from the rounded R1 and
// the error of the rounded ratio.

#include <QTest>

#include "enginetestsupport.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

constexpr int kE24 = 3;

}  // namespace

class DividerTest : public QObject {
    Q_OBJECT
  private slots:
    void target_ratio_uses_the_output_magnitude_data();
    void target_ratio_uses_the_output_magnitude();
    void divider_rounds_r1_then_r2_from_it_data();
    void divider_rounds_r1_then_r2_from_it();
    void degenerate_dividers_end_in_a_fault();
};

void DividerTest::target_ratio_uses_the_output_magnitude_data() {
    QTest::addColumn<double>("uout");
    QTest::addColumn<double>("rratio");
    // |Uout| / 1.25 - 1, by hand.
    QTest::newRow("5 V") << 5.0 << 3.0;
    QTest::newRow("-5 V") << -5.0 << 3.0;
    QTest::newRow("12 V") << 12.0 << 8.6;
    QTest::newRow("1.2 V") << 1.2 << -0.04;
    QTest::newRow("0 V") << 0.0 << -1.0;
}

void DividerTest::target_ratio_uses_the_output_magnitude() {
    QFETCH(double, uout);
    QFETCH(double, rratio);
    double ratio = 0;
    QVERIFY(!TargetRatio(uout, ratio));
    QVERIFY2(AgreesToFigures(ratio, rratio, 15), qPrintable(QString::number(ratio, 'g', 17)));
}

void DividerTest::divider_rounds_r1_then_r2_from_it_data() {
    QTest::addColumn<int>("divcur");
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("rratio");
    QTest::addColumn<double>("e_r1");
    QTest::addColumn<double>("r2");
    QTest::addColumn<double>("e_r2");
    QTest::addColumn<double>("error");
    // By hand from R1 = 1.25 V / divcur and E24 rounding (boundaries the E48 values between).
    // Start-up: R1 = 12.5k rounds to 12k (125 < 127), R2 = 36k exactly.
    QTest::newRow("start-up, 5 V") << 100 << kE24 << 3.0 << 12e3 << 36e3 << 36e3 << 0.0;
    // Step-Up/Down preset: R2 = 12k × 8.6 = 103.2k rounds to 100k; (8.6 - 100/12) / 8.6.
    QTest::newRow("Step-Up/Down preset, 12 V")
        << 100 << kE24 << 8.6 << 12e3 << 103.2e3 << 100e3 << 3.10077519;
    // 1.2 V: the target ratio is negative, R2 rounds to 0 and the error is exactly 100 %.
    QTest::newRow("1.2 V output") << 100 << kE24 << -0.04 << 12e3 << -480.0 << 0.0 << 100.0;
    // 110 µA: R1 = 11.36k rounds to 11k, R2 = 33k; other resistors, the same ratio, no error.
    QTest::newRow("110 µA changes the resistors only")
        << 110 << kE24 << 3.0 << 11e3 << 33e3 << 33e3 << 0.0;
}

void DividerTest::divider_rounds_r1_then_r2_from_it() {
    QFETCH(int, divcur);
    QFETCH(int, series);
    QFETCH(double, rratio);
    QFETCH(double, e_r1);
    QFETCH(double, r2);
    QFETCH(double, e_r2);
    QFETCH(double, error);
    TDesignResult r;
    QVERIFY(!SolveDivider(divcur, series, rratio, r));
    QVERIFY(AgreesToFigures(r.r1, 1.25e6 / divcur, 15));
    QCOMPARE(r.e_r1, e_r1);
    QVERIFY(AgreesToFigures(r.r2, r2, 12));
    QCOMPARE(r.e_r2, e_r2);
    QVERIFY2(AgreesToFigures(r.error, error, 9), qPrintable(QString::number(r.error, 'g', 17)));
}

void DividerTest::degenerate_dividers_end_in_a_fault() {
    TDesignResult r;
    Fault fault = SolveDivider(0, kE24, 3.0, r);
    QVERIFY(fault.has_value());
    QCOMPARE(Text(fault->step), QString("R1 = 1,25 / (divcur / 10^6)"));
    QCOMPARE(Text(fault->cause), QString("Division durch Null"));

    // A target ratio of exactly 0 (an output of 1.25 V, which no window can type) leaves
    // 0 / 0 in the error.
    fault = SolveDivider(100, kE24, 0.0, r);
    QVERIFY(fault.has_value());
    QCOMPARE(Text(fault->step), QString("Fehler = (R2/R1 - e_r2 / e_r1) × 100 / R2/R1"));
    QCOMPARE(Text(fault->cause), QString("kein Zahlenwert"));
}

QTEST_APPLESS_MAIN(DividerTest)
#include "tst_divider.moc"
