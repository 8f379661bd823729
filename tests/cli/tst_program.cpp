// The program itself on the command line, as a user runs it: exit statuses, what goes to the
// standard output and what to the error output, the regional separator from the environment,
// a design from the standard input, a lost output, and no Qt library loaded on the way.

#include <sys/stat.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "clitestsupport.h"
#include "engine/ratingskeys.h"

using namespace ferolan::testing;

namespace {

// The result of one run of the program. The exit code and both outputs are decoded as UTF-8, so
// each test can compare texts with umlauts directly.
struct Run {
    // Stays -1 when the program crashed or had to be killed, so no expected status of 0, 1 or 2
    // can match such a run.
    int status = -1;
    QString out;
    QString err;
};

// The program with a clean environment plus `environment`, `input` on its standard input.
Run RunFerolan(const QStringList& arguments, const QStringList& environment = {},
               const QByteArray& input = {}, const QString& outputFile = {}) {
    // Runs the program synchronously: it starts, is fed its input, and waits up to a minute before
    // the outputs are read in one piece.
    QProcess program;
    // A default-constructed QProcessEnvironment is empty. Only PATH is copied from the test's own
    // environment, so the runner's LANG, LC_*, LANGUAGE, HOME or DISPLAY never reach the program,
    // and each case sets exactly what it needs.
    QProcessEnvironment variables;
    variables.insert("PATH", qEnvironmentVariable("PATH"));
    // Each entry is split at its first '=': "LC_ALL=" gives LC_ALL with an empty value, and
    // "A=b=c" gives A with "b=c", since section from field 1 takes the rest.
    for (const QString& variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    program.setProcessEnvironment(variables);
    // With a file given, standard output goes there instead of the pipe, so readAllStandardOutput
    // later yields nothing. The tests use this with /dev/full.
    if (!outputFile.isEmpty()) program.setStandardOutputFile(outputFile);
    program.start(QStringLiteral(FEROLAN_PROGRAM), arguments);
    // qFatal ends the whole test run, not just the case, because no case can say anything without
    // the program.
    if (!program.waitForStarted()) qFatal("the program did not start");
    // The input is written and then the write channel is closed, so a program reading standard
    // input sees its end. With no input, it sees end of file at once instead of waiting for more.
    program.write(input);
    program.closeWriteChannel();
    Run run;
    // A program that waits (on a named pipe, say) fails the test instead of hanging it.
    if (!program.waitForFinished(60000)) {
        // After a kill the process is waited for again, so it is reaped before the QProcess goes
        // out of scope. The status stays -1.
        program.kill();
        program.waitForFinished();
        run.err = QStringLiteral("the program did not end");
        return run;
    }
    // A crash reports CrashExit, and exitCode then means nothing, so it is turned into -1.
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    // Both outputs are read only after the end, when everything the program wrote is buffered.
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

}  // namespace

// Each private slot is a test case run by QTest. A slot ending in _data fills the table of rows
// for the slot of the same name without it, which is then run once per row.
class ProgramTest : public QObject {
    Q_OBJECT
  private slots:
    void exit_status_and_outputs_data();
    void exit_status_and_outputs();
    void numbers_take_the_separator_of_the_environment_data();
    void numbers_take_the_separator_of_the_environment();
    void texts_speak_the_language_chosen_data();
    void texts_speak_the_language_chosen();
    void rating_descriptions_speak_the_language_and_fit_the_mode_data();
    void rating_descriptions_speak_the_language_and_fit_the_mode();
    void design_is_read_from_the_standard_input();
    void oversized_standard_input_is_refused_once_past_the_limit();
    void bad_part_facts_are_refused_in_the_language_chosen_data();
    void bad_part_facts_are_refused_in_the_language_chosen();
    void window_messages_speak_the_language_chosen_data();
    void window_messages_speak_the_language_chosen();
    void special_files_are_refused_without_waiting_data();
    void special_files_are_refused_without_waiting();
    void lost_output_ends_with_status_2_and_says_why_data();
    void lost_output_ends_with_status_2_and_says_why();
    void report_is_written_without_a_display_data();
    void report_is_written_without_a_display();
    void report_that_cannot_be_written_leaves_no_file_data();
    void report_that_cannot_be_written_leaves_no_file();
    void command_line_loads_no_qt_data();
    void command_line_loads_no_qt();
    void program_links_no_qt();
};

// Only the first line of each output is compared, so longer output is checked by its head, and ""
// means that output is empty or starts with an empty line.
void ProgramTest::exit_status_and_outputs_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // the first line
    QTest::addColumn<QString>("err");  // the first line
    // With --print alone the program computes its start-up design, with nothing on the error
    // output and status 0.
    QTest::addRow("the start-up design") << QStringList{"--print"} << 0 << "Step-Down"
                                         << "";
    // 9 mA lies under the minimum: a note goes to the error output, the value is raised to 10, and
    // the run still ends with status 0.
    QTest::addRow("a note") << QStringList{"--print", "--set", "output_current_mA=9"} << 0
                            << "Step-Down"
                            << "ferolan: Hinweis: output_current_mA: 9 liegt unter dem "
                               "Mindestwert, übernommen wird 10.";
    // An output voltage of 20 V leaves no valid design. The design is still printed, but the
    // status is 1.
    QTest::addRow("no valid design")
        << QStringList{"--print", "--set", "output_voltage_V=20"} << 1 << "Step-Down"
        << "ferolan: Fehler bei Spannungseingabe";
    // 5 V to 3 V: ton/toff = (3 + 0.6 - 5) / 4.2 < 0, computed but not to be built.
    QTest::addRow("a design that cannot be built")
        << QStringList{"--print", "--set", "mode=step-up", "--set", "output_voltage_V=3"} << 1
        << "Step-Up"
        << "ferolan: Die Schaltzeiten werden negativ, weil die Ausgangsspannung nicht zur "
           "Schaltung passt (beim Step-Up muss sie über der Eingangsspannung liegen); daher gibt "
           "es keine Bauteilbelastungen.";
    // Mistakes of the call itself, such as a missing file or an unknown option, end with status 2
    // and leave standard output empty.
    QTest::addRow("a missing file") << QStringList{"--print", "fehlt.ferolan"} << 2 << ""
                                    << "ferolan: Fehler: Die Datei fehlt.ferolan gibt es nicht.";
    QTest::addRow("a bad argument") << QStringList{"--print", "--bunt"} << 2 << ""
                                    << "ferolan: Fehler: --bunt ist keine Option von ferolan.";
    // A sweep writes CSV. Its first line is the header: the inputs, then the computed values, then
    // every rating with the prefix "ratings.", and ranges split into .low and .high.
    QTest::addRow("a sweep") << QStringList{"--sweep", "frequency_kHz=20:100:20"} << 0
                             << "input_voltage_min_V,input_voltage_max_V,output_voltage_V,"
                                "output_current_mA,output_ripple_mVpp,diode_forward_mV,"
                                "switch_saturation_mV,frequency_kHz,divider_current_uA,"
                                "transistor_hfe,transistor_saturation_mV,valid,rratio,tratio,toff,"
                                "ton,cap,e_cap,cpeak,coil,e_coil,ipeak2,rsc,e_rsc,cout,e_cout,"
                                "duty,r1,e_r1,r2,e_r2,error,ratings.switch_peak_A,"
                                "ratings.switch_peak_at_vin_min_A,ratings.peak_input_V,"
                                "ratings.switch_avg_A,"
                                "ratings.switch_rms_A,ratings.switch_off_voltage_V,"
                                "ratings.inductor_peak_A,ratings.inductor_rms_A,"
                                "ratings.current_limit_A,ratings.current_limit_range_A.low,"
                                "ratings.current_limit_range_A.high,"
                                "ratings.inductor_saturation_A,ratings.diode_peak_A,"
                                "ratings.diode_avg_A,ratings.diode_rms_A,"
                                "ratings.diode_reverse_V,ratings.rsc_power_W,"
                                "ratings.rsc_power_at_limit_W,ratings.cout_ripple_mVpp,"
                                "ratings.cout_ripple_current_rms_A,ratings.cout_voltage_min_V,"
                                "ratings.output_voltage_V,ratings.output_voltage_range_V.low,"
                                "ratings.output_voltage_range_V.high,"
                                "ratings.ic_supply_voltage_V,ratings.ic_power_W,"
                                "ratings.efficiency"
                             << "";
    QTest::addRow("the help") << QStringList{"--help"} << 0
                              << "Ferolan entwirft Gleichspannungswandler mit dem MC34063."
                              << "";
    // The expected line is built by joining the literal "ferolan " and FEROLAN_VERSION at compile
    // time, so that macro must expand to a string literal.
    QTest::addRow("the version") << QStringList{"--version"} << 0 << "ferolan " FEROLAN_VERSION
                                 << "";
}

void ProgramTest::exit_status_and_outputs() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // No environment is passed, so every row runs with only PATH set, and the texts are German.
    const Run run = RunFerolan(arguments);
    QCOMPARE(run.status, status);
    // section('\n', 0, 0) takes everything before the first newline; on empty output it gives an
    // empty string, which is what the rows expect with "".
    QCOMPARE(run.out.section('\n', 0, 0), out);
    QCOMPARE(run.err.section('\n', 0, 0), err);
}

