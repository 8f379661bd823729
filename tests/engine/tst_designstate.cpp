// A design without a window: the start state, choosing a mode, typing a value under the lock,
// and the design a state shows.

#include <QTest>

#include "engine/designstate.h"
#include "engine/inputtable.h"
#include "engine/messages.h"
#include "engine/modepresets.h"
#include "engine/presentation.h"
#include "enginetestsupport.h"
#include "series/engformat.h"

using namespace ferolan;
using namespace ferolan::testing;

Q_DECLARE_METATYPE(ferolan::Input)

class DesignStateTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { SetDecimalSeparator(","); }
    void cleanupTestCase() { SetDecimalSeparator("."); }

    void start_state_is_the_windows_start_up_state();
    void choosing_a_mode_loads_its_presets_and_keeps_the_rest();
    void entered_values_settle_in_their_range_data();
    void entered_values_settle_in_their_range();
    void linked_input_voltages_carry_the_other_side_along_data();
    void linked_input_voltages_carry_the_other_side_along();
    void start_state_evaluates_to_the_start_up_design();
    void minimum_above_maximum_runs_no_pass();
    void failed_validity_and_faults_are_no_computed_design();
    void numbers_alone_are_the_designs_numbers_without_texts_data();
    void numbers_alone_are_the_designs_numbers_without_texts();
};

void DesignStateTest::start_state_is_the_windows_start_up_state() {
    const DesignState state = StartState();
    const RecordingPanel startUp;  // the window's start values
    QVERIFY(state.inputs == startUp.inputs);
    QVERIFY(state.series == startUp.series);
    QCOMPARE(state.mode, cmStepDown);
    QVERIFY(state.locked);
    // Steps at start: 10 mA, 5 mV ripple, 10 kHz, 50 mV saturation, 1 for the voltages.
    QCOMPARE(state.step(Input::current), 10);
    QCOMPARE(state.step(Input::ripple), 5);
    QCOMPARE(state.step(Input::freq), 10);
    QCOMPARE(state.step(Input::usat), 50);
    QCOMPARE(state.step(Input::ui_min), 1);
}

void DesignStateTest::choosing_a_mode_loads_its_presets_and_keeps_the_rest() {
    DesignState state = StartState();
    state.at(Input::divcur) = 250;
    state.at(Input::thfe) = 40;
    state.at(Input::current) = 700;
    state.at(Input::uin_min) = state.at(Input::uin_max) = 5;
    state.at(SeriesBox::pr_cap) = 5;
    state.step(Input::ripple) = 50;
    state.locked = false;

    ChooseMode(state, cmInverter);
    QCOMPARE(state.mode, cmInverter);
    // The Inverter's preset: 5.0 V in, -5.0 V out; 50 mA, 50 kHz, 100 mVpp, 600 mV, 800 mV.
    const std::array<std::pair<Input, int>, 11> expected = {{{Input::ui_min, 5},
                                                             {Input::uin_min, 0},
                                                             {Input::ui_max, 5},
                                                             {Input::uin_max, 0},
                                                             {Input::ua, -5},
                                                             {Input::uan, 0},
                                                             {Input::current, 50},
                                                             {Input::freq, 50},
                                                             {Input::ripple, 100},
                                                             {Input::uf, 600},
                                                             {Input::usat, 800}}};
    for (const auto& [input, value] : expected) QCOMPARE(state.at(input), value);
    QCOMPARE(state.at(Input::divcur), 250);
    QCOMPARE(state.at(Input::thfe), 40);
    QCOMPARE(state.at(SeriesBox::pr_cap), 5);
    QCOMPARE(state.step(Input::ripple), 50);
    QVERIFY(!state.locked);
}

void DesignStateTest::entered_values_settle_in_their_range_data() {
    QTest::addColumn<TConverterMode>("mode");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("settled");
    // The controls' ranges: 10..100 kHz, 10..1500 mA, 0..100 V out (-100..0 in the Inverter).
    QTest::newRow("frequency below") << cmStepDown << Input::freq << 5 << 10;
    QTest::newRow("current above") << cmStepDown << Input::current << 2000 << 1500;
    QTest::newRow("current inside") << cmStepDown << Input::current << 730 << 730;
    QTest::newRow("output above") << cmStepUp << Input::ua << 150 << 100;
    QTest::newRow("positive output in the inverter") << cmInverter << Input::ua << 5 << 0;
    QTest::newRow("negative output in the inverter") << cmInverter << Input::ua << -12 << -12;
    QTest::newRow("tenths above") << cmStepDown << Input::uan << 12 << 9;
}

void DesignStateTest::entered_values_settle_in_their_range() {
    QFETCH(TConverterMode, mode);
    QFETCH(Input, input);
    QFETCH(int, typed);
    QFETCH(int, settled);
    DesignState state = StartState();
    state.mode = mode;
    EnterValue(state, input, typed);
    QCOMPARE(state.at(input), settled);
}

