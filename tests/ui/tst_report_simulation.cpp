// The report's sections on the real parts and on the simulation: a preset's figures and
// verdicts, a failing verdict in red, a keystroke that cancels a run under way, a design seen
// before shown again without a run, the one sentence without ngspice; the facts typed into the
// report reach the design, a bad value is refused and shown; the bill of materials names the
// parts in hand and computes the Step-Up's driver resistor; the CSV and the PDF hold the
// simulation.
//
// Runs of ngspice cost half a second each: the designs simulated for real are simulated once
// for the whole test (RealSimulations), the other tests put a simulator of their own in its
// place through the report's seam.

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/driverresistor.h"
#include "simulation/simulationtexts.h"
#include "tests/utf8text.h"
#include "ui/report/reportdialogs.h"
#include "ui/report/reportitem.h"
#include "ui/report/reporttext.h"
#include "ui/report/reportwindow.h"
#include "ui/report/simulationsection.h"
#include "uitestfixture.h"

using namespace ferolan;
using ferolan::testing::Text;
using ferolan::testing::WindowFixture;

namespace {

using Phase = SimulationRunner::Phase;
// Only the waits on the real simulator pass this timeout; the tests that install a simulator of
// their own return at once and rely on the default timeout of QTRY_VERIFY.
constexpr int kRunTimeout = 60000;  // ms; a run takes about one second

// Each design simulated for real once in the test's process, through the seam.
class RealSimulations {
  public:
    // Finds a design already simulated by comparing whole DesignStates one by one and hands back
    // its kept Simulation; otherwise it runs ngspice on the design with the design's own facts and
    // the runner's stop token.
    Simulation operator()(const DesignState& design, std::stop_token stop) {
        for (const auto& [known, simulation] : kept_) {
            if (known == design) return simulation;
        }
        Simulation simulation = Simulate(design, design.facts, stop);
        // A run stopped part-way is not kept, so a later request for the same design simulates it
        // again instead of getting a cut-short result.
        if (!stop.stop_requested()) kept_.emplace_back(design, simulation);
        return simulation;
    }

