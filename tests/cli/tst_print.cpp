// --print: each format shows the design exactly as the engine computes it for the window, in
// either decimal separator; --set types values as the window takes them; design files are read
// with their notes, and refused with the file's name; the exit status says whether the design
// was computed.

#include <QRegularExpression>

#include "cli/verbs.h"
#include "clitestsupport.h"
#include "engine/modepresets.h"
#include "engine/ratings.h"
#include "engine/ratingstexts.h"
#include "files/designfile.h"
#include "files/partfactsfile.h"

using namespace ferolan;
using namespace ferolan::testing;

// Registers DesignState with Qt's meta-type system, which QTest::addColumn<DesignState> and QFETCH
// need in order to carry whole states as test data.
Q_DECLARE_METATYPE(ferolan::DesignState)

namespace {

// What the window shows for a state, computed by the engine alone: the reference every format
// is compared with.
struct Expected {
    // The engine's evaluation of the state: field texts, colours, messages, the computed flag and
    // any fault, all in the separator ExpectedFor set.
    Evaluation evaluation;
    // Either the part ratings or, in `reason`, the sentence saying why there are none.
    RatingsOutcome ratings;
    // Names of the red fields in the order the CLI's "red" member lists them: the four
    // input-voltage fields first, then ed_tratio, then ed_cpeak. QCOMPARE checks this order.
    std::vector<std::string> red;
};

// Sets the separator before evaluating so the field texts carry it, then sets it back to "." so
// the code that follows in the same process starts from the default.
Expected ExpectedFor(const DesignState& state, const char* separator) {
    SetDecimalSeparator(separator);
    // The ratings and red list start empty and are filled by the branch below.
    Expected expected{Evaluate(state), {}, {}};
    // With the input pair red, the ratings are not computed. The reason is kMinAboveMax with no
    // values to fill in, and all four input-voltage fields count as red.
    if (expected.evaluation.inputVoltagesRed) {
        expected.ratings.reason = Sentence{ratingtexts::kMinAboveMax, {}};
        expected.red = {"se_ui_min", "se_uin_min", "se_ui_max", "se_uin_max"};
    } else {
        expected.ratings = ComputeRatings(expected.evaluation.record);
    }
    // These two come after the input fields, matching the order the CLI prints.
    if (expected.evaluation.tratioColour == FontColour::Red) expected.red.push_back("ed_tratio");
    if (expected.evaluation.cpeakColour == FontColour::Red) expected.red.push_back("ed_cpeak");
    SetDecimalSeparator(".");
    return expected;
}

// For example, settings {"mode=step-up", "output_voltage_V=40"} and format "json" give --print
// --format json --set mode=step-up --set output_voltage_V=40.
QStringList Arguments(const QStringList& settings, const QString& format) {
    QStringList arguments{"--print", "--format", format};
    for (const QString& setting : settings) arguments << "--set" << setting;
    return arguments;
}

// The cells of a line of the text format: separated by two blanks or more.
QStringList Cells(const QString& line) {
    // Compiled once. A single blank stays inside a cell, so "  Iout  500  mA" splits into {"Iout",
    // "500", "mA"}. An empty line gives an empty list.
    static const QRegularExpression gap(QStringLiteral(" {2,}"));
    return line.trimmed().split(gap, Qt::SkipEmptyParts);
}

// The label must have two blanks on each side, so a label is not matched by a longer one that
// starts with it. With no match the result is empty, and Cells turns that into an empty list.
QString LineStarting(const QStringList& lines, const QString& label) {
    for (const QString& line : lines) {
        if (line.startsWith("  " + label + "  ")) return line;
    }
    return {};
}

// Chooses the mode the way picking it in the window does, so the preset's values replace those of
// the start-up design.
DesignState Preset(TConverterMode mode) {
    DesignState state = StartState();
    ChooseMode(state, mode);
    return state;
}

}  // namespace

// Each format test's _data slot forwards to designs_data, so json, csv and text run over the same
// rows and the same expected statuses.
class PrintTest : public QObject {
    Q_OBJECT
  private slots:
    // Shared row table: settings passed to --set, the state they should produce, and the expected
    // exit status.
    void designs_data();
    void json_shows_what_the_window_shows_data() { designs_data(); }
    void json_shows_what_the_window_shows();
    void csv_holds_the_json_in_one_row_data() { designs_data(); }
    void csv_holds_the_json_in_one_row();
    void text_shows_the_window_rows_data() { designs_data(); }
    void text_shows_the_window_rows();
    // Not data-driven: it runs the start-up design once for each separator.
    void field_texts_take_the_decimal_separator();

