// KiCad's electrical rules check on the exported schematics: every topology's preset and designs
// drawn at random pass it without an error or a warning, as they come from the program.

#include "kicadtestsupport.h"

using namespace ferolan;
using namespace ferolan::testing;

// One row per preset and per random design, each exported and checked by kicad-cli.
class KicadErcTest : public QObject {
    Q_OBJECT

  private slots:
    void rules_check_finds_nothing_data();
    void rules_check_finds_nothing();
};

void KicadErcTest::rules_check_finds_nothing_data() {
    QTest::addColumn<DesignState>("state");
    QTest::addRow("Step-Down") << PresetState(cmStepDown);
    QTest::addRow("Step-Up") << PresetState(cmStepUp);
    QTest::addRow("Inverter") << PresetState(cmInverter);
    QTest::addRow("Step-Up/Down") << PresetState(cmStepUpDown);
    int k = 0;
    // RandomProjectStates is seeded, so these two designs are the same on every run.
    for (const DesignState& state : RandomProjectStates(2)) {
        QTest::addRow("random design %d (mode %d)", ++k, int(state.mode)) << state;
    }
}

void KicadErcTest::rules_check_finds_nothing() {
    // The skip comes first, so no project is built where kicad-cli is missing.
    SKIP_WITHOUT_KICAD_CLI();
    QFETCH(DesignState, state);
    const ExportedProject project(state);
    QVERIFY(project.Written());
    const QString report = project.Path(QStringLiteral("erc.rpt"));
    const Run run =
        project.Cli({QStringLiteral("sch"), QStringLiteral("erc"), QStringLiteral("-o"), report});
    // A nonzero status prints kicad-cli's merged output.
    QVERIFY2(run.status == 0, qPrintable(run.out));
    const QString text = project.Read(report);
    static const QRegularExpression counts(
        QStringLiteral("ERC messages: (\\d+)\\s+Errors (\\d+)\\s+Warnings (\\d+)"));
    const QRegularExpressionMatch match = counts.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    // Only the first captured count is compared with 0; the report text is printed when it
    // differs.
    QVERIFY2(match.captured(1) == QLatin1String("0"), qPrintable(text));
}

QTEST_GUILESS_MAIN(KicadErcTest)
#include "tst_kicaderc.moc"
