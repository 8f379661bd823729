// The window for keyboard and screen-reader users: the Tab order of the groups and a spoken
// name on every field.

#include <QContextMenuEvent>
#include <QMenu>

#include "uitestfixture.h"

using ferolan::testing::WindowFixture;

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void tab_walks_the_groups_in_order();
    void transistor_group_is_skipped_while_disabled();
    void every_field_has_a_spoken_name_and_description();
    void result_fields_take_no_typing_but_can_be_copied();
    void lock_and_step_menu_work_from_the_keyboard();
};

void KeyboardTest::tab_walks_the_groups_in_order() {
    WindowFixture window;
    window.focus("RadioButton1");
    // Reaching each unselected mode button selects it, so the walk ends in Step-Up/Down with
    // the transistor group enabled.
    const QStringList expected{
        "RadioButton2", "RadioButton3", "RadioButton4", "se_ui_min", "se_uin_min",
        "se_ui_max",    "se_uin_max",   "se_ua",        "se_uan",    "se_current",
        "se_ripple",    "se_uf",        "se_freq",      "se_usat",   "se_divcur",
        "gbTrans",      "se_thfe",      "se_tusat",     "pr_cap",    "pr_coil",
        "pr_cout",      "pr_rsc",       "pr_div",       "pr_rbe",    "pr_rb"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        window.pressTab();
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
    QCOMPARE(window.form().Mode(), 3);
}

void KeyboardTest::transistor_group_is_skipped_while_disabled() {
    WindowFixture window;
    window.focus("se_divcur");
    window.pressTab();
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("pr_cap"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("se_divcur"));
}

void KeyboardTest::every_field_has_a_spoken_name_and_description() {
    WindowFixture window;
    int fields = 0;
    for (const QWidget* widget : window.form().findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (!name.startsWith("se_") && !name.startsWith("pr_") && !name.startsWith("ed_")) continue;
        ++fields;
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(name));
        QVERIFY2(!widget->accessibleDescription().isEmpty(), qPrintable(name));
    }
    QCOMPARE(fields, 14 + 7 + 23);
    QCOMPARE(window.spin("se_current")->accessibleName(), QString("Ausgangsstrom, Milliampere"));
}

void KeyboardTest::result_fields_take_no_typing_but_can_be_copied() {
    WindowFixture window;
    auto* field = window.find<QLineEdit>("ed_cap");
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "123");
    QCOMPARE(field->text(), QString("380 pF"));
    field->selectAll();
    QCOMPARE(field->selectedText(), QString("380 pF"));
}

void KeyboardTest::lock_and_step_menu_work_from_the_keyboard() {
    WindowFixture window;
    window.focus("se_current");
    QTest::keySequence(QApplication::focusWidget(), ferolan::TForm1::LockShortcut());
    QVERIFY(!window.form().Locked());

    // The menu key (the platform turns it into a keyboard context-menu request) opens the step
    // menu of the focused spin edit; the arrows choose a step.
    QWidget* focused = QApplication::focusWidget();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              focused->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(focused, &request);
    auto* menu = window.find<QMenu>("PopupMenu1");
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(window.form().StepTarget(), 1);
    QTest::keyClick(menu, Qt::Key_Down);  // "100" is the first item
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(window.spin("se_current")->Increment(), 100);
    QTest::keyClick(window.spin("se_current"), Qt::Key_Up);
    QCOMPARE(window.text("se_current"), QString("150"));
}

QTEST_MAIN(KeyboardTest)
#include "tst_form1_keyboard.moc"
