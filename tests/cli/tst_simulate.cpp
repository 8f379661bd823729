// --simulate and --netlist: the JSON with exactly the keys the issue lists, one member per input
// voltage, the CSV of the waveforms, the text, the exit statuses, the netlist that ngspice runs
// on its own with the same figures, and the program without ngspice.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <map>

#include "circuit/spicenumber.h"
#include "cli/simulatetexts.h"
#include "clitestsupport.h"
#include "simulation/simulationtexts.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

// The Step-Down preset with Cout from E3 (4.7 µF): every verdict holds.
const QStringList kHolding{"--set", "mode=step-down", "--set", "series.Cout=E3"};
// The Step-Down preset from 9 V to 15 V: two runs.
const QStringList kTwoInputs{"--set", "mode=step-down",        "--set", "locked=false",
                             "--set", "input_voltage_min_V=9", "--set", "input_voltage_max_V=15"};

const QStringList kRunKeys{"input_voltage_V",
                           "output_voltage_mean_V",
                           "output_voltage_target_V",
                           "output_ripple_mVpp",
                           "inductor_peak_A",
                           "inductor_peak_startup_A",
                           "on_time_max_s",
                           "pulse_rate_Hz",
                           "startup_time_s",
                           "input_current_mean_A",
                           "efficiency",
                           "settled",
                           "verdicts",
                           "points",
                           "cpu_s"};

QStringList Keys(const json::Value& object) {
    QStringList keys;
    for (const auto& member : object.items()) keys << QString::fromStdString(member.key());
    return keys;
}

std::vector<json::Value> Runs(const json::Value& document) {
    const auto runs = document.find("simulations");
    if (runs == document.end() || !runs->is_array()) return {};
    return std::vector<json::Value>(runs->begin(), runs->end());
}

double NumberOf(const json::Value& run, const char* key) {
    const auto v = run.find(key);
    return v != run.end() && v->is_number() ? v->get<double>() : std::nan("");
}

// What `ngspice -b` printed: "name = value" lines, a run beginning at each input_voltage_v.
std::vector<std::map<QString, double>> PrintedRuns(const QString& output) {
    std::vector<std::map<QString, double>> runs;
    const QRegularExpression line(R"(^([a-z_]+) = ([-+0-9.e]+)$)",
                                  QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(output); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(1) == "input_voltage_v") runs.emplace_back();
        if (!runs.empty()) runs.back()[m.captured(1)] = m.captured(2).toDouble();
    }
    return runs;
}

struct Process {
    int status = -1;
    QString out;
    QString err;
};

Process Start(const QString& program, const QStringList& arguments,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) return {};
    Process p;
    p.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    p.out = QString::fromUtf8(process.readAllStandardOutput());
    p.err = QString::fromUtf8(process.readAllStandardError());
    return p;
}

}  // namespace

class SimulateTest : public QObject {
    Q_OBJECT
  private slots:
    void json_has_the_issue_keys_and_exit_0_when_every_verdict_holds();
    void each_input_voltage_gets_a_run_lowest_first();
    void a_failing_verdict_gives_exit_1_and_says_why();
    void design_without_a_circuit_gives_no_runs_and_exit_1();
    void csv_holds_the_waveforms_of_every_run();
    void text_shows_figures_beside_the_design_and_the_verdicts();
    void unknown_format_is_a_bad_call();
    void netlist_runs_in_ngspice_with_the_same_figures();
    void netlist_of_a_design_without_a_circuit_is_not_written();
    void netlist_is_built_with_the_parts_in_hand();
    void simulation_judges_the_output_by_the_divider_in_hand();
    void netlist_that_cannot_be_written_leaves_nothing();
    void without_ngspice_the_program_says_so_in_one_sentence();
};

void SimulateTest::json_has_the_issue_keys_and_exit_0_when_every_verdict_holds() {
    const Outcome outcome = RunCli(QStringList{"--simulate", "--format", "json"} + kHolding);
    QCOMPARE(outcome.status, 0);
    const json::Value document = ReadJson(outcome.out);
    QCOMPARE(Keys(document), QStringList{"simulations"});
    QCOMPARE(Runs(document).size(), std::size_t(1));
    const json::Value run = Runs(document).front();
    QCOMPARE(Keys(run), kRunKeys);
    QCOMPARE(NumberOf(run, "input_voltage_V"), 12.0);
    QCOMPARE(NumberOf(run, "output_voltage_target_V"), 5.0);
    QVERIFY(run.at("settled").get<bool>());
    QVERIFY(run.at("points").is_number_integer());
    for (const json::Value& verdict : run.at("verdicts")) {
        QCOMPARE(Keys(verdict), (QStringList{"check", "held", "reason"}));
        QVERIFY(verdict.at("held").get<bool>());
    }
    QCOMPARE(run.at("verdicts").size(), std::size_t(4));
    QVERIFY(outcome.err.empty());
}