// Only the separator in the displayed R2 changes between rows; the digits and unit stay "36,0 k"
// or "36.0 k".
void ProgramTest::numbers_take_the_separator_of_the_environment_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("r2");  // the start-up design's R2, as the window shows it
    QTest::addRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "36,0 k";
    // LC_ALL outranks LANG, and LC_NUMERIC outranks LANG too: French gives a comma even under an
    // English LANG.
    QTest::addRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=en_GB.UTF-8", "LANG=de_DE.UTF-8"} << "36.0 k";
    QTest::addRow("LC_NUMERIC over LANG")
        << QStringList{"LC_NUMERIC=fr_FR", "LANG=en_US"} << "36,0 k";
    // Swiss German keeps the point although it is German, so the separator depends on the
    // territory, not only the language.
    QTest::addRow("Swiss German") << QStringList{"LANG=de_CH.UTF-8"} << "36.0 k";
    QTest::addRow("nothing set") << QStringList{} << "36.0 k";
}

void ProgramTest::numbers_take_the_separator_of_the_environment() {
    QFETCH(QStringList, environment);
    QFETCH(QString, r2);
    // JSON output is used so the R2 shown in the window can be read from the "ed_r2" entry under
    // "fields", rather than from the text layout.
    const Run run = RunFerolan({"--print", "--format", "json"}, environment);
    QCOMPARE(run.status, 0);
    const ferolan::json::Value printed = ReadJson(Utf8(run.out));
    QCOMPARE(Text(printed.at("fields").at("ed_r2").get<std::string>()), r2);
}

