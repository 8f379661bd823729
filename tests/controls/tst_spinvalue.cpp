// Reads, writes, the change handler and the focus rules of both spin edit kinds.

#include <QMenu>
#include <functional>
#include <stdexcept>

#include "controls/popupmenu.h"
#include "spinfixture.h"

using namespace ferolan;
using namespace ferolan::test;

using EditAction = std::function<void(SpinEditBase&)>;
// Lets a lambda that acts on a spin edit serve as a test-data column.
Q_DECLARE_METATYPE(EditAction)

enum class FocusMove { Tab, OtherWidget, Cleared, OtherWindowActivated, PopupMenuOpened };
// Lets each way of moving the focus be a test-data row.
Q_DECLARE_METATYPE(FocusMove)

class SpinValueTest : public QObject {
    Q_OBJECT

  private slots:
    // Each test builds its own local windows; this checks that none of them outlived the test.
    void cleanup();

    void an_unfocused_read_returns_the_value_and_shows_it_data();
    void an_unfocused_read_returns_the_value_and_shows_it();
    void a_focused_read_keeps_the_text_until_the_focus_leaves_data();
    void a_focused_read_keeps_the_text_until_the_focus_leaves();
    void a_new_range_leaves_the_text_until_the_next_read();
    void a_write_clamps_and_notifies_only_a_changed_text_data();
    void a_write_clamps_and_notifies_only_a_changed_text();
    void every_text_change_runs_the_change_handler_once_data();
    void every_text_change_runs_the_change_handler_once();

    void typing_over_a_selection_is_not_rewritten_by_reads_in_the_handler();
    void a_typed_value_below_the_range_reads_clamped_at_once_and_shows_clamped_on_leaving();
    void the_focus_leaves_only_when_it_moves_inside_the_window_data();
    void the_focus_leaves_only_when_it_moves_inside_the_window();
    void a_focus_move_while_the_window_is_inactive_counts_when_it_is_active_again();
    void gaining_the_focus_selects_the_text_as_auto_select_says_data();
    void gaining_the_focus_selects_the_text_as_auto_select_says();

    void a_failing_change_handler_inside_a_read_is_absorbed_data();
    void a_failing_change_handler_inside_a_read_is_absorbed();
    void a_failing_change_handler_during_a_user_edit_stays_in_the_spin_edit();
    void detached_change_handlers_come_back_as_they_were();
};

void SpinValueTest::cleanup() {
    QVERIFY(NoWindowLeft());
}

void SpinValueTest::an_unfocused_read_returns_the_value_and_shows_it_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("changes");

    // Clamped: the integer of the text (MinValue when none), clamped, written back canonical;
    // the handler runs only if that write changes the text.
    const auto clamped = Kind::Clamped;
    QTest::newRow("below the range") << clamped << 10 << 1500 << "5" << 10 << "10" << 1;
    QTest::newRow("above the range") << clamped << 10 << 1500 << "2000" << 1500 << "1500" << 1;
    QTest::newRow("empty") << clamped << 10 << 1500 << "" << 10 << "10" << 1;
    QTest::newRow("letters") << clamped << 10 << 1500 << "abc" << 10 << "10" << 1;
    // "007" reads as 7, which is clamped to 10 and written back.
    QTest::newRow("leading zeros, 7 clamped") << clamped << 10 << 1500 << "007" << 10 << "10" << 1;
    // " 50" and "+50" read as 50, but they are not canonical, so the rewrite to "50" is one
    // change.
    QTest::newRow("leading blank") << clamped << 10 << 1500 << " 50" << 50 << "50" << 1;
    QTest::newRow("plus sign") << clamped << 10 << 1500 << "+50" << 50 << "50" << 1;
    // "12,5" is no integer, so the read falls back to MinValue.
    QTest::newRow("decimal comma") << clamped << 10 << 1500 << "12,5" << 10 << "10" << 1;
    QTest::newRow("hexadecimal") << clamped << 10 << 1500 << "0x1F" << 10 << "10" << 1;
    // 99999999999 does not fit in an int and counts as no integer: MinValue 10.
    QTest::newRow("beyond the int range")
        << clamped << 10 << 1500 << "99999999999" << 10 << "10" << 1;
    // A text that is already canonical and inside the range is not rewritten, so the handler does
    // not run.
    QTest::newRow("canonical") << clamped << 10 << 1500 << "50" << 50 << "50" << 0;
    QTest::newRow("canonical at the top") << clamped << 10 << 1500 << "1500" << 1500 << "1500" << 0;
    // MinValue == MaxValue means no range: any integer stands.
    QTest::newRow("no range, negative") << clamped << 0 << 0 << "-7" << -7 << "-7" << 0;
    QTest::newRow("no range, largest int")
        << clamped << 0 << 0 << "2147483647" << 2147483647 << "2147483647" << 0;
    // With no range the fallback is still MinValue: 0.
    QTest::newRow("no range, letters") << clamped << 0 << 0 << "abc" << 0 << "0" << 1;
    // 5..5 is also no range, so 123 stands.
    QTest::newRow("one-value range, other int") << clamped << 5 << 5 << "123" << 123 << "123" << 0;
    QTest::newRow("one-value range, letters") << clamped << 5 << 5 << "abc" << 5 << "5" << 1;

    // Plain: the integer of the text as typed (MinValue when none); the text stays.
    const auto plain = Kind::Plain;
    QTest::newRow("plain, below the range") << plain << 10 << 1500 << "5" << 5 << "5" << 0;
    QTest::newRow("plain, above the range") << plain << 10 << 1500 << "2000" << 2000 << "2000" << 0;
    // Plain falls back to MinValue 10 for letters but keeps the text "abc".
    QTest::newRow("plain, letters") << plain << 10 << 1500 << "abc" << 10 << "abc" << 0;
    QTest::newRow("plain, leading zeros") << plain << 10 << 1500 << "007" << 7 << "007" << 0;
}

