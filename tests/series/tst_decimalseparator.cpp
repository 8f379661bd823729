// The process-wide decimal separator: one UTF-8 character, "." when none can be read.

#include <QTest>

#include "series/engformat.h"

using namespace ferolan;

class DecimalSeparatorTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { SetDecimalSeparator("."); }
    void dot_is_the_separator_until_one_is_set();
    void the_first_character_of_the_setting_is_kept_data();
    void the_first_character_of_the_setting_is_kept();
    void every_number_text_uses_the_separator_and_no_thousands_separator();
};

void DecimalSeparatorTest::dot_is_the_separator_until_one_is_set() {
    QCOMPARE(DecimalSeparator(), std::string("."));
    QCOMPARE(FormatFixed(1.25L, 3, 2), std::string("1.25"));
}

void DecimalSeparatorTest::the_first_character_of_the_setting_is_kept_data() {
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QByteArray>("separator");
    QTest::newRow("comma") << QByteArray(",") << QByteArray(",");
    QTest::newRow("dot") << QByteArray(".") << QByteArray(".");
    QTest::newRow("only the first of two characters") << QByteArray(",.") << QByteArray(",");
    QTest::newRow("two-byte middle dot") << QByteArray("\u00B7x") << QByteArray("\u00B7");
    QTest::newRow("two-byte Arabic separator") << QByteArray("\u066B") << QByteArray("\u066B");
    QTest::newRow("three-byte character") << QByteArray("\u2396") << QByteArray("\u2396");
    QTest::newRow("four-byte character") << QByteArray("\U0001D15F") << QByteArray("\U0001D15F");
    QTest::newRow("empty setting falls back to dot") << QByteArray("") << QByteArray(".");
    QTest::newRow("Latin-1 byte is not UTF-8") << QByteArray("\xB5") << QByteArray(".");
    QTest::newRow("cut-off character") << QByteArray("\xE2\x8E") << QByteArray(".");
}

void DecimalSeparatorTest::the_first_character_of_the_setting_is_kept() {
    QFETCH(QByteArray, setting);
    QFETCH(QByteArray, separator);
    SetDecimalSeparator(setting.toStdString());
    QCOMPARE(QByteArray::fromStdString(DecimalSeparator()), separator);
}

void DecimalSeparatorTest::every_number_text_uses_the_separator_and_no_thousands_separator() {
    SetDecimalSeparator("\u066B");
    QCOMPARE(FormatFixed(12.3456L, 3, 2), std::string("12\u066B30"));
    QCOMPARE(FormatFixed(12345.0L, 3, 2), std::string("1\u066B23E4"));
    QCOMPARE(FormatFixed(123456.0L, 6, 1), std::string("123456\u066B0"));
    QCOMPARE(EngFormatUnit(5, 2, 33e-6, "F"), std::string("33\u066B00 \u00B5F"));
}

QTEST_APPLESS_MAIN(DecimalSeparatorTest)
#include "tst_decimalseparator.moc"