void SimulateTest::each_input_voltage_gets_a_run_lowest_first() {
    const Outcome outcome = RunCli(QStringList{"--simulate", "--format", "json"} + kTwoInputs);
    const json::Value document = ReadJson(outcome.out);
    QCOMPARE(Runs(document).size(), std::size_t(2));
    QCOMPARE(NumberOf(Runs(document)[0], "input_voltage_V"), 9.0);
    QCOMPARE(NumberOf(Runs(document)[1], "input_voltage_V"), 15.0);
    for (const json::Value& run : Runs(document)) QCOMPARE(Keys(run), kRunKeys);
}

// The Step-Up preset draws more through L at power-on than its rating (the issue's bench:
// 750 mA against 275 mA): exit 1, and the sentence on the error output after the input.
void SimulateTest::a_failing_verdict_gives_exit_1_and_says_why() {
    const Outcome outcome = RunCli({"--simulate", "--format", "json", "--set", "mode=step-up"});
    QCOMPARE(outcome.status, 1);
    const json::Value document = ReadJson(outcome.out);
    const json::Value run = Runs(document).front();
    bool failed = false;
    for (const json::Value& verdict : run.at("verdicts")) {
        if (verdict.at("check").get<std::string>() == "inductor_within_rating") {
            failed = !verdict.at("held").get<bool>();
            QVERIFY(Text(outcome.err).contains(Text(verdict.at("reason").get<std::string>())));
        }
    }
    QVERIFY(failed);
    QVERIFY(NumberOf(run, "inductor_peak_startup_A") > 0.35 / 1.2);
    QVERIFY(Text(outcome.err).startsWith("ferolan: Bei 5 V Eingang: "));
}

// A Step-Up from 12 V down to 5 V: negative times, no circuit, no runs.
void SimulateTest::design_without_a_circuit_gives_no_runs_and_exit_1() {
    const Outcome outcome =
        RunCli({"--simulate", "--format", "json", "--set", "mode=step-up", "--set",
                "input_voltage_min_V=12", "--set", "output_voltage_V=5"});
    QCOMPARE(outcome.status, 1);
    QVERIFY(Runs(ReadJson(outcome.out)).empty());
    QVERIFY(Text(outcome.err).contains("Die Schaltzeiten des Entwurfs sind nicht positiv"));
}

void SimulateTest::csv_holds_the_waveforms_of_every_run() {
    const Outcome outcome = RunCli(QStringList{"--simulate", "--format", "csv"} + kTwoInputs);
    const auto rows = ReadCsv(outcome.out);
    QVERIFY(rows.size() > 1000);
    const std::vector<std::string> header{"time_s", "output_voltage_V", "inductor_current_A",
                                          "switch_voltage_V", "input_voltage_V"};
    QVERIFY(rows.front() == header);
    std::map<std::string, int> rowsPerInput;
    double previous = -1;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        QCOMPARE(rows[i].size(), header.size());
        const double time = std::stod(rows[i][0]);
        if (++rowsPerInput[rows[i][4]] == 1) previous = -1;
        QVERIFY(time > previous);
        previous = time;
    }
    QCOMPARE(rowsPerInput.size(), std::size_t(2));
    QVERIFY(rowsPerInput.contains("9") && rowsPerInput.contains("15"));
}

void SimulateTest::text_shows_figures_beside_the_design_and_the_verdicts() {
    const Outcome outcome = RunCli(QStringList{"--simulate"} + kHolding, ",");
    const QStringList lines = Lines(outcome.out);
    QCOMPARE(lines.first(), QString("Simulation in ngspice bei 12 V Eingangsspannung"));
    QVERIFY(lines
                .filter(QRegularExpression("^Ausgangsspannung im Mittel: 5(,[0-9]+)? V "
                                           "\\(Spannungsteiler: 5 V\\)$"))
                .size() == 1);
    QVERIFY(lines.contains("Urteile:"));
    QCOMPARE(lines.filter(QRegularExpression("^  erfüllt: ")).size(), 4);
}

void SimulateTest::unknown_format_is_a_bad_call() {
    const Outcome outcome = RunCli({"--simulate", "--format", "xml"});
    QCOMPARE(outcome.status, 2);
    QVERIFY(outcome.out.empty());
    QVERIFY(Text(outcome.err).contains("xml ist kein Format von --simulate"));
}