void SpinValueTest::an_unfocused_read_returns_the_value_and_shows_it() {
    QFETCH(Kind, kind);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, textAfter);
    QFETCH(int, changes);

    SpinWindow window;  // never shown: nothing has the focus
    SpinEditBase& edit = *window.Edit(kind);
    Prepare(edit, min, max, text);
    ChangeLog log;
    log.Attach(edit);

    // The first read writes any rewrite and runs the handler for it.
    QCOMPARE(edit.Value(), value);
    QCOMPARE(edit.text(), textAfter);
    QCOMPARE(log.Count(), changes);
    // A second read finds the text as the first left it: same value, no further change.
    QCOMPARE(edit.Value(), value);
    QCOMPARE(log.Count(), changes);
}

void SpinValueTest::a_focused_read_keeps_the_text_until_the_focus_leaves_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("textAfterLeaving");
    QTest::addColumn<int>("changesOnLeaving");

    // Range 10..1500. While focused both kinds read as above but write nothing; leaving writes
    // the canonical clamped value, MinValue for a text that is no integer.
    for (const auto& [kind, name] :
         {std::pair(Kind::Clamped, "clamped"), std::pair(Kind::Plain, "plain")}) {
        const bool clamped = kind == Kind::Clamped;
        // Prefixes each row's name with the kind, so the two loops make distinct rows.
        const auto row = [name](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, what)));
        };
        // While focused, clamped reads 10 and plain reads 5; on leaving both write "10".
        row("below the range") << kind << "5" << (clamped ? 10 : 5) << "10" << 1;
        row("above the range") << kind << "2000" << (clamped ? 1500 : 2000) << "1500" << 1;
        row("empty") << kind << "" << 10 << "10" << 1;
        row("letters show the minimum") << kind << "abc" << 10 << "10" << 1;
        // While focused, clamped reads 7 clamped to 10 and plain reads 7; on leaving both write
        // "10".
        row("leading zeros") << kind << "007" << (clamped ? 10 : 7) << "10" << 1;
        row("leading blank") << kind << " 50" << 50 << "50" << 1;
        // A canonical text needs no rewrite on leaving, so the handler does not run.
        row("canonical") << kind << "50" << 50 << "50" << 0;
    }
}

void SpinValueTest::a_focused_read_keeps_the_text_until_the_focus_leaves() {
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, textAfterLeaving);
    QFETCH(int, changesOnLeaving);

    SpinWindow window;
    QVERIFY(window.ShowActive());
    SpinEditBase& edit = *window.Edit(kind);
    Prepare(edit, 10, 1500, text);
    edit.setFocus();
    QVERIFY(edit.hasFocus());
    ChangeLog log;
    // Attached after Prepare and setFocus, so only the reads and the leave are counted.
    log.Attach(edit);

    // Two reads in a row: a focused read never writes, so the second finds the same text.
    QCOMPARE(edit.Value(), value);
    QCOMPARE(edit.Value(), value);
    QCOMPARE(edit.text(), text);
    QCOMPARE(log.Count(), 0);

    // Moving the focus within the active window is the leave that writes the canonical value.
    window.elsewhere->setFocus();
    QCOMPARE(edit.text(), textAfterLeaving);
    QCOMPARE(log.Count(), changesOnLeaving);
}