// The language: --language for the call, else the window's remembered choice, else the
// environment; the decimal separator stays regional whatever the language.
void ProgramTest::texts_speak_the_language_chosen_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    // When not empty, this value is written as the language key of a settings file under the
    // temporary HOME.
    QTest::addColumn<QString>("remembered");  // the window's settings file's language, or none
    QTest::addColumn<QString>("group");       // the text format's first group
    QTest::addColumn<QString>("r2");
    const QStringList print{"--print"};
    // With nothing set the texts are German, while the separator is the point.
    QTest::addRow("nothing set") << print << QStringList{} << ""
                                 << "Eingang"
                                 << "36.0 k";
    QTest::addRow("German") << print << QStringList{"LANG=de_DE.UTF-8"} << ""
                            << "Eingang"
                            << "36,0 k";
    QTest::addRow("English") << print << QStringList{"LANG=en_US.UTF-8"} << ""
                             << "Input"
                             << "36.0 k";
    // A French LANG gives English texts, but the regional comma still comes from the locale.
    QTest::addRow("French, regional comma") << print << QStringList{"LANG=fr_FR.UTF-8"} << ""
                                            << "Input"
                                            << "36,0 k";
    // LANGUAGE decides the texts ahead of LANG, but the separator still follows LANG, here en_US
    // with its point.
    QTest::addRow("LANGUAGE first") << print << QStringList{"LANGUAGE=de", "LANG=en_US.UTF-8"} << ""
                                    << "Eingang"
                                    << "36.0 k";
    QTest::addRow("--language over the environment")
        << QStringList{"--print", "--language", "en"} << QStringList{"LANG=de_DE.UTF-8"} << ""
        << "Input"
        << "36,0 k";
    // The remembered "en" outranks LANG for the texts only, and the comma still comes from de_DE.
    QTest::addRow("the window's choice over the environment")
        << print << QStringList{"LANG=de_DE.UTF-8"} << "en"
        << "Input"
        << "36,0 k";
    // The form --language=de with an equals sign is accepted as well, and it outranks the
    // remembered "en".
    QTest::addRow("--language over the window's choice")
        << QStringList{"--print", "--language=de"} << QStringList{"LANG=en_US.UTF-8"} << "en"
        << "Eingang"
        << "36.0 k";
}