  private:
    // Designs in the order of their first finished run; the list only grows for the life of the
    // process and is searched linearly.
    std::vector<std::pair<DesignState, Simulation>> kept_;
};

// A function-local static, so the kept runs outlive each test function and each WindowFixture: the
// tests that open the default design share one real run of it.
RealSimulations& Real() {
    static RealSimulations simulations;
    return simulations;
}

// A simulation without ngspice for the tests of the runner: no runs, and as its reason a
// sentence that names the design's output current, so that the report shows whose it is.
Simulation Named(const DesignState& design) {
    // Without runs, the report's section has only the reason to show, and the current in that
    // sentence lets a test see which design's result is on screen, as the keystroke test does by
    // looking for "250".
    Simulation simulation;
    simulation.reason =
        Sentence{simulationtexts::kRefused, {std::to_string(design.at(Input::current))}};
    return simulation;
}

// The start state with a mode chosen; tests pass it to SetState before opening the report, so that
// the report's first run is of that mode's preset.
DesignState PresetState(TConverterMode mode) {
    DesignState state = StartState();
    ChooseMode(state, mode);
    return state;
}

// 5 V to 12 V at 100 mA with hFE 20: the PNP never saturates, the output stays low.
DesignState UnsaturatedStepUpDown() {
    DesignState state = PresetState(cmStepUpDown);
    EnterValue(state, Input::current, 100);
    EnterValue(state, Input::thfe, 20);
    return state;
}

// A window that is never exposed only logs a warning here; the test then goes on and fails at its
// own checks. The window must still be closed by the fixture, since cleanup fails on any top-level
// widget left.
ReportWindow& Open(WindowFixture& window) {
    ReportWindow& report = OpenReport(window.form());
    if (!QTest::qWaitForWindowExposed(&report)) qWarning("the report was not shown");
    return report;
}

// Types over a field of the calculator, which takes the focus back from the report first, as a
// click into it does.
void TypeInCalculator(WindowFixture& window, const QString& field, const QString& keys) {
    // While the report is the active window, typed keys would not reach the calculator's field, so
    // focus is moved and awaited first.
    window.form().activateWindow();
    if (!QTest::qWaitForWindowActive(&window.form())) qWarning("the calculator stayed inactive");
    window.typeOver(field, keys);
}

// The runner is reached through the report's simulation section; its phase and run count are what
// the tests wait on.
SimulationRunner& RunnerOf(ReportWindow& report) {
    return report.Simulation().Runner();
}

// isVisibleTo asks whether a label would show while the report shows, so hidden alternatives of a
// label are left out; it takes a non-const widget, hence the const_cast.
QStringList VisibleTexts(const ReportWindow& report, const QString& name) {
    QStringList texts;
    for (const QLabel* label : report.findChildren<QLabel*>(name)) {
        if (label->isVisibleTo(const_cast<ReportWindow*>(&report))) texts << label->text();
    }
    return texts;
}

// Returns the first visible label of that name whose text begins with the given start, or nullptr
// when none does.
const QLabel* VisibleLabelStartingWith(const ReportWindow& report, const QString& name,
                                       const QString& start) {
    for (const QLabel* label : report.findChildren<QLabel*>(name)) {
        if (label->isVisibleTo(const_cast<ReportWindow*>(&report)) &&
            label->text().startsWith(start))
            return label;
    }
    return nullptr;
}

// The colour the report writes what fails in: that of its warnings.
QColor BadColour(const ReportWindow& report) {
    // The lb_warnings label must exist, since findChild's result is used without a check.
    return report.findChild<QLabel*>(QStringLiteral("lb_warnings"))
        ->palette()
        .color(QPalette::WindowText);
}

}  // namespace

class ReportSimulationTest : public QObject {
    Q_OBJECT
  private slots:
    // Every test starts with the shared real simulator; the tests that need another one call
    // SetSimulator again in their own body.
    void init();
    void cleanup();
    void preset_shows_its_figures_verdicts_and_pictures();
    void converter_that_does_not_regulate_says_so_in_red();
    void keystroke_during_a_run_cancels_it_and_the_final_design_is_shown();
    void design_seen_before_shows_its_result_without_a_run();
    void hidden_report_simulates_nothing();
    void without_ngspice_the_section_says_so_in_one_sentence();
    void typed_fact_reaches_the_design_data();
    void typed_fact_reaches_the_design();
    void bad_fact_is_refused_and_shown_data();
    void bad_fact_is_refused_and_shown();
    void parts_only_of_the_mode_are_offered_data();
    void parts_only_of_the_mode_are_offered();
    void bill_of_materials_names_the_part_in_hand();
    void step_up_bill_of_materials_computes_the_driver_resistor();
    void csv_and_pdf_hold_the_simulation();

  private:
    QTemporaryDir folder_;
};

void ReportSimulationTest::init() {
    SetSimulator(
        [](const DesignState& design, std::stop_token stop) { return Real()(design, stop); });
}

// An empty function puts the report's own simulator and file chooser back, so no lambda capturing
// a finished test's locals stays installed.
void ReportSimulationTest::cleanup() {
    SetSimulator({});
    SetSaveFileChooser({});
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left behind");
}