    void settings_type_values_as_the_window_does_data();
    void settings_type_values_as_the_window_does();
    void refused_settings_print_nothing_data();
    void refused_settings_print_nothing();

    // Design files: the settings they carry, notes on odd content, and refusals that name the
    // file.
    void design_file_is_read_with_its_settings();
    void design_file_notes_are_said_once_and_keep_status_0();
    void unreadable_files_are_refused_with_their_name_data();
    void unreadable_files_are_refused_with_their_name();
    void oversized_file_is_refused_before_it_is_read();
};

// The start-up design, the preset of every mode, and the designs that end each way the window
// knows: red fields in a computed design, the input pair red, no valid design, an arithmetic
// fault, and computed designs that cannot be built (without part ratings). Each expected state
// is built by the engine's own functions (ChooseMode, EnterValue); the status is 0 only for a
// design with ratings.
void PrintTest::designs_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<DesignState>("state");
    QTest::addColumn<int>("status");
    // Every design is added twice, once per separator. The tag ends in the separator, and the test
    // functions read it back from QTest::currentDataTag.
    for (const char* separator : {".", ","}) {
        // Returns the row's QTestData so the three columns can be streamed onto it. The tag looks
        // like "start-up, separator ,".
        const auto row = [separator](const char* name) -> QTestData& {
            return QTest::addRow("%s, separator %s", name, separator);
        };
        row("start-up") << QStringList{} << StartState() << kExitComputed;
        for (const ModePreset& preset : ModePresets()) {
            // The preset's picture name becomes the tag, and the CLI setting is "mode=" plus the
            // mode's key.
            row(preset.picture.data()) << QStringList{"mode=" + Text(ModeKey(preset.mode))}
                                       << Preset(preset.mode) << kExitComputed;
        }
        DesignState drive = Preset(cmStepUpDown);
        EnterValue(drive, Input::current, 900);  // Ipeak above 1.5 A: red, with a note
        row("Step-Up/Down, 900 mA")
            << QStringList{"mode=step-up-down", "output_current_mA=900"} << drive << kExitComputed;
        DesignState duty = Preset(cmStepUp);
        EnterValue(duty, Input::ua, 40);  // 5 V to 40 V: duty cycle above 0.857, red
        row("Step-Up to 40 V") << QStringList{"mode=step-up", "output_voltage_V=40"} << duty
                               << kExitComputed;
        DesignState pair = StartState();
        // Unlocked first, so entering the minimum does not carry the maximum along. The settings
        // say "locked=false" for the same reason.
        pair.locked = false;
        EnterValue(pair, Input::ui_min, 20);  // 20 V above 12 V
        row("minimum above maximum")
            << QStringList{"locked=false", "input_voltage_min_V=20"} << pair << kExitNotComputed;
        DesignState invalid = StartState();
        EnterValue(invalid, Input::ua, 20);  // Step-Down from 12 V up to 20 V
        row("Step-Down upwards") << QStringList{"output_voltage_V=20"} << invalid
                                 << kExitNotComputed;
        // Two entries are needed: the output voltage set to 0 and the diode set to 800 mV together
        // make the ratio degenerate.
        DesignState degenerate = Preset(cmStepUp);
        EnterValue(degenerate, Input::ua, 0);  // Uout + Uf = Usat: ton/toff = -1
        EnterValue(degenerate, Input::uf, 800);
        row("degenerate Step-Up") << QStringList{"mode=step-up", "output_voltage_V=0",
                                                 "diode_forward_mV=800"}
                                  << degenerate << kExitNotComputed;
        DesignState downwards = Preset(cmStepUp);
        EnterValue(downwards, Input::ua, 3);  // 5 V to 3 V: negative times, no message
        row("Step-Up below its input")
            << QStringList{"mode=step-up", "output_voltage_V=3"} << downwards << kExitNotComputed;
        // Part facts are set directly on the state. The settings name mode after the parts, yet
        // the row expects exactly this state, so the order of --set must not change the outcome.
        DesignState built = Preset(cmStepUp);
        built.facts.hand(HandPart::L) = 220e-6;
        built.facts.package = Package::Soic8;
        // A tolerance of 10 percent in the setting is stored as the fraction 0.1.
        built.facts.tolerance_L = 0.1;
        built.facts.ambient_max_C = 85;
        row("Step-Up with facts about its parts")
            << QStringList{"parts.ambient_max_C=85", "parts.L=220e-6", "mode=step-up",
                           "parts.package=SOIC-8", "parts.tolerance_L_percent=10"}
            << built << kExitComputed;
        // Not computed: the start-up design asked for a 1 V output.
        DesignState low = StartState();
        EnterValue(low, Input::ua, 1);  // 1.0 V: no divider sets it
        row("Step-Down to 1 V") << QStringList{"output_voltage_V=1"} << low << kExitNotComputed;
    }
}