void SpinValueTest::a_new_range_leaves_the_text_until_the_next_read() {
    SpinWindow window;
    ChangeLog log;
    // Attached before setText, so that write is the log's first entry.
    log.Attach(*window.clamped);
    window.clamped->setText(QStringLiteral("5000"));
    window.clamped->SetMinValue(10);
    window.clamped->SetMaxValue(1500);
    QCOMPARE(window.clamped->text(), QStringLiteral("5000"));
    QCOMPARE(log.Count(), 1);  // the setText only
    // The read clamps 5000 to the new maximum and writes "1500", the second entry.
    QCOMPARE(window.clamped->Value(), 1500);
    QCOMPARE(log.Texts(), QStringList({"5000", "1500"}));
}

void SpinValueTest::a_write_clamps_and_notifies_only_a_changed_text_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");

    // Start text "50"; the text becomes the decimal form of ClampValue(written).
    QTest::newRow("inside") << false << 10 << 1500 << 70 << "70" << 1;
    QTest::newRow("above") << false << 10 << 1500 << 2000 << "1500" << 1;
    QTest::newRow("below") << false << 10 << 1500 << 5 << "10" << 1;
    QTest::newRow("the same value") << false << 10 << 1500 << 50 << "50" << 0;
    // With no range, -7 is written as it is.
    QTest::newRow("no range keeps any value") << false << 0 << 0 << -7 << "-7" << 1;
    QTest::newRow("one-value range keeps any value") << false << 5 << 5 << 123 << "123" << 1;
    // The focus stops only reads from writing; a write clamps and writes as usual.
    QTest::newRow("also while focused") << true << 10 << 1500 << 2000 << "1500" << 1;
    QTest::newRow("the same value while focused") << true << 10 << 1500 << 50 << "50" << 0;
}

void SpinValueTest::a_write_clamps_and_notifies_only_a_changed_text() {
    QFETCH(bool, focused);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, written);
    QFETCH(QString, text);
    QFETCH(int, changes);

    // Both kinds write alike, each in its own window.
    for (const Kind kind : {Kind::Clamped, Kind::Plain}) {
        SpinWindow window;
        SpinEditBase& edit = *window.Edit(kind);
        Prepare(edit, min, max, QStringLiteral("50"));
        if (focused) {
            QVERIFY(window.ShowActive());
            edit.setFocus();
            QVERIFY(edit.hasFocus());
        }
        ChangeLog log;
        log.Attach(edit);
        edit.SetValue(written);
        QCOMPARE(edit.text(), text);
        QCOMPARE(log.Count(), changes);
        // Closes the window shown for the focused rows before the loop builds the next one.
        window.close();
    }
}

void SpinValueTest::every_text_change_runs_the_change_handler_once_data() {
    QTest::addColumn<EditAction>("action");
    QTest::addColumn<QStringList>("seen");

    // Start: focused, range 0..100, text "12" with the cursor at its end. The handler sees
    // each change once, after it happened; a change-free write is no change.
    QTest::newRow("setText from outside")
        << EditAction([](SpinEditBase& e) { e.setText(QStringLiteral("13")); })
        << QStringList{"13"};
    // Setting the text it already has is no change, so the handler does not run.
    QTest::newRow("setText with the same text")
        << EditAction([](SpinEditBase& e) { e.setText(QStringLiteral("12")); }) << QStringList{};
    QTest::newRow("a typed digit")
        << EditAction([](SpinEditBase& e) { QTest::keyClick(&e, Qt::Key_5); })
        << QStringList{"125"};
    QTest::newRow("two typed digits")
        << EditAction([](SpinEditBase& e) { QTest::keyClicks(&e, QStringLiteral("34")); })
        << QStringList{"123", "1234"};
    // With the cursor at the end, Backspace removes the "2".
    QTest::newRow("backspace") << EditAction([](SpinEditBase& e) {
        QTest::keyClick(&e, Qt::Key_Backspace);
    }) << QStringList{"1"};
    // Undo brings back "12", which counts as a second change.
    QTest::newRow("undo of a typed digit") << EditAction([](SpinEditBase& e) {
        QTest::keyClick(&e, Qt::Key_5);
        QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
    }) << QStringList{"125", "12"};
    // Up with the default increment: 12 + 1 = 13.
    QTest::newRow("a step") << EditAction([](SpinEditBase& e) { QTest::keyClick(&e, Qt::Key_Up); })
                            << QStringList{"13"};
    QTest::newRow("clear") << EditAction([](SpinEditBase& e) { e.clear(); }) << QStringList{""};
}

