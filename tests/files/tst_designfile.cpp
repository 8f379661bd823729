// Design files: what reading applies, clamps and refuses, what one setting does, and that what
// the writer writes reads back to the same design.

#include <QTest>
#include <random>

#include "engine/inputtable.h"
#include "engine/ratingskeys.h"
#include "files/designfile.h"
#include "files/designtexts.h"
#include "files/json.h"
#include "series/engformat.h"
#include "tests/randomstate.h"
#include "tests/utf8text.h"

using namespace ferolan;
using ferolan::testing::Text;

namespace {

// Turns each note into its text with every placeholder filled, keeping the order, so that a list
// of notes can be compared with a QStringList row; no notes give an empty list, which equals
// QStringList{}. This overload hides ferolan::Filled here, so the call inside has to be qualified.
QStringList Filled(const std::vector<Sentence>& sentences) {
    QStringList texts;
    for (const Sentence& sentence : sentences) texts << Text(ferolan::Filled(sentence));
    return texts;
}

// A file of the given members besides the format and the version.
QByteArray File(const QByteArray& members = {}) {
    // The raw string leaves the object open so that members can follow after a comma:
    // File(R"("mode": 1)") gives {"format": "ferolan-design", "version": 1, "mode": 1}, and File()
    // gives only the format and the version.
    QByteArray file = R"({"format": "ferolan-design", "version": 1)";
    if (!members.isEmpty()) file += ", " + members;
    return file + "}";
}

// Passes the bytes with their explicit size, so every byte of the array reaches the reader,
// including the invalid UTF-8 row's bytes; an empty array gives an empty view.
DesignRead Read(const QByteArray& file) {
    return ReadDesign(std::string_view(file.constData(), std::size_t(file.size())));
}

// A file the test wrote, as a value.
json::Value Value(const std::string& file) {
    // A parse error fails the test, but the function still returns, and value_or gives the caller
    // an empty json::Value to go on with.
    json::ParseResult parsed = json::Parse(file);
    if (parsed.error) QTest::qFail(json::ErrorMessage(*parsed.error).c_str(), __FILE__, __LINE__);
    return parsed.value.value_or(json::Value());
}

// Any state the window can hold and a file can say: an output of 0 volts carries no tenths
// (they would not count).
DesignState FileState(std::mt19937& dice) {
    // A random output of 0 volts with nonzero tenths would be read back as 0.0 with a note (see
    // the "tenths without volts" row), so the round trip would not be unchanged; zeroing the
    // tenths keeps every drawn state one that reads back as itself.
    DesignState state = testing::RandomState(dice);
    if (state.at(Input::ua) == 0) state.at(Input::uan) = 0;
    return state;
}

}  // namespace

// Each private slot is one test; a slot ending in _data fills the table that QTest runs its
// namesake over, once per row, with QFETCH picking up that row's columns.
class DesignFileTest : public QObject {
    Q_OBJECT
  private slots:
    void written_designs_read_back_unchanged();
    void keys_left_out_keep_their_start_up_values();
    void values_are_applied_in_the_files_mode();
    void files_that_are_no_design_are_refused_data();
    void files_that_are_no_design_are_refused();
    void what_reading_changes_is_noted_data();
    void what_reading_changes_is_noted();
    void linked_input_voltages_that_differ_open_the_lock();
    void settings_apply_as_typing_does_data();
    void settings_apply_as_typing_does();
    void written_results_are_the_evaluation_and_its_ratings();
    void written_file_lists_the_design_in_order_one_member_a_line();
    void a_file_of_exactly_the_limit_is_read();
};

