// The circuit of a design: each topology wired as its schematic draws it, the chosen parts'
// values, the part facts, and the designs that have no circuit.

#include <QTest>
#include <cmath>

#include "circuit/circuittexts.h"
#include "circuittestsupport.h"
#include "engine/driverresistor.h"

using namespace ferolan;
using namespace ferolan::testing;

class DesignCircuitTest : public QObject {
    Q_OBJECT
  private slots:
    void topologies_are_wired_as_their_schematics_data();
    void topologies_are_wired_as_their_schematics();
    void step_up_preset_takes_the_chosen_values();
    void step_up_down_transistor_takes_gain_and_saturation();
    void part_facts_go_to_l_and_cout();
    void parts_in_hand_replace_the_series_values_data();
    void parts_in_hand_replace_the_series_values();
    void load_draws_the_output_current_at_the_divider_in_hand();
    void designs_without_a_circuit_say_why_data();
    void designs_without_a_circuit_say_why();
};

// The wiring of ui/schematics/*.svg, pin by pin: the MC34063's pins 1 switch collector,
// 2 switch emitter, 3 Ct, 4 ground, 5 comparator, 6 Vcc, 7 Ipk sense, 8 driver collector;
// diodes 1 cathode, 2 anode; the PNP 1 base, 2 emitter, 3 collector; Cout 1 positive.
void DesignCircuitTest::topologies_are_wired_as_their_schematics_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("wiring");
    const QStringList common{"Rsc 1:Vin 2:Ipk", "Vsrc 1:Vin 2:GND", "Rload 1:Vout 2:GND"};
    const QStringList positive{"Cout 1:Vout 2:GND", "R1 1:FB 2:GND", "R2 1:Vout 2:FB",
                               "Ct 1:CT 2:GND"};
    // Darlington: pins 1, 7 and 8 joined; the emitter feeds L and the diode.
    QTest::newRow("Step-Down") << int(cmStepDown)
                               << common + positive +
                                      QStringList{"IC 1:Ipk 2:SW 3:CT 4:GND 5:FB 6:Vin 7:Ipk 8:Ipk",
                                                  "L 1:SW 2:Vout", "D 1:SW 2:GND"};
    // L from the pin 7 node to the switch, R from there to pin 8, the emitter on ground.
    QTest::newRow("Step-Up") << int(cmStepUp)
                             << common + positive +
                                    QStringList{"IC 1:SW 2:GND 3:CT 4:GND 5:FB 6:Vin 7:Ipk 8:DRV",
                                                "R 1:Ipk 2:DRV", "L 1:Ipk 2:SW", "D 1:Vout 2:SW"};
    // The IC's ground and Ct on the negative output, which R1 measures against.
    QTest::newRow("Voltage-Inverting")
        << int(cmInverter)
        << common + QStringList{"IC 1:Ipk 2:SW 3:CT 4:Vout 5:FB 6:Vin 7:Ipk 8:Ipk",
                                "Ct 1:CT 2:Vout",
                                "Cout 1:GND 2:Vout",
                                "R1 1:FB 2:Vout",
                                "R2 1:FB 2:GND",
                                "L 1:SW 2:GND",
                                "D 1:SW 2:Vout"};
    // The PNP from the pin 7 node onto L, R_BE across its base, R_B to pin 8; D1 catches L,
    // D2 feeds the output; the MC34063's switch pulls L's other end to ground.
    QTest::newRow("Step-Up/Down") << int(cmStepUpDown)
                                  << common + positive +
                                         QStringList{
                                             "IC 1:SW 2:GND 3:CT 4:GND 5:FB 6:Vin 7:Ipk 8:DRV",
                                             "T 1:B 2:Ipk 3:TC",
                                             "R_BE 1:Ipk 2:B",
                                             "R_B 1:B 2:DRV",
                                             "L 1:TC 2:SW",
                                             "D1 1:TC 2:GND",
                                             "D2 1:Vout 2:SW"};
}

