// The topology step: the validity condition, the switching design of the four topologies and
// the transistor drive of Step-Up/Down, and the faults of degenerate designs.

#include <QTest>
#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "engine/steps.h"
#include "enginetestsupport.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

using Quantity = double TDesignResult::*;

// Maps each quantity's row label to its member of TDesignResult, built once on the first call. The
// worked rows pick a member by label. The comparison tests walk all sixteen entries in label
// order, because std::map sorts its keys, and not in step order.
const std::map<QString, Quantity>& Quantities() {
    static const std::map<QString, Quantity> quantities = {
        {"T", &TDesignResult::period},    {"ton/toff", &TDesignResult::tratio},
        {"toff", &TDesignResult::toff},   {"ton", &TDesignResult::ton},
        {"Ct", &TDesignResult::cap},      {"Ipeak", &TDesignResult::cpeak},
        {"Lmin", &TDesignResult::coil},   {"I'peak", &TDesignResult::ipeak2},
        {"Rsc", &TDesignResult::rsc},     {"Cout", &TDesignResult::cout},
        {"Ib", &TDesignResult::ib},       {"Rbe", &TDesignResult::rbe},
        {"e_rbe", &TDesignResult::e_rbe}, {"Ibe", &TDesignResult::ibe},
        {"Rb", &TDesignResult::rb},       {"e_rb", &TDesignResult::e_rb},
    };
    return quantities;
}

// Adds one data row per figure, named design then quantity, with every row sharing the same design
// input.
void AddWorkedRows(const char* design, const TDesignInput& in,
                   std::initializer_list<std::pair<const char*, double>> figures) {
    for (const auto& [quantity, value] : figures) {
        QTest::addRow("%s: %s", design, quantity) << in << QString(quantity) << value;
    }
}

// These non-finite inputs feed the validity and overflow rows: NaN makes every comparison false,
// and an infinite input voltage makes the Dmin step overflow.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

class TopologyTest : public QObject {
    Q_OBJECT
  private slots:
    void worked_designs_agree_to_five_figures_data();
    void worked_designs_agree_to_five_figures();
    void validity_condition_needs_a_positive_dmin_data();
    void validity_condition_needs_a_positive_dmin();
    void degenerate_designs_end_in_a_fault_at_their_step_data();
    void degenerate_designs_end_in_a_fault_at_their_step();
    void inverter_design_depends_on_the_output_magnitude_only();
    void raising_uinmax_changes_only_ipeak2_rsc_and_the_base_resistor();
    void drive_quantities_are_told_in_step_order_up_to_a_fault();
};