void DesignFileTest::written_designs_read_back_unchanged() {
    // A fixed seed makes the 500 drawn states the same on every run, so a failing state can be
    // drawn again.
    std::mt19937 dice(7);
    for (int i = 0; i < 500; ++i) {
        const DesignState state = FileState(dice);
        const Evaluation evaluation = Evaluate(state);
        // The writer takes the state, its evaluation and the ratings computed from the
        // evaluation's record, the same three things the window has after evaluating.
        const std::string file = WriteDesign(state, evaluation, ComputeRatings(evaluation.record));
        const DesignRead read = ReadDesign(file);
        // QFAIL returns from the test, so read.state is never dereferenced when reading failed.
        if (read.error) QFAIL(qPrintable(Text(ferolan::Filled(*read.error))));
        // Any note means reading changed a value, which a state the writer wrote must never need;
        // the joined notes become the failure message.
        QVERIFY2(read.notes.empty(), qPrintable(Filled(read.notes).join('\n')));
        // The whole written file is the failure message, so the member that did not come back can
        // be found in it.
        QVERIFY2(*read.state == state, file.c_str());
    }
}

void DesignFileTest::keys_left_out_keep_their_start_up_values() {
    // A file with no members besides the format and the version must read without notes as exactly
    // the start-up state.
    const DesignRead read = Read(File());
    QVERIFY(!read.error && read.notes.empty());
    QVERIFY(*read.state == StartState());

    const DesignRead some =
        Read(File(R"("inputs": {"output_current_mA": 120}, "mode": "step-up")"));
    DesignState expected = StartState();
    expected.mode = cmStepUp;  // the mode alone: no presets
    expected.at(Input::current) = 120;
    // Reading a mode only sets the mode, unlike ApplySetting("mode", ...), which loads that mode's
    // presets (see "a mode loads its presets").
    QVERIFY(*some.state == expected);
}

void DesignFileTest::values_are_applied_in_the_files_mode() {
    // The Inverter's output range is -100..0 V whichever member comes first.
    const DesignRead read =
        Read(File(R"("inputs": {"output_voltage_V": -12.5}, "mode": "inverter")"));
    QVERIFY(read.notes.empty());
    // The state keeps whole volts and tenths apart: -12.5 V is stored as -12 volts and 5 tenths,
    // the tenths positive even for a negative voltage.
    QCOMPARE(read.state->at(Input::ua), -12);
    QCOMPARE(read.state->at(Input::uan), 5);
    // FileVoltage joins the two parts back into the number the file writes.
    QCOMPARE(FileVoltage(*read.state, *FindInputKey("output_voltage_V")), -12.5);
}