// The Step-Down preset regulates within 2 % (the simulation's own test holds it to 1 %): the
// section shows its nine figures beside the design's, "Der Wandler regelt" in the text's
// colour, and both pictures.
void ReportSimulationTest::preset_shows_its_figures_verdicts_and_pictures() {
    WindowFixture window;
    ReportWindow& report = Open(window);
    // This is a real ngspice run, hence the long timeout.
    QTRY_VERIFY_WITH_TIMEOUT(RunnerOf(report).CurrentPhase() == Phase::Done, kRunTimeout);
    const auto* figures = report.findChild<QTableWidget*>(QStringLiteral("tb_simulation_figures"));
    QCOMPARE(figures->rowCount(), 9);
    QCOMPARE(figures->item(0, 0)->text(), QStringLiteral("Mittlere Ausgangsspannung"));
    QVERIFY2(figures->item(0, 1)->text().endsWith(QStringLiteral(" V")),
             qPrintable(figures->item(0, 1)->text()));
    // The third column says what the design's figure in the second column refers to, here the
    // chosen divider.
    QVERIFY(figures->item(0, 2)->text().contains(QStringLiteral("gewählten Teiler")));
    const QLabel* regulates = VisibleLabelStartingWith(
        report, QStringLiteral("lb_simulation_verdict"), QStringLiteral("Der Wandler regelt:"));
    QVERIFY2(regulates != nullptr,
             qPrintable(VisibleTexts(report, QStringLiteral("lb_simulation_verdict")).join('\n')));
    // The regulating verdict must not share the colour of the warnings, which the next test
    // requires of a failing one.
    QVERIFY(regulates->palette().color(QPalette::WindowText) != BadColour(report));
    for (const char* picture : {"im_simulation_power_on", "im_simulation_last_window"}) {
        const auto* view = report.findChild<SimulationPictureView*>(QLatin1String(picture));
        QVERIFY(view->HasTraces());
        QVERIFY(view->isVisibleTo(&report));
    }
    const SimulationReport& shown = *report.Shown().simulation;
    QCOMPARE(shown.state, SimulationReport::State::Done);
    // One run for the preset, with the simulation section in its finished state.
    QCOMPARE(shown.runs.size(), std::size_t(1));
}

void ReportSimulationTest::converter_that_does_not_regulate_says_so_in_red() {
    WindowFixture window;
    // The state is set before the report opens, so that its very first run is of the unsaturated
    // design.
    window.form().SetState(UnsaturatedStepUpDown());
    ReportWindow& report = Open(window);
    QTRY_VERIFY_WITH_TIMEOUT(RunnerOf(report).CurrentPhase() == Phase::Done, kRunTimeout);
    const QLabel* fails = VisibleLabelStartingWith(report, QStringLiteral("lb_simulation_verdict"),
                                                   QStringLiteral("Der Wandler regelt nicht"));
    QVERIFY2(fails != nullptr,
             qPrintable(VisibleTexts(report, QStringLiteral("lb_simulation_verdict")).join('\n')));
    // The failing verdict is written exactly in the warnings' colour.
    QCOMPARE(fails->palette().color(QPalette::WindowText), BadColour(report));
}

// The first design's run waits for its cancel, which the keystrokes that follow bring; the
// design typed last is simulated after it and shown.
void ReportSimulationTest::keystroke_during_a_run_cancels_it_and_the_final_design_is_shown() {
    // Atomic because the simulator's counters are read by the test while a run may still be going
    // on.
    std::atomic<int> cancelled = 0;
    std::atomic<int> runs = 0;
    // The first call blocks until the runner asks it to stop, or gives up after 20 seconds so a
    // missed cancel cannot hang the test; it counts a cancel only when the stop came. Every later
    // call returns at once.
    SetSimulator([&](const DesignState& design, std::stop_token stop) {
        if (runs++ == 0) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (stop.stop_requested()) ++cancelled;
        }
        return Named(design);
    });
    WindowFixture window;
    ReportWindow& report = Open(window);
    // Waiting for Running makes sure the keystrokes arrive while the first run is still under way.
    QTRY_VERIFY(RunnerOf(report).CurrentPhase() == Phase::Running);
    TypeInCalculator(window, QStringLiteral("se_current"), QStringLiteral("250"));
    QTRY_COMPARE(cancelled.load(), 1);
    QTRY_VERIFY(RunnerOf(report).CurrentPhase() == Phase::Done);
    // Two calls in all: the cancelled first run and one for the final 250; the values typed on the
    // way to it start no run of their own.
    QCOMPARE(runs.load(), 2);
    QCOMPARE(RunnerOf(report).RunsStarted(), 2);
    // Said turns the sentence into the text the report shows, so the shown reason is compared with
    // that of the design the calculator holds last.
    QCOMPARE(report.Shown().simulation->reason, Said(Named(window.form().State()).reason.value()));
    QVERIFY(report.Shown().simulation->reason.contains(QStringLiteral("250")));
}

