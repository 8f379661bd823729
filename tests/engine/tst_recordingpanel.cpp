// The in-memory panel: start-up state, clamping like the window's spin edits, the record of
// reads, and the control names.

#include <QTest>
#include <climits>

#include "engine/pass.h"
#include "enginetestsupport.h"

using namespace ferolan;
using namespace ferolan::testing;

// Registers Input with the meta-type system so the data table below can hold Input columns and
// QFETCH can read them back.
Q_DECLARE_METATYPE(ferolan::Input)

class RecordingPanelTest : public QObject {
    Q_OBJECT
  private slots:
    void starts_like_the_window();
    void clamped_inputs_read_within_their_range_data();
    void clamped_inputs_read_within_their_range();
    void output_range_turns_negative_in_the_inverter();
    void records_every_read_and_only_the_two_coloured_fields();
    void names_are_the_control_object_names();
};

void RecordingPanelTest::starts_like_the_window() {
    const RecordingPanel panel;
    // The window's start values: 12.0 V to 5.0 V, 600 mV, 800 mV, 50 kHz, 50 mA, 10 mV,
    // hfe 20, 100 µA, transistor saturation 800 mV; series E12, E6, E6, E12, E24, E12, E12.
    const std::array<int, kInputCount> inputs = {12, 0,  12, 0,  600, 800, 5,
                                                 0,  50, 50, 10, 20,  100, 800};
    // Going by the comment above, the series boxes count E6 as 1, E12 as 2 and E24 as 3.
    const std::array<int, kSeriesBoxCount> series = {2, 1, 1, 2, 3, 2, 2};
    QVERIFY(panel.inputs == inputs);
    QVERIFY(panel.series == series);
    QCOMPARE(panel.mode, cmStepDown);
    // Construction alone reads nothing and raises no message, so a fresh panel starts with an
    // empty record of reads.
    QVERIFY(panel.messages.empty() && panel.reads.empty());
}

// Each row stores a raw value and gives what Read must return. From the rows, se_freq reads within
// 10 to 100, so 5 reads 10 and 1000 reads 100. se_divcur caps at 1000 but passes 250. The INT_MIN
// and INT_MAX rows check that even the int extremes land on the range ends. The plain inputs pass
// negative or large values through unchanged.
void RecordingPanelTest::clamped_inputs_read_within_their_range_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    // The ranges of the window's spin edits; the plain ones read as typed.
    QTest::newRow("se_freq below range") << Input::freq << 5 << 10;
    QTest::newRow("se_freq above range") << Input::freq << 1000 << 100;
    QTest::newRow("se_current above range") << Input::current << 2000 << 1500;
    QTest::newRow("se_uf below range") << Input::uf << INT_MIN << 10;
    QTest::newRow("se_usat below range") << Input::usat << 50 << 100;
    QTest::newRow("se_ripple above range") << Input::ripple << INT_MAX << 2000;
    QTest::newRow("se_thfe below range") << Input::thfe << 0 << 5;
    QTest::newRow("se_divcur above range") << Input::divcur << 1001 << 1000;
    QTest::newRow("se_divcur in range") << Input::divcur << 250 << 250;
    QTest::newRow("se_ui_min plain") << Input::ui_min << 50 << 50;
    QTest::newRow("se_uin_max plain") << Input::uin_max << -3 << -3;
    QTest::newRow("se_ua plain") << Input::ua << 150 << 150;
    QTest::newRow("se_uan plain") << Input::uan << 12 << 12;
}

// Read clamps only the value it returns, while at() exposes the raw slot, so both are checked
// against the row.
void RecordingPanelTest::clamped_inputs_read_within_their_range() {
    QFETCH(Input, input);
    QFETCH(int, stored);
    QFETCH(int, read);
    RecordingPanel panel;
    panel.at(input) = stored;
    QCOMPARE(panel.Read(input), read);
    QCOMPARE(panel.at(input), stored);  // nothing is rewritten
}

// The output voltage's range follows the mode: the inverter's spans -100 to 0 and Step-Up's 0 to
// 100. In neither mode is ua marked clamped, while se_freq is clamped even in the inverter.
void RecordingPanelTest::output_range_turns_negative_in_the_inverter() {
    const InputRange inverter = WindowRange(Input::ua, cmInverter);
    const InputRange stepUp = WindowRange(Input::ua, cmStepUp);
    // The extra parentheses keep the commas inside std::array from splitting the QCOMPARE macro's
    // arguments.
    QCOMPARE((std::array{inverter.min, inverter.max}), (std::array{-100, 0}));
    QCOMPARE((std::array{stepUp.min, stepUp.max}), (std::array{0, 100}));
    QVERIFY(!inverter.clamped && !stepUp.clamped);
    QVERIFY(WindowRange(Input::freq, cmInverter).clamped);
}

// reads keeps every Read in call order, repeats included.
void RecordingPanelTest::records_every_read_and_only_the_two_coloured_fields() {
    RecordingPanel panel;
    panel.Read(Input::ua);
    panel.Read(Input::freq);
    panel.Read(Input::ua);
    QVERIFY((panel.reads == std::vector{Input::ua, Input::freq, Input::ua}));
    panel.SetColour(Field::ed_tratio, FontColour::Red);
    panel.SetColour(Field::ed_cap, FontColour::Red);  // has no font colour of its own
    QCOMPARE(panel.tratioColour, FontColour::Red);
    // cpeakColour stays at its Black default, so colouring ed_cap does not reach cpeakColour.
    QCOMPARE(panel.cpeakColour, FontColour::Black);
    // SetText stores text per field, and text() returns it verbatim.
    panel.SetText(Field::ed_e_rb, "120 Ohm");
    QCOMPARE(panel.text(Field::ed_e_rb), std::string("120 Ohm"));
}

void RecordingPanelTest::names_are_the_control_object_names() {
    QCOMPARE(Text(Name(Input::ui_min)), QString("se_ui_min"));
    QCOMPARE(Text(Name(Input::uin_max)), QString("se_uin_max"));
    QCOMPARE(Text(Name(Input::divcur)), QString("se_divcur"));
    QCOMPARE(Text(Name(SeriesBox::pr_cap)), QString("pr_cap"));
    QCOMPARE(Text(Name(SeriesBox::pr_rb)), QString("pr_rb"));
    QCOMPARE(Text(Name(Field::ed_e_cap)), QString("ed_e_cap"));
    QCOMPARE(Text(Name(Field::ed_ipeak2)), QString("ed_ipeak2"));
    QCOMPARE(Text(Name(Field::ed_cout)), QString("ed_cout"));
    // One past the last Field has no control, and Name gives an empty name for it.
    QCOMPARE(Text(Name(Field(kFieldCount))), QString());
    // Every name is distinct and carries its control's prefix.
    QSet<QString> names;
    for (int i = 0; i < kInputCount; ++i) names << Text(Name(Input(i)));
    for (int i = 0; i < kSeriesBoxCount; ++i) names << Text(Name(SeriesBox(i)));
    for (int i = 0; i < kFieldCount; ++i) names << Text(Name(Field(i)));
    // A QSet drops duplicates, so matching the total count shows every name is distinct.
    QCOMPARE(names.size(), kInputCount + kSeriesBoxCount + kFieldCount);
    for (const QString& name : names) {
        QVERIFY2(name.startsWith("se_") || name.startsWith("pr_") || name.startsWith("ed_"),
                 qPrintable(name));
    }
}

// No QApplication is created, because the panel lives in memory and needs no widgets.
QTEST_APPLESS_MAIN(RecordingPanelTest)
#include "tst_recordingpanel.moc"