// Each row is a refused file and the start of its error; the test checks with startsWith, so the
// JSON rows give only the position and not what the parser says after it.
void DesignFileTest::files_that_are_no_design_are_refused_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QByteArray()
                           << "Die Datei ist kein gültiges JSON. Zeile 1, Spalte 1: ";
    QTest::newRow("not JSON") << QByteArray("{\"format\": \"ferolan-design\",\n \"version\": 1,,}")
                              << "Die Datei ist kein gültiges JSON. Zeile 2, Spalte 15: ";
    // The invalid byte is the 16th of the line, so columns count bytes from 1.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"format\": \"fer\xC3\x28\"}")
                                   << "Die Datei ist kein gültiges JSON. Zeile 1, Spalte 16: ";
    // Rows that use the designtexts constants compare against the sentence itself rather than a
    // copy of its wording.
    QTest::newRow("array") << QByteArray("[1, 2]") << Text(designtexts::kNotAnObject);
    QTest::newRow("no format") << QByteArray(R"({"version": 1})") << Text(designtexts::kNoFormat);
    QTest::newRow("other format")
        << QByteArray(R"({"format": "kicad", "version": 1})")
        << "Die Datei ist kein Ferolan-Entwurf: ihr Format ist \"kicad\", nicht "
           "\"ferolan-design\".";
    QTest::newRow("no version") << QByteArray(R"({"format": "ferolan-design"})")
                                << Text(designtexts::kNoVersion);
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "ferolan-design", "version": 2})")
        << "Der Entwurf hat die Version 2 und stammt von einem neueren Ferolan; dieses Programm "
           "liest Entwürfe bis Version 1.";
    QTest::newRow("version text")
        << QByteArray(R"({"format": "ferolan-design", "version": "1"})")
        << "Die Version des Entwurfs, \"1\", ist ungültig: erwartet wird eine ganze Zahl ab 1.";
    // An inputs member must be an object; an array is refused whatever it holds.
    QTest::newRow("inputs not an object")
        << File(R"("inputs": [50])") << "inputs muss ein Objekt sein.";
    QTest::newRow("input a text") << File(R"("inputs": {"frequency_kHz": "50"})")
                                  << "inputs.frequency_kHz muss eine Zahl sein.";
    // A milliampere value must be whole, and the message quotes the value as written.
    QTest::newRow("input not whole") << File(R"("inputs": {"output_current_mA": 50.5})")
                                     << "inputs.output_current_mA muss eine ganze Zahl sein, "
                                        "nicht 50.5.";
    QTest::newRow("two decimals") << File(R"("inputs": {"output_voltage_V": 5.25})")
                                  << "inputs.output_voltage_V darf höchstens eine "
                                     "Nachkommastelle haben, nicht 5.25.";
    // The voltage goes by its value; the message quotes it as written.
    QTest::newRow("two decimals, the second 0")
        << File(R"("inputs": {"input_voltage_max_V": 15.250})")
        << "inputs.input_voltage_max_V darf höchstens eine Nachkommastelle haben, nicht 15.250.";
    // 2.5e0 is quoted as the file spells it, not as 2.5, so the message keeps the source text of
    // the number.
    QTest::newRow("a step not whole")
        << File(R"("steps": {"frequency_kHz": 2.5e0})")
        << "steps.frequency_kHz muss eine ganze Zahl sein, nicht 2.5e0.";
    QTest::newRow("mode a number") << File(R"("mode": 1)") << "mode muss ein Text sein.";
    QTest::newRow("unknown mode") << File(R"("mode": "buck")")
                                  << "\"buck\" ist keine Betriebsart von Ferolan: möglich sind "
                                     "step-down, step-up, inverter und step-up-down.";
    QTest::newRow("series a number")
        << File(R"("series": {"Ct": 12})") << "series.Ct muss ein Text sein.";
    QTest::newRow("step a text") << File(R"("steps": {"frequency_kHz": "10"})")
                                 << "steps.frequency_kHz muss eine Zahl sein.";
    QTest::newRow("locked a text")
        << File(R"("locked": "yes")") << "locked muss true oder false sein.";
    // Builds a file that is still valid JSON but longer than the limit, so size is the only reason
    // left to refuse it.
    QByteArray large = File(R"("results": {"messages": [")");
    // Removes the closing brace File added, so that the x's land inside an open message string,
    // which the appended "]}} then closes.
    large.chop(1);
    // kMaxDesignFileBytes x's on their own already reach the limit; the JSON around them pushes
    // the file past it.
    large += QByteArray(int(kMaxDesignFileBytes), 'x') + "\"]}}";
    QTest::newRow("very large") << large
                                << QString(
                                       "Die Datei ist mit %1 Bytes zu groß für einen "
                                       "Ferolan-Entwurf (höchstens 1048576 Bytes).")
                                       .arg(large.size());
}

// A refused file yields no state and no notes, only the error, whichever check refused it.
void DesignFileTest::files_that_are_no_design_are_refused() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const DesignRead read = Read(file);
    QVERIFY(!read.state);
    QVERIFY(read.notes.empty());
    QVERIFY(read.error.has_value());
    const QString message = Text(ferolan::Filled(*read.error));
    // startsWith lets the JSON rows leave out the parser's own wording after the position.
    QVERIFY2(message.startsWith(error), qPrintable(message));
}