void ProgramTest::texts_speak_the_language_chosen() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, remembered);
    QFETCH(QString, group);
    QFETCH(QString, r2);
    // A fresh temporary folder serves as HOME, so the user's own settings are neither read nor
    // changed. The folder is removed when the test returns.
    QTemporaryDir home;
    if (!remembered.isEmpty()) {
        // The settings file is placed under HOME's .config/ferolan, where this test expects the
        // program to find the window's remembered choice.
        QDir(home.path()).mkpath(".config/ferolan");
        QFile settings(home.filePath(".config/ferolan/ferolan.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nrecentDesigns=/a.ferolan\nlanguage=" + remembered.toLatin1() +
                       "\n");
    }
    // HOME is appended after the row's own variables. The row sets no HOME of its own, so there is
    // no clash.
    const Run run = RunFerolan(arguments, environment + QStringList{"HOME=" + home.path()});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n');
    // value(2) returns an empty string when there are fewer than three lines, so short output
    // fails the comparison instead of crashing. The third line is the first group's heading.
    QCOMPARE(lines.value(2), group);
    // Exactly one line may start with two spaces and "R2 ". Its end must be a space followed by
    // the value and unit, which checks the separator.
    const QStringList r2Line = lines.filter(QRegularExpression("^  R2 "));
    QCOMPARE(r2Line.size(), 1);
    QVERIFY2(r2Line.first().endsWith(" " + r2), qPrintable(r2Line.first()));
}

// The ratings' descriptions in the text format: English with --language en, the words of the
// mode's own parts (one diode, or D1 and D2), the German of none of them left.
void ProgramTest::rating_descriptions_speak_the_language_and_fit_the_mode_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("diodePeak");  // the English of diode_peak_A's line
    QTest::newRow("Step-Down") << "step-down"
                               << "Diode peak current, the highest over the input voltage range";
    QTest::newRow("Step-Up/Down")
        << "step-up-down"
        << "Peak current per diode (D1 and D2), the highest over the input voltage range";
}

void ProgramTest::rating_descriptions_speak_the_language_and_fit_the_mode() {
    QFETCH(QString, mode);
    QFETCH(QString, diodePeak);
    // English is forced with --language, and the mode comes through --set, so only the wording of
    // the parts changes between rows.
    const Run run = RunFerolan({"--print", "--language", "en", "--set", "mode=" + mode});
    QCOMPARE(run.status, 0);
    // Everything after the first "Part ratings" heading line is kept. If the heading is missing,
    // the result is empty and the next check fails, printing the whole output.
    const QString ratings = run.out.section("\nPart ratings\n", 1);
    QVERIFY2(!ratings.isEmpty(), qPrintable(run.out));
    // The diode line must match whole: indented by two spaces and ended by a newline, so a longer
    // or prefixed description fails.
    QVERIFY2(ratings.contains("  " + diodePeak + "\n"), qPrintable(ratings));
    QVERIFY(!ratings.contains("Step-Up/Down"));
    // Each rating key's description from DescriptionFor, for both diode wordings (Step-Down and
    // Step-Up/Down), is taken as the German text and must not appear in the English ratings.
    for (const ferolan::RatingKey& key : ferolan::RatingKeys()) {
        for (ferolan::TConverterMode any : {ferolan::cmStepDown, ferolan::cmStepUpDown}) {
            const QString german = Text(ferolan::DescriptionFor(key, any));
            QVERIFY2(!ratings.contains(german), qPrintable(german));
        }
    }
}