void PrintTest::json_shows_what_the_window_shows() {
    QFETCH(QStringList, settings);
    QFETCH(DesignState, state);
    QFETCH(int, status);
    // The tag's last character picks the separator: "..., separator ," gives ",".
    const char* separator = QByteArray(QTest::currentDataTag()).endsWith(',') ? "," : ".";
    // Computed before the CLI runs. ExpectedFor leaves the separator at "." again.
    const Expected expected = ExpectedFor(state, separator);
    const Outcome outcome = RunCli(Arguments(settings, "json"), separator);
    QCOMPARE(outcome.status, status);
    const json::Value printed = ReadJson(outcome.out);

    // Keys are compared as an ordered list, so the JSON's member order is checked as well.
    // ratings_unavailable appears only when a reason exists.
    QStringList keys;
    for (const auto& member : printed.items()) keys << Text(member.key());
    QStringList expectedKeys{"inputs", "mode", "series",   "parts", "valid",
                             "fields", "red",  "messages", "error", "ratings"};
    if (expected.ratings.reason) expectedKeys << "ratings_unavailable";
    QCOMPARE(keys, expectedKeys);

    // Inputs, series and parts are compared with objects built by the same helpers the CLI output
    // is checked against everywhere.
    QVERIFY(printed.at("inputs") == InputsObject(state));
    QCOMPARE(Text(printed.at("mode").get<std::string>()), Text(ModeKey(state.mode)));
    QVERIFY(printed.at("series") == SeriesObject(state));
    QVERIFY(printed.at("parts") == PartFactsObject(state.facts));
    QCOMPARE(printed.at("valid").get<bool>(), expected.evaluation.Computed());
    // Every field, in enum order from 0 to kFieldCount - 1, as "name: text". A missing, extra or
    // reordered field fails.
    QStringList fields;
    QStringList expectedFields;
    for (const auto& field : printed.at("fields").items())
        fields << Text(field.key()) + ": " + Text(field.value().get<std::string>());
    for (int i = 0; i < kFieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        expectedFields << Text(Name(field)) + ": " + Text(expected.evaluation.text(field));
    }
    QCOMPARE(fields, expectedFields);
    QCOMPARE(Strings(printed.at("red")), expected.red);
    QCOMPARE(Strings(printed.at("messages")), expected.evaluation.messages);
    // "error" holds the fault's description, or is JSON null when there was no fault.
    if (expected.evaluation.fault)
        QCOMPARE(Text(printed.at("error").get<std::string>()),
                 Text(Describe(*expected.evaluation.fault)));
    else
        QVERIFY(printed.at("error").is_null());
    QVERIFY(printed.at("ratings") == RatingsObject(expected.ratings, state.mode));
    if (expected.ratings.reason)
        QCOMPARE(Text(printed.at("ratings_unavailable").get<std::string>()),
                 Text(Filled(*expected.ratings.reason)));
    // Why the design cannot be built goes to the error output: as the window says it when it
    // was not computed, as its ratings say it when it was.
    if (status == kExitNotComputed) {
        // The reason is built under the run's separator, because the described fault and the
        // filled sentences carry numbers in it.
        SetDecimalSeparator(separator);
        // Chosen in this order: an arithmetic fault, then the first message of a design that was
        // not computed, then the ratings' reason for a computed one.
        const std::string reason = expected.evaluation.fault ? Describe(*expected.evaluation.fault)
                                   : !expected.evaluation.Computed()
                                       ? expected.evaluation.messages.front()
                                       : Filled(*expected.ratings.reason);
        SetDecimalSeparator(".");
        // Exactly one line on the error output, prefixed "ferolan: ".
        QCOMPARE(Text(outcome.err), Text("ferolan: " + reason + "\n"));
    } else {
        // Computed designs with ratings write nothing to the error output.
        QCOMPARE(Text(outcome.err), QString());
    }
}