void SpinValueTest::every_text_change_runs_the_change_handler_once() {
    QFETCH(EditAction, action);
    QFETCH(QStringList, seen);

    SpinWindow window;
    QVERIFY(window.ShowActive());
    // One window serves both kinds; Prepare resets each edit before its pass.
    for (const Kind kind : {Kind::Clamped, Kind::Plain}) {
        SpinEditBase& edit = *window.Edit(kind);
        Prepare(edit, 0, 100, QStringLiteral("12"));
        edit.setFocus();
        // Drops the selection that gaining the focus may make, so typed keys go in at the cursor
        // instead of replacing the text.
        edit.deselect();
        ChangeLog log;
        log.Attach(edit);
        action(edit);
        QCOMPARE(log.Texts(), seen);
        // Drops the handler before this pass's log goes out of scope.
        edit.SetOnChange({});
    }
}

// The window's handler runs a calculation pass that reads every input on every change. Were
// the focused field rewritten by those reads, "7" typed over a selected "50" in 10..1500 would
// become "10" at once and the "50" typed next would make it 1050.
void SpinValueTest::typing_over_a_selection_is_not_rewritten_by_reads_in_the_handler() {
    SpinWindow window;
    QVERIFY(window.ShowActive());
    TSaveSpinEdit& edit = *window.clamped;
    Prepare(edit, 10, 1500, QStringLiteral("50"));
    Prepare(*window.plain, 3, 40, QStringLiteral("12"));
    QList<int> read;
    // Reads the sender and another field on every change, as the calculation pass does.
    edit.SetOnChange([&](SpinEditBase& sender) {
        read << sender.Value();
        window.plain->Value();
    });

    edit.setFocus();
    edit.selectAll();
    // Types one character at a time, so the texts are "7", "75", then "750".
    QTest::keyClicks(&edit, QStringLiteral("750"));

    QCOMPARE(read, QList<int>({10, 75, 750}));  // "7" reads clamped to 10 but stays "7"
    QCOMPARE(edit.text(), QStringLiteral("750"));
    QCOMPARE(edit.Value(), 750);
}

void SpinValueTest::
    a_typed_value_below_the_range_reads_clamped_at_once_and_shows_clamped_on_leaving() {
    SpinWindow window;
    QVERIFY(window.ShowActive());
    TSaveSpinEdit& edit = *window.clamped;
    Prepare(edit, 10, 100, QStringLiteral("50"));
    QList<int> read;
    edit.SetOnChange([&](SpinEditBase& sender) { read << sender.Value(); });

    edit.setFocus();
    edit.selectAll();
    // "5" is below 10: the handler reads 10, but the focused field keeps "5".
    QTest::keyClick(&edit, Qt::Key_5);
    QCOMPARE(read, QList<int>({10}));
    QCOMPARE(edit.text(), QStringLiteral("5"));

    // Leaving writes the clamped "10", and that change runs the handler, which reads 10.
    window.elsewhere->setFocus();
    QCOMPARE(edit.text(), QStringLiteral("10"));
    QCOMPARE(read, QList<int>({10, 10}));  // the rewrite ran the handler once more
}

void SpinValueTest::the_focus_leaves_only_when_it_moves_inside_the_window_data() {
    QTest::addColumn<FocusMove>("move");
    QTest::addColumn<bool>("rewritten");

    // The focus-lost step belongs to a move of the window's focus widget; a deactivated window
    // or an open popup menu leaves the field its window's focus widget.
    QTest::newRow("Tab to the next widget") << FocusMove::Tab << true;
    QTest::newRow("another widget takes it") << FocusMove::OtherWidget << true;
    QTest::newRow("focus cleared") << FocusMove::Cleared << true;
    // A window activated elsewhere leaves the field as its window's focus widget, so there is no
    // rewrite.
    QTest::newRow("another window activated") << FocusMove::OtherWindowActivated << false;
    QTest::newRow("a popup menu opened") << FocusMove::PopupMenuOpened << false;
}