void ProgramTest::design_is_read_from_the_standard_input() {
    // The file gives only its format, version and mode. Every other value is left to the program,
    // which reads the file from standard input because of "-".
    const QByteArray design = R"({"format": "ferolan-design", "version": 1, "mode": "inverter"})";
    const Run run = RunFerolan({"--print", "-", "--format=csv"}, {}, design);
    // The Inverter's output cannot keep the start-up 5 V the file leaves it; at 0 V no divider
    // sets it, so the design cannot be built.
    QCOMPARE(run.status, 1);
    // The note names standard input as the source in German, "Standardeingabe", followed by the
    // key inputs.output_voltage_V.
    QVERIFY2(run.err.startsWith("ferolan: Hinweis: Standardeingabe: inputs.output_voltage_V "),
             qPrintable(run.err));
    // The second line of the CSV is the design's row. The mode appears there as its own field,
    // between commas.
    QVERIFY(run.out.section('\n', 1, 1).contains(",inverter,"));
}

void ProgramTest::oversized_standard_input_is_refused_once_past_the_limit() {
    // 2 MiB of spaces is twice the limit of 1048576 bytes named in the error. The call must end
    // with status 2 and exactly this one line on the error output.
    const Run run = RunFerolan({"--print", "-"}, {}, QByteArray(2 * 1024 * 1024, ' '));
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, QString("ferolan: Fehler: Standardeingabe: Die Eingabe ist zu groß für einen "
                              "Ferolan-Entwurf: mehr als 1048576 Bytes.\n"));
}

// A fact about the parts out of its range, from a file on the standard input or from --set:
// refused naming the member, in the language chosen, with status 2.
void ProgramTest::bad_part_facts_are_refused_in_the_language_chosen_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // "-" makes the program read the design, with its tolerance of 60, from standard input.
    const QStringList file{"--print", "-"};
    const QStringList en{"--language", "en"};
    QTest::addRow("file, German")
        << file
        << "ferolan: Fehler: Standardeingabe: parts.tolerance_L_percent muss zwischen 0 "
           "und 50 % liegen, nicht 60.";
    QTest::addRow("file, English")
        << file + en
        << "ferolan: Error: standard input: parts.tolerance_L_percent must lie between 0 and 50 "
           "%, not 60.";
    // This row has no "-", so the design on standard input is not read; the error comes from the
    // --set value alone.
    QTest::addRow("setting, English")
        << QStringList{"--print", "--set", "parts.package=TO-92"} + en
        << "ferolan: Error: parts.package: \"TO-92\" is no package of the MC34063; the packages "
           "are DIP-8 and SOIC-8.";
}

void ProgramTest::bad_part_facts_are_refused_in_the_language_chosen() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // Every row gets the same design with tolerance_L_percent at 60. Only the rows that read "-"
    // see it.
    const Run run = RunFerolan(
        arguments, {},
        R"({"format": "ferolan-design", "version": 1, "parts": {"tolerance_L_percent": 60}})");
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // The error output must be this one line exactly, followed by a newline, with nothing printed
    // on standard output.
    QCOMPARE(run.err, error + u'\n');
}

// The window's messages (here a minimum input voltage above the maximum, which runs no pass)
// speak the language chosen in every format and in the report, as the window shows them.
void ProgramTest::window_messages_speak_the_language_chosen_data() {
    QTest::addColumn<QStringList>("arguments");  // before the design's settings
    QTest::addColumn<QString>("output");         // a report's file name, or empty for stdout
    QTest::addColumn<QString>("message");
    // Both messages are compared exactly as written here, on the error output and inside the
    // output.
    const QString german =
        QStringLiteral("Fehler: Minimale Eingangspannung > maximale Eingangsspannung");
    const QString english = QStringLiteral("Error: minimum input voltage > maximum input voltage");
    const QStringList en{"--language", "en"};
    QTest::addRow("text, German") << QStringList{"--print"} << "" << german;
    QTest::addRow("text, English") << QStringList{"--print"} + en << "" << english;
    QTest::addRow("JSON, English") << QStringList{"--print", "--format=json"} + en << "" << english;
    QTest::addRow("CSV, English") << QStringList{"--print", "--format=csv"} + en << "" << english;
    // The file name picks the language: a name starting with "report" gets --language en appended
    // in the test, and "bericht.html" stays German.
    QTest::addRow("report, German") << QStringList{"--report"} << "bericht.html" << german;
    QTest::addRow("report, English") << QStringList{"--report"} << "report.html" << english;
}