// Each row: a file that is read despite changes, the notes it must give in order, and optionally
// an input key whose read value must equal taken.
void DesignFileTest::what_reading_changes_is_noted_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("key");  // an input or series key, or empty
    QTest::addColumn<double>("taken");
    // The ranges: 10..1500 mA, 3.0..40.9 V in (volts 3..40, tenths 0..9), 0..100.9 V out.
    QTest::newRow("above the range")
        << File(R"("inputs": {"output_current_mA": 2000})")
        << QStringList{"inputs.output_current_mA: 2000 liegt über dem Höchstwert, übernommen "
                       "wird 1500."}
        << "output_current_mA" << 1500.0;
    // Even -1e300 is clamped to the lowest frequency, 10, and quoted as written.
    QTest::newRow("far below the range")
        << File(R"("inputs": {"frequency_kHz": -1e300})")
        << QStringList{"inputs.frequency_kHz: -1e300 liegt unter dem Mindestwert, übernommen "
                       "wird 10."}
        << "frequency_kHz" << 10.0;
    // Both sides are clamped to 40.9, the highest volts and tenths, so they stay equal and the
    // lock gives no note of its own.
    QTest::newRow("input voltage above its tenths")
        << File(R"("inputs": {"input_voltage_min_V": 41, "input_voltage_max_V": 41}, "locked": true)")
        << QStringList{"inputs.input_voltage_min_V: 41 liegt über dem Höchstwert, übernommen "
                       "wird 40.9.",
                       "inputs.input_voltage_max_V: 41 liegt über dem Höchstwert, übernommen "
                       "wird 40.9."}
        << "input_voltage_min_V" << 40.9;
    // 5.20, 12e0 and 1.25e1 each have at most one significant decimal, so they are accepted
    // without notes; the only note is the lock's, since the file is locked by default and the two
    // inputs end up 12.0 and 12.5.
    QTest::newRow("one decimal written with more digits")
        << File(R"("inputs": {"output_voltage_V": 5.20, "input_voltage_min_V": 12e0, "input_voltage_max_V": 1.25e1})")
        << QStringList{"Die Eingangsspannungen sind als gekoppelt gespeichert, aber verschieden "
                       "(12.0 V und 12.5 V); die Kopplung ist aufgehoben."}
        << "output_voltage_V" << 5.2;
    // With 0 whole volts the tenths are dropped, so 0.7 becomes 0.0.
    QTest::newRow("tenths without volts")
        << File(R"("inputs": {"output_voltage_V": 0.7})")
        << QStringList{"inputs.output_voltage_V: 0.7 lässt sich nicht einstellen, da ohne "
                       "ganze Volt die Zehntel nicht zählen; übernommen wird 0.0."}
        << "output_voltage_V" << 0.0;
    // A missing key keeps its start-up value only where the mode allows it; the Inverter allows no
    // +5.0 V output, so 0.0 is taken.
    QTest::newRow("a start-up value the mode does not allow")
        << File(R"("mode": "inverter")")
        << QStringList{"inputs.output_voltage_V fehlt, und sein Startwert 5.0 ist in dieser "
                       "Betriebsart nicht möglich; übernommen wird 0.0."}
        << "output_voltage_V" << 0.0;
    // Unknown keys at the top and inside inputs, series and steps are each noted once and
    // otherwise ignored; an empty key column means no value is checked.
    QTest::newRow("unknown keys")
        << File(
               R"("colour": "red", "inputs": {"uout": 5}, "series": {"L": "E6"}, "steps": {"x": 1})")
        << QStringList{"colour ist unbekannt und wurde übergangen.",
                       "inputs.uout ist unbekannt und wurde übergangen.",
                       "series.L ist unbekannt und wurde übergangen.",
                       "steps.x ist unbekannt und wurde übergangen."}
        << "" << 0.0;
    // The Ct series E192 is refused with a note, while E192 for the divider is taken without one.
    QTest::newRow("series not offered")
        << File(R"("series": {"Ct": "E192", "divider": "E192"})")
        << QStringList{"series.Ct: Die Reihe \"E192\" wird für dieses Bauteil nicht angeboten "
                       "und wurde übergangen."}
        << "" << 0.0;
    // A step outside the listed sizes is skipped, as is a step for an input that has none.
    QTest::newRow("steps not offered")
        << File(R"("steps": {"frequency_kHz": 7, "output_voltage_V": 1})")
        << QStringList{"steps.frequency_kHz: Die Schrittweite 7 wird nicht angeboten (100, 50, "
                       "10, 5 oder 1) und wurde übergangen.",
                       "steps.output_voltage_V hat keine wählbare Schrittweite und wurde "
                       "übergangen."}
        << "" << 0.0;
    // The results object is written for readers, not read back: whatever it holds gives no note.
    QTest::newRow("results are not read")
        << File(R"("results": {"fields": {"ed_cap": "1 F"}, "anything": [1, 2]})") << QStringList{}
        << "" << 0.0;
}

