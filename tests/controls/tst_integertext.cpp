/*
 * Tests three helpers. IntegerOfText turns a text into an int only in plain decimal form and
 * otherwise yields an empty optional. DecimalText must give text that IntegerOfText reads back to
 * the same value. SaturatedSum adds a long long to an int and holds the result at INT_MIN or
 * INT_MAX.
 */
#include <QTest>
#include <climits>
#include <optional>

#include "controls/integertext.h"

using ferolan::DecimalText;
using ferolan::IntegerOfText;
using ferolan::SaturatedSum;

// Registers std::optional<int> with the meta-type system so it can be a QTest data column and be
// compared by QCOMPARE.
Q_DECLARE_METATYPE(std::optional<int>)

class IntegerTextTest : public QObject {
    Q_OBJECT

  private slots:
    void a_text_is_an_integer_only_in_plain_decimal_form_data();
    void a_text_is_an_integer_only_in_plain_decimal_form();
    void the_canonical_text_reads_back_as_its_number_data();
    void the_canonical_text_reads_back_as_its_number();
    void a_sum_is_held_at_the_ends_of_the_int_range_data();
    void a_sum_is_held_at_the_ends_of_the_int_range();
};

void IntegerTextTest::a_text_is_an_integer_only_in_plain_decimal_form_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("integer");

    // The rule: leading blanks, an optional sign, ASCII digits, nothing after; 32-bit range.
    const std::optional<int> none;
    QTest::newRow("digits") << "1500" << std::optional(1500);
    QTest::newRow("leading zeros") << "007" << std::optional(7);
    QTest::newRow("leading blank") << " 50" << std::optional(50);
    // A tab counts as a leading blank, just as a space does.
    QTest::newRow("leading tab and blanks") << "\t  50" << std::optional(50);
    QTest::newRow("plus sign") << "+50" << std::optional(50);
    QTest::newRow("minus sign") << "-50" << std::optional(-50);
    QTest::newRow("minus zero") << "-0" << std::optional(0);
    QTest::newRow("largest int") << "2147483647" << std::optional(INT_MAX);
    QTest::newRow("smallest int") << "-2147483648" << std::optional(INT_MIN);
    // Leading zeros do not count against the range; thirteen characters still read as INT_MAX.
    QTest::newRow("largest int with leading zeros") << "0002147483647" << std::optional(INT_MAX);
    QTest::newRow("one above the range") << "2147483648" << none;
    QTest::newRow("one below the range") << "-2147483649" << none;
    // Four hundred nines exceed what even a 64-bit value holds; the expected result is still an
    // empty optional, not some wrapped number.
    QTest::newRow("far beyond 64 bits") << QString(400, u'9') << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("blanks only") << "   " << none;
    QTest::newRow("lone minus") << "-" << none;
    QTest::newRow("lone plus") << "+" << none;
    QTest::newRow("two signs") << "+-5" << none;
    // The sign must be followed directly by digits; a blank between them refuses the text.
    QTest::newRow("blank after the sign") << "- 5" << none;
    QTest::newRow("trailing blank") << "50 " << none;
    QTest::newRow("decimal comma") << "12,5" << none;
    QTest::newRow("decimal point") << "12.5" << none;
    QTest::newRow("letters") << "abc" << none;
    QTest::newRow("digits then letter") << "12a" << none;
    QTest::newRow("hexadecimal with $") << "$1F" << none;
    QTest::newRow("hexadecimal with 0x") << "0x1F" << none;
    QTest::newRow("hexadecimal with x") << "x1F" << none;
    // Digits from other scripts are refused, even though Unicode classes them as digits.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << none;
    QTest::newRow("fullwidth digits") << QStringLiteral("\uFF11\uFF12") << none;
}

void IntegerTextTest::a_text_is_an_integer_only_in_plain_decimal_form() {
    QFETCH(QString, text);
    QFETCH(std::optional<int>, integer);
    QCOMPARE(IntegerOfText(text), integer);
}

void IntegerTextTest::the_canonical_text_reads_back_as_its_number_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 65 << "65";
    QTest::newRow("negative") << -7 << "-7";
    QTest::newRow("largest") << INT_MAX << "2147483647";
    QTest::newRow("smallest") << INT_MIN << "-2147483648";
}

void IntegerTextTest::the_canonical_text_reads_back_as_its_number() {
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(DecimalText(value), text);
    // Round-trips each value, including INT_MIN, whose magnitude has no positive int.
    QCOMPARE(IntegerOfText(DecimalText(value)), std::optional(value));
}

void IntegerTextTest::a_sum_is_held_at_the_ends_of_the_int_range_data() {
    QTest::addColumn<int>("a");
    // b is a qlonglong, so the rows can add amounts that no int could hold.
    QTest::addColumn<qlonglong>("b");
    QTest::addColumn<int>("sum");
    QTest::newRow("inside") << 55 << 10LL << 65;
    QTest::newRow("up to the top") << INT_MAX - 1 << 1LL << INT_MAX;
    QTest::newRow("past the top") << INT_MAX << 1LL << INT_MAX;
    // INT_MAX + INT_MAX would be 4294967294; the sum is held at INT_MAX.
    QTest::newRow("far past the top") << INT_MAX << qlonglong(INT_MAX) << INT_MAX;
    QTest::newRow("past the bottom") << INT_MIN << -1LL << INT_MIN;
    // -qlonglong(INT_MIN) is 2147483648, one above INT_MAX, so even 0 plus it is held at INT_MAX.
    QTest::newRow("minus the smallest int") << 0 << -qlonglong(INT_MIN) << INT_MAX;
}

void IntegerTextTest::a_sum_is_held_at_the_ends_of_the_int_range() {
    QFETCH(int, a);
    QFETCH(qlonglong, b);
    QFETCH(int, sum);
    QCOMPARE(SaturatedSum(a, b), sum);
}

QTEST_APPLESS_MAIN(IntegerTextTest)
#include "tst_integertext.moc"