void DesignStateTest::linked_input_voltages_carry_the_other_side_along_data() {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("typed");
    QTest::addColumn<QList<int>>("pair");  // ui_min, uin_min, ui_max, uin_max
    // From 12.0 V / 12.0 V: linked, both sides follow the edited one, volts and tenths.
    QTest::newRow("linked minimum volts") << true << Input::ui_min << 7 << QList{7, 0, 7, 0};
    QTest::newRow("linked maximum tenths") << true << Input::uin_max << 3 << QList{12, 3, 12, 3};
    QTest::newRow("linked, clamped first") << true << Input::ui_max << 50 << QList{40, 0, 40, 0};
    QTest::newRow("unlinked minimum") << false << Input::ui_min << 7 << QList{7, 0, 12, 0};
}

void DesignStateTest::linked_input_voltages_carry_the_other_side_along() {
    QFETCH(bool, locked);
    QFETCH(Input, input);
    QFETCH(int, typed);
    QFETCH(QList<int>, pair);
    DesignState state = StartState();
    state.locked = locked;
    EnterValue(state, input, typed);
    const QList<int> actual{state.at(Input::ui_min), state.at(Input::uin_min),
                            state.at(Input::ui_max), state.at(Input::uin_max)};
    QCOMPARE(actual, pair);
}

void DesignStateTest::start_state_evaluates_to_the_start_up_design() {
    const Evaluation evaluation = Evaluate(StartState());
    QVERIFY(evaluation.Computed());
    QCOMPARE(Text(evaluation.text(Field::ed_cap)), QString("380 pF"));
    QCOMPARE(Text(evaluation.text(Field::ed_e_coil)), QString("680 µH"));
    QCOMPARE(Text(evaluation.text(Field::ed_r2)), QString("36,0 k"));
    QCOMPARE(Text(evaluation.text(Field::ed_ib)), QString());  // Step-Down has no drive
    QVERIFY(evaluation.messages.empty());
    QCOMPARE(evaluation.record.result.e_cap, 390e-12);
    QVERIFY(!evaluation.inputVoltagesRed);
}

void DesignStateTest::minimum_above_maximum_runs_no_pass() {
    DesignState state = StartState();
    state.locked = false;
    EnterValue(state, Input::uin_min, 5);  // 12.5 V above 12.0 V
    const Evaluation evaluation = Evaluate(state);
    QVERIFY(!evaluation.Computed());
    QVERIFY(evaluation.inputVoltagesRed);
    QCOMPARE(evaluation.messages, std::vector<std::string>{std::string(messages::kMinAboveMax)});
    for (const std::string& text : evaluation.texts) QVERIFY(text.empty());
}

void DesignStateTest::failed_validity_and_faults_are_no_computed_design() {
    DesignState invalid = StartState();
    EnterValue(invalid, Input::ua, 20);  // Step-Down from 12 V to 20 V: Dmin < 0
    const Evaluation notValid = Evaluate(invalid);
    QVERIFY(!notValid.Computed());
    QVERIFY(!notValid.fault);
    QCOMPARE(notValid.messages, std::vector<std::string>{std::string(messages::kVoltageInput)});

    DesignState degenerate = StartState();
    ChooseMode(degenerate, cmStepUp);
    EnterValue(degenerate, Input::ua, 0);  // Uout + Uf = Usat: ton/toff = -1
    EnterValue(degenerate, Input::uf, 800);
    const Evaluation faulted = Evaluate(degenerate);
    QVERIFY(!faulted.Computed());
    QVERIFY(faulted.fault.has_value());
}

void DesignStateTest::numbers_alone_are_the_designs_numbers_without_texts_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("current");
    // Each mode's preset, once within the switch's current and once beyond it (a red Ipeak).
    for (const ModePreset& preset : ModePresets()) {
        QTest::addRow("%s, 50 mA", preset.picture.data()) << int(preset.mode) << 50;
        QTest::addRow("%s, 1200 mA", preset.picture.data()) << int(preset.mode) << 1200;
    }
}

void DesignStateTest::numbers_alone_are_the_designs_numbers_without_texts() {
    QFETCH(int, mode);
    QFETCH(int, current);
    DesignState state = StartState();
    ChooseMode(state, static_cast<TConverterMode>(mode));
    EnterValue(state, Input::current, current);
    const Evaluation full = Evaluate(state);
    const Evaluation numbers = EvaluateNumbers(state);
    QVERIFY(full.Computed());
    QCOMPARE(numbers.Computed(), full.Computed());
    int written = 0;
    for (const PresentationRow& row : PresentationRows()) {
        written += full.text(row.field).empty() ? 0 : 1;
        QVERIFY(numbers.text(row.field).empty());
        QCOMPARE(numbers.record.result.*row.shown, full.record.result.*row.shown);
    }
    QCOMPARE(written, mode == cmStepUpDown ? kFieldCount : kFieldCount - 6);  // no drive rows
    QCOMPARE(numbers.record.result.duty, full.record.result.duty);
    QCOMPARE(numbers.record.result.r1, full.record.result.r1);
    QCOMPARE(numbers.tratioColour, full.tratioColour);
    QCOMPARE(numbers.cpeakColour, full.cpeakColour);
    QCOMPARE(numbers.messages, full.messages);
}

QTEST_APPLESS_MAIN(DesignStateTest)
#include "tst_designstate.moc"