void PrintTest::csv_holds_the_json_in_one_row() {
    QFETCH(QStringList, settings);
    QFETCH(DesignState, state);
    QFETCH(int, status);
    const char* separator = QByteArray(QTest::currentDataTag()).endsWith(',') ? "," : ".";
    const Outcome csv = RunCli(Arguments(settings, "csv"), separator);
    // The JSON run with the same settings is the reference every CSV cell is checked against.
    const Outcome jsonRun = RunCli(Arguments(settings, "json"), separator);
    QCOMPARE(csv.status, status);
    // Unlike the report's CSV file, standard output gets no byte-order mark: the next program
    // of a pipe would read it as part of the first column's name.
    QVERIFY(!csv.out.starts_with("\xEF\xBB\xBF"));
    const json::Value printed = ReadJson(jsonRun.out);
    const auto rows = ReadCsv(csv.out);
    // Header plus exactly one data row.
    QCOMPARE(int(rows.size()), 2);
    const auto& header = rows[0];
    const auto& row = rows[1];
    QCOMPARE(row.size(), header.size());

    // Every member of the JSON has its column: inputs as numbers, texts as they are.
    for (const auto& input : printed.at("inputs").items())
        QCOMPARE(std::stod(Cell(header, row, input.key())), input.value().get<double>());
    QCOMPARE(Cell(header, row, "mode"), std::string(ModeKey(state.mode)));
    for (const auto& series : printed.at("series").items())
        QCOMPARE(Cell(header, row, "series." + series.key()), series.value().get<std::string>());
    // The boolean "valid" is written as "1" or "0".
    QCOMPARE(Cell(header, row, "valid"), std::string(printed.at("valid").get<bool>() ? "1" : "0"));
    for (const auto& field : printed.at("fields").items())
        QCOMPARE(Text(Cell(header, row, field.key())), Text(field.value().get<std::string>()));
    // Messages share one cell, joined by " | ". No messages give an empty cell.
    std::string messages;
    for (const std::string& message : Strings(printed.at("messages")))
        messages += (messages.empty() ? "" : " | ") + message;
    QCOMPARE(Text(Cell(header, row, "messages")), Text(messages));
    const json::Value& error = printed.at("error");
    // A null error becomes an empty cell.
    QCOMPARE(Text(Cell(header, row, "error")),
             error.is_null() ? QString() : Text(error.get<std::string>()));
    const json::Value& ratings = printed.at("ratings");
    for (const auto& rating : ratings.items()) {
        const std::string column = "ratings." + rating.key();
        // Warnings are sentences and get no numeric column, so they are skipped here.
        if (rating.key() == "warnings") continue;
        // A two-element array becomes two columns, NAME.low and NAME.high. Every other rating is a
        // single number.
        if (rating.value().is_array()) {
            QCOMPARE(std::stod(Cell(header, row, column + ".low")),
                     rating.value()[0].get<double>());
            QCOMPARE(std::stod(Cell(header, row, column + ".high")),
                     rating.value()[1].get<double>());
        } else {
            QCOMPARE(std::stod(Cell(header, row, column)), rating.value().get<double>());
        }
    }
    // Without ratings the reason gets its own column, and the rating columns stay empty;
    // switch_peak_A is the one checked.
    if (ratings.is_null()) {
        QCOMPARE(Text(Cell(header, row, "ratings_unavailable")),
                 Text(printed.at("ratings_unavailable").get<std::string>()));
        QCOMPARE(Cell(header, row, "ratings.switch_peak_A"), std::string());
    }
}