void SpinValueTest::the_focus_leaves_only_when_it_moves_inside_the_window() {
    QFETCH(FocusMove, move);
    QFETCH(bool, rewritten);

    SpinWindow window;
    QVERIFY(window.ShowActive());
    TSaveSpinEdit& edit = *window.clamped;
    Prepare(edit, 10, 100, QStringLiteral("5"));
    edit.setFocus();
    QVERIFY(edit.hasFocus());

    // Made for every row so the switch can use either of them; both go away when the test ends.
    QWidget otherWindow;
    TPopupMenu menu;
    menu.addAction(QStringLiteral("100"));
    switch (move) {
        case FocusMove::Tab:
            QTest::keyClick(&edit, Qt::Key_Tab);
            break;
        case FocusMove::OtherWidget:
            window.elsewhere->setFocus(Qt::MouseFocusReason);
            break;
        case FocusMove::Cleared:
            edit.clearFocus();
            break;
        case FocusMove::OtherWindowActivated:
            otherWindow.show();
            QApplication::setActiveWindow(&otherWindow);
            QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
            break;
        case FocusMove::PopupMenuOpened:
            // Opens the menu at a point inside the edit, given in global coordinates.
            menu.PopupFor(&edit, edit.mapToGlobal(QPoint(5, 5)));
            QVERIFY(menu.isVisible());
            break;
    }
    // An open popup menu leaves the application's focus widget as it was; the field only gets
    // a focus-out with the popup reason.
    if (move != FocusMove::PopupMenuOpened) QVERIFY(!edit.hasFocus());
    QCOMPARE(edit.text(), rewritten ? QStringLiteral("10") : QStringLiteral("5"));

    // Back in the field as it was: still no rewrite.
    if (!rewritten) {
        menu.close();
        otherWindow.close();
        // Reactivating the window gives the focus back to its focus widget, the field itself.
        QVERIFY(window.Activate());
        QVERIFY(edit.hasFocus());
        QCOMPARE(edit.text(), QStringLiteral("5"));
    }
}

void SpinValueTest::a_focus_move_while_the_window_is_inactive_counts_when_it_is_active_again() {
    SpinWindow window;
    QVERIFY(window.ShowActive());
    TSpinEdit& edit = *window.plain;
    // The plain kind keeps the text while focused; leaving writes MinValue, so "abc" becomes "10".
    Prepare(edit, 10, 100, QStringLiteral("abc"));
    edit.setFocus();

    QWidget otherWindow;
    otherWindow.show();
    QApplication::setActiveWindow(&otherWindow);
    QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    // The window's focus widget changes now, but the field gets no focus-out until the window is
    // active again.
    window.elsewhere->setFocus();  // no focus events while the window is inactive
    QCOMPARE(edit.text(), QStringLiteral("abc"));

    otherWindow.close();
    QVERIFY(window.Activate());
    QVERIFY(window.elsewhere->hasFocus());
    // Activation delivers the deferred leave, and with it the rewrite to "10".
    QCOMPARE(edit.text(), QStringLiteral("10"));
}

void SpinValueTest::gaining_the_focus_selects_the_text_as_auto_select_says_data() {
    QTest::addColumn<bool>("autoSelect");
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("selected");

    // AutoSelect selects everything unless the focus came with a mouse press.
    QTest::newRow("auto-select, Tab") << true << Qt::TabFocusReason << true;
    QTest::newRow("auto-select, by the program") << true << Qt::OtherFocusReason << true;
    QTest::newRow("auto-select, mouse press") << true << Qt::MouseFocusReason << false;
    QTest::newRow("no auto-select, Tab") << false << Qt::TabFocusReason << false;
    QTest::newRow("no auto-select, by the program") << false << Qt::OtherFocusReason << false;
}