void DesignFileTest::what_reading_changes_is_noted() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, notes);
    QFETCH(QString, key);
    QFETCH(double, taken);
    const DesignRead read = Read(file);
    QVERIFY(!read.error);
    QCOMPARE(Filled(read.notes), notes);
    // The value check runs only when the key names an input, so rows with an empty key are checked
    // by their notes and the start-up values alone.
    if (const InputKey* input = FindInputKey(key.toStdString())) {
        // Voltages are compared as the joined volts and tenths, other inputs as the stored whole
        // number.
        const double value =
            input->IsVoltage() ? FileVoltage(*read.state, *input) : read.state->at(input->input);
        QCOMPARE(value, taken);
    }
    // What was passed over keeps its start-up value.
    QCOMPARE(read.state->at(SeriesBox::pr_cap), EntryOf(SeriesBox::pr_cap).startItem);
    // The frequency step keeps its start-up value even where the file asked for an unoffered 7.
    QCOMPARE(read.state->step(Input::freq), EntryOf(Input::freq).step);
}

// Locked input voltages that differ are kept as written, and the lock is opened rather than
// forcing one side onto the other.
void DesignFileTest::linked_input_voltages_that_differ_open_the_lock() {
    const DesignRead read = Read(File(
        R"("inputs": {"input_voltage_min_V": 10.5, "input_voltage_max_V": 15}, "locked": true)"));
    QVERIFY(!read.state->locked);
    QCOMPARE(FileVoltage(*read.state, *FindInputKey("input_voltage_min_V")), 10.5);
    QCOMPARE(FileVoltage(*read.state, *FindInputKey("input_voltage_max_V")), 15.0);
    QCOMPARE(Filled(read.notes),
             QStringList{"Die Eingangsspannungen sind als gekoppelt gespeichert, aber verschieden "
                         "(10.5 V und 15.0 V); die Kopplung ist aufgehoben."});
}

// Each row applies settings to the start-up state and compares the inputs written compactly
// afterwards. In start, %1 is the current, %2 the ripple and %3 the frequency; their start-up
// values are 50, 10 and 50.
void DesignFileTest::settings_apply_as_typing_does_data() {
    QTest::addColumn<QStringList>("settings");  // key=value, in order
    QTest::addColumn<QString>("inputs");        // the inputs afterwards, compact
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("error");
    const QString start =
        R"({"input_voltage_min_V":12.0,"input_voltage_max_V":12.0,"output_voltage_V":5.0,)"
        R"("output_current_mA":%1,"output_ripple_mVpp":%2,"diode_forward_mV":600,)"
        R"("switch_saturation_mV":800,"frequency_kHz":%3,"divider_current_uA":100,)"
        R"("transistor_hfe":20,"transistor_saturation_mV":800})";
    QTest::newRow("an integer") << QStringList{"output_current_mA=120"}
                                << start.arg(120).arg(10).arg(50) << QStringList{} << "";
    // Typed values are clamped like file values, but the note names the key without the "inputs."
    // prefix.
    QTest::newRow("clamped")
        << QStringList{"frequency_kHz=5"} << start.arg(50).arg(10).arg(10)
        << QStringList{"frequency_kHz: 5 liegt unter dem Mindestwert, übernommen wird 10."} << "";
    // Setting the mode loads its presets, so the earlier current of 120 is replaced by the
    // Inverter's 50, with 5.0 V in, -5.0 V out and 100 mVpp ripple.
    QTest::newRow("a mode loads its presets")
        << QStringList{"output_current_mA=120", "mode=inverter"}
        << R"({"input_voltage_min_V":5.0,"input_voltage_max_V":5.0,"output_voltage_V":-5.0,)"
           R"("output_current_mA":50,"output_ripple_mVpp":100,"diode_forward_mV":600,)"
           R"("switch_saturation_mV":800,"frequency_kHz":50,"divider_current_uA":100,)"
           R"("transistor_hfe":20,"transistor_saturation_mV":800})"
        << QStringList{} << "";
    // Both voltage entries in start are followed by "12.0,", and QString::replace changes every
    // match, so both sides become 15.5, as the lock requires.
    QTest::newRow("the lock carries the other side")
        << QStringList{"input_voltage_max_V=15.5"}
        << QString(start).arg(50).arg(10).arg(50).replace("12.0,", "15.5,")
        << QStringList{"input_voltage_max_V hat input_voltage_min_V mitgenommen, da die "
                       "Eingangsspannungen gekoppelt sind; es ist jetzt 15.5 (locked=false "
                       "trennt sie)."}
        << "";
    // Only the max entry is replaced: with the lock off, the min side stays 12.0 and nothing is
    // noted.
    QTest::newRow("unlocked sides stay apart")
        << QStringList{"locked=false", "input_voltage_max_V=15.5"}
        << QString(start).arg(50).arg(10).arg(50).replace("\"input_voltage_max_V\":12.0",
                                                          "\"input_voltage_max_V\":15.5")
        << QStringList{} << "";
    // A refused setting changes no input, so the inputs stay at the start-up values.
    QTest::newRow("unknown key") << QStringList{"current=5"} << start.arg(50).arg(10).arg(50)
                                 << QStringList{}
                                 << "current ist keine Einstellung eines Entwurfs: möglich sind "
                                    "mode, locked, series.NAME, parts.NAME und die Schlüssel von "
                                    "\"inputs\".";
    QTest::newRow("not a number") << QStringList{"frequency_kHz=fifty"}
                                  << start.arg(50).arg(10).arg(50) << QStringList{}
                                  << "frequency_kHz braucht eine Zahl, nicht fifty.";
    QTest::newRow("a series not offered")
        << QStringList{"series.Rsc=E192"} << start.arg(50).arg(10).arg(50) << QStringList{}
        << "series.Rsc: E192 ist keine E-Reihe dieses Bauteils.";
}