// Design takes the mode, then Uinmin, Uinmax and Uout in volts, Iout in mA, ripple, Uf and Usat in
// mV, the frequency in kHz and optionally hfe, as the fault rows' names bear out. Step-Down
// start-up traced: T = 1 / 50 kHz = 20 µs; ton/toff = (5 + 0.6) / (12 - 0.8 - 5) = 0.90323; toff =
// 20 µs / 1.90323 = 10.508 µs; Ipeak = 2 × 50 / 1000 = 0.1 A; Cout = 0.1 × 20 µs / (8 × 0.01) = 25
// µF.
void TopologyTest::worked_designs_agree_to_five_figures_data() {
    QTest::addColumn<TDesignInput>("input");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("expected");
    // The topology equations worked by hand for each mode's preset and a few variants, in SI
    // units, to five significant figures.
    AddWorkedRows("Step-Down start-up", Design(cmStepDown, 12, 12, 5, 50, 10, 600, 800, 50),
                  {{"T", 20e-6},
                   {"ton/toff", 0.90323},
                   {"toff", 10.508e-6},
                   {"ton", 9.4915e-6},
                   {"Ct", 379.66e-12},
                   {"Ipeak", 0.1},
                   {"Lmin", 588.47e-6},
                   {"I'peak", 0.1},
                   {"Rsc", 3.3},
                   {"Cout", 25.0e-6}});
    // Only the input maximum rises, and everything but I'peak and Rsc keeps its start-up value.
    // Rsc follows I'peak: 3.3 Ohm at 0.1 A and 2.2239 Ohm at 0.14839 A, both being 0.33 V over the
    // peak.
    AddWorkedRows("Step-Down Uinmax 15 V", Design(cmStepDown, 12, 15, 5, 50, 10, 600, 800, 50),
                  {{"ton/toff", 0.90323},
                   {"toff", 10.508e-6},
                   {"ton", 9.4915e-6},
                   {"Ct", 379.66e-12},
                   {"Ipeak", 0.1},
                   {"Lmin", 588.47e-6},
                   {"I'peak", 0.14839},
                   {"Rsc", 2.2239},
                   {"Cout", 25.0e-6}});
    // For Step-Up, ton/toff = (12 + 0.6 - 5) / (5 - 0.8) = 7.6 / 4.2 = 1.8095.
    AddWorkedRows("Step-Up", Design(cmStepUp, 5, 5, 12, 50, 100, 600, 800, 50),
                  {{"ton/toff", 1.8095},
                   {"toff", 7.1186e-6},
                   {"ton", 12.881e-6},
                   {"Ct", 515.25e-12},
                   {"Ipeak", 0.28095},
                   {"Lmin", 192.57e-6},
                   {"Rsc", 1.1746},
                   {"Cout", 6.4407e-6}});
    // The inverter works with the output's magnitude: (5 + 0.6) / (5 - 0.8) = 1.3333.
    AddWorkedRows("Voltage-Inverting", Design(cmInverter, 5, 5, -5, 50, 100, 600, 800, 50),
                  {{"ton/toff", 1.3333},
                   {"toff", 8.5714e-6},
                   {"ton", 11.429e-6},
                   {"Ct", 457.14e-12},
                   {"Ipeak", 0.23333},
                   {"Lmin", 205.71e-6},
                   {"Rsc", 1.4143},
                   {"Cout", 5.7143e-6}});
    // This row passes hfe, here 20, and its design yields the drive quantities from Ib to e_rb.
    // Its denominator is Dmin = 5 - 2 × 0.8 = 3.4, so ton/toff = 13.2 / 3.4 = 3.8824.
    AddWorkedRows("Step-Up/Down", Design(cmStepUpDown, 5, 5, 12, 50, 100, 600, 800, 50, 20),
                  {{"ton/toff", 3.8824},
                   {"toff", 4.0964e-6},
                   {"ton", 15.904e-6},
                   {"Ct", 636.14e-12},
                   {"Ipeak", 0.48824},
                   {"Lmin", 110.75e-6},
                   {"Rsc", 0.67590},
                   {"Cout", 7.9518e-6},
                   {"Ib", 24.412e-3},
                   {"Rbe", 409.64},
                   {"e_rbe", 390},
                   {"Ibe", 2.0513e-3},
                   {"Rb", 116.01},
                   {"e_rb", 120}});
    // A valid but meaningless design: the equations run on and give negative parts.
    AddWorkedRows("Step-Up from 12 V to 5 V", Design(cmStepUp, 12, 12, 5, 50, 100, 600, 800, 50),
                  {{"ton/toff", -0.57143},
                   {"toff", 46.667e-6},
                   {"ton", -26.667e-6},
                   {"Ct", -1.0667e-9},
                   {"Ipeak", 42.857e-3},
                   {"I'peak", 42.857e-3},
                   {"Lmin", -6.9689e-3},
                   {"Rsc", 7.7},
                   {"Cout", -13.333e-6}});
    // Dmin = 3.0 - 1.5 = 1.5, so ton/toff = 5.6 / 1.5 = 3.7333, and a high Usat still gives a
    // valid design.
    AddWorkedRows("Voltage-Inverting from 3.0 V with 1500 mV",
                  Design(cmInverter, 3, 3, -5, 50, 100, 600, 1500, 50), {{"ton/toff", 3.7333}});
}

// Each row first needs a valid, fault-free solve, and on a fault the failure message is Describe's
// text. The quantity is then read through the member pointer and must agree with the hand figure
// to five significant figures.
void TopologyTest::worked_designs_agree_to_five_figures() {
    QFETCH(TDesignInput, input);
    QFETCH(QString, quantity);
    QFETCH(double, expected);
    const Solved solved = Solve(input);
    QVERIFY(solved.valid);
    QVERIFY2(!solved.fault, solved.fault ? Describe(*solved.fault).c_str() : "");
    // std::map::at throws on a label missing from Quantities, so a misspelt row label ends the
    // test instead of reading a wrong member.
    const double actual = solved.result.*Quantities().at(quantity);
    QVERIFY2(AgreesToFigures(actual, expected),
             qPrintable(QString("%1 instead of %2").arg(actual, 0, 'g', 12).arg(expected)));
}

