// Choosing a converter mode: presets, picture, title, transistor group, and exactly one pass.

#include "engine/messages.h"
#include "ui/schematicview.h"
#include "uitestfixture.h"

using ferolan::testing::WindowFixture;

class ModesTest : public QObject {
    Q_OBJECT
  private slots:
    void choosing_a_mode_loads_its_presets_data();
    void choosing_a_mode_loads_its_presets();
    void leaving_inverter_restores_a_positive_output();
    void mode_change_keeps_what_it_does_not_preset();
    void mode_change_turns_a_red_input_pair_black();
    void focusing_the_selected_inverter_button_changes_nothing();
    void tabbing_onto_an_unselected_mode_button_selects_it();
    void clicking_an_unselected_inverter_button_runs_one_mode_change();
    void arrow_keys_move_through_the_modes();
};

void ModesTest::choosing_a_mode_loads_its_presets_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("uaMin");
    QTest::addColumn<int>("uaMax");
    QTest::addColumn<QString>("inputVolts");
    QTest::addColumn<QString>("outputVolts");
    QTest::addColumn<bool>("transistor");
    // The preset table of the four topologies.
    QTest::newRow("Step-Up") << "RadioButton2" << 1 << "STEPUP"
                             << "Step-Up" << 0 << 100 << "5"
                             << "12" << false;
    QTest::newRow("Inverter") << "RadioButton3" << 2 << "INVERTER"
                              << "Voltage-Inverting" << -100 << 0 << "5"
                              << "-5" << false;
    QTest::newRow("Step-Up/Down") << "RadioButton4" << 3 << "BUCKBOOST"
                                  << "Step-Up/Down" << 0 << 100 << "5"
                                  << "12" << true;
}

void ModesTest::choosing_a_mode_loads_its_presets() {
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(QString, picture);
    QFETCH(QString, title);
    QFETCH(int, uaMin);
    QFETCH(int, uaMax);
    QFETCH(QString, inputVolts);
    QFETCH(QString, outputVolts);
    QFETCH(bool, transistor);
    WindowFixture window;
    // Values the mode change must put back.
    window.typeOver("se_current", "300");
    window.typeOver("se_freq", "80");
    window.typeOver("se_uf", "450");
    window.typeOver("se_usat", "1000");
    window.typeOver("se_uin_min", "3");
    const int passes = window.form().PassCount();

    QTest::mouseClick(window.find<QWidget>(button), Qt::LeftButton);

    QCOMPARE(window.form().PassCount(), passes + 1);
    QCOMPARE(window.form().Mode(), mode);
    QCOMPARE(window.find<ferolan::SchematicView>("Image1")->PictureName(), picture);
    QCOMPARE(window.find<QLabel>("Label16")->text(), title);
    QCOMPARE(window.spin("se_ua")->MinValue(), uaMin);
    QCOMPARE(window.spin("se_ua")->MaxValue(), uaMax);
    QCOMPARE(window.find<QWidget>("gbTrans")->isEnabled(), transistor);
    const QList<std::pair<const char*, QString>> expected{
        {"se_ui_min", inputVolts}, {"se_uin_min", "0"},    {"se_ui_max", inputVolts},
        {"se_uin_max", "0"},       {"se_ua", outputVolts}, {"se_uan", "0"},
        {"se_current", "50"},      {"se_freq", "50"},      {"se_ripple", "100"},
        {"se_uf", "600"},          {"se_usat", "800"},
    };
    for (const auto& [name, text] : expected) QCOMPARE(window.text(name), text);
    QCOMPARE(window.text("ed_e_rb").isEmpty(), !transistor);
    QCOMPARE(window.text("ed_ib").isEmpty(), !transistor);
    QVERIFY(window.messages().isEmpty());
}