// The text format's rows, cell by cell: the window's labels with the engine's texts.
void PrintTest::text_shows_the_window_rows() {
    QFETCH(QStringList, settings);
    QFETCH(DesignState, state);
    QFETCH(int, status);
    const char* separator = QByteArray(QTest::currentDataTag()).endsWith(',') ? "," : ".";
    const Expected expected = ExpectedFor(state, separator);
    const Outcome outcome = RunCli(Arguments(settings, "text"), separator);
    QCOMPARE(outcome.status, status);
    const QStringList lines = Lines(outcome.out);
    // Dereferenced without a check: every mode reached by the rows is expected to have a preset,
    // whose title is the first line.
    const ModePreset& preset = *PresetOf(state.mode);
    QCOMPARE(lines.value(0), Text(preset.title));

    // The whole volts, the separator and the tenths. For example, 12 and 0 with "," give "12,0".
    const QString voltage =
        QString("%1%2%3").arg(state.at(Input::ui_min)).arg(separator).arg(state.at(Input::uin_min));
    QStringList uinmin{"Uinmin", voltage, "V"};
    // "(rot)" is a cell of its own after the unit when the input pair is red.
    if (expected.evaluation.inputVoltagesRed) uinmin << "(rot)";
    QCOMPARE(Cells(LineStarting(lines, "Uinmin")), uinmin);
    // The output current is a whole number of mA, with no separator.
    QCOMPARE(Cells(LineStarting(lines, "Iout")),
             (QStringList{"Iout", QString::number(state.at(Input::current)), "mA"}));
    // The hfe row is printed only for presets of the transistor group.
    QCOMPARE(LineStarting(lines, "hfe").isEmpty(), !preset.transistorGroup);

    // As a cell: without the blank an empty prefix leaves at the end ("0,0 " for no R2).
    const auto text = [&](Field field) {
        // Trimmed so an empty prefix's trailing blank does not count as part of the cell.
        QString shown = Text(expected.evaluation.text(field)).trimmed();
        const std::string name(Name(field));
        // A red field that shows no text gets no "(rot)", so that cell disappears entirely.
        if (!shown.isEmpty() &&
            std::find(expected.red.begin(), expected.red.end(), name) != expected.red.end())
            shown += " (rot)";
        return shown;
    };
    // Drops empty strings because Cells skips empty parts. A field with no text, or the Ibe pair
    // outside the transistor group, leaves no cell.
    const auto cells = [](QStringList list) {
        list.removeAll(QString());
        return list;
    };
    const QString cap = LineStarting(lines, "Ct");
    QCOMPARE(Cells(cap), cells({"Ct", text(Field::ed_cap), "E12", text(Field::ed_e_cap)}));
    QCOMPARE(Cells(LineStarting(lines, "R2")), cells({"R2", "E24", text(Field::ed_r2)}));
    QCOMPARE(Cells(LineStarting(lines, "Ton/Toff")),
             cells({"Ton/Toff", text(Field::ed_tratio), "Ton", text(Field::ed_ton), "I'peak",
                    text(Field::ed_ipeak2), preset.transistorGroup ? "Ibe" : "",
                    preset.transistorGroup ? text(Field::ed_ibe) : ""}));
    // The rounded values stand in one column.
    if (expected.evaluation.Computed()) {
        // The rounded coil text must start at the same column as the capacitor's. This is checked
        // only for computed designs.
        const QString coil = LineStarting(lines, "Lmin");
        QCOMPARE(coil.indexOf(text(Field::ed_e_coil)), cap.indexOf(text(Field::ed_e_cap)));
    }

    QStringList messages;
    // Each message is indented two blanks, and the fault's description follows them.
    for (const std::string& message : expected.evaluation.messages)
        messages << "  " + Text(message);
    if (expected.evaluation.fault) messages << "  " + Text(Describe(*expected.evaluation.fault));
    const qsizetype messagesAt = lines.indexOf("Meldungen");
    // The "Meldungen" heading appears exactly when there is something to list. The lines right
    // after it are compared one by one.
    QCOMPARE(messagesAt < 0, messages.isEmpty());
    if (messagesAt >= 0) QCOMPARE(lines.mid(messagesAt + 1, messages.size()), messages);

    // The ratings heading is always printed and is never the first line.
    const qsizetype ratingsAt = lines.indexOf("Bauteilbelastungen");
    QVERIFY(ratingsAt > 0);
    const QStringList ratingLines = lines.mid(ratingsAt + 1);
    // Without ratings the section holds a single line: the filled reason.
    if (!expected.ratings.ratings) {
        QCOMPARE(ratingLines, QStringList{"  " + Text(Filled(*expected.ratings.reason))});
    } else {
        // Each warning must appear somewhere in the section, as "  Warnung: " and its filled
        // sentence.
        for (const Sentence& warning : expected.ratings.warnings)
            QVERIFY(ratingLines.contains("  Warnung: " + Text(Filled(warning))));
        // The efficiency line must carry its percent sign followed by at least two blanks.
        const QString efficiency = ratingLines.filter("Wirkungsgrad").value(0);
        QVERIFY2(efficiency.contains(" %  "), qPrintable(efficiency));
    }
}

// A worked example: the start-up design's R2 reads 36,0 k in the window with a comma.
void PrintTest::field_texts_take_the_decimal_separator() {
    // The same design once with each separator. Only the field texts change.
    for (const char* separator : {",", "."}) {
        const Outcome outcome = RunCli({"--print", "--format", "json"}, separator);
        const json::Value printed = ReadJson(outcome.out);
        // For example, with "," the expected text is "36,0 k".
        QCOMPARE(Text(printed.at("fields").at("ed_r2").get<std::string>()),
                 QString("36") + separator + "0 k");
        // Numbers are the file's, whatever the separator.
        QVERIFY(Lines(outcome.out).contains("    \"input_voltage_min_V\": 12.0,"));
    }
}