void SpinValueTest::gaining_the_focus_selects_the_text_as_auto_select_says() {
    QFETCH(bool, autoSelect);
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, selected);

    SpinWindow window;
    QVERIFY(window.ShowActive());
    for (const Kind kind : {Kind::Clamped, Kind::Plain}) {
        SpinEditBase& edit = *window.Edit(kind);
        Prepare(edit, 10, 100, QStringLiteral("50"));
        // The default is checked before each row changes it.
        QCOMPARE(edit.AutoSelect(), true);  // the default
        edit.SetAutoSelect(autoSelect);
        // Moves the focus away first, so the next setFocus is a real gain that carries the row's
        // reason.
        window.elsewhere->setFocus();
        edit.setFocus(reason);
        QVERIFY(edit.hasFocus());
        QCOMPARE(edit.selectedText(), selected ? QStringLiteral("50") : QString());
    }
}

void SpinValueTest::a_failing_change_handler_inside_a_read_is_absorbed_data() {
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("calls");

    // Text "2000" in 10..1500: the rewrite to "1500" runs the failing handler; the read then
    // falls back to MinValue and writes "10", which runs the handler once more.
    QTest::newRow("the handler fails once") << 1 << 2;
    // The second call throws too, yet the read still returns 10, and the handler is not called a
    // third time.
    QTest::newRow("the handler fails every time") << 1000 << 2;
}

void SpinValueTest::a_failing_change_handler_inside_a_read_is_absorbed() {
    QFETCH(int, failures);
    QFETCH(int, calls);

    SpinWindow window;
    TSaveSpinEdit& edit = *window.clamped;
    Prepare(edit, 10, 1500, QStringLiteral("2000"));
    int called = 0;
    edit.SetOnChange([&](SpinEditBase&) {
        if (++called <= failures) throw std::runtime_error("handler failed");
    });

    // The exception never leaves Value: the read returns the fallback value.
    QCOMPARE(edit.Value(), 10);
    QCOMPARE(edit.text(), QStringLiteral("10"));
    QCOMPARE(called, calls);
}

// Qt must not see an exception: a handler that throws while the user types or steps is
// reported and goes no further.
void SpinValueTest::a_failing_change_handler_during_a_user_edit_stays_in_the_spin_edit() {
    SpinWindow window;
    QVERIFY(window.ShowActive());
    TSaveSpinEdit& edit = *window.clamped;
    Prepare(edit, 10, 100, QStringLiteral("50"));
    edit.SetOnChange([](SpinEditBase&) { throw std::runtime_error("handler failed"); });
    edit.setFocus();
    edit.deselect();

    // Each ignoreMessage covers one matching warning, so one is set before each key click.
    const QRegularExpression report(QStringLiteral("handler failed"));
    QTest::ignoreMessage(QtWarningMsg, report);
    // The text change from "50" to "5" stands even though the handler threw.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("5"));
    QTest::ignoreMessage(QtWarningMsg, report);
    // The focused "5" reads as 10, and the step adds 1.
    QTest::keyClick(&edit, Qt::Key_Up);
    QCOMPARE(edit.text(), QStringLiteral("11"));  // 5 reads 10 while focused, plus one
}

void SpinValueTest::detached_change_handlers_come_back_as_they_were() {
    SpinWindow window;
    TSaveSpinEdit& a = *window.clamped;
    TSpinEdit& b = *window.plain;
    TSaveSpinEdit withoutHandler;
    ChangeLog logA;
    ChangeLog logB;
    logA.Attach(a);
    logB.Attach(b);

    {
        // The outer guard detaches a's handler and that of an edit that never had one.
        const ChangeHandlersDetached outer{&a, &withoutHandler};
        {
            // a once more, b twice: each detach gives back what it found.
            const ChangeHandlersDetached inner{&b, &a, &b};
            // Both edits are detached here, so neither write is logged.
            a.SetValue(1);
            b.SetValue(1);
            QVERIFY(!a.OnChange());
            QVERIFY(!b.OnChange());
        }
        // The inner guard is gone, so b's handler is back and logs "2"; a is still detached by the
        // outer guard.
        b.SetValue(2);
        a.SetValue(2);
        QVERIFY(!a.OnChange());
        QCOMPARE(logB.Texts(), QStringList{"2"});
    }
    // Both guards are gone: a has its handler back, so both edits log "3".
    a.SetValue(3);
    b.SetValue(3);
    withoutHandler.SetValue(3);
    QCOMPARE(logA.Texts(), QStringList{"3"});
    QCOMPARE(logB.Texts(), QStringList({"2", "3"}));
    // An edit that had no handler gets none back.
    QVERIFY(!withoutHandler.OnChange());
}

QTEST_MAIN(SpinValueTest)
#include "tst_spinvalue.moc"