void DesignCircuitTest::topologies_are_wired_as_their_schematics() {
    QFETCH(int, mode);
    QFETCH(QStringList, wiring);
    wiring.sort();
    QCOMPARE(Wirings(CircuitOf(PresetState(TConverterMode(mode)))), wiring);
}

// Step-Up preset, 5 V to 12 V at 50 mA (worked values of the design equations): Ct 515 pF
// to E12 560 pF, Lmin 192.6 µH up to E6 220 µH, Cout 6.44 µF up to E6 6.8 µF, Rsc 1.175 Ω to
// E12 1.2 Ω, the divider 12 k / 100 k (11.667 V), R 220 Ω; the load draws 50 mA at 11.667 V.
void DesignCircuitTest::step_up_preset_takes_the_chosen_values() {
    const Circuit c = CircuitOf(PresetState(cmStepUp));
    QCOMPARE(c.Find("Ct")->Value(values::kCapacitance), 560e-12);
    QCOMPARE(c.Find("L")->Value(values::kInductance), 220e-6);
    QCOMPARE(c.Find("Cout")->Value(values::kCapacitance), 6.8e-6);
    QCOMPARE(c.Find("Rsc")->Value(values::kResistance), 1.2);
    QCOMPARE(c.Find("R1")->Value(values::kResistance), 12e3);
    QCOMPARE(c.Find("R2")->Value(values::kResistance), 100e3);
    QCOMPARE(c.Find("R")->Value(values::kResistance), 220.0);
    QCOMPARE(c.Find("D")->Value(values::kForwardVoltage), 0.6);
    QVERIFY(std::abs(c.Find("D")->Value(values::kForwardCurrent) - 0.280952) < 1e-6);
    QVERIFY(std::abs(c.Find("Rload")->Value(values::kResistance) - 11.6667 / 0.05) < 0.01);
    QCOMPARE(c.Find("Vsrc")->Value(values::kVoltage), 5.0);
    QCOMPARE(c.Find("Vsrc")->Value(values::kRiseTime), kPowerOnRamp);
    QCOMPARE(DividerOutputVoltage(cmStepUp, Evaluate(PresetState(cmStepUp)).record.result),
             1.25 * (1 + 100.0 / 12));
}

// The transistor's own saturation voltage (tusat), no pass reads it, goes to the PNP; its
// gain is the design's hFE, and both hold at the design's peak current.
void DesignCircuitTest::step_up_down_transistor_takes_gain_and_saturation() {
    DesignState state = PresetState(cmStepUpDown);
    EnterValue(state, Input::tusat, 350);
    EnterValue(state, Input::thfe, 40);
    const Circuit c = CircuitOf(state);
    const Part* t = c.Find("T");
    QVERIFY(t != nullptr);
    QCOMPARE(t->kind, PartKind::PnpTransistor);
    QCOMPARE(t->Value(values::kSaturation), 0.35);
    QCOMPARE(t->Value(values::kGain), 40.0);
    QCOMPARE(t->Value(values::kCollectorCurrent), Evaluate(state).record.result.cpeak);
}

void DesignCircuitTest::part_facts_go_to_l_and_cout() {
    const Circuit defaults = CircuitOf(PresetState(cmStepDown));
    QCOMPARE(defaults.Find("L")->Value(values::kDcResistance), 0.1);
    QCOMPARE(defaults.Find("Cout")->Value(values::kEsr), 0.05);
    const Circuit c = CircuitOf(PresetState(cmStepDown), PartFacts{0.25, 0.02});
    QCOMPARE(c.Find("L")->Value(values::kDcResistance), 0.25);
    QCOMPARE(c.Find("Cout")->Value(values::kEsr), 0.02);
}