// Applies the settings in order to one state, as typing them one after another would; the notes of
// all the settings are collected.
void DesignFileTest::settings_apply_as_typing_does() {
    QFETCH(QStringList, settings);
    QFETCH(QString, inputs);
    QFETCH(QStringList, notes);
    QFETCH(QString, error);
    DesignState state = StartState();
    QStringList noted;
    QString failed;
    for (const QString& setting : settings) {
        // The key is the text before the first '=' and the value the text after it.
        const QStringList parts = setting.split('=');
        const SettingApplied applied =
            ApplySetting(state, parts[0].toStdString(), parts[1].toStdString());
        noted << Filled(applied.notes);
        // Only the last error is kept; with none, failed stays an empty string, which equals the
        // rows' "".
        if (applied.error) failed = Text(ferolan::Filled(*applied.error));
    }
    // Compact JSON of the inputs gives one string that holds every value, with voltages carrying
    // their one decimal.
    QCOMPARE(Text(json::WriteCompact(InputsObject(state))), inputs);
    QCOMPARE(noted, notes);
    QCOMPARE(failed, error);
}

void DesignFileTest::written_results_are_the_evaluation_and_its_ratings() {
    // The comma separator is set for this test and set back to "." at its end, so later tests see
    // the point again.
    SetDecimalSeparator(",");
    const DesignState state = StartState();
    const Evaluation evaluation = Evaluate(state);
    const RatingsOutcome ratings = ComputeRatings(evaluation.record);
    const json::Value file = Value(WriteDesign(state, evaluation, ratings));
    const json::Value& results = file.at("results");
    QCOMPARE(results.at("fields").at("ed_cap").get<std::string>(), std::string("380 pF"));
    // A field with no value is written as an empty text rather than being left out.
    QCOMPARE(results.at("fields").at("ed_ib").get<std::string>(), std::string());
    QVERIFY(results.at("messages").empty());
    const json::Value& written = results.at("ratings");
    // The written number must equal the computed rating exactly.
    QCOMPARE(written.at("switch_peak_A").get<double>(), ratings.ratings->switch_peak_A);
    QCOMPARE(written.at("output_voltage_range_V").size(), std::size_t(2));
    QVERIFY(!written.contains("transistor_off_voltage_V"));  // Step-Up/Down only
    QVERIFY(!results.contains("ratings_unavailable"));

    DesignState invalid = state;
    invalid.at(Input::ua) = 20;  // Step-Down above its input
    const Evaluation none = Evaluate(invalid);
    const json::Value noRatings = Value(WriteDesign(invalid, none, ComputeRatings(none.record)));
    // With no ratings, "ratings" is written as null and "ratings_unavailable" holds a non-empty
    // reason.
    QVERIFY(noRatings.at("results").at("ratings").is_null());
    QVERIFY(!noRatings.at("results").at("ratings_unavailable").get<std::string>().empty());
    SetDecimalSeparator(".");
}

