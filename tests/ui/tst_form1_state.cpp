// A whole design read from the window and shown in it at once: what the controls hold, and a
// shown design that looks exactly as the engine computes it without a window.

#include <QSignalSpy>
#include <random>

#include "engine/designstate.h"
#include "engine/messages.h"
#include "tests/randomstate.h"
#include "tests/utf8text.h"
#include "ui/schematicview.h"
#include "uitestfixture.h"

using namespace ferolan;
using ferolan::testing::RandomState;
using ferolan::testing::Text;
using ferolan::testing::WindowFixture;

class StateTest : public QObject {
    Q_OBJECT
  private slots:
    void fresh_window_holds_the_start_state();
    void shown_state_reads_back_unchanged_data();
    void shown_state_reads_back_unchanged();
    void shown_state_looks_as_the_engine_computes_it_data();
    void shown_state_looks_as_the_engine_computes_it();
    void shown_state_with_minimum_above_maximum_turns_the_pair_red();
    void shown_state_replaces_what_the_window_showed();
    void facts_are_a_change_of_the_design_that_a_mode_change_keeps();
};

void StateTest::fresh_window_holds_the_start_state() {
    WindowFixture window;
    QVERIFY(window.form().State() == StartState());
}

void StateTest::shown_state_reads_back_unchanged_data() {
    QTest::addColumn<int>("seed");
    for (int seed = 1; seed <= 12; ++seed) QTest::addRow("random state %d", seed) << seed;
}

void StateTest::shown_state_reads_back_unchanged() {
    QFETCH(int, seed);
    std::mt19937 dice(seed);
    const DesignState state = RandomState(dice);
    WindowFixture window;
    window.form().SetState(state);
    QVERIFY(window.form().State() == state);
    const ModePreset& preset = *PresetOf(state.mode);
    QCOMPARE(window.find<QRadioButton>(QString("RadioButton%1").arg(state.mode + 1))->isChecked(),
             true);
    QCOMPARE(window.find<QLabel>("Label16")->text(), Text(preset.title));
    QCOMPARE(window.find<SchematicView>("Image1")->PictureName(), Text(preset.picture));
    QCOMPARE(window.find<QWidget>("gbTrans")->isEnabled(), preset.transistorGroup);
    QCOMPARE(window.form().Locked(), state.locked);
}

void StateTest::shown_state_looks_as_the_engine_computes_it_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("seed");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int seed = 100; seed < 130; ++seed) {
        QTest::addRow("comma, state %d", seed) << german << seed;
        QTest::addRow("dot, state %d", seed) << english << seed;
    }
}

void StateTest::shown_state_looks_as_the_engine_computes_it() {
    QFETCH(QLocale, locale);
    QFETCH(int, seed);
    std::mt19937 dice(seed);
    const DesignState state = RandomState(dice);
    WindowFixture window(locale);
    const int passes = window.form().PassCount();
    window.form().SetState(state);

    const Evaluation expected = Evaluate(state);
    QCOMPARE(window.form().PassCount(), passes + (expected.inputVoltagesRed ? 0 : 1));
    for (int i = 0; i < kFieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        QCOMPARE(window.text(Text(std::string(Name(field)))), Text(expected.text(field)));
    }
    const auto colour = [](FontColour c) {
        return c == FontColour::Red ? QColor(255, 0, 0) : QColor(0, 0, 0);
    };
    QCOMPARE(window.textColour("ed_tratio"), colour(expected.tratioColour));
    QCOMPARE(window.textColour("ed_cpeak"), colour(expected.cpeakColour));
    QStringList messages;
    for (const std::string& message : expected.messages) messages << Text(message);
    QCOMPARE(window.messages(), messages);
    QCOMPARE(window.errorBoxes.size(), expected.fault ? 1 : 0);
}

void StateTest::shown_state_with_minimum_above_maximum_turns_the_pair_red() {
    DesignState state = StartState();
    state.locked = false;
    state.at(Input::uin_min) = 5;  // 12.5 V above 12.0 V
    WindowFixture window;
    const int passes = window.form().PassCount();
    window.form().SetState(state);
    QCOMPARE(window.form().PassCount(), passes);
    for (const char* name : {"se_ui_min", "se_uin_min", "se_ui_max", "se_uin_max"})
        QCOMPARE(window.textColour(name), QColor(255, 0, 0));
    QCOMPARE(window.messages(), QStringList{Text(messages::kMinAboveMax)});
    QCOMPARE(window.text("ed_cap"), QString());
}

void StateTest::shown_state_replaces_what_the_window_showed() {
    WindowFixture window;
    window.find<QRadioButton>("RadioButton4")->click();  // Step-Up/Down fills the drive fields
    window.typeOver("se_current", "760");
    DesignState state = StartState();
    state.at(Input::ua) = 20;  // Step-Down above its input: no valid design
    window.form().SetState(state);
    QCOMPARE(window.messages(), QStringList{Text(messages::kVoltageInput)});  // nothing else stays
    for (const QString& text : window.resultTexts()) QCOMPARE(text, QString());
    QCOMPARE(window.textColour("ed_cpeak"), QColor(0, 0, 0));
    QVERIFY(!window.find<QWidget>("gbTrans")->isEnabled());
    QCOMPARE(window.text("se_current"), QString("50"));
}

// The facts have no control: setting them changes the design (the report follows it) without a
// pass, and choosing another mode keeps them, as the parts on the shelf stay the same.
void StateTest::facts_are_a_change_of_the_design_that_a_mode_change_keeps() {
    WindowFixture window;
    QSignalSpy changes(&window.form(), &TForm1::DesignChanged);
    const int passes = window.form().PassCount();
    PartFacts facts;
    facts.hand(HandPart::Rsc) = 0.33;
    facts.ambient_max_C = 85;
    window.form().SetFacts(facts);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(window.form().PassCount(), passes);
    QVERIFY(window.form().State().facts == facts);
    window.form().SetFacts(facts);
    QCOMPARE(changes.count(), 1);  // the same facts again change nothing

    window.find<QRadioButton>(QStringLiteral("RadioButton2"))->click();
    QCOMPARE(window.form().Mode(), std::int16_t(cmStepUp));
    QVERIFY(window.form().Facts() == facts);
}

QTEST_MAIN(StateTest)
#include "tst_form1_state.moc"
