// The facts about the real parts in a design file ("parts") and in the command line's settings:
// what a file without them reads, how they are written, what is refused naming the member, and
// what parts.KEY=VALUE sets.

#include <QTest>

#include "files/designfile.h"
#include "files/json.h"
#include "files/partfactsfile.h"
#include "tests/utf8text.h"

using namespace ferolan;
using ferolan::testing::Text;

// Lets PartFacts be a QTest column type and pass through QFETCH.
Q_DECLARE_METATYPE(ferolan::PartFacts)

namespace {

// A file of the given members besides the format and the version.
QByteArray File(const QByteArray& members) {
    // The members are spliced in before the closing brace and must carry no trailing comma;
    // File(R"("parts": {})") gives the format, the version and an empty parts object.
    return R"({"format": "ferolan-design", "version": 1, )" + members + "}";
}

DesignRead Read(const QByteArray& file) {
    // The string_view only points into the QByteArray's bytes, so it is used at once while file
    // still lives; the size is given explicitly rather than ended at a NUL.
    return ReadDesign(std::string_view(file.constData(), std::size_t(file.size())));
}

// Turns each note into its text so a whole list of notes can be compared with one QStringList.
QStringList Filled(const std::vector<Sentence>& sentences) {
    QStringList texts;
    for (const Sentence& sentence : sentences) texts << Text(ferolan::Filled(sentence));
    return texts;
}

// WriteDesign takes the evaluation and the ratings from its record along with the state, so the
// state is evaluated first.
std::string Written(const DesignState& state) {
    const Evaluation evaluation = Evaluate(state);
    return WriteDesign(state, evaluation, ComputeRatings(evaluation.record));
}

// Default facts with only the inductor in hand set, given in henry.
PartFacts WithL(double henry) {
    PartFacts facts;
    facts.hand(HandPart::L) = henry;
    return facts;
}

}  // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without the suffix.
class PartFactsFileTest : public QObject {
    Q_OBJECT
  private slots:
    void facts_read_back_unchanged_data();
    void facts_read_back_unchanged();
    void a_file_without_parts_reads_the_defaults();
    void written_parts_list_every_fact_and_the_parts_in_hand_given();
    void unknown_members_of_parts_are_noted();
    void bad_facts_refuse_the_file_naming_the_member_data();
    void bad_facts_refuse_the_file_naming_the_member();
    void settings_set_the_facts_data();
    void settings_set_the_facts();
};

void PartFactsFileTest::facts_read_back_unchanged_data() {
    QTest::addColumn<PartFacts>("facts");
    QTest::newRow("defaults") << PartFacts{};
    // Brace initialization fills the members in declaration order; the final {} leaves the parts
    // in hand empty until the loop sets them.
    PartFacts every{0.27, 0.013, 0.07, 0.29, 0.5, Package::Soic8, -55, 150, {}};
    // Every part in hand gets its own value: i = 0 gives 1.5e-6, and each next part ten times
    // more.
    for (int i = 0; i < kHandPartCount; ++i) every.inHand[i] = 1.5 * std::pow(10.0, i - 6);
    QTest::newRow("every fact, every part in hand") << every;
    // 7 % is 0.07, and 0.07 × 100 is 7.000000000000001: the file must say 7.
    QTest::newRow("no tolerance, a tolerance of 7 %, ends of the ranges")
        << PartFacts{0, 100, 0, 0.07, 0.5, Package::Dip8, 150, 150, {}};
}

void PartFactsFileTest::facts_read_back_unchanged() {
    QFETCH(PartFacts, facts);
    // Only the facts differ from the start state, so any change in what reads back comes from
    // them.
    DesignState state = StartState();
    state.facts = facts;
    const std::string file = Written(state);
    const DesignRead read = ReadDesign(file);
    // QVERIFY2 prints the written file when it fails, and empty notes mean no member of it went
    // unrecognized.
    QVERIFY2(read.state && read.notes.empty(), file.c_str());
    QVERIFY2(read.state->facts == facts, file.c_str());
    // A tolerance reads as the whole percent it was given.
    const json::Value parts = json::Parse(file).value->at("parts");
    // The comparison is exact, so the file's percent divided by 100 must give the very double that
    // was stored, not merely one near it.
    QCOMPARE(parts.at("tolerance_Ct_percent").get<double>() / 100, facts.tolerance_Ct);
}

// A file written before the facts existed reads as it did, with the defaults.
void PartFactsFileTest::a_file_without_parts_reads_the_defaults() {
    // Only mode and one input are given; everything else, facts included, must come from the start
    // state.
    const DesignRead read =
        Read(File(R"("mode": "step-up", "inputs": {"output_current_mA": 120})"));
    QVERIFY(read.state && read.notes.empty());
    QVERIFY(read.state->facts == PartFacts{});
    // The expected state differs from the start state in the mode and the current alone.
    DesignState expected = StartState();
    expected.mode = cmStepUp;
    expected.at(Input::current) = 120;
    QVERIFY(*read.state == expected);
    // An empty "parts" is the same.
    QVERIFY(Read(File(R"("parts": {})")).state->facts == PartFacts{});
}