// Each part the builder has in hand, in a topology that has it, with a value no series of the
// preset gives.
void DesignCircuitTest::parts_in_hand_replace_the_series_values_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("value");
    const auto row = [](const char* name, TConverterMode mode, HandPart part, const char* reference,
                        std::string_view quantity, double value) {
        QTest::newRow(name) << int(mode) << int(part) << reference
                            << QString::fromUtf8(quantity.data(), qsizetype(quantity.size()))
                            << value;
    };
    row("Ct", cmStepDown, HandPart::Ct, "Ct", values::kCapacitance, 1.5e-9);
    row("L", cmStepDown, HandPart::L, "L", values::kInductance, 220e-6);
    row("Rsc", cmStepDown, HandPart::Rsc, "Rsc", values::kResistance, 0.43);
    row("Cout", cmInverter, HandPart::Cout, "Cout", values::kCapacitance, 1234e-6);
    row("R1", cmInverter, HandPart::R1, "R1", values::kResistance, 3.3e3);
    row("R2", cmStepUp, HandPart::R2, "R2", values::kResistance, 56e3);
    row("Step-Up's R", cmStepUp, HandPart::R, "R", values::kResistance, 150);
    row("Rb", cmStepUpDown, HandPart::Rb, "R_B", values::kResistance, 1.1e3);
    row("Rbe", cmStepUpDown, HandPart::Rbe, "R_BE", values::kResistance, 330);
}

void DesignCircuitTest::parts_in_hand_replace_the_series_values() {
    QFETCH(int, mode);
    QFETCH(int, part);
    QFETCH(QString, reference);
    QFETCH(QString, quantity);
    QFETCH(double, value);
    const std::string name = reference.toStdString();
    const std::string of = quantity.toStdString();
    const DesignState state = PresetState(TConverterMode(mode));
    const Circuit series = CircuitOf(state);
    QVERIFY(series.Find(name) != nullptr);
    QVERIFY(series.Find(name)->Value(of) != value);

    PartFacts facts;
    facts.hand(HandPart(part)) = value;
    const Circuit built = CircuitOf(state, facts);
    QCOMPARE(built.Find(name)->Value(of), value);
    // Every other part keeps its series value and its wiring.
    for (const Part& other : series.parts) {
        if (other.reference == name || other.reference == references::kLoad) continue;
        const Part& same = *built.Find(other.reference);
        QCOMPARE(Wiring(same), Wiring(other));
        for (const PartValue& v : other.values)
            QVERIFY2(same.Value(v.name) == v.value, other.reference.c_str());
    }
}

// The Step-Up preset's divider is R1 = 12 kΩ, R2 = 100 kΩ (11.67 V); with 47 kΩ in hand for R2
// the converter regulates at 1.25 V × (1 + 47 / 12) = 6.146 V, where 50 mA take 122.9 Ω.
void DesignCircuitTest::load_draws_the_output_current_at_the_divider_in_hand() {
    PartFacts facts;
    facts.hand(HandPart::R2) = 47e3;
    const Circuit c = CircuitOf(PresetState(cmStepUp), facts);
    QVERIFY(std::abs(c.Find("Rload")->Value(values::kResistance) - 122.92) < 0.01);
}

// A design the pass did not compute, and one whose times come out negative: a Step-Up from
// 12 V down to 5 V (tratio -0.571, ton -26.7 µs).
void DesignCircuitTest::designs_without_a_circuit_say_why_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no valid design")
        << int(cmStepDown) << 5 << 12 << QString(circuittexts::kNoDesign.data());
    QTest::newRow("negative times")
        << int(cmStepUp) << 12 << 5 << QString(circuittexts::kNegativeTimes.data());
}

void DesignCircuitTest::designs_without_a_circuit_say_why() {
    QFETCH(int, mode);
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(QString, reason);
    DesignState state = PresetState(TConverterMode(mode));
    EnterValue(state, Input::ui_min, input);
    EnterValue(state, Input::ua, output);
    const CircuitOutcome outcome =
        DesignCircuit(state, Evaluate(state), PartFacts{}, MinimumInputVoltage(state));
    QVERIFY(!outcome.circuit);
    QVERIFY(outcome.reason);
    QCOMPARE(QString(outcome.reason->text.data()), reason);
}

QTEST_APPLESS_MAIN(DesignCircuitTest)
#include "tst_designcircuit.moc"