void ReportSimulationTest::design_seen_before_shows_its_result_without_a_run() {
    // Every design gets its Named result at once, so each run ends as soon as it starts.
    SetSimulator([](const DesignState& design, std::stop_token) { return Named(design); });
    WindowFixture window;
    ReportWindow& report = Open(window);
    SimulationRunner& runner = RunnerOf(report);
    QTRY_VERIFY(runner.CurrentPhase() == Phase::Done);
    const QString first = report.Shown().simulation->reason;
    // The field's original text, typed back later to return to the first design.
    const QString current = window.find<QLineEdit>(QStringLiteral("se_current"))->text();
    TypeInCalculator(window, QStringLiteral("se_current"), QStringLiteral("250"));
    QTRY_VERIFY(runner.CurrentPhase() == Phase::Done);
    // The change to 250 caused the second run, and its reason differs from the first.
    QCOMPARE(runner.RunsStarted(), 2);
    QVERIFY(report.Shown().simulation->reason != first);
    TypeInCalculator(window, QStringLiteral("se_current"), current);
    // At once, in the keystroke's own pass.
    QCOMPARE(runner.CurrentPhase(), Phase::Done);
    QCOMPARE(report.Shown().simulation->reason, first);
    // Waiting out twice the quiet time shows that no late run is started for the design seen
    // before.
    QTest::qWait(2 * int(SimulationRunner::kQuietTime.count()));
    QCOMPARE(runner.RunsStarted(), 2);
}

void ReportSimulationTest::hidden_report_simulates_nothing() {
    std::atomic<int> runs = 0;
    SetSimulator([&](const DesignState& design, std::stop_token) {
        ++runs;
        return Named(design);
    });
    WindowFixture window;
    ReportWindow& report = Open(window);
    // With the report hidden, the design change that follows must start no run, and the runner
    // stays idle.
    report.hide();
    TypeInCalculator(window, QStringLiteral("se_current"), QStringLiteral("250"));
    QTest::qWait(2 * int(SimulationRunner::kQuietTime.count()));
    QCOMPARE(runs.load(), 0);
    QCOMPARE(RunnerOf(report).CurrentPhase(), Phase::Idle);
}

// Run as tst_report_simulation_without_ngspice, with an empty libngspice.so.0 first on the
// library path: the real simulator cannot load it, and the section gives its one sentence.
void ReportSimulationTest::without_ngspice_the_section_says_so_in_one_sentence() {
    // The check only makes sense in the process started with an ngspice library that cannot load;
    // elsewhere it is skipped.
    if (!qEnvironmentVariableIsSet("FEROLAN_TEST_WITHOUT_NGSPICE"))
        QSKIP("runs as tst_report_simulation_without_ngspice, with a library that cannot load");
    // The empty function restores the report's own simulator, which tries to load ngspice.
    SetSimulator({});
    WindowFixture window;
    ReportWindow& report = Open(window);
    QTRY_VERIFY_WITH_TIMEOUT(RunnerOf(report).CurrentPhase() == Phase::Done, kRunTimeout);
    const QStringList reasons = VisibleTexts(report, QStringLiteral("lb_simulation_reason"));
    QCOMPARE(reasons.size(), 1);
    QVERIFY2(reasons.first().startsWith(QStringLiteral("Zum Simulieren fehlt ngspice")),
             qPrintable(reasons.first()));
    // With no simulation there are no figures, so their table is hidden.
    QVERIFY(!report.findChild<QTableWidget*>(QStringLiteral("tb_simulation_figures"))
                 ->isVisibleTo(&report));
    // Everything else is there.
    QVERIFY(!report.Shown().bom.empty());
}