// The start of the start-up design's file, as users see it in an editor.
void DesignFileTest::written_file_lists_the_design_in_order_one_member_a_line() {
    const Evaluation evaluation = Evaluate(StartState());
    const std::string file =
        WriteDesign(StartState(), evaluation, ComputeRatings(evaluation.record));
    // The expected text fixes the member order, two-space indentation, one member per line,
    // voltages and tenth-step values with one decimal (12.0, 20.0) and integers without one.
    QVERIFY(Text(file).startsWith(R"({
  "format": "ferolan-design",
  "version": 1,
  "mode": "step-down",
  "inputs": {
    "input_voltage_min_V": 12.0,
    "input_voltage_max_V": 12.0,
    "output_voltage_V": 5.0,
    "output_current_mA": 50,
    "output_ripple_mVpp": 10,
    "diode_forward_mV": 600,
    "switch_saturation_mV": 800,
    "frequency_kHz": 50,
    "divider_current_uA": 100,
    "transistor_hfe": 20,
    "transistor_saturation_mV": 800
  },
  "series": {
    "Ct": "E12",
    "Lmin": "E6",
    "Cout": "E6",
    "Rsc": "E12",
    "divider": "E24",
    "Rbe": "E12",
    "Rb": "E12"
  },
  "steps": {
    "output_current_mA": 10,
    "output_ripple_mVpp": 5,
    "diode_forward_mV": 10,
    "switch_saturation_mV": 50,
    "frequency_kHz": 10,
    "divider_current_uA": 10,
    "transistor_hfe": 5,
    "transistor_saturation_mV": 50
  },
  "locked": true,
  "parts": {
    "inductor_resistance_Ohm": 0.1,
    "cout_esr_Ohm": 0.05,
    "tolerance_L_percent": 20.0,
    "tolerance_Ct_percent": 5.0,
    "tolerance_Cout_percent": 20.0,
    "package": "DIP-8",
    "ambient_min_C": 0.0,
    "ambient_max_C": 50.0
  },
  "results": {
    "fields": {
      "ed_ib": "",
)"));
    // The file ends by closing results and the whole object, then a newline.
    QVERIFY(Text(file).endsWith("\n  }\n}\n"));
    const json::Value read = Value(file);
    QStringList keys;
    for (const auto& member : read.at("results").items()) keys << Text(member.key());
    // The results members must come in exactly this order.
    QCOMPARE(keys, QStringList({"fields", "messages", "ratings"}));
}

// The limit counts bytes, white space too.
void DesignFileTest::a_file_of_exactly_the_limit_is_read() {
    QByteArray file = File(R"("mode": "step-up")");
    // Pads with spaces up to exactly kMaxDesignFileBytes; trailing white space is still valid
    // JSON, so the file must be read.
    file += QByteArray(int(kMaxDesignFileBytes) - file.size(), ' ');
    const DesignRead read = Read(file);
    QVERIFY(read.state && read.state->mode == cmStepUp);
    // One byte more makes 1048577, which is refused with the size quoted.
    file += ' ';
    QCOMPARE(Text(ferolan::Filled(*Read(file).error)),
             QString("Die Datei ist mit 1048577 Bytes zu groß für einen Ferolan-Entwurf "
                     "(höchstens 1048576 Bytes)."));
}

QTEST_APPLESS_MAIN(DesignFileTest)
#include "tst_designfile.moc"
