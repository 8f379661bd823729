// The two design checks at and around their limits.

#include <QTest>
#include <cmath>

#include "engine/checks.h"
#include "engine/messages.h"
#include "enginetestsupport.h"

using namespace ferolan;
using namespace ferolan::testing;

class ChecksTest : public QObject {
    Q_OBJECT
  private slots:
    void duty_cycle_above_0_857_is_an_error_data();
    void duty_cycle_above_0_857_is_an_error();
    void peak_current_above_1_5_a_earns_a_hint_data();
    void peak_current_above_1_5_a_earns_a_hint();
    void duty_cycle_of_the_worked_designs();
};

void ChecksTest::duty_cycle_above_0_857_is_an_error_data() {
    QTest::addColumn<double>("duty");
    QTest::addColumn<bool>("error");
    // The limit 0.857 is compared in extended precision. The double nearest 0.857 lies below
    // it (0.856999999999999984...), so a duty cycle of "exactly" 0.857 is accepted; the next
    // double up lies above it.
    QTest::newRow("0.857 accepted") << 0.857 << false;
    QTest::newRow("next double above 0.857") << std::nextafter(0.857, 1.0) << true;
    QTest::newRow("0.795, the Step-Up/Down preset") << 0.795 << false;
    QTest::newRow("0.9") << 0.9 << true;
    QTest::newRow("-1.3333, Step-Up from 12 V to 5 V") << -1.3333 << false;
}

void ChecksTest::duty_cycle_above_0_857_is_an_error() {
    QFETCH(double, duty);
    QFETCH(bool, error);
    const CheckOutcome outcome = DutyCycleCheck(duty);
    QCOMPARE(outcome.colour == FontColour::Red, error);
    QCOMPARE(outcome.message.has_value(), error);
    if (error)
        QCOMPARE(Text(*outcome.message), QString("Fehler: Tastverhältnis Ton/(Ton+Toff) > 0,857"));
}

void ChecksTest::peak_current_above_1_5_a_earns_a_hint_data() {
    QTest::addColumn<double>("cpeak");
    QTest::addColumn<bool>("hint");
    // Step-Down: Ipeak = 2 × Iout, so 750 mA gives exactly 1.5 A and 760 mA gives 1.52 A.
    QTest::newRow("1.5 A, from 750 mA") << 1.5 << false;
    QTest::newRow("next double above 1.5 A") << std::nextafter(1.5, 2.0) << true;
    QTest::newRow("1.52 A, from 760 mA") << 1.52 << true;
    QTest::newRow("0.1 A") << 0.1 << false;
}

void ChecksTest::peak_current_above_1_5_a_earns_a_hint() {
    QFETCH(double, cpeak);
    QFETCH(bool, hint);
    const CheckOutcome outcome = PeakCurrentCheck(cpeak);
    QCOMPARE(outcome.colour == FontColour::Red, hint);
    QCOMPARE(outcome.message.has_value(), hint);
    if (hint) QCOMPARE(Text(*outcome.message), QString("Hinweis: Peakcurrent > 1,5A"));
}

void ChecksTest::duty_cycle_of_the_worked_designs() {
    // ton / (ton + toff) of the Step-Up/Down preset: 15.904 / 20 = 0.795.
    const Solved upDown = Solve(Design(cmStepUpDown, 5, 5, 12, 50, 100, 600, 800, 50));
    double duty = 0;
    QVERIFY(!DutyCycle(upDown.result.ton, upDown.result.toff, duty));
    QVERIFY(AgreesToFigures(duty, 0.79518));
    // Step-Up from 12 V to 5 V: -26.667 / 20 = -1.3333.
    const Solved backwards = Solve(Design(cmStepUp, 12, 12, 5, 50, 100, 600, 800, 50));
    QVERIFY(!DutyCycle(backwards.result.ton, backwards.result.toff, duty));
    QVERIFY(AgreesToFigures(duty, -1.3333));
    // A period lost in the rounding of ton = T - toff leaves nothing to divide by.
    const Fault fault = DutyCycle(-1e11, 1e11, duty);
    QVERIFY(fault.has_value());
    QCOMPARE(Text(fault->cause), QString("Division durch Null"));
}

QTEST_APPLESS_MAIN(ChecksTest)
#include "tst_checks.moc"