void ModesTest::leaving_inverter_restores_a_positive_output() {
    WindowFixture window;
    QTest::mouseClick(window.find<QWidget>("RadioButton3"), Qt::LeftButton);
    QCOMPARE(window.text("se_ua"), QString("-5"));
    QCOMPARE(window.text("ed_rratio"), QString("3,00"));  // the magnitude sets the divider
    QTest::mouseClick(window.find<QWidget>("RadioButton1"), Qt::LeftButton);
    QCOMPARE(window.text("se_ua"), QString("5"));
    QCOMPARE(window.spin("se_ua")->MinValue(), 0);
    QCOMPARE(window.spin("se_ua")->MaxValue(), 100);
    QCOMPARE(window.find<QLabel>("Label16")->text(), QString("Step-Down"));
    QVERIFY(!window.find<QWidget>("gbTrans")->isEnabled());
}

void ModesTest::mode_change_keeps_what_it_does_not_preset() {
    WindowFixture window;
    QTest::mouseClick(window.find<QWidget>("RadioButton4"), Qt::LeftButton);
    window.typeOver("se_divcur", "250");
    window.typeOver("se_thfe", "60");
    window.typeOver("se_tusat", "300");
    window.spin("se_current")->SetIncrement(100);
    window.find<QComboBox>("pr_coil")->setCurrentIndex(4);
    window.find<QComboBox>("pr_div")->setCurrentIndex(6);

    QTest::mouseClick(window.find<QWidget>("RadioButton2"), Qt::LeftButton);
    QCOMPARE(window.text("se_divcur"), QString("250"));
    QCOMPARE(window.text("se_thfe"), QString("60"));
    QCOMPARE(window.text("se_tusat"), QString("300"));
    QCOMPARE(window.spin("se_current")->Increment(), 100);
    QCOMPARE(window.find<QComboBox>("pr_coil")->currentText(), QString("E48"));
    QCOMPARE(window.find<QComboBox>("pr_div")->currentText(), QString("E192"));
    QVERIFY(window.form().Locked());
}

void ModesTest::mode_change_turns_a_red_input_pair_black() {
    WindowFixture window;
    QTest::mouseClick(window.find<QWidget>("lb_lock"), Qt::LeftButton);
    window.typeOver("se_ui_min", "20");
    QCOMPARE(window.textColour("se_ui_max"), QColor(Qt::red));
    QTest::mouseClick(window.find<QWidget>("RadioButton2"), Qt::LeftButton);
    for (const char* name : {"se_ui_min", "se_uin_min", "se_ui_max", "se_uin_max"})
        QCOMPARE(window.textColour(name), QColor(Qt::black));
}

void ModesTest::focusing_the_selected_inverter_button_changes_nothing() {
    WindowFixture window;
    QTest::mouseClick(window.find<QWidget>("RadioButton3"), Qt::LeftButton);
    window.typeOver("se_current", "200");
    window.focus("RadioButton2");
    const int passes = window.form().PassCount();

    window.pressTab();
    QCOMPARE(QApplication::focusWidget(), window.find<QWidget>("RadioButton3"));
    QCOMPARE(window.form().PassCount(), passes);
    QCOMPARE(window.text("se_current"), QString("200"));
}

void ModesTest::tabbing_onto_an_unselected_mode_button_selects_it() {
    WindowFixture window;
    window.focus("se_ui_min");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window.find<QWidget>("RadioButton4"));
    QCOMPARE(window.form().Mode(), 3);
    QVERIFY(window.find<QWidget>("gbTrans")->isEnabled());
}

void ModesTest::clicking_an_unselected_inverter_button_runs_one_mode_change() {
    WindowFixture window;
    window.focus("se_divcur");
    const int passes = window.form().PassCount();
    QTest::mouseClick(window.find<QWidget>("RadioButton3"), Qt::LeftButton);
    QCOMPARE(window.form().PassCount(), passes + 1);
    QCOMPARE(window.form().Mode(), 2);
}

void ModesTest::arrow_keys_move_through_the_modes() {
    WindowFixture window;
    window.focus("RadioButton1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(window.form().Mode(), 1);
    QVERIFY(window.find<QRadioButton>("RadioButton2")->isChecked());
    QCOMPARE(window.text("se_ua"), QString("12"));
}

QTEST_MAIN(ModesTest)
#include "tst_form1_modes.moc"
