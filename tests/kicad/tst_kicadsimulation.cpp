// KiCad's SPICE netlist of the exported schematic, with the model files beside it and the
// directives on the sheet, run by ngspice in batch: the converter regulates to the same mean
// output voltage as the program's own simulation of the design, within 1 %. Both measure the
// mean over the same last window of the same transient.

#include "kicadtestsupport.h"
#include "simulation/simulation.h"

using namespace ferolan;
using namespace ferolan::testing;

class KicadSimulationTest : public QObject {
    Q_OBJECT

  private slots:
    void kicads_netlist_regulates_as_the_simulation_data();
    void kicads_netlist_regulates_as_the_simulation();
};

void KicadSimulationTest::kicads_netlist_regulates_as_the_simulation_data() {
    QTest::addColumn<DesignState>("state");
    QTest::addRow("Step-Down") << PresetState(cmStepDown);
    QTest::addRow("Step-Up") << PresetState(cmStepUp);
    QTest::addRow("Inverter") << PresetState(cmInverter);
    QTest::addRow("Step-Up/Down") << PresetState(cmStepUpDown);
}

void KicadSimulationTest::kicads_netlist_regulates_as_the_simulation() {
    SKIP_WITHOUT_KICAD_CLI();
    const QString ngspice = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
    if (ngspice.isEmpty()) QSKIP("ngspice is not installed");
    QFETCH(DesignState, state);
    const ExportedProject project(state);
    QVERIFY(project.Written());
    const QString netlist = project.Path(QStringLiteral("ferolan.cir"));
    const Run exported = project.Cli({QStringLiteral("sch"), QStringLiteral("export"),
                                      QStringLiteral("netlist"), QStringLiteral("--format"),
                                      QStringLiteral("spice"), QStringLiteral("-o"), netlist});
    QVERIFY2(exported.status == 0, qPrintable(exported.out));
    const Run run = RunProgram(ngspice, {QStringLiteral("-b"), netlist});
    QVERIFY2(run.status == 0, qPrintable(run.out));
    static const QRegularExpression mean(
        QString::fromStdString(std::string(kicad::kMeanMeasurement)) +
        QStringLiteral("\\s*=\\s*([-+0-9.eE]+)"));
    const QRegularExpressionMatch match = mean.match(run.out);
    QVERIFY2(match.hasMatch(), qPrintable(run.out));
    const double kicadMean = match.captured(1).toDouble();

    const Simulation simulation = Simulate(state, state.facts);
    QVERIFY(!simulation.runs.empty());
    QVERIFY(simulation.runs.front().HasFigures());
    const double programMean = simulation.runs.front().figures.output_voltage_mean_V;
    QVERIFY2(std::fabs(kicadMean - programMean) <= 0.01 * std::fabs(programMean),
             qPrintable(QStringLiteral("KiCad's netlist: %1 V, the simulation: %2 V")
                            .arg(kicadMean)
                            .arg(programMean)));
}

QTEST_GUILESS_MAIN(KicadSimulationTest)
#include "tst_kicadsimulation.moc"
