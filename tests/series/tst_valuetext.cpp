// A part's value as it is typed and shown: the decimal separator of the process, SI prefixes
// from pico to mega with "u" for micro, the unit optional; anything else is no value.

#include <QTest>
#include <cmath>

#include "series/engformat.h"
#include "series/valuetext.h"

using namespace ferolan;

class ValueTextTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { SetDecimalSeparator("."); }
    void typed_values_read_data();
    void typed_values_read();
    void shown_values_read_back_to_themselves_data();
    void shown_values_read_back_to_themselves();
};

void ValueTextTest::typed_values_read_data() {
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    // The values as an engineer writes them on a parts list.
    QTest::newRow("micro sign") << QByteArray(",") << QByteArray("220\u00b5") << QByteArray("H")
                                << true << 220e-6;
    QTest::newRow("u for micro, unit")
        << QByteArray(",") << QByteArray("220 uH") << QByteArray("H") << true << 220e-6;
    QTest::newRow("Greek mu") << QByteArray(".") << QByteArray("4.7\u03bcF") << QByteArray("F")
                              << true << 4.7e-6;
    QTest::newRow("comma separator")
        << QByteArray(",") << QByteArray("0,1") << QByteArray("Ohm") << true << 0.1;
    QTest::newRow("kilo and ohm sign")
        << QByteArray(",") << QByteArray("4,7 k\u03a9") << QByteArray("Ohm") << true << 4700.0;
    QTest::newRow("milli ohm") << QByteArray(".") << QByteArray("50mOhm") << QByteArray("Ohm")
                               << true << 0.05;
    QTest::newRow("exponent") << QByteArray(".") << QByteArray("2.2e-4") << QByteArray("H") << true
                              << 2.2e-4;
    QTest::newRow("negative temperature")
        << QByteArray(",") << QByteArray(" -40 ") << QByteArray() << true << -40.0;
    QTest::newRow("nano, no leading digit before the separator")
        << QByteArray(",") << QByteArray(",5n") << QByteArray("F") << true << 0.5e-9;
    // Not values.
    QTest::newRow("dot where the separator is a comma")
        << QByteArray(",") << QByteArray("0.1") << QByteArray("Ohm") << false << 0.0;
    QTest::newRow("empty") << QByteArray(",") << QByteArray("") << QByteArray("H") << false << 0.0;
    QTest::newRow("prefix alone") << QByteArray(",") << QByteArray("\u00b5") << QByteArray("H")
                                  << false << 0.0;
    QTest::newRow("words") << QByteArray(",") << QByteArray("abc") << QByteArray("H") << false
                           << 0.0;
    QTest::newRow("another unit") << QByteArray(",") << QByteArray("220 \u00b5F") << QByteArray("H")
                                  << false << 0.0;
    QTest::newRow("two separators")
        << QByteArray(",") << QByteArray("1,2,3") << QByteArray() << false << 0.0;
    QTest::newRow("prefix before the number")
        << QByteArray(".") << QByteArray("k47") << QByteArray("Ohm") << false << 0.0;
    QTest::newRow("too large for a double")
        << QByteArray(".") << QByteArray("1e308M") << QByteArray() << false << 0.0;
}

void ValueTextTest::typed_values_read() {
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, unit);
    QFETCH(bool, valid);
    QFETCH(double, value);
    SetDecimalSeparator(separator.toStdString());
    const std::optional<double> read =
        ReadValueText(text.toStdString(), unit.toStdString(), unit == "Ohm" ? "\u03a9" : "");
    QCOMPARE(read.has_value(), valid);
    if (valid) QVERIFY2(std::fabs(*read - value) <= 1e-12 * std::fabs(value), qPrintable(text));
}

void ValueTextTest::shown_values_read_back_to_themselves_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("prefixed");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("inductor") << 220e-6 << true << QByteArray("220 \u00b5");
    QTest::newRow("timing capacitor") << 1.5e-9 << true << QByteArray("1,5 n");
    QTest::newRow("sense resistor") << 0.22 << true << QByteArray("220 m");
    QTest::newRow("divider") << 3600.0 << true << QByteArray("3,6 k");
    QTest::newRow("an ohm, no prefix") << 1.0 << true << QByteArray("1");
    QTest::newRow("rounds up to the next prefix") << 999.9999 << true << QByteArray("1 k");
    QTest::newRow("resistance, plain") << 0.05 << false << QByteArray("0,05");
    QTest::newRow("temperature, plain") << -40.0 << false << QByteArray("-40");
}

void ValueTextTest::shown_values_read_back_to_themselves() {
    QFETCH(double, value);
    QFETCH(bool, prefixed);
    QFETCH(QByteArray, shown);
    SetDecimalSeparator(",");
    const std::string text = ValueText(value, prefixed);
    QCOMPARE(QByteArray::fromStdString(text), shown);
    const std::optional<double> read = ReadValueText(text);
    QVERIFY(read);
    QVERIFY(std::fabs(*read - value) <= 1e-6 * std::fabs(value));
}

QTEST_APPLESS_MAIN(ValueTextTest)
#include "tst_valuetext.moc"