void ProgramTest::window_messages_speak_the_language_chosen() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QTemporaryDir folder;
    if (!output.isEmpty()) {
        // Inserting at index 1 puts the report's path straight after --report, ahead of any
        // options.
        arguments.insert(1, folder.filePath(output));
        if (output.startsWith("report"))
            arguments << "--language"
                      << "en";
    }
    // The settings follow the row's arguments: locked=false first, then a minimum of 30 V over a
    // maximum of 10 V.
    const Run run = RunFerolan(
        arguments + QStringList{"--set", "locked=false", "--set", "input_voltage_min_V=30", "--set",
                                "input_voltage_max_V=10"},
        {"HOME=" + folder.path()});
    // Every format ends with status 1, and the error output is just "ferolan: " and the message.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, "ferolan: " + message + u'\n');
    if (output.isEmpty()) {
        // For the printed formats, the same message must also appear on standard output.
        QVERIFY2(run.out.contains(message), qPrintable(run.out));
        return;
    }
    QFile written(folder.filePath(output));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(written.readAll());
    // The report is HTML, so the message is looked for escaped: ">" becomes "&gt;", for example.
    QVERIFY2(report.contains(message.toHtmlEscaped()), qPrintable(report));
}

// A named pipe would keep the program waiting for a writer, a device such as /dev/zero has no
// end: each is refused at once, named and said what it is, as a folder is; "-" still reads the
// standard input (design_is_read_from_the_standard_input).
void ProgramTest::special_files_are_refused_without_waiting_data() {
    QTest::addColumn<QStringList>("arguments");  // the file follows
    QTest::addColumn<QString>("file");           // in a folder of the test's own, or a device
    QTest::addColumn<QString>("err");            // after "ferolan: Fehler: FILE: "
    // Rows whose file is relative create it themselves inside the test's temporary folder.
    const QString pipe = QStringLiteral("Das ist eine benannte Pipe und keine gewöhnliche Datei.");
    QTest::addRow("print a named pipe") << QStringList{"--print"} << "pipe.ferolan" << pipe;
    QTest::addRow("sweep a named pipe")
        << QStringList{"--sweep", "output_current_mA=10:20:10"} << "pipe.ferolan" << pipe;
    QTest::addRow("report a named pipe")
        << QStringList{"--report", "bericht.html"} << "pipe.ferolan" << pipe;
    QTest::addRow("print a named pipe, English")
        << QStringList{"--print", "--language", "en"} << "pipe.ferolan"
        << "That is a named pipe, not a regular file.";
    QTest::addRow("print a device") << QStringList{"--print"} << "/dev/zero"
                                    << "Das ist ein Gerät und keine gewöhnliche Datei.";
    // For a folder the message starts with the name itself, unlike the others, which begin with
    // "Das ist".
    QTest::addRow("print a folder") << QStringList{"--print"} << "ordner"
                                    << "ordner ist ein Ordner und keine Datei.";
}

void ProgramTest::special_files_are_refused_without_waiting() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QString, err);
    QTemporaryDir folder;
    QString path = file;
    // A relative name is made inside the temporary folder: "ordner" as a directory, anything else
    // as a FIFO with mode 0600, and mkfifo must return 0.
    if (!file.startsWith(u'/')) {
        path = folder.filePath(file);
        if (file == QLatin1String("ordner"))
            QVERIFY(QDir(folder.path()).mkdir(file));
        else
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (!QFile::exists(file)) {
        QSKIP("no such device here");
    }
    // The report's target is also moved into the temporary folder, so whatever the program might
    // leave there gets counted.
    if (arguments.first() == QLatin1String("--report"))
        arguments[1] = folder.filePath(arguments[1]);
    // For the folder, err starts with "ordner", so the rest follows the full path directly:
    // ".../ordner ist ein Ordner und keine Datei.". Otherwise ": " and err follow the path.
    const QString said = err.startsWith(file) ? err.mid(file.size()) : ": " + err;
    // QStringList::contains matches whole entries, so only an argument that is exactly "en" picks
    // English; "--language=en" would not.
    const QString error = arguments.contains("en") ? "Error" : "Fehler";
    const Run run = RunFerolan(arguments + QStringList{path}, {"HOME=" + folder.path()});
    // The error line is checked before the status, so a wrong message shows first when both
    // differ.
    QCOMPARE(run.err, "ferolan: " + error + ": " + path + said + u'\n');
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // Afterwards the folder holds only the test's own pipe or folder. QDir::System is needed to
    // list a FIFO. For /dev/zero the filter drops the name that starts with "/", leaving an empty
    // list.
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot),
             QStringList{file}.filter(QRegularExpression("^[^/]")));
}