void PrintTest::settings_type_values_as_the_window_does_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<DesignState>("state");
    QTest::addColumn<QStringList>("notes");
    // The expected states are typed with the engine's EnterValue; the notes are the sentences of
    // files/designtexts.h.
    DesignState modeFirst = Preset(cmStepUp);
    // The expected state chooses Step-Up before entering 15 V, while the settings name the voltage
    // first.
    EnterValue(modeFirst, Input::ua, 15);
    QTest::addRow("mode before the others, whatever their order")
        << QStringList{"output_voltage_V=15", "mode=step-up"} << modeFirst << QStringList{};
    DesignState linked = StartState();
    // 9.5 V is entered as 9 whole volts and 5 tenths. With the lock on, EnterValue moves the
    // maximum along as well.
    EnterValue(linked, Input::ui_min, 9);
    EnterValue(linked, Input::uin_min, 5);
    QTest::addRow("the lock carries the maximum along")
        << QStringList{"input_voltage_min_V=9.5"} << linked
        << QStringList{
               "input_voltage_min_V hat input_voltage_max_V mitgenommen, da die "
               "Eingangsspannungen gekoppelt sind; es ist jetzt 9.5 (locked=false trennt "
               "sie)."};
    DesignState apart = StartState();
    apart.locked = false;
    // Unlocked, so only the maximum becomes 20 V and the minimum keeps its start-up value.
    EnterValue(apart, Input::ui_max, 20);
    QTest::addRow("opened, the other side stays")
        << QStringList{"locked=false", "input_voltage_max_V=20"} << apart << QStringList{};
    DesignState series = StartState();
    series.at(SeriesBox::pr_cout) = 3;  // E24
    series.at(SeriesBox::pr_div) = 6;   // E192
    QTest::addRow("series") << QStringList{"series.Cout=E24", "series.divider=E192"} << series
                            << QStringList{};
    DesignState clamped = StartState();
    // 5000 mA is clamped to the highest value, 1500. The same setting given twice must give only
    // one note.
    EnterValue(clamped, Input::current, 1500);
    QTest::addRow("clamped, said once")
        << QStringList{"output_current_mA=5000", "output_current_mA=5000"} << clamped
        << QStringList{"output_current_mA: 5000 liegt über dem Höchstwert, übernommen wird 1500."};
    DesignState inverter = Preset(cmInverter);
    // -12.5 V is split into -12 whole volts and 5 tenths, with the tenths entered as a positive 5.
    EnterValue(inverter, Input::ua, -12);
    EnterValue(inverter, Input::uan, 5);
    QTest::addRow("a negative output")
        << QStringList{"mode=inverter", "output_voltage_V=-12.5"} << inverter << QStringList{};
}

void PrintTest::settings_type_values_as_the_window_does() {
    QFETCH(QStringList, settings);
    QFETCH(DesignState, state);
    QFETCH(QStringList, notes);
    // No separator is passed, so this runs with RunCli's default.
    const Outcome outcome = RunCli(Arguments(settings, "json"));
    QCOMPARE(outcome.status, kExitComputed);
    const json::Value printed = ReadJson(outcome.out);
    QVERIFY(printed.at("inputs") == InputsObject(state));
    QVERIFY(printed.at("series") == SeriesObject(state));
    QCOMPARE(Text(printed.at("mode").get<std::string>()), Text(ModeKey(state.mode)));
    QStringList said;
    // Each note is prefixed "ferolan: Hinweis: ". The error output is compared line by line, so a
    // note said twice fails.
    for (const QString& note : notes) said << "ferolan: Hinweis: " + note;
    QCOMPARE(Lines(outcome.err), said);
}

