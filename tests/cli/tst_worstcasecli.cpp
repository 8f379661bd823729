// --worst-case and --monte-carlo: their members and formats, the exit status that follows the
// corners, the Monte Carlo's rows repeated by their seed, and the calls they refuse.

#include <charconv>

#include "cli/verbs.h"
#include "clitestsupport.h"
#include "engine/montecarlo.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

// Reads the whole cell as a double with std::from_chars. A cell that holds no number, or has text
// left after the number, fails the current test through QTest::qFail; the function still returns,
// giving 0 when nothing could be read.
double Number(const std::string& cell) {
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size())
        QTest::qFail(("not a number: " + cell).c_str(), __FILE__, __LINE__);
    return value;
}

// Adds one data row per converter mode, named by the mode, so each run of a data-driven slot
// covers a single mode.
void AddModes() {
    QTest::addColumn<QString>("mode");
    for (const char* mode : {"step-down", "step-up", "inverter", "step-up-down"})
        QTest::newRow(mode) << mode;
}

}  // namespace

class WorstCaseCliTest : public QObject {
    Q_OBJECT
  private slots:
    void json_holds_the_corners_and_the_status_follows_them_data() { AddModes(); }

    // Checks that each corner has exactly seven members, with min ≤ typical ≤ max, a limit that is
    // null or a number, and a non-empty reason. The exit status must be kExitComputed only when
    // every corner held; a single corner with held false makes it kExitNotComputed.
    void json_holds_the_corners_and_the_status_follows_them() {
        QFETCH(QString, mode);
        const Outcome run = RunCli({"--worst-case", "--set", "mode=" + mode, "--format", "json"});
        const json::Value document = ReadJson(run.out);
        for (const char* member :
             {"as_built", "corners", "junction_temperature_max_C", "losses_W", "efficiency"}) {
            QVERIFY2(document.contains(member), member);
        }
        bool allHeld = true;
        // Stays 0 when no corner names junction_temperature_C, and the top-level maximum is then
        // compared against 0.
        double junction = 0;
        for (const json::Value& corner : document["corners"]) {
            QCOMPARE(corner.size(), std::size_t(7));
            const double min = corner["min"].get<double>();
            const double max = corner["max"].get<double>();
            const double typical = corner["typical"].get<double>();
            QVERIFY(min <= typical && typical <= max);
            QVERIFY(corner["limit"].is_null() || corner["limit"].is_number());
            const std::string reason = corner["reason"].get<std::string>();
            QVERIFY(!reason.empty());
            if (!corner["held"].get<bool>()) {
                allHeld = false;
                // The reason of a corner that did not hold must also appear on stderr; QVERIFY2
                // shows that reason as the failure message.
                QVERIFY2(run.err.find(reason) != std::string::npos, reason.c_str());
            }
            if (corner["quantity"] == "junction_temperature_C") junction = max;
        }
        QCOMPARE(run.status, allHeld ? kExitComputed : kExitNotComputed);
        // This is an exact comparison of doubles, so the top-level maximum must be the very value
        // carried by the junction corner's max.
        QCOMPARE(document["junction_temperature_max_C"].get<double>(), junction);
        QVERIFY(document["losses_W"].contains("switch"));
        QVERIFY(document["losses_W"].contains("inductor"));
        const double efficiency = document["efficiency"].get<double>();
        // Efficiency must lie strictly between 0 and 1; a value of exactly 0 or 1 fails.
        QVERIFY(efficiency > 0 && efficiency < 1);
        QVERIFY(document["as_built"]["parts"].contains("Ct"));
    }

    // Runs the default design three times, as text, CSV and JSON. Text and CSV must end with the
    // same status, the text must carry its corner heading, and the number of CSV rows whose first
    // cell is "corner" must equal the length of the JSON corners array.
    void text_and_csv_say_the_same_corners() {
        const Outcome text = RunCli({"--worst-case"});
        const Outcome csv = RunCli({"--worst-case", "--format", "csv"});
        QCOMPARE(text.status, csv.status);
        QVERIFY(text.out.find("Ungünstigste Fälle") != std::string::npos);
        const auto table = ReadCsv(csv.out);
        QCOMPARE(table.front().front(), std::string("section"));
        int corners = 0;
        // The bool from the comparison adds 1 for each matching row.
        for (const auto& row : table) corners += row.front() == "corner";
        const json::Value document = ReadJson(RunCli({"--worst-case", "--format", "json"}).out);
        QCOMPARE(std::size_t(corners), document["corners"].size());
    }