// Output that cannot be written ends with status 2 and the reason in the program's words,
// whether it was lost on the way (a sweep's many rows) or at the end (a design printed).
void ProgramTest::lost_output_ends_with_status_2_and_says_why_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    const QString german = QStringLiteral(
        "ferolan: Fehler: Die Ausgabe ließ sich nicht vollständig schreiben: Auf dem Datenträger "
        "ist kein Platz mehr.\n");
    const QString english = QStringLiteral(
        "ferolan: Error: The output could not be written completely: There is no space left on "
        "the disk.\n");
    // A long sweep, whose rows are written and lost while the program is still running.
    const QStringList sweep{"--sweep", "output_current_mA=10:1500:1"};
    QTest::addRow("a sweep, lost on the way") << sweep << german;
    QTest::addRow("a design printed, lost at the end") << QStringList{"--print"} << german;
    QTest::addRow("a sweep, English") << sweep + QStringList{"--language", "en"} << english;
    QTest::addRow("a design printed, English")
        << QStringList{"--print", "--language", "en"} << english;
}

void ProgramTest::lost_output_ends_with_status_2_and_says_why() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    // /dev/full accepts opening and fails every write with "no space left on device", which is the
    // reason quoted in both messages.
    if (!QFile::exists("/dev/full")) QSKIP("no /dev/full");
    // Only standard output goes to /dev/full, while the error output still comes back through the
    // pipe to be compared.
    const Run run = RunFerolan(arguments, {}, {}, "/dev/full");
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, err);
}

// --report writes through the window module on the offscreen platform: no display in the
// environment, the language and the design of the call, the status of the design.
void ProgramTest::report_is_written_without_a_display_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("arguments");  // after --report FILE
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");        // the first line
    QTest::addColumn<QStringList>("holds");  // what the written file holds
    // No LANG is set here, so the German report shows R2 with a point.
    QTest::addRow("HTML, German") << "bericht.html" << QStringList{} << 0 << ""
                                  << QStringList{"<html", "Stückliste", "Step-Down", "36.0 k"};
    // The rows that ask for English get LANG=de_DE from the test, so the report is English while
    // the separator is the regional comma, seen as ",0 k".
    QTest::addRow("HTML, English, regional comma")
        << "report.htm" << QStringList{"--language", "en", "--set", "mode=inverter"} << 0 << ""
        << QStringList{"Bill of materials", "design report: Voltage-Inverting", ",0 k"};
    QTest::addRow("CSV with a setting")
        << "stueckliste.csv" << QStringList{"--set", "series.Rsc=E3"} << 0 << ""
        << QStringList{"Rsc", "E3"};
    // For PDF only the file's opening marker is checked.
    QTest::addRow("PDF") << "bericht.pdf" << QStringList{} << 0 << "" << QStringList{"%PDF-"};
    // Without a valid design the report is still written and carries the reason, while the status
    // is 1 as with --print.
    QTest::addRow("no design: the report says why, and so does the status")
        << "bericht.html" << QStringList{"--set", "output_voltage_V=20"} << 1
        << "ferolan: Fehler bei Spannungseingabe" << QStringList{"Fehler bei Spannungseingabe"};
    // Computed with negative times: the report leads with why, and ends as --print does.
    QTest::addRow("a design that cannot be built: the report begins with why, status 1")
        << "bericht.html" << QStringList{"--set", "mode=step-up", "--set", "output_voltage_V=3"}
        << 1
        << "ferolan: Die Schaltzeiten werden negativ, weil die Ausgangsspannung nicht zur "
           "Schaltung passt (beim Step-Up muss sie über der Eingangsspannung liegen); daher "
           "gibt es keine Bauteilbelastungen."
        << QStringList{"</h1>\n<p class=\"bad\">Die Schaltzeiten werden negativ",
                       "nicht bewertbar"};
}