void PrintTest::refused_settings_print_nothing_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("error");
    // The sentences of files/designtexts.h, filled as ApplySetting fills them.
    QTest::addRow("unknown key") << "colour=red"
                                 << "colour ist keine Einstellung eines Entwurfs: möglich sind "
                                    "mode, locked, series.NAME, parts.NAME und die Schlüssel von "
                                    "\"inputs\".";
    // Only the start is given: the test checks a prefix, so the rest of the sentence is left open.
    QTest::addRow("unknown series box") << "series.Lx=E12"
                                        << "series.Lx ist keine Einstellung";
    QTest::addRow("not a number") << "output_current_mA=viel"
                                  << "output_current_mA braucht eine Zahl, nicht viel.";
    QTest::addRow("a decimal comma") << "output_voltage_V=5,5"
                                     << "output_voltage_V braucht eine Zahl, nicht 5,5.";
    QTest::addRow("not whole") << "output_current_mA=50.5"
                               << "output_current_mA muss eine ganze Zahl sein, nicht 50.5.";
    QTest::addRow("two decimals") << "output_voltage_V=5.25"
                                  << "output_voltage_V darf höchstens eine Nachkommastelle haben";
    QTest::addRow("series not offered") << "series.Ct=E192"
                                        << "series.Ct: E192 ist keine E-Reihe dieses Bauteils.";
    QTest::addRow("not a boolean") << "locked=ja"
                                   << "locked braucht true oder false, nicht ja.";
    QTest::addRow("unknown mode") << "mode=buck"
                                  << "\"buck\" ist keine Betriebsart von Ferolan";
    QTest::addRow("unknown part fact") << "parts.Lmin=1e-4"
                                       << "parts.Lmin ist keine Einstellung eines Entwurfs";
    QTest::addRow("tolerance out of range")
        << "parts.tolerance_Ct_percent=55"
        << "parts.tolerance_Ct_percent muss zwischen 0 und 50 % liegen, nicht 55.";
    QTest::addRow("part in hand with a unit") << "parts.L=220u"
                                              << "parts.L braucht eine Zahl, nicht 220u.";
    QTest::addRow("unknown package") << "parts.package=TO-92"
                                     << "parts.package: \"TO-92\" ist kein Gehäuse des MC34063";
    // Checked once every setting is in: the default highest ambient temperature is 50 °C.
    QTest::addRow("ambient range reversed")
        << "parts.ambient_min_C=60"
        << "parts.ambient_min_C (60 °C) liegt über parts.ambient_max_C (50 °C)";
}

void PrintTest::refused_settings_print_nothing() {
    QFETCH(QString, setting);
    QFETCH(QString, error);
    // "mode=inverter" comes before the refused setting, so the setting is refused in a design that
    // is otherwise valid.
    const Outcome outcome = RunCli({"--print", "--set", "mode=inverter", "--set", setting});
    QCOMPARE(outcome.status, kExitBadCall);
    QCOMPARE(Text(outcome.out), QString());
    // Checks a prefix, because some sentences continue beyond what the row gives.
    QVERIFY2(Text(outcome.err).startsWith("ferolan: Fehler: " + error), outcome.err.c_str());
}

void PrintTest::design_file_is_read_with_its_settings() {
    // The design departs from its preset in a value, a series box, the lock, a part in hand and a
    // part fact, so each must survive the round trip through the file.
    DesignState state = Preset(cmStepUpDown);
    EnterValue(state, Input::thfe, 55);
    state.at(SeriesBox::pr_rb) = 4;  // E48
    state.locked = false;
    EnterValue(state, Input::ui_max, 9);
    state.facts.hand(HandPart::Rb) = 680;
    state.facts.cout_esr_Ohm = 0.2;
    TemporaryFiles files;
    // The file is written by WriteDesign from the state's evaluation and ratings computed from an
    // empty record. Only inputs, series and parts are read back.
    const QString path = files.Write(
        "entwurf.ferolan",
        QByteArray::fromStdString(WriteDesign(state, Evaluate(state), ComputeRatings({}))));

    // The file is a positional argument after --print. A clean read writes nothing to the error
    // output.
    const Outcome read = RunCli({"--print", path, "--format", "json"});
    QCOMPARE(read.status, kExitComputed);
    QCOMPARE(Text(read.err), QString());
    const json::Value printed = ReadJson(read.out);
    QVERIFY(printed.at("inputs") == InputsObject(state));
    QVERIFY(printed.at("series") == SeriesObject(state));
    QVERIFY(printed.at("parts") == PartFactsObject(state.facts));

    // An empty value gives the part in hand back to its series value.
    const Outcome series = RunCli({"--print", path, "--set", "parts.Rb=", "--format", "json"});
    QCOMPARE(series.status, kExitComputed);
    DesignState seriesRb = state;
    // The expected parts differ from the file's only in Rb, whose part in hand is cleared.
    seriesRb.facts.hand(HandPart::Rb).reset();
    QVERIFY(ReadJson(series.out).at("parts") == PartFactsObject(seriesRb.facts));

    DesignState changed = state;
    EnterValue(changed, Input::ui_min, 4);  // unlinked: the maximum stays
    // The setting comes before the path and the format is given as "--format=json". The setting
    // must still apply on top of the file.
    const Outcome set =
        RunCli({"--print", "--set", "input_voltage_min_V=4", path, "--format=json"});
    QCOMPARE(set.status, kExitComputed);
    QVERIFY(ReadJson(set.out).at("inputs") == InputsObject(changed));
}

