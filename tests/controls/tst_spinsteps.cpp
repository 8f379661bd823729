// Steps by the Up and Down keys and by the step buttons, held buttons on a manual clock, and
// where the buttons sit.

#include <QMouseEvent>
#include <climits>

#include "controls/manualclock.h"
#include "controls/stepbuttons.h"
#include "spinfixture.h"

using namespace ferolan;
using namespace ferolan::test;

// Chooses how Step makes a step: a key click on the edit, or a press and release on one of its
// step buttons; the stepping tests run each case once with each trigger.
enum class Trigger { Key, Button };
Q_DECLARE_METATYPE(Trigger)

namespace {

// Finds the edit's StepButtons child by type, so mouse events can be sent straight to that widget
// and its rectangles used as targets.
StepButtons& ButtonsOf(SpinEditBase& edit) {
    return *edit.findChild<StepButtons*>();
}

// pos is in the widget's own coordinates; the global position is derived from it. sendEvent
// delivers the event synchronously, so its effect is done when the call returns.
void SendMouse(QWidget& widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, pos, widget.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// On a press the left button is both the one that changed and the one held.
void Press(StepButtons& buttons, const QPoint& pos) {
    SendMouse(buttons, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

// A move changes no button but keeps the left one in the held set, so it reads as a drag with the
// button still down.
void MoveTo(StepButtons& buttons, const QPoint& pos) {
    SendMouse(buttons, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

// On a release the left button is the one that changed and nothing is held afterwards.
void Release(StepButtons& buttons, const QPoint& pos) {
    SendMouse(buttons, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// One step up or down, as the user makes it with a key or a button click.
void Step(SpinEditBase& edit, Trigger trigger, bool up) {
    if (trigger == Trigger::Key) {
        QTest::keyClick(&edit, up ? Qt::Key_Up : Qt::Key_Down);
        return;
    }
    StepButtons& buttons = ButtonsOf(edit);
    // Aims at the centre of the chosen button's rectangle, in StepButtons coordinates as SendMouse
    // expects. A press and release at once, with no clock advance, is a click; the "a click" row
    // of the hold test shows that this makes exactly one step.
    const QPoint centre = (up ? buttons.UpRect() : buttons.DownRect()).center();
    Press(buttons, centre);
    Release(buttons, centre);
}

}  // namespace

class SpinStepsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void a_step_moves_by_the_increment_and_stays_in_range_data();
    void a_step_moves_by_the_increment_and_stays_in_range();
    void an_unfocused_step_first_shows_the_clamped_value();
    void read_only_steps_beep_and_a_disabled_editor_still_steps_data();
    void read_only_steps_beep_and_a_disabled_editor_still_steps();
    void holding_a_step_button_steps_on_the_repeat_beat_data();
    void holding_a_step_button_steps_on_the_repeat_beat();
    void a_held_button_steps_only_while_the_pointer_is_on_it();
    void a_held_button_stops_when_its_spin_edit_is_disabled();
    void pressing_a_step_button_focuses_a_tab_stop_data();
    void pressing_a_step_button_focuses_a_tab_stop();
    void the_step_buttons_sit_at_the_right_edge_beside_the_text();

  private:
    // A fresh window for each test: made and shown active in init, destroyed in cleanup.
    std::unique_ptr<SpinWindow> window_;
};

void SpinStepsTest::init() {
    window_ = std::make_unique<SpinWindow>();
    QVERIFY(window_->ShowActive());
}

void SpinStepsTest::cleanup() {
    // Destroyed before NoWindowLeft runs, so the check does not count this test's own window.
    window_.reset();
    QVERIFY(NoWindowLeft());
}

void SpinStepsTest::a_step_moves_by_the_increment_and_stays_in_range_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("increment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("stepped");

    // The field has the focus: the read (clamped or plain) leaves the text, then the sum is
    // clamped and written. Not aligned to the step; held at the bounds and at the int range.
    const auto clamped = Kind::Clamped;
    const auto plain = Kind::Plain;
    // 55 + 10 = 65: the step is added to the value as it is, not rounded to a multiple of the
    // increment.
    QTest::newRow("up, not aligned") << clamped << 10 << 100 << 10 << "55" << true << "65";
    QTest::newRow("down") << clamped << 10 << 100 << 10 << "55" << false << "45";
    // 95 + 10 = 105, clamped to the maximum 100.
    QTest::newRow("up near the top") << clamped << 10 << 100 << 10 << "95" << true << "100";
    QTest::newRow("up at the top") << clamped << 10 << 100 << 10 << "100" << true << "100";
    QTest::newRow("down at the bottom") << clamped << 10 << 100 << 10 << "10" << false << "10";
    // The clamped kind reads "5" as 10, then 10 + 10 = 20.
    QTest::newRow("up from below, clamped read")
        << clamped << 10 << 100 << 10 << "5" << true << "20";
    QTest::newRow("up from letters") << clamped << 10 << 100 << 10 << "abc" << true << "20";
    // The plain kind reads "5" as 5, and 5 + 10 = 15 lies inside the range.
    QTest::newRow("plain, up from below, plain read")
        << plain << 10 << 100 << 10 << "5" << true << "15";
    // Plain reads 2000; 2000 - 10 = 1990 is then clamped to 100.
    QTest::newRow("plain, down from above") << plain << 10 << 100 << 10 << "2000" << false << "100";
    QTest::newRow("plain, up from letters") << plain << 10 << 100 << 10 << "abc" << true << "20";
    // MinValue == MaxValue (here 0) means no range, so -7 + 1 = -6 stands.
    QTest::newRow("no range, up") << clamped << 0 << 0 << 1 << "-7" << true << "-6";
    // INT_MAX + 1 stays INT_MAX: the sum saturates instead of wrapping to INT_MIN.
    QTest::newRow("no range, up at the largest int")
        << clamped << 0 << 0 << 1 << "2147483647" << true << "2147483647";
    QTest::newRow("no range, down at the smallest int")
        << clamped << 0 << 0 << 1 << "-2147483648" << false << "-2147483648";
    // 1000 + INT_MAX would overflow int; the result saturates at 2147483647.
    QTest::newRow("no range, largest step")
        << plain << 0 << 0 << INT_MAX << "1000" << true << "2147483647";
}

void SpinStepsTest::a_step_moves_by_the_increment_and_stays_in_range() {
    QFETCH(Kind, kind);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, increment);
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(QString, stepped);

    // Both triggers work on the same edit; Prepare resets range and text at the start of each
    // pass, so the second pass starts exactly like the first.
    for (const Trigger trigger : {Trigger::Key, Trigger::Button}) {
        SpinEditBase& edit = *window_->Edit(kind);
        Prepare(edit, min, max, text);
        edit.SetIncrement(increment);
        edit.setFocus();
        ChangeLog log;
        log.Attach(edit);
        Step(edit, trigger, up);
        QCOMPARE(edit.text(), stepped);
        // A step that leaves the text (at a bound) runs no handler.
        QCOMPARE(log.Texts(), stepped == text ? QStringList() : QStringList{stepped});
        // Drops the handler before this pass's log goes out of scope, so the next pass's Prepare
        // cannot write entries into it.
        edit.SetOnChange({});
    }
}

// Unfocused, IncrementValue first reads the value, and that read rewrites "5" to the clamped "10"
// and runs the handler; the step then writes 10 + 10 = "20". So the handler sees two texts.
void SpinStepsTest::an_unfocused_step_first_shows_the_clamped_value() {
    TSaveSpinEdit& edit = *window_->clamped;
    Prepare(edit, 10, 100, QStringLiteral("5"));
    edit.SetIncrement(10);
    ChangeLog log;
    log.Attach(edit);
    edit.IncrementValue();
    QCOMPARE(log.Texts(), QStringList({"10", "20"}));
}

void SpinStepsTest::read_only_steps_beep_and_a_disabled_editor_still_steps_data() {
    QTest::addColumn<bool>("editorEnabled");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("stepped");
    QTest::addColumn<int>("beeps");

    // Start "50", step 10, one step up.
    QTest::newRow("editable") << true << false << "60" << 0;
    // Turning the editor off does not stop steps: "50" still becomes "60".
    QTest::newRow("editor disabled") << false << false << "60" << 0;
    // Read-only refuses the step and beeps once instead; the text stays "50".
    QTest::newRow("read-only") << true << true << "50" << 1;
    QTest::newRow("read-only, editor disabled") << false << true << "50" << 1;
}

void SpinStepsTest::read_only_steps_beep_and_a_disabled_editor_still_steps() {
    QFETCH(bool, editorEnabled);
    QFETCH(bool, readOnly);
    QFETCH(QString, stepped);
    QFETCH(int, beeps);

    for (const Trigger trigger : {Trigger::Key, Trigger::Button}) {
        SpinEditBase& edit = *window_->clamped;
        Prepare(edit, 10, 100, QStringLiteral("50"));
        edit.SetIncrement(10);
        edit.SetEditorEnabled(editorEnabled);
        edit.setReadOnly(readOnly);
        edit.setFocus();
        // Made inside the loop, so each trigger's beeps are counted from zero.
        const BeepCounter beepCounter;
        Step(edit, trigger, true);
        QCOMPARE(edit.text(), stepped);
        QCOMPARE(beepCounter.Count(), beeps);
    }
}

void SpinStepsTest::holding_a_step_button_steps_on_the_repeat_beat_data() {
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<QList<long long>>("stepTimes");

    // Steps 400 ms after the press, then every 100 ms while held, and one on release.
    using Times = QList<long long>;
    // Held for 0 ms: no repeat, only the step on release, at time 0.
    QTest::newRow("a click") << true << 0 << Times{0};
    // 399 ms is short of the 400 ms delay, so again only the release step.
    QTest::newRow("just before the first repeat") << true << 399 << Times{399};
    // The first repeat and the release both fall at 400, giving two steps.
    QTest::newRow("at the first repeat") << true << 400 << Times{400, 400};
    QTest::newRow("between repeats") << true << 450 << Times{400, 450};
    // Repeats at 400, 500, ... 1000 make seven steps, and the release makes the eighth.
    QTest::newRow("one second") << true << 1000 << Times{400, 500, 600, 700, 800, 900, 1000, 1000};
    QTest::newRow("one second, down")
        << false << 1000 << Times{400, 500, 600, 700, 800, 900, 1000, 1000};
}

void SpinStepsTest::holding_a_step_button_steps_on_the_repeat_beat() {
    QFETCH(bool, up);
    QFETCH(int, heldMs);
    QFETCH(QList<long long>, stepTimes);

    // Time moves only through Advance; the handler stamps each step with NowMs, and the expected
    // times take the press to be at 0.
    ManualClock clock;
    TSaveSpinEdit& edit = *window_->clamped;
    // 0..1000 around 500 leaves room for all eight steps either way, so no clamp can hide one.
    Prepare(edit, 0, 1000, QStringLiteral("500"));
    QList<long long> times;
    edit.SetOnChange([&](SpinEditBase&) { times << clock.NowMs(); });

    StepButtons& buttons = ButtonsOf(edit);
    const QPoint centre = (up ? buttons.UpRect() : buttons.DownRect()).center();
    Press(buttons, centre);
    clock.Advance(heldMs);
    Release(buttons, centre);

    QCOMPARE(times, stepTimes);
    const int steps = static_cast<int>(stepTimes.size());
    // Each step moves the value by one: eight steps up from 500 give 508.
    QCOMPARE(edit.Value(), up ? 500 + steps : 500 - steps);
}

void SpinStepsTest::a_held_button_steps_only_while_the_pointer_is_on_it() {
    ManualClock clock;
    TSaveSpinEdit& edit = *window_->clamped;
    Prepare(edit, 0, 1000, QStringLiteral("500"));
    QList<long long> times;
    edit.SetOnChange([&](SpinEditBase&) { times << clock.NowMs(); });

    StepButtons& buttons = ButtonsOf(edit);
    const QPoint onUp = buttons.UpRect().center();
    // The bottom-left corner of the down button lies inside StepButtons but off the up button.
    const QPoint offUp = buttons.DownRect().bottomLeft();
    Press(buttons, onUp);
    clock.Advance(450);  // step at 400
    MoveTo(buttons, offUp);
    clock.Advance(300);  // 500, 600, 700 pass without a step
    MoveTo(buttons, onUp);
    clock.Advance(100);  // back on the beat at 800
    MoveTo(buttons, offUp);
    Release(buttons, offUp);  // released off the button: no step
    clock.Advance(1000);

    QCOMPARE(times, QList<long long>({400, 800}));
}

// The first repeat at 400 ms makes "501". Disabling the edit must end the hold, so a further 1000
// ms adds nothing even though no release is sent.
void SpinStepsTest::a_held_button_stops_when_its_spin_edit_is_disabled() {
    ManualClock clock;
    TSaveSpinEdit& edit = *window_->clamped;
    Prepare(edit, 0, 1000, QStringLiteral("500"));
    StepButtons& buttons = ButtonsOf(edit);
    Press(buttons, buttons.UpRect().center());
    clock.Advance(400);
    edit.setEnabled(false);
    clock.Advance(1000);
    QCOMPARE(edit.text(), QStringLiteral("501"));
}

void SpinStepsTest::pressing_a_step_button_focuses_a_tab_stop_data() {
    QTest::addColumn<Qt::FocusPolicy>("policy");
    QTest::addColumn<bool>("focused");
    // Only policies that include tab focus (StrongFocus and TabFocus) take the focus on a button
    // press; ClickFocus alone does not.
    QTest::newRow("tab stop") << Qt::StrongFocus << true;
    QTest::newRow("tab focus only") << Qt::TabFocus << true;
    QTest::newRow("click focus only") << Qt::ClickFocus << false;
    QTest::newRow("no focus") << Qt::NoFocus << false;
}

void SpinStepsTest::pressing_a_step_button_focuses_a_tab_stop() {
    QFETCH(Qt::FocusPolicy, policy);
    QFETCH(bool, focused);

    TSaveSpinEdit& edit = *window_->clamped;
    edit.setFocusPolicy(policy);
    // Moves the focus away first, so hasFocus after the press shows what the press itself did.
    window_->elsewhere->setFocus();
    StepButtons& buttons = ButtonsOf(edit);
    Press(buttons, buttons.UpRect().center());
    QCOMPARE(edit.hasFocus(), focused);
    // Releases the button so the press does not stay held after the test.
    Release(buttons, buttons.UpRect().center());
}

void SpinStepsTest::the_step_buttons_sit_at_the_right_edge_beside_the_text() {
    TSaveSpinEdit& edit = *window_->clamped;  // 61 x 22, as in the window
    const StepButtons& buttons = ButtonsOf(edit);
    const QRect pair = buttons.geometry();

    // The pair must be at least 15 pixels wide.
    QVERIFY(pair.width() >= 15);
    // For the 61-pixel edit the right column of the pair must be 58, 59 or 60.
    QVERIFY2(pair.right() < edit.width() && pair.right() >= edit.width() - 3,
             "at the right edge, inside the frame");
    QVERIFY(pair.top() >= 0 && pair.bottom() < edit.height());
    QCOMPARE(buttons.UpRect().top(), 0);
    // The up button ends on the row where the down button begins.
    QCOMPARE(buttons.UpRect().bottom(), buttons.DownRect().top());  // one shared row
    // The down button reaches the last row of the pair, so together the two fill its full height.
    QCOMPARE(buttons.DownRect().bottom(), pair.height() - 1);

    // A text too long for the field scrolls; its cursor stays left of the buttons.
    Prepare(edit, 0, 0, QStringLiteral("1234567890123456"));
    edit.setFocus();
    // Moves the cursor to the end without selecting, so the text has to scroll left.
    edit.end(false);
    edit.repaint();  // QLineEdit scrolls its text when it paints
    // The cursor rectangle is given in the edit's own coordinates, the same as the pair's
    // geometry.
    const QRect cursor = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(cursor.center().x() < pair.left());  // the rectangle has room around the cursor
}

QTEST_MAIN(SpinStepsTest)
#include "tst_spinsteps.moc"
