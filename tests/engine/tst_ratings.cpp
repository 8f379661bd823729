// The sentences of the part ratings: placeholders filled once, and the numbers that go into
// them, with the regional decimal separator.

#include <QTest>

#include "engine/ratingstexts.h"
#include "enginetestsupport.h"
#include "series/engformat.h"

using namespace ferolan;
using namespace ferolan::testing;

class RatingsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { SetDecimalSeparator(","); }
    void cleanupTestCase() { SetDecimalSeparator("."); }

    void filling_replaces_each_placeholder_once();
    void figures_use_the_regional_separator_and_drop_trailing_zeros_data();
    void figures_use_the_regional_separator_and_drop_trailing_zeros();
};

void RatingsTest::filling_replaces_each_placeholder_once() {
    QCOMPARE(Text(Filled({"%2 vor %1, %1 wieder.", {"a", "b"}})), QString("b vor a, a wieder."));
    // An argument that looks like a placeholder is not filled again; a placeholder without an
    // argument, a lone % and %0 stay as they stand.
    QCOMPARE(Text(Filled({"%1 und %2", {"%2"}})), QString("%2 und %2"));
    QCOMPARE(Text(Filled({"100 % und %0, %", {"x"}})), QString("100 % und %0, %"));
    QCOMPARE(Text(Filled({"ohne", {}})), QString("ohne"));
}

void RatingsTest::figures_use_the_regional_separator_and_drop_trailing_zeros_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    struct Row {
        const char* separator;
        double value;
        const char* unit;
        const char* text;
    };
    // Three significant figures in engineering notation, decimals only as far as needed; a
    // value that rounds up to the next power of 1000 takes its prefix.
    // clang-format off
    const Row rows[] = {
        {",", 40.0, "V", "40 V"},
        {",", 40.1, "V", "40,1 V"},
        {",", 1.5, "A", "1,5 A"},
        {".", 1.5, "A", "1.5 A"},
        {",", 0.625, "W", "625 mW"},
        {",", 1.315925, "W", "1,32 W"},
        {",", 0.280952, "A", "281 mA"},
        {",", 0.0105, "A", "10,5 mA"},
        {",", 100e3, "Ohm", "100 kOhm"},
        {",", -2.40838, "Ohm", "-2,41 Ohm"},
        {".", -0.6, "V", "-600 mV"},
        {",", 0.0, "A", "0 A"},
        {",", 1e-6, "F", "1 µF"},          // the double lies a hair below 10^-6
        {",", 0.99996, "A", "1 A"},
        {",", -999.6, "V", "-1 kV"},
        {",", 999.4, "V", "999 V"},
        {",", 2e21, "W", "2E6 PW"},        // beyond the prefixes
    };
    // clang-format on
    for (const Row& row : rows) {
        QTest::addRow("%s, %s", row.text, row.separator[0] == ',' ? "comma" : "point")
            << QString(row.separator) << row.value << QString(row.unit) << QString(row.text);
    }
}

void RatingsTest::figures_use_the_regional_separator_and_drop_trailing_zeros() {
    QFETCH(QString, separator);
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    SetDecimalSeparator(separator.toStdString());
    const std::string shown = Figure(value, unit.toStdString());
    SetDecimalSeparator(",");
    QCOMPARE(Text(shown), text);
}

QTEST_APPLESS_MAIN(RatingsTest)
#include "tst_ratings.moc"