void ReportSimulationTest::typed_fact_reaches_the_design_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("fact");  // the part in hand's key, or the fact's member
    QTest::addColumn<double>("value");
    // Both spellings of micro mean the same value; "4,7k" and "0,2" use the comma, as in German,
    // and a tolerance is typed in percent and kept as a fraction, 10 giving 0.10.
    QTest::newRow("coil with the micro sign") << "ed_hand_l"
                                              << "220µ"
                                              << "L" << 220e-6;
    QTest::newRow("coil with u and the unit") << "ed_hand_l"
                                              << "220 uH"
                                              << "L" << 220e-6;
    QTest::newRow("divider resistor in kilo-ohms") << "ed_hand_r1"
                                                   << "4,7k"
                                                   << "R1" << 4700.0;
    QTest::newRow("inductor resistance") << "ed_fact_dcr"
                                         << "0,2"
                                         << "dcr" << 0.2;
    QTest::newRow("tolerance in percent") << "ed_fact_tolerance_ct"
                                          << "10"
                                          << "ct" << 0.10;
}

void ReportSimulationTest::typed_fact_reaches_the_design() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, fact);
    QFETCH(double, value);
    SetSimulator([](const DesignState& design, std::stop_token) { return Named(design); });
    WindowFixture window;
    ReportWindow& report = Open(window);
    auto* edit = report.findChild<QLineEdit*>(field);
    // Tab takes the focus away from the field, which is when the typed text is taken into the
    // facts.
    edit->setFocus();
    QTest::keyClicks(edit, keys);
    QTest::keyClick(edit, Qt::Key_Tab);
    const PartFacts& facts = window.form().Facts();
    // "dcr" and "ct" name PartFacts members; any other key names a part in hand, and an unset part
    // reads as 0, which fails the comparison.
    const double got = fact == "dcr"  ? facts.inductor_resistance_Ohm
                       : fact == "ct" ? facts.tolerance_Ct
                                      : facts.hand(*HandPartOfKey(fact.toStdString())).value_or(0);
    // A relative tolerance, one billionth of the expected value, allows for the rounding of parsed
    // decimals such as 220e-6.
    QVERIFY2(std::fabs(got - value) <= 1e-9 * value, qPrintable(QString::number(got)));
    // An empty tooltip means the field shows no error.
    QCOMPARE(edit->toolTip(), QString());
    // The calculator's design carries the same facts as the form, so the typed fact reaches the
    // design that is evaluated and simulated.
    QCOMPARE(window.form().State().facts, facts);
}

void ReportSimulationTest::bad_fact_is_refused_and_shown_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::newRow("not a number") << "ed_hand_l"
                                  << "abc";
    // The dot is refused because the report reads numbers with the comma as separator; the last
    // row is refused only against the highest temperature already set.
    QTest::newRow("a dot where the separator is a comma") << "ed_fact_esr"
                                                          << "0.1";
    QTest::newRow("a part of zero") << "ed_hand_rsc"
                                    << "0";
    QTest::newRow("a tolerance above 50 %") << "ed_fact_tolerance_l"
                                            << "60";
    QTest::newRow("the lowest temperature above the highest") << "ed_fact_ambient_min"
                                                              << "60";
}