// A design is valid only when Dmin is strictly above zero, so exactly zero fails. Worked from the
// row names, Dmin is Uinmin - Usat - Uout for Step-Down, Uinmin - Usat for Step-Up and the
// inverter, and Uinmin - 2 × Usat for Step-Up/Down. Modes 9 and -1 are taken as Step-Up/Down.
void TopologyTest::validity_condition_needs_a_positive_dmin_data() {
    QTest::addColumn<TDesignInput>("input");
    QTest::addColumn<bool>("valid");
    // Dmin per topology from the topology table, worked by hand.
    QTest::newRow("Step-Down, Dmin = 6.0 - 1.0 - 5.0 = 0")
        << Design(cmStepDown, 6, 6, 5, 50, 10, 600, 1000, 50) << false;
    QTest::newRow("Step-Down, Dmin = 6.2")
        << Design(cmStepDown, 12, 12, 5, 50, 10, 600, 800, 50) << true;
    QTest::newRow("Step-Down, output above input")
        << Design(cmStepDown, 5, 5, 12, 50, 10, 600, 800, 50) << false;
    QTest::newRow("Inverter, Dmin = 3.0 - 1.5")
        << Design(cmInverter, 3, 3, -5, 50, 100, 600, 1500, 50) << true;
    QTest::newRow("Step-Up/Down, Dmin = 3.0 - 2 x 1.5 = 0")
        << Design(cmStepUpDown, 3, 3, 12, 50, 100, 600, 1500, 50) << false;
    QTest::newRow("Step-Up, Dmin = 0.5 - 0.8 negative")
        << Design(cmStepUp, 0.5, 0.5, 12, 50, 100, 600, 800, 50) << false;
    QTest::newRow("Step-Up, Dmin not a number")
        << Design(cmStepUp, kNaN, 5, 12, 50, 100, 600, 800, 50) << false;
    // Mode 9 is Step-Up/Down: as Step-Up this input would be valid (3.0 - 1.5 > 0).
    QTest::newRow("mode 9 counts as Step-Up/Down")
        << Design(TConverterMode(9), 3, 3, 12, 50, 100, 600, 1500, 50) << false;
    QTest::newRow("mode -1 counts as Step-Up/Down")
        << Design(TConverterMode(-1), 3, 3, 12, 50, 100, 600, 1500, 50) << false;
}

// Checks the condition alone, without solving the design.
void TopologyTest::validity_condition_needs_a_positive_dmin() {
    QFETCH(TDesignInput, input);
    QFETCH(bool, valid);
    QCOMPARE(TopologyValid(input), valid);
}

// Each row names the step label and the cause text the fault must carry, compared as exact
// strings. Traced: Step-Up with Uout 0 and Uf = Usat = 0.6 V gives ton/toff = (0.6 - 5) / (5 -
// 0.6) = -1, so toff divides by zero. With Uout 4.5 V and Uf 0.5 V the ratio is 0, ton and Lmin
// are 0, and I'peak becomes 0 / 0. hfe 300000000 times 10 exceeds INT_MAX.
void TopologyTest::degenerate_designs_end_in_a_fault_at_their_step_data() {
    QTest::addColumn<TDesignInput>("input");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("cause");
    const QString byZero = "Division durch Null";
    const QString noNumber = "kein Zahlenwert";
    const QString overflow = "Überlauf";
    // The degenerate cases of the equations: each meets the validity condition.
    QTest::newRow("Step-Up with Uout + Uf = Usat makes ton/toff = -1")
        << Design(cmStepUp, 5, 5, 0, 50, 100, 600, 600, 50) << "toff = T / (Ton/Toff + 1)"
        << byZero;
    QTest::newRow("Step-Up with Uout + Uf = Uinmin makes ton and Lmin 0")
        << Design(cmStepUp, 5, 5, 4.5, 50, 100, 500, 800, 50) << "I'peak = Dmax × ton / Lmin"
        << noNumber;
    QTest::newRow("Step-Up/Down below 0 V makes Ipeak negative and e_rbe 0")
        << Design(cmStepUpDown, 5, 5, -12, 50, 100, 600, 800, 50) << "Ibe = 0,8 / e_rbe" << byZero;
    // Inputs no window sends, which must still end in a fault and never in undefined behaviour.
    QTest::newRow("2 x Iout beyond the int range")
        << Design(cmStepDown, 12, 12, 5, INT_MAX, 10, 600, 800, 50) << "Ipeak = 2 × Iout / 1000"
        << overflow;
    QTest::newRow("10 x hfe beyond the int range")
        << Design(cmStepUpDown, 5, 5, 12, 50, 100, 600, 800, 50, 300000000)
        << "Rbe = 10 × hfe / Ipeak" << overflow;
    QTest::newRow("no current gain")
        << Design(cmStepUpDown, 5, 5, 12, 50, 100, 600, 800, 50, 0) << "Ib = Ipeak / hfe" << byZero;
    QTest::newRow("no ripple in Step-Down") << Design(cmStepDown, 12, 12, 5, 50, 0, 600, 800, 50)
                                            << "Cout = Ipeak × T / (8 × Urip / 1000)" << byZero;
    QTest::newRow("no ripple in Step-Up")
        << Design(cmStepUp, 5, 5, 12, 50, 0, 600, 800, 50) << "Cout = Iout / Urip × ton" << byZero;
    QTest::newRow("no output current in Step-Up/Down")
        << Design(cmStepUpDown, 5, 5, 12, 0, 100, 600, 800, 50) << "Lmin = Dmin × ton / Ipeak"
        << byZero;
    QTest::newRow("infinite input voltage")
        << Design(cmStepDown, kInfinity, 12, 5, 50, 10, 600, 800, 50)
        << "Dmin = Uinmin - Usat - Uout" << overflow;
    // Finite in extended precision, beyond the double range once stored.
    QTest::newRow("Dmin beyond the double range")
        << Design(cmStepDown, DBL_MAX, DBL_MAX, -DBL_MAX, 50, 10, 600, 800, 50)
        << "Dmin = Uinmin - Usat - Uout" << overflow;
}

