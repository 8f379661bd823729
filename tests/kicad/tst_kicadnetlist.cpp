// KiCad's netlist of the exported schematic connects, net by net, the same pins of the same
// parts as the circuit the simulation runs (circuit/designcircuit.h), with the input connector
// J1 on Vin and GND and the output connector J2 on Vout and GND; the labelled nets carry their
// names. The simulation's source and load are on the sheet but not on the board, so the board's
// netlist leaves them out (the SPICE netlist has them: tst_kicadsimulation).

#include "circuit/designcircuit.h"
#include "kicad/layouts.h"
#include "kicadtestsupport.h"
#include "simulation/simulation.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

// The nets of the circuit's parts on the board as "REF.PIN" lists, with the connectors' pins.
QMap<QString, QStringList> CircuitNets(const DesignState& state) {
    const Evaluation evaluation = Evaluate(state);
    const CircuitOutcome outcome =
        DesignCircuit(state, evaluation, state.facts, SimulatedInputVoltages(state).front());
    QMap<QString, QStringList> nets;
    if (!outcome.circuit) return nets;
    for (const Part& part : outcome.circuit->parts) {
        if (part.kind == PartKind::Source || part.kind == PartKind::Load) continue;
        for (const Pin& pin : part.pins) {
            nets[QString::fromStdString(pin.net)].append(QString::fromStdString(part.reference) +
                                                         QLatin1Char('.') +
                                                         QString::number(pin.number));
        }
    }
    const QString j1 =
        QString::fromUtf8(kicad::kInputConnector.data(), kicad::kInputConnector.size());
    const QString j2 =
        QString::fromUtf8(kicad::kOutputConnector.data(), kicad::kOutputConnector.size());
    nets[QStringLiteral("Vin")].append(j1 + QStringLiteral(".1"));
    nets[QStringLiteral("GND")].append(j1 + QStringLiteral(".2"));
    nets[QStringLiteral("Vout")].append(j2 + QStringLiteral(".1"));
    nets[QStringLiteral("GND")].append(j2 + QStringLiteral(".2"));
    for (QStringList& nodes : nets) nodes.sort();
    return nets;
}

// The nets as sorted node lists, whatever their names.
QStringList Connections(const QMap<QString, QStringList>& nets) {
    QStringList connections;
    for (const QStringList& nodes : nets) connections.append(nodes.join(QLatin1Char(' ')));
    connections.sort();
    return connections;
}

}  // namespace

class KicadNetlistTest : public QObject {
    Q_OBJECT

  private slots:
    void netlist_connects_the_circuits_pins_data();
    void netlist_connects_the_circuits_pins();
};

void KicadNetlistTest::netlist_connects_the_circuits_pins_data() {
    QTest::addColumn<DesignState>("state");
    QTest::addRow("Step-Down") << PresetState(cmStepDown);
    QTest::addRow("Step-Up") << PresetState(cmStepUp);
    QTest::addRow("Inverter") << PresetState(cmInverter);
    QTest::addRow("Step-Up/Down") << PresetState(cmStepUpDown);
}

void KicadNetlistTest::netlist_connects_the_circuits_pins() {
    SKIP_WITHOUT_KICAD_CLI();
    QFETCH(DesignState, state);
    const ExportedProject project(state);
    QVERIFY(project.Written());
    const QString netlist = project.Path(QStringLiteral("ferolan.net"));
    const Run run = project.Cli({QStringLiteral("sch"), QStringLiteral("export"),
                                 QStringLiteral("netlist"), QStringLiteral("-o"), netlist});
    QVERIFY2(run.status == 0, qPrintable(run.out));
    const QMap<QString, QStringList> exported = NetsOf(project.Read(netlist));
    const QMap<QString, QStringList> expected = CircuitNets(state);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(Connections(exported), Connections(expected));
    // A label's net is named from the sheet's root; the ground symbols' net by its value.
    QCOMPARE(exported.value(QStringLiteral("/Vin")), expected.value(QStringLiteral("Vin")));
    QCOMPARE(exported.value(QStringLiteral("/Vout")), expected.value(QStringLiteral("Vout")));
    QCOMPARE(exported.value(QStringLiteral("GND")), expected.value(QStringLiteral("GND")));
}

QTEST_GUILESS_MAIN(KicadNetlistTest)
#include "tst_kicadnetlist.moc"