void PrintTest::design_file_notes_are_said_once_and_keep_status_0() {
    TemporaryFiles files;
    // The file holds a clamped current, an unknown input and an unknown top-level member. All are
    // noted, and none of them refuses the file.
    const QString path = files.Write("alt.ferolan", R"({
        "format": "ferolan-design", "version": 1, "mode": "step-up",
        "inputs": {"output_voltage_V": 15.0, "output_current_mA": 2500, "colour": 3},
        "colour": "red"
    })");
    const Outcome outcome = RunCli({"--print", path});
    QCOMPARE(outcome.status, kExitComputed);
    // Each note names the file's path after the "Hinweis" prefix. The inputs' notes come before
    // the top-level one.
    const QString file = "ferolan: Hinweis: " + path + ": ";
    QCOMPARE(Lines(outcome.err),
             (QStringList{
                 file + "inputs.output_current_mA: 2500 liegt über dem Höchstwert, übernommen wird "
                        "1500.",
                 file + "inputs.colour ist unbekannt und wurde übergangen.",
                 file + "colour ist unbekannt und wurde übergangen."}));
    // Without --format the text format is printed, whose first line is the preset's title.
    QCOMPARE(Lines(outcome.out).value(0), QString("Step-Up"));
}

void PrintTest::unreadable_files_are_refused_with_their_name_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // null: no such file
    QTest::addColumn<QString>("error");       // %1 the file's path
    QTest::addRow("missing") << "fehlt.ferolan" << QByteArray()
                             << "Fehler: Die Datei %1 gibt es nicht.";
    QTest::addRow("not JSON") << "kaputt.ferolan" << QByteArray("{\"format\": \"ferolan-design\",")
                              << "Fehler: %1: Die Datei ist kein gültiges JSON. Zeile 1, Spalte ";
    QTest::addRow("not a design") << "fremd.ferolan" << QByteArray("{\"format\": \"svg\"}")
                                  << "Fehler: %1: Die Datei ist kein Ferolan-Entwurf: ihr Format "
                                     "ist \"svg\", nicht \"ferolan-design\".";
    QTest::addRow("newer version")
        << "neu.ferolan" << QByteArray("{\"format\": \"ferolan-design\", \"version\": 7}")
        << "Fehler: %1: Der Entwurf hat die Version 7 und stammt von einem neueren Ferolan";
    QTest::addRow("a folder") << "." << QByteArray()
                              << "Fehler: %1 ist ein Ordner und keine Datei.";
}

void PrintTest::unreadable_files_are_refused_with_their_name() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    TemporaryFiles files;
    // A null content writes no file, so only its path exists. The "." row names the temporary
    // folder itself.
    const QString path = content.isNull() ? files.Path(name) : files.Write(name, content);
    const Outcome outcome = RunCli({"--print", path});
    QCOMPARE(outcome.status, kExitBadCall);
    QCOMPARE(Text(outcome.out), QString());
    // %1 is filled with the path actually used, so the message must name the file.
    QVERIFY2(Text(outcome.err).startsWith("ferolan: " + error.arg(path)), outcome.err.c_str());
}

// A file of 64 GiB without a byte written: refused from its size alone, at once.
void PrintTest::oversized_file_is_refused_before_it_is_read() {
    TemporaryFiles files;
    const QString path = files.Write("riesig.ferolan", {});
    QFile file(path);
    // 64 << 30 is 68719476736 bytes.
    const qint64 size = qint64(64) << 30;
    // Resizing extends the file without writing to it. Where the folder cannot hold that, the test
    // is skipped.
    if (!file.resize(size)) QSKIP("the temporary folder holds no sparse files");
    // Run with --sweep rather than --print, so the size check also applies to the file --sweep
    // reads. The sweep range itself is never reached.
    const Outcome outcome = RunCli({"--sweep", "output_current_mA=10:20:10", path});
    QCOMPARE(outcome.status, kExitBadCall);
    // The message gives the exact size and the limit of 1048576 bytes, and ends the error output.
    QCOMPARE(Text(outcome.err),
             QString("ferolan: Fehler: %1: Die Datei ist mit %2 Bytes zu groß für einen "
                     "Ferolan-Entwurf (höchstens 1048576 Bytes).\n")
                 .arg(path)
                 .arg(size));
}

// Runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(PrintTest)
#include "tst_print.moc"