// A fault is not invalidity: the design passes the validity condition, and Solve reports the step
// where it stopped.
void TopologyTest::degenerate_designs_end_in_a_fault_at_their_step() {
    QFETCH(TDesignInput, input);
    QFETCH(QString, step);
    QFETCH(QString, cause);
    const Solved solved = Solve(input);
    QVERIFY(solved.valid);
    QVERIFY(solved.fault.has_value());
    QCOMPARE(Text(solved.fault->step), step);
    QCOMPARE(Text(solved.fault->cause), cause);
}

// Edge case of the equations: -5.0 V and +5.0 V give the same inverter.
void TopologyTest::inverter_design_depends_on_the_output_magnitude_only() {
    // Results are compared for exact equality, quantity by quantity, and not to five figures.
    const Solved negative = Solve(Design(cmInverter, 5, 5, -5, 50, 100, 600, 800, 50));
    const Solved positive = Solve(Design(cmInverter, 5, 5, 5, 50, 100, 600, 800, 50));
    QVERIFY(!negative.fault && !positive.fault);
    for (const auto& [name, quantity] : Quantities()) {
        QVERIFY2(negative.result.*quantity == positive.result.*quantity, qPrintable(name));
    }
}

// Collects the labels whose values differ between Uinmax 5 V and 15 V. The sorted list must be
// exactly these four, so Uinmax reaches the design only through I'peak and what depends on it.
void TopologyTest::raising_uinmax_changes_only_ipeak2_rsc_and_the_base_resistor() {
    const Solved low = Solve(Design(cmStepUpDown, 5, 5, 12, 50, 100, 600, 800, 50));
    const Solved high = Solve(Design(cmStepUpDown, 5, 15, 12, 50, 100, 600, 800, 50));
    QVERIFY(!low.fault && !high.fault);
    QStringList changed;
    for (const auto& [name, quantity] : Quantities()) {
        if (low.result.*quantity != high.result.*quantity) changed << name;
    }
    changed.sort();
    // Rb depends on Rsc × Ipeak (116 Ohm at 5 V, 125 Ohm at 15 V, so e_rb 120 Ohm and 150 Ohm).
    QCOMPARE(changed, (QStringList{"I'peak", "Rb", "Rsc", "e_rb"}));
}

// The callback records which member is stored, in order. A valid Step-Up/Down tells all six drive
// quantities, a negative output stops at the fault after the first three, and Step-Up tells none.
void TopologyTest::drive_quantities_are_told_in_step_order_up_to_a_fault() {
    std::vector<Quantity> told;
    const DriveStored record = [&](Quantity quantity) { told.push_back(quantity); };

    Solved solved;
    TDesignInput valid = Design(cmStepUpDown, 5, 5, 12, 50, 100, 600, 800, 50);
    // The period is worked out first and put into the result before SolveTopology runs; a false
    // return from either means no fault.
    QVERIFY(!Period(valid.freq, solved.result.period));
    QVERIFY(!SolveTopology(valid, solved.result, record));
    const std::vector<Quantity> all = {&TDesignResult::ib,    &TDesignResult::rbe,
                                       &TDesignResult::e_rbe, &TDesignResult::ibe,
                                       &TDesignResult::rb,    &TDesignResult::e_rb};
    QVERIFY(told == all);

    told.clear();
    TDesignInput negative = Design(cmStepUpDown, 5, 5, -12, 50, 100, 600, 800, 50);
    QVERIFY(SolveTopology(negative, solved.result, record));  // fault at Ibe = 0.8 / e_rbe
    // Ib, Rbe and e_rbe were stored before Ibe = 0.8 / e_rbe divided by zero, so the fault cuts
    // the telling short.
    QVERIFY(told == std::vector<Quantity>(all.begin(), all.begin() + 3));

    told.clear();
    QVERIFY(
        !SolveTopology(Design(cmStepUp, 5, 5, 12, 50, 100, 600, 800, 50), solved.result, record));
    QVERIFY(told.empty());
}

// Runs the tests without a QApplication.
QTEST_APPLESS_MAIN(TopologyTest)
#include "tst_topology.moc"