    // When these settings give a design that cannot be built, the run writes nothing to stdout,
    // writes an error to stderr, and ends with kExitNotComputed.
    void an_unbuildable_design_ends_with_status_1() {
        const Outcome run =
            RunCli({"--worst-case", "--set", "mode=step-up", "--set", "output_voltage_V=3"});
        QCOMPARE(run.status, kExitNotComputed);
        QVERIFY(run.out.empty());
        QVERIFY(!run.err.empty());
    }

    // The two option spellings, "--monte-carlo 20 --seed 5" and "--monte-carlo=20 --seed=5", must
    // give byte-identical output, while seed 6 must change it. The seed in use must be echoed on
    // stderr.
    void monte_carlo_rows_repeat_with_their_seed() {
        const Outcome first = RunCli({"--monte-carlo", "20", "--seed", "5"});
        const Outcome again = RunCli({"--monte-carlo=20", "--seed=5"});
        const Outcome other = RunCli({"--monte-carlo", "20", "--seed", "6"});
        QCOMPARE(first.status, kExitComputed);
        QCOMPARE(first.out, again.out);
        QVERIFY(first.out != other.out);
        QVERIFY(first.err.find("5") != std::string::npos);
        const auto table = ReadCsv(first.out);
        // Twenty designs give 21 rows: the header plus one row per design.
        QCOMPARE(table.size(), std::size_t(21));
        for (std::size_t row = 1; row < table.size(); ++row) {
            // Each data row is read by column name against the header row table[0]; meets_checks
            // must be exactly "0" or "1".
            const std::string meets = Cell(table[0], table[row], "meets_checks");
            QVERIFY(meets == "0" || meets == "1");
            QVERIFY(Number(Cell(table[0], table[row], "output_voltage_V")) > 0);
            QVERIFY(Number(Cell(table[0], table[row], "frequency_Hz")) > 0);
            QVERIFY(Number(Cell(table[0], table[row], "current_limit_A")) > 0);
        }
    }

    // Without --seed, stderr must still name the seed actually used, kDefaultSeed.
    void monte_carlo_shows_its_default_seed() {
        const Outcome run = RunCli({"--monte-carlo", "3"});
        QCOMPARE(run.status, kExitComputed);
        QVERIFY(run.err.find(std::to_string(kDefaultSeed)) != std::string::npos);
    }

    // Lists calls that must all be refused: the design counts 0, 10000001, -5, 1e3 and a word; a
    // seed that is negative, 2^64 (one past the largest unsigned 64-bit value), or given twice;
    // --seed with --print; --format with --monte-carlo; and an unknown format.
    void bad_calls_are_refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no designs") << QStringList{"--monte-carlo", "0"};
        QTest::newRow("too many") << QStringList{"--monte-carlo", "10000001"};
        QTest::newRow("negative") << QStringList{"--monte-carlo", "-5"};
        QTest::newRow("not whole") << QStringList{"--monte-carlo", "1e3"};
        QTest::newRow("words") << QStringList{"--monte-carlo", "many"};
        QTest::newRow("seed negative") << QStringList{"--monte-carlo", "5", "--seed", "-1"};
        QTest::newRow("seed beyond 64 bits")
            << QStringList{"--monte-carlo", "5", "--seed", "18446744073709551616"};
        QTest::newRow("seed twice")
            << QStringList{"--monte-carlo", "5", "--seed", "1", "--seed", "2"};
        QTest::newRow("seed elsewhere") << QStringList{"--print", "--seed", "1"};
        QTest::newRow("format of monte carlo")
            << QStringList{"--monte-carlo", "5", "--format", "json"};
        QTest::newRow("unknown format") << QStringList{"--worst-case", "--format", "xml"};
    }

    // A refused call writes nothing to stdout, puts an error containing "Fehler" on stderr, and
    // ends with kExitBadCall.
    void bad_calls_are_refused() {
        QFETCH(QStringList, arguments);
        const Outcome run = RunCli(arguments);
        QCOMPARE(run.status, kExitBadCall);
        QVERIFY(run.out.empty());
        QVERIFY(run.err.find("Fehler") != std::string::npos);
    }
};

// Runs the test without creating a QApplication object.
QTEST_APPLESS_MAIN(WorstCaseCliTest)
#include "tst_worstcasecli.moc"