void ReportSimulationTest::bad_fact_is_refused_and_shown() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    SetSimulator([](const DesignState& design, std::stop_token) { return Named(design); });
    WindowFixture window;
    ReportWindow& report = Open(window);
    // The facts before typing, which a refused value must leave exactly as they were.
    const PartFacts before = window.form().Facts();
    auto* edit = report.findChild<QLineEdit*>(field);
    edit->setFocus();
    QTest::keyClicks(edit, keys);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(window.form().Facts(), before);
    // The refused text stays in the field, red, with the reason as its tooltip and repeated in the
    // error label below.
    QCOMPARE(edit->text(), keys);
    QCOMPARE(edit->palette().color(QPalette::Text), BadColour(report));
    QVERIFY(!edit->toolTip().isEmpty());
    const auto* error = report.findChild<QLabel*>(QStringLiteral("lb_facts_error"));
    QVERIFY(error->isVisibleTo(&report));
    QVERIFY2(error->text().contains(edit->toolTip()), qPrintable(error->text()));
    // Put right, it is taken and no longer red.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1"));
    QVERIFY(edit->toolTip().isEmpty());
    QVERIFY(!error->isVisibleTo(&report));
}

void ReportSimulationTest::parts_only_of_the_mode_are_offered_data() {
    // The mode travels as an int and is cast back to TConverterMode in the test.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("driver");
    QTest::addColumn<bool>("base");
    QTest::newRow("Step-Down") << int(cmStepDown) << false << false;
    QTest::newRow("Step-Up: its driver resistor") << int(cmStepUp) << true << false;
    QTest::newRow("Inverter") << int(cmInverter) << false << false;
    QTest::newRow("Step-Up/Down: Rb and Rbe") << int(cmStepUpDown) << false << true;
}

void ReportSimulationTest::parts_only_of_the_mode_are_offered() {
    QFETCH(int, mode);
    QFETCH(bool, driver);
    QFETCH(bool, base);
    SetSimulator([](const DesignState& design, std::stop_token) { return Named(design); });
    WindowFixture window;
    window.form().SetState(PresetState(TConverterMode(mode)));
    ReportWindow& report = Open(window);
    // Asks whether a field would show with the report; the field must exist, as findChild's result
    // is not checked.
    const auto shown = [&report](const char* name) {
        return report.findChild<QLineEdit*>(QLatin1String(name))->isVisibleTo(&report);
    };
    QCOMPARE(shown("ed_hand_r"), driver);
    QCOMPARE(shown("ed_hand_rb"), base);
    QCOMPARE(shown("ed_hand_rbe"), base);
    for (const char* always :
         {"ed_hand_ct", "ed_hand_l", "ed_hand_rsc", "ed_hand_cout", "ed_hand_r1", "ed_hand_r2"}) {
        QVERIFY2(shown(always), always);
        // The series value stands greyed in the empty field.
        QVERIFY(!report.findChild<QLineEdit*>(QLatin1String(always))->placeholderText().isEmpty());
    }
}

void ReportSimulationTest::bill_of_materials_names_the_part_in_hand() {
    SetSimulator([](const DesignState& design, std::stop_token) { return Named(design); });
    WindowFixture window;
    // The inductor in hand is set on the form before the report opens, so the first bill of
    // materials already holds it.
    PartFacts facts = window.form().Facts();
    facts.hand(HandPart::L) = 220e-6;
    window.form().SetFacts(facts);
    ReportWindow& report = Open(window);
    for (const BomRow& row : report.Shown().bom) {
        // Only the row whose reference is L shows the part in hand, marked "(vorhanden)"; every
        // other row carries no such mark.
        if (row.reference.name == QLatin1String("L"))
            QCOMPARE(row.chosen, QStringLiteral("220 µH (vorhanden)"));
        else
            QVERIFY2(!row.chosen.contains(QStringLiteral("vorhanden")), qPrintable(row.chosen));
    }
    // The field shows the part in hand formatted with its unit, not as typed.
    QCOMPARE(report.findChild<QLineEdit*>(QStringLiteral("ed_hand_l"))->text(),
             QStringLiteral("220 µH"));
}