void ProgramTest::report_is_written_without_a_display() {
    QFETCH(QString, fileName);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    QFETCH(QStringList, holds);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    // QStringList::contains matches whole entries, so only rows with a separate "en" get the
    // German LANG.
    const QStringList language =
        arguments.contains("en") ? QStringList{"LANG=de_DE.UTF-8"} : QStringList{};
    const Run run = RunFerolan(QStringList{"--report", path} + arguments,
                               language + QStringList{"HOME=" + folder.path()});
    QCOMPARE(run.status, status);
    // --report writes only to the file, never to standard output, even when the design fails.
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.section('\n', 0, 0), err);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // A CSV file starts with the UTF-8 byte-order mark, for spreadsheets on Windows.
    QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), fileName.endsWith(".csv"));
    const QString text = QString::fromUtf8(bytes);
    for (const QString& part : holds) QVERIFY2(text.contains(part), qPrintable(part));
}

// A report that cannot be written leaves nothing behind, not even a temporary file. (A file
// in place of the folder fails for every user, root too.)
void ProgramTest::report_that_cannot_be_written_leaves_no_file_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("err");  // how the error output begins
    // ".txt" is no report format, so the program refuses the name before writing anything.
    QTest::addRow("unknown format") << "bericht.txt"
                                    << "ferolan: Fehler: Das Format von ";
    // The folder in the path is really a plain file, so nothing can be created under it whoever
    // runs the test.
    QTest::addRow("a file in place of the folder")
        << "kein-ordner/bericht.pdf"
        << "ferolan: Fehler: Der Bericht kann nicht als ";
}

void ProgramTest::report_that_cannot_be_written_leaves_no_file() {
    QFETCH(QString, fileName);
    QFETCH(QString, err);
    QTemporaryDir folder;
    // The plain file is made for every row, so in each row the folder must end up holding just
    // that one entry.
    QFile notAFolder(folder.filePath("kein-ordner"));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const Run run = RunFerolan({"--report", folder.filePath(fileName)}, {"HOME=" + folder.path()});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    // Any report or leftover file or folder would add an entry and fail the comparison.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"kein-ordner"});
}

void ProgramTest::command_line_loads_no_qt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addRow("print") << QStringList{"--print", "--format", "json"};
    QTest::addRow("sweep") << QStringList{"--sweep", "output_current_mA=10:100:10"};
    QTest::addRow("help") << QStringList{"--help"};
    QTest::addRow("an error") << QStringList{"--print", "fehlt.ferolan"};
}

// The dynamic loader lists every library it loads, linked or opened later, on the error
// output; the C++ library shows that the list is there.
void ProgramTest::command_line_loads_no_qt() {
    QFETCH(QStringList, arguments);
    // LD_DEBUG=files makes the loader log each library it loads on the error output. LANG is
    // German here as well, so the locale is read along the way too.
    const Run run = RunFerolan(arguments, {"LD_DEBUG=files", "LANG=de_DE.UTF-8"});
    // Without libstdc++ in the log, the log is missing, and the checks below would prove nothing.
    QVERIFY2(run.err.contains("libstdc++"), qPrintable(run.err));
    QVERIFY2(!run.err.contains("libQt"), qPrintable(run.err));
    // The window module must not be loaded either, even by name.
    QVERIFY2(!run.err.contains("ferolan-window"), qPrintable(run.err));
}

void ProgramTest::program_links_no_qt() {
    // ldd lists the libraries the program is linked against without running its commands, so this
    // also covers paths the other test does not run. The test is skipped where ldd is missing.
    const QString ldd = QStandardPaths::findExecutable("ldd");
    if (ldd.isEmpty()) QSKIP("no ldd");
    QProcess process;
    process.start(ldd, {QStringLiteral(FEROLAN_PROGRAM)});
    // waitForFinished uses its default limit of 30 seconds here.
    QVERIFY(process.waitForFinished());
    const QString linked = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(linked.contains("libstdc++"), qPrintable(linked));
    QVERIFY2(!linked.contains("libQt"), qPrintable(linked));
}

// QTEST_GUILESS_MAIN makes a QCoreApplication, so the test itself needs no display, just as the
// --report cases expect of the program.
QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
