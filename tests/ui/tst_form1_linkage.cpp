// The input-voltage pair with its lock, and the step menu of the clamped spin edits.

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "engine/messages.h"
#include "ui/widgets.h"
#include "uitestfixture.h"

using ferolan::TForm1;
using ferolan::testing::WindowFixture;

namespace {

const QString kMinAboveMax = QString::fromUtf8(ferolan::messages::kMinAboveMax.data());

void ClickLock(WindowFixture& window) {
    QTest::mouseClick(window.find<QWidget>("lb_lock"), Qt::LeftButton);
}

// A right click as the platform reports it: a context-menu request to the control under the
// pointer (a disabled control ignores it).
void RightClick(QWidget* control) {
    const QPoint position(10, 10);
    QContextMenuEvent request(QContextMenuEvent::Mouse, position, control->mapToGlobal(position));
    QApplication::sendEvent(control, &request);
}

QStringList PairTexts(const WindowFixture& window) {
    return {window.text("se_ui_min"), window.text("se_uin_min"), window.text("se_ui_max"),
            window.text("se_uin_max")};
}

}  // namespace

class LinkageTest : public QObject {
    Q_OBJECT
  private slots:
    void typing_into_a_linked_side_copies_it_to_the_other_data();
    void typing_into_a_linked_side_copies_it_to_the_other();
    void equal_unlinked_voltages_are_valid();
    void unlinked_minimum_above_maximum_turns_the_pair_red_and_runs_no_pass();
    void linked_minimum_above_its_range_is_mended_when_leaving();
    void locking_copies_the_minimum_and_runs_one_pass();
    void locking_an_equal_pair_runs_no_pass();
    void unlocking_changes_only_the_glyph();
    void linked_and_unlinked_padlocks_look_different();
    void step_menu_sets_the_step_of_its_spin_edit();
    void step_menu_opens_only_on_enabled_clamped_spin_edits();
};

void LinkageTest::typing_into_a_linked_side_copies_it_to_the_other_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("pair");  // min volts, min tenths, max volts, max tenths
    QTest::newRow("minimum volts") << "se_ui_min"
                                   << "15" << QStringList{"15", "0", "15", "0"};
    QTest::newRow("minimum tenths") << "se_uin_min"
                                    << "4" << QStringList{"12", "4", "12", "4"};
    QTest::newRow("maximum volts") << "se_ui_max"
                                   << "9" << QStringList{"9", "0", "9", "0"};
    QTest::newRow("maximum tenths") << "se_uin_max"
                                    << "7" << QStringList{"12", "7", "12", "7"};
}

void LinkageTest::typing_into_a_linked_side_copies_it_to_the_other() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QStringList, pair);
    WindowFixture window;
    const int passes = window.form().PassCount();
    window.typeOver(field, keys);
    QCOMPARE(PairTexts(window), pair);
    QCOMPARE(window.form().PassCount(), passes + keys.size());  // one pass a keystroke
    QVERIFY(window.messages().isEmpty());
}

void LinkageTest::equal_unlinked_voltages_are_valid() {
    WindowFixture window;
    ClickLock(window);
    window.typeOver("se_ui_max", "12");
    QVERIFY(window.messages().isEmpty());
    QCOMPARE(window.textColour("se_ui_max"), QColor(Qt::black));
}

void LinkageTest::unlinked_minimum_above_maximum_turns_the_pair_red_and_runs_no_pass() {
    WindowFixture window;
    ClickLock(window);
    window.typeOver("se_uin_max", "4");
    const auto results = window.resultTexts();
    const int passes = window.form().PassCount();

    window.typeOver("se_uin_min", "5");  // 12.5 V above 12.4 V
    QCOMPARE(window.messages(), QStringList{kMinAboveMax});
    QCOMPARE(window.form().PassCount(), passes);
    QCOMPARE(window.resultTexts(), results);
    for (const char* name : {"se_ui_min", "se_uin_min", "se_ui_max", "se_uin_max"})
        QCOMPARE(window.textColour(name), QColor(Qt::red));

    window.typeOver("se_uin_max", "6");
    QVERIFY(window.messages().isEmpty());
    QCOMPARE(window.textColour("se_uin_min"), QColor(Qt::black));
    QCOMPARE(window.form().PassCount(), passes + 1);
}

void LinkageTest::linked_minimum_above_its_range_is_mended_when_leaving() {
    WindowFixture window;
    window.typeOver("se_ui_min", "50");  // copied as 40, the maximum's range
    QCOMPARE(PairTexts(window), (QStringList{"50", "0", "40", "0"}));
    QCOMPARE(window.messages(), QStringList{kMinAboveMax});
    QCOMPARE(window.textColour("se_ui_min"), QColor(Qt::red));

    window.pressTab();
    QCOMPARE(PairTexts(window), (QStringList{"40", "0", "40", "0"}));
    QVERIFY(window.messages().isEmpty());
    QCOMPARE(window.textColour("se_ui_min"), QColor(Qt::black));
}