// The Step-Up preset's R: worked out from Ipeak and the lowest input (driverresistor.h),
// rounded down to E12, with its power among the ratings.
void ReportSimulationTest::step_up_bill_of_materials_computes_the_driver_resistor() {
    SetSimulator([](const DesignState& design, std::stop_token) { return Named(design); });
    WindowFixture window;
    window.form().SetState(PresetState(cmStepUp));
    ReportWindow& report = Open(window);
    const BomRow* driver = nullptr;
    for (const BomRow& row : report.Shown().bom) {
        // The driver resistor is the row named R with no subscript; should several match, the last
        // one is kept.
        if (row.reference == PartReference{QStringLiteral("R"), QString()}) driver = &row;
    }
    QVERIFY(driver != nullptr);
    // The resistor is worked out again from the design's evaluated record, independently of the
    // report, to compare with its row.
    const std::optional<DriverResistor> r =
        ComputeDriverResistor(Evaluate(window.form().State()).record);
    // Rounding down keeps e_r at most r, and the lower bound checks that it was not rounded down
    // by far.
    QVERIFY(r && r->e_r <= r->r && r->e_r > 0.82 * r->r);
    QCOMPARE(driver->series, QStringLiteral("E12"));
    // The chosen value must be the rounded resistor in the report's own number format.
    QCOMPARE(driver->chosen, QString::fromStdString(Figure(r->e_r, "Ohm")));
    QCOMPARE(driver->ratings.size(), 1);
    QVERIFY(driver->ratings.first().startsWith(QStringLiteral("Verlustleistung ")));
}

void ReportSimulationTest::csv_and_pdf_hold_the_simulation() {
    QVERIFY(folder_.isValid());
    WindowFixture window;
    ReportWindow& report = Open(window);
    // The real run must be done before exporting, or the files would hold no simulation.
    QTRY_VERIFY_WITH_TIMEOUT(RunnerOf(report).CurrentPhase() == Phase::Done, kRunTimeout);
    QString path;
    // The chooser returns whatever path holds at the moment of each export, so the same lambda
    // serves the CSV and then the PDF.
    SetSaveFileChooser([&path](QWidget*, const QString&, const QString&) { return path; });

    path = folder_.filePath(QStringLiteral("report.csv"));
    report.ExportAs(ExportFormat::csv);
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The CSV's lines end in CR LF, and its fields are split by semicolons.
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    // The simulation section's header names the input voltage as the first column; the row right
    // after it is the mean output voltage at the preset's 12 V.
    const qsizetype header = lines.indexOf(
        QStringLiteral("Simulation: Eingangsspannung (V);Größe;Wert;Einheit;Simulation;Entwurf"));
    QVERIFY2(header > 0, qPrintable(lines.join('\n')));
    const QStringList mean = lines[header + 1].split(u';');
    QCOMPARE(mean.value(0), QStringLiteral("12"));
    QCOMPARE(mean.value(1), QStringLiteral("Mittlere Ausgangsspannung"));
    bool number = false;
    // Values are written with the German decimal comma, so they are read back with the German
    // locale.
    const double volts = QLocale(QLocale::German).toDouble(mean.value(2), &number);
    // The preset's 5 V output must be met within 0.2 V.
    QVERIFY2(number && std::fabs(volts - 5) < 0.2, qPrintable(lines[header + 1]));
    QCOMPARE(mean.value(3), QStringLiteral("V"));

    path = folder_.filePath(QStringLiteral("report.pdf"));
    report.ExportAs(ExportFormat::pdf);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // The default wait is 30 seconds; a pdftotext that fails leaves the text empty, and the checks
    // below then fail.
    QVERIFY(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY(text.contains(QStringLiteral("Mittlere Ausgangsspannung")));
    QVERIFY(text.contains(QStringLiteral("Der Wandler regelt:")));
    QVERIFY(text.contains(QStringLiteral("Spulenstrom / mA")));  // a picture's axis, as text
}

QTEST_MAIN(ReportSimulationTest)
#include "tst_report_simulation.moc"