// The netlist of a two-input design, run by ngspice on its own: each figure --simulate gives,
// within 0.1 %; the points alike.
void SimulateTest::netlist_runs_in_ngspice_with_the_same_figures() {
    TemporaryFiles files;
    const QString netlist = files.Path("design.cir");
    QCOMPARE(RunCli(QStringList{"--netlist", netlist} + kTwoInputs).status, 0);
    const Outcome simulated = RunCli(QStringList{"--simulate", "--format", "json"} + kTwoInputs);
    const json::Value document = ReadJson(simulated.out);
    const auto& runs = Runs(document);
    QCOMPARE(runs.size(), std::size_t(2));
    // ngspice's batch mode ends with status 1 whatever it ran; the figures tell.
    const Process ngspice = Start("ngspice", {"-b", netlist});
    const auto printed = PrintedRuns(ngspice.out);
    QCOMPARE(printed.size(), runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (const QString& key : kRunKeys) {
            if (key == "verdicts" || key == "cpu_s") continue;
            const QString name = key.toLower();
            QVERIFY2(printed[r].contains(name), qPrintable(name));
            const json::Value& value = runs[r].at(key.toStdString());
            const double expected =
                value.is_boolean() ? double(value.get<bool>()) : value.get<double>();
            const double actual = printed[r].at(name);
            QVERIFY2(std::abs(actual - expected) <= 1e-3 * std::abs(expected),
                     qPrintable(QString("%1: %2 against %3").arg(name).arg(actual).arg(expected)));
        }
    }
}

void SimulateTest::netlist_of_a_design_without_a_circuit_is_not_written() {
    TemporaryFiles files;
    const QString netlist = files.Path("none.cir");
    const Outcome outcome = RunCli({"--netlist", netlist, "--set", "mode=step-up", "--set",
                                    "input_voltage_min_V=12", "--set", "output_voltage_V=5"});
    QCOMPARE(outcome.status, 1);
    QVERIFY(!QFile::exists(netlist));
    QVERIFY(Text(outcome.err).contains("Die Schaltzeiten des Entwurfs sind nicht positiv"));
}

// The coil on the shelf in place of the series value: the inductor's element alone changes.
void SimulateTest::netlist_is_built_with_the_parts_in_hand() {
    TemporaryFiles files;
    const QString series = files.Path("series.cir");
    const QString inHand = files.Path("in-hand.cir");
    QCOMPARE(RunCli({"--netlist", series}).status, 0);
    QCOMPARE(RunCli({"--netlist", inHand, "--set", "parts.L=220e-6"}).status, 0);
    const auto lines = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n')
                                              : QStringList();
    };
    const QStringList before = lines(series);
    const QStringList after = lines(inHand);
    QCOMPARE(after.size(), before.size());
    QStringList changed;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) changed << after[i];
    }
    QCOMPARE(changed.size(), 1);
    QVERIFY2(changed.front().startsWith('L') &&
                 changed.front().endsWith(" " + Text(SpiceNumber(220e-6))),
             qPrintable(changed.front()));
}

// The Step-Down preset's divider (R1 = 12 kΩ, R2 = 36 kΩ, 5.0 V) with 43 kΩ in hand for R2:
// the converter regulates at 1.25 V × (1 + 43 / 12) = 5.729 V, and is judged by that.
void SimulateTest::simulation_judges_the_output_by_the_divider_in_hand() {
    const Outcome outcome = RunCli(QStringList{"--simulate", "--format", "json"} + kHolding +
                                   QStringList{"--set", "parts.R2=43e3"});
    const json::Value run = Runs(ReadJson(outcome.out)).front();
    QVERIFY(std::abs(NumberOf(run, "output_voltage_target_V") - 5.729) < 0.001);
    QVERIFY(std::abs(NumberOf(run, "output_voltage_mean_V") - 5.729) < 0.02 * 5.729);
    for (const json::Value& verdict : run.at("verdicts")) {
        if (verdict.at("check") == "regulates") QVERIFY(verdict.at("held").get<bool>());
    }
}

// Into a folder that does not exist: status 2 with the reason; over an existing file: the new
// netlist replaces it whole.
void SimulateTest::netlist_that_cannot_be_written_leaves_nothing() {
    TemporaryFiles files;
    const QString missing = files.Path("no folder/design.cir");
    const Outcome outcome = RunCli({"--netlist", missing});
    QCOMPARE(outcome.status, 2);
    QVERIFY(Text(outcome.err).contains("Die Netzliste lässt sich nicht nach"));
    const QString existing = files.Write("old.cir", "old\n");
    QCOMPARE(RunCli({"--netlist", existing}).status, 0);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("Ferolan Step-Down"));
    QVERIFY(text.endsWith(".end\n"));
    QCOMPARE(QDir(files.Path("")).entryList(QDir::Files), QStringList{"old.cir"});
}

// An empty file named as ngspice's library, found first on the library path: the simulation
// cannot load it and says so in one sentence; the program ends with status 1.
void SimulateTest::without_ngspice_the_program_says_so_in_one_sentence() {
    TemporaryFiles files;
    files.Write("libngspice.so.0", "");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_LIBRARY_PATH", files.Path(""));
    const Process run = Start(FEROLAN_PROGRAM, {"--simulate"}, environment);
    QCOMPARE(run.status, 1);
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("ferolan: Bei 12 V Eingang: Zum Simulieren fehlt ngspice"),
             qPrintable(lines.first()));
    QVERIFY(run.out.contains("Zum Simulieren fehlt ngspice"));
}

QTEST_APPLESS_MAIN(SimulateTest)
#include "tst_simulate.moc"