void LinkageTest::locking_copies_the_minimum_and_runs_one_pass() {
    WindowFixture window;
    ClickLock(window);
    window.typeOver("se_ui_min", "10");
    window.typeOver("se_uin_min", "3");
    window.typeOver("se_uin_max", "7");
    window.focus("se_divcur");
    QCOMPARE(PairTexts(window), (QStringList{"10", "3", "12", "7"}));
    const int passes = window.form().PassCount();

    ClickLock(window);
    QVERIFY(window.find<ferolan::LockLabel>("lb_lock")->Linked());
    QCOMPARE(PairTexts(window), (QStringList{"10", "3", "10", "3"}));
    QCOMPARE(window.form().PassCount(), passes + 1);
}

void LinkageTest::locking_an_equal_pair_runs_no_pass() {
    WindowFixture window;
    ClickLock(window);
    const int passes = window.form().PassCount();
    ClickLock(window);
    QVERIFY(window.form().Locked());
    QCOMPARE(window.form().PassCount(), passes);
}

void LinkageTest::unlocking_changes_only_the_glyph() {
    WindowFixture window;
    window.typeOver("se_current", "760");
    const auto results = window.resultTexts();
    const QStringList messages = window.messages();
    const int passes = window.form().PassCount();
    ClickLock(window);
    QVERIFY(!window.form().Locked());
    auto* lock = window.find<ferolan::LockLabel>("lb_lock");
    QVERIFY(!lock->Linked());
    QCOMPARE(lock->accessibleName(), QString("Eingangsspannungen getrennt"));
    QCOMPARE(window.form().PassCount(), passes);
    QCOMPARE(window.resultTexts(), results);
    QCOMPARE(window.messages(), messages);

    window.typeOver("se_ui_max", "20");  // unlinked: the minimum stays
    QCOMPARE(window.text("se_ui_min"), QString("12"));
}

void LinkageTest::linked_and_unlinked_padlocks_look_different() {
    WindowFixture window;
    auto* lock = window.find<ferolan::LockLabel>("lb_lock");
    const QImage linked = lock->grab().toImage();
    ClickLock(window);
    const QImage unlinked = lock->grab().toImage();
    QCOMPARE(linked.size(), QSize(19, 24));
    int differing = 0;
    for (int y = 0; y < linked.height(); ++y)
        for (int x = 0; x < linked.width(); ++x)
            differing += linked.pixel(x, y) != unlinked.pixel(x, y);
    QVERIFY2(differing > 10, qPrintable(QString::number(differing)));
}

void LinkageTest::step_menu_sets_the_step_of_its_spin_edit() {
    WindowFixture window;
    auto* ripple = window.spin("se_ripple");
    auto* menu = window.find<QMenu>("PopupMenu1");
    RightClick(ripple);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(QApplication::focusWidget(), ripple);
    QCOMPARE(window.form().StepTarget(), 5);
    QStringList captions;
    for (const QAction* item : menu->actions()) captions.append(item->text());
    QCOMPARE(captions, (QStringList{"100", "50", "10", "5", "1"}));

    menu->findChild<QAction*>("N501")->trigger();
    menu->close();
    QCOMPARE(ripple->Increment(), 50);
    QCOMPARE(window.text("se_ripple"), QString("10"));  // the value stays until the next step
    QTest::keyClick(ripple, Qt::Key_Up);
    QCOMPARE(window.text("se_ripple"), QString("60"));
}

void LinkageTest::step_menu_opens_only_on_enabled_clamped_spin_edits() {
    WindowFixture window;
    auto* menu = window.find<QMenu>("PopupMenu1");
    RightClick(window.spin("se_thfe"));
    RightClick(window.spin("se_ui_min"));
    QVERIFY(!menu->isVisible());
    QCOMPARE(window.form().StepTarget(), 0);
    QApplication::processEvents();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();  // the edit menu

    QTest::mouseClick(window.find<QWidget>("RadioButton4"), Qt::LeftButton);
    RightClick(window.spin("se_thfe"));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(window.form().StepTarget(), 7);
    menu->findChild<QAction*>("N11")->trigger();
    menu->close();
    QCOMPARE(window.spin("se_thfe")->Increment(), 1);
}

QTEST_MAIN(LinkageTest)
#include "tst_form1_linkage.moc"