// What users see in an editor: every fact the design used, one a line after "locked", the
// parts in hand only where given, in the order of the report's parts.
void PartFactsFileTest::written_parts_list_every_fact_and_the_parts_in_hand_given() {
    DesignState state = StartState();
    state.facts = WithL(220e-6);
    state.facts.hand(HandPart::Ct) = 470e-12;
    state.facts.tolerance_L = 0.1;
    const QString file = Text(Written(state));
    // Facts not set here appear with their defaults; 0.1 is written as 10.0 percent with ".0"
    // since it is a double; Ct comes before L although L was set first; both show the writer's
    // shortest number text.
    QVERIFY2(file.contains(R"(
  "locked": true,
  "parts": {
    "inductor_resistance_Ohm": 0.1,
    "cout_esr_Ohm": 0.05,
    "tolerance_L_percent": 10.0,
    "tolerance_Ct_percent": 5.0,
    "tolerance_Cout_percent": 20.0,
    "package": "DIP-8",
    "ambient_min_C": 0.0,
    "ambient_max_C": 50.0,
    "Ct": 4.7e-10,
    "L": 0.00022
  },
  "results": {)"),
             qPrintable(file));
}

void PartFactsFileTest::unknown_members_of_parts_are_noted() {
    const DesignRead read =
        Read(File(R"("parts": {"Lmin": 1e-4, "colour": "red", "L": 1e-4, "parts": {}})"));
    QVERIFY(read.state);
    // Notes come in the order of the file's members, and the known L gives none.
    QCOMPARE(Filled(read.notes), QStringList({"parts.Lmin ist unbekannt und wurde übergangen.",
                                              "parts.colour ist unbekannt und wurde übergangen.",
                                              "parts.parts ist unbekannt und wurde übergangen."}));
    // Skipped members leave the facts as if they had not been there.
    QVERIFY(read.state->facts == WithL(1e-4));
}

void PartFactsFileTest::bad_facts_refuse_the_file_naming_the_member_data() {
    QTest::addColumn<QByteArray>("parts");
    QTest::addColumn<QString>("error");
    // One row per call: the name of the row, the parts member as written and the error expected.
    const auto row = [](const char* name, const char* parts, const QString& error) {
        QTest::newRow(name) << QByteArray(parts) << error;
    };
    row("not an object", "[]", "parts muss ein Objekt sein.");
    row("tolerance above 50 %", R"({"tolerance_Ct_percent": 50.5})",
        "parts.tolerance_Ct_percent muss zwischen 0 und 50 % liegen, nicht 50.5.");
    row("tolerance below 0", R"({"tolerance_L_percent": -1})",
        "parts.tolerance_L_percent muss zwischen 0 und 50 % liegen, nicht -1.");
    row("tolerance as a fraction text", R"({"tolerance_Cout_percent": "20 %"})",
        "parts.tolerance_Cout_percent muss eine Zahl sein.");
    row("negative resistance", R"({"inductor_resistance_Ohm": -0.1})",
        "parts.inductor_resistance_Ohm muss zwischen 0 und 100 Ω liegen, nicht -0.1.");
    // The message quotes the number as the file spelled it, 1e3, not as 1000.
    row("resistance above 100 Ω", R"({"cout_esr_Ohm": 1e3})",
        "parts.cout_esr_Ohm muss zwischen 0 und 100 Ω liegen, nicht 1e3.");
    row("temperature below -55 °C", R"({"ambient_min_C": -60})",
        "parts.ambient_min_C muss zwischen -55 und 150 °C liegen, nicht -60.");
    row("temperature above 150 °C", R"({"ambient_max_C": 150.5})",
        "parts.ambient_max_C muss zwischen -55 und 150 °C liegen, nicht 150.5.");
    // Maximum is given before minimum: the pair is checked only once both are read.
    row("minimum above maximum", R"({"ambient_max_C": 40, "ambient_min_C": 45.5})",
        "parts.ambient_min_C (45.5 °C) liegt über parts.ambient_max_C (40 °C); die tiefste "
        "Umgebungstemperatur darf nicht über der höchsten liegen.");
    // With only a minimum given it is compared with the default maximum of 50 °C.
    row("minimum above the default maximum", R"({"ambient_min_C": 60})",
        "parts.ambient_min_C (60 °C) liegt über parts.ambient_max_C (50 °C); die tiefste "
        "Umgebungstemperatur darf nicht über der höchsten liegen.");
    // A tolerance of 0 is allowed, but a part in hand must be above 0.
    row("a part in hand of 0", R"({"Rsc": 0})",
        "parts.Rsc muss ein Wert über 0 in SI-Einheiten sein (etwa 220e-6 für 220 µH), nicht 0.");
    row("a negative part in hand", R"({"R": -4.7e3})",
        "parts.R muss ein Wert über 0 in SI-Einheiten sein (etwa 220e-6 für 220 µH), nicht "
        "-4.7e3.");
    row("a part in hand as text", R"({"L": "220u"})", "parts.L muss eine Zahl sein.");
    // Null is refused as no number, not taken as a part left unset.
    row("a part in hand null", R"({"Cout": null})", "parts.Cout muss eine Zahl sein.");
    row("unknown package", R"({"package": "TO-220"})",
        "parts.package: \"TO-220\" ist kein Gehäuse des MC34063; möglich sind DIP-8 und "
        "SOIC-8.");
    row("package a number", R"({"package": 8})", "parts.package muss ein Text sein.");
}

void PartFactsFileTest::bad_facts_refuse_the_file_naming_the_member() {
    QFETCH(QByteArray, parts);
    QFETCH(QString, error);
    // The parts text follows the member name as it stands, so invalid JSON values can be tried
    // too.
    const DesignRead read = Read(File(R"("parts": )" + parts));
    // A refusal yields no state, no notes and one error.
    QVERIFY(!read.state);
    QVERIFY(read.notes.empty());
    QVERIFY(read.error);
    QCOMPARE(Text(ferolan::Filled(*read.error)), error);
}

void PartFactsFileTest::settings_set_the_facts_data() {
    QTest::addColumn<QStringList>("settings");  // key=value, in order
    QTest::addColumn<PartFacts>("facts");       // afterwards
    QTest::addColumn<QString>("error");
    // Each expected set of facts differs from the defaults only in what its row sets.
    PartFacts soic;
    soic.package = Package::Soic8;
    PartFacts tolerance;
    tolerance.tolerance_L = 0.1;
    PartFacts cold;
    cold.ambient_min_C = -40;
    cold.inductor_resistance_Ohm = 0.35;
    QTest::newRow("a part in hand") << QStringList{"parts.L=220e-6"} << WithL(220e-6) << "";
    // An empty value unsets a part in hand: Ct is set, then cleared, leaving the same facts as
    // WithL.
    QTest::newRow("empty gives the series value back")
        << QStringList{"parts.L=220e-6", "parts.Ct=1e-9", "parts.Ct="} << WithL(220e-6) << "";
    QTest::newRow("package") << QStringList{"parts.package=SOIC-8"} << soic << "";
    QTest::newRow("tolerance in percent")
        << QStringList{"parts.tolerance_L_percent=10"} << tolerance << "";
    QTest::newRow("temperature and resistance")
        << QStringList{"parts.ambient_min_C=-40", "parts.inductor_resistance_Ohm=0.35"} << cold
        << "";
    QTest::newRow("unknown fact") << QStringList{"parts.Lmin=1e-4"} << PartFacts{}
                                  << "parts.Lmin ist keine Einstellung eines Entwurfs: möglich "
                                     "sind mode, locked, series.NAME, parts.NAME und die "
                                     "Schlüssel von \"inputs\".";
    QTest::newRow("not a number") << QStringList{"parts.L=220u"} << PartFacts{}
                                  << "parts.L braucht eine Zahl, nicht 220u.";
    // Empty is taken only for parts in hand; for any other fact it is no number, and the message
    // quotes the empty value, hence "nicht .".
    QTest::newRow("empty for a fact that is no part")
        << QStringList{"parts.cout_esr_Ohm="} << PartFacts{}
        << "parts.cout_esr_Ohm braucht eine Zahl, nicht .";
    QTest::newRow("tolerance out of range")
        << QStringList{"parts.tolerance_Cout_percent=60"} << PartFacts{}
        << "parts.tolerance_Cout_percent muss zwischen 0 und 50 % liegen, nicht 60.";
    QTest::newRow("a part in hand not above 0")
        << QStringList{"parts.R1=-1"} << PartFacts{}
        << "parts.R1 muss ein Wert über 0 in SI-Einheiten sein (etwa 220e-6 für 220 µH), nicht -1.";
    // Package names must match exactly, so dip8 is refused.
    QTest::newRow("unknown package") << QStringList{"parts.package=dip8"} << PartFacts{}
                                     << "parts.package: \"dip8\" ist kein Gehäuse des MC34063; "
                                        "möglich sind DIP-8 und SOIC-8.";
}

void PartFactsFileTest::settings_set_the_facts() {
    QFETCH(QStringList, settings);
    QFETCH(PartFacts, facts);
    QFETCH(QString, error);
    DesignState state = StartState();
    QString failed;
    for (const QString& setting : settings) {
        // Every setting in these rows has '='; without one, indexOf gives -1 and both key and
        // value would be the whole text.
        const qsizetype equals = setting.indexOf('=');
        const SettingApplied applied = ApplySetting(state, setting.left(equals).toStdString(),
                                                    setting.mid(equals + 1).toStdString());
        QVERIFY(applied.notes.empty());
        // Only the last error is kept, which suffices since each row has at most one setting that
        // fails.
        if (applied.error) failed = Text(ferolan::Filled(*applied.error));
    }
    // An empty QString matches the "" given for rows without an error.
    QCOMPARE(failed, error);
    QVERIFY(state.facts == facts);
    // The facts are no input: the rest of the design stays as it was.
    DesignState rest = state;
    rest.facts = {};
    QVERIFY(rest == StartState());
}

QTEST_APPLESS_MAIN(PartFactsFileTest)
#include "tst_partfactsfile.moc"
