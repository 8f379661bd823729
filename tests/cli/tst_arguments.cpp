// Which arguments the command line takes, and how it refuses the others: the dispatch between
// the command line and the window, the errors in the arguments, the help and the version.

#include "cli/verbs.h"
#include "clitestsupport.h"
#include "files/designkeys.h"

using namespace ferolan;
using namespace ferolan::testing;

class ArgumentsTest : public QObject {
    Q_OBJECT
  private slots:
    void verbs_and_their_options_ask_for_the_command_line_data();
    void verbs_and_their_options_ask_for_the_command_line();
    void bad_arguments_are_refused_with_status_2_data();
    void bad_arguments_are_refused_with_status_2();
    void help_lists_every_verb_option_and_key();
    void version_names_the_program_and_its_version();
};

void ArgumentsTest::verbs_and_their_options_ask_for_the_command_line_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("commandLine");
    // The window takes everything that names none of the command line's words.
    QTest::addRow("no arguments") << QStringList{} << false;
    QTest::addRow("a design file") << QStringList{"entwurf.ferolan"} << false;
    QTest::addRow("Qt's options") << QStringList{"-platform", "offscreen", "-reverse"} << false;
    QTest::addRow("an unknown option") << QStringList{"--verbose"} << false;
    QTest::addRow("a verb after --") << QStringList{"--", "--print"} << false;
    QTest::addRow("--print") << QStringList{"--print"} << true;
    QTest::addRow("a verb after a file") << QStringList{"a.ferolan", "--print"} << true;
    QTest::addRow("--sweep=KEY") << QStringList{"--sweep=output_current_mA=10:20:5"} << true;
    QTest::addRow("-h") << QStringList{"-h"} << true;
    QTest::addRow("--version") << QStringList{"--version"} << true;
    // An option alone is still the command line's, which says what it lacks.
    QTest::addRow("--format=json") << QStringList{"--format=json"} << true;
    QTest::addRow("--set") << QStringList{"x.ferolan", "--set", "locked=true"} << true;
}

void ArgumentsTest::verbs_and_their_options_ask_for_the_command_line() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, commandLine);
    std::vector<std::string> words;
    for (const QString& argument : arguments) words.push_back(Utf8(argument));
    const std::vector<std::string_view> views(words.begin(), words.end());
    QCOMPARE(IsCommandLine(views), commandLine);
}

void ArgumentsTest::bad_arguments_are_refused_with_status_2_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // Each error names what was wrong, with the sentences of cli/clitexts.h.
    QTest::addRow("unknown option")
        << QStringList{"--print", "--colour"} << "Fehler: --colour ist keine Option von ferolan.";
    QTest::addRow("two verbs") << QStringList{"--print", "--help"}
                               << "Fehler: --print und --help lassen sich nicht zusammen";
    QTest::addRow("option without a verb")
        << QStringList{"--format", "json"}
        << "Fehler: Es fehlt ein Befehl, zu dem --format gehört: --print, --simulate, "
           "--worst-case.";
    // The language belongs to the window as well: what misses a command is the setting.
    QTest::addRow("the language and a setting without a verb")
        << QStringList{"--language", "de", "--set", "mode=step-up"}
        << "Fehler: Es fehlt ein Befehl, zu dem --set gehört: --print, --sweep, --report, "
           "--simulate, --netlist, --kicad, --worst-case, --monte-carlo.";
    QTest::addRow("the language alone, without a verb")
        << QStringList{"--language=de"}
        << "Fehler: Es fehlt ein Befehl: --print, --sweep, --report, --simulate, --netlist, "
           "--kicad, --worst-case, --monte-carlo, --help, --version.";
    QTest::addRow("--set without its value")
        << QStringList{"--print", "--set"} << "Fehler: --set braucht einen Wert: SCHLÜSSEL=WERT.";
    QTest::addRow("--sweep without its value")
        << QStringList{"--sweep"}
        << "Fehler: --sweep braucht einen Wert: SCHLÜSSEL=VON:BIS:SCHRITT.";
    QTest::addRow("a value for --print")
        << QStringList{"--print=json"} << "Fehler: --print nimmt keinen Wert an, auch nicht json.";
    QTest::addRow("--format twice") << QStringList{"--print", "--format=csv", "--format", "json"}
                                    << "Fehler: --format ist zweimal angegeben, zuletzt als json.";
    QTest::addRow("--format for --sweep")
        << QStringList{"--sweep", "output_current_mA=10:20:5", "--format", "csv"}
        << "Fehler: --format gehört nicht zu --sweep.";
    QTest::addRow("--set for --help") << QStringList{"--help", "--set", "mode=inverter"}
                                      << "Fehler: --set gehört nicht zu --help.";
    QTest::addRow("a file for --version")
        << QStringList{"--version", "a.ferolan"}
        << "Fehler: --version liest keine Datei, auch nicht a.ferolan.";
    QTest::addRow("two files") << QStringList{"a.ferolan", "--print", "b.ferolan"}
                               << "Fehler: Ein Aufruf liest höchstens eine Datei, nicht a.ferolan "
                                  "und b.ferolan.";
    QTest::addRow("unknown format")
        << QStringList{"--print", "--format", "xml"}
        << "Fehler: xml ist kein Format von --print: möglich sind text, json und csv.";
    QTest::addRow("--set without =") << QStringList{"--print", "--set", "locked"}
                                     << "Fehler: --set braucht SCHLÜSSEL=WERT, zum Beispiel "
                                        "output_current_mA=120, nicht locked.";
}

void ArgumentsTest::bad_arguments_are_refused_with_status_2() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Outcome outcome = RunCli(arguments);
    QCOMPARE(outcome.status, kExitBadCall);
    QCOMPARE(Text(outcome.out), QString());
    const QStringList lines = Lines(outcome.err);
    QVERIFY2(!lines.isEmpty() && lines.first().startsWith("ferolan: " + error),
             outcome.err.c_str());
}

void ArgumentsTest::help_lists_every_verb_option_and_key() {
    for (const char* help : {"--help", "-h"}) {
        const Outcome outcome = RunCli({help});
        QCOMPARE(outcome.status, kExitComputed);
        QCOMPARE(Text(outcome.err), QString());
        const QString text = Text(outcome.out);
        for (const Verb& verb : Verbs()) QVERIFY2(text.contains(Text(verb.name)), verb.name.data());
        for (const Option& option : Options())
            QVERIFY2(text.contains(Text(option.name)), option.name.data());
        for (const InputKey& key : InputKeys())
            QVERIFY2(text.contains(Text(key.key)), key.key.data());
        for (const char* status : {"0  ", "1  ", "2  "})
            QVERIFY(text.contains(QString("\n  ") + status));
        for (const QString& line : text.split('\n')) QVERIFY2(line.size() <= 90, qPrintable(line));
    }
}

void ArgumentsTest::version_names_the_program_and_its_version() {
    const Outcome outcome = RunCli({"--version"});
    QCOMPARE(outcome.status, kExitComputed);
    QCOMPARE(Text(outcome.out), QString("ferolan " FEROLAN_VERSION "\n"));
}

QTEST_APPLESS_MAIN(ArgumentsTest)
#include "tst_arguments.moc"
