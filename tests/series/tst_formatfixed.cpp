// FormatFixed: fixed-point text rounded half away from zero on the 18-digit expansion.

#include <QTest>
#include <cmath>
#include <limits>

#include "series/engformat.h"

using namespace ferolan;

class FormatFixedTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { SetDecimalSeparator("."); }
    void numbers_show_their_figures_and_decimals_data();
    void numbers_show_their_figures_and_decimals();
    void rounding_follows_the_18_digit_expansion_not_the_exact_binary_value();
    void values_that_are_not_finite_read_as_words();
};

// Each expected text is written with ',' and then rewritten for the row's separator. For example,
// "12,30" becomes "12.30" in the "." copy, so one table covers both separators.
void FormatFixedTest::numbers_show_their_figures_and_decimals_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");

    // Written with a comma; each row runs once with "," and once with ".".
    struct Row {
        const char* name;
        double x;
        int precision;
        int digits;
        const char* text;
    };
    // Precision is the number of significant figures and digits is the number of decimals. When
    // rounding needs more figures than the precision allows, the text switches to exponent form.
    // For example, 999.96 with precision 3 rounds to 1000, which needs four figures, so it gives
    // "1E3"; with precision 5 the same rounding stays "1000".
    const Row rows[] = {
        // Roundings and shapes of the fixed-point text, worked by hand.
        {"1.5 rounds half away from zero", 1.5, 3, 0, "2"},
        {"2.5 rounds half away from zero, not to even", 2.5, 3, 0, "3"},
        {"4.7 rounds up", 4.7, 3, 0, "5"},
        {"0.4 rounds to zero", 0.4, 3, 0, "0"},
        {"0.6 rounds to one", 0.6, 3, 0, "1"},
        {"12.3456 keeps three figures, pads the decimals", 12.3456, 3, 2, "12,30"},
        {"123.456 keeps three figures, pads the decimals", 123.456, 3, 2, "123,00"},
        {"0.25 with one decimal", 0.25, 3, 1, "0,3"},
        {"0.0123 with three decimals", 0.0123, 5, 3, "0,012"},
        {"zero with three decimals", 0.0, 5, 3, "0,000"},
        {"-0.0004 rounds to zero without a sign", -0.0004, 5, 3, "0,000"},
        {"-0.0005 rounds away from zero", -0.0005, 5, 3, "-0,001"},
        {"999.96 rounds to 1000, beyond three figures", 999.96, 3, 0, "1E3"},
        {"999.996 rounds to 1000 within five figures", 999.996, 5, 0, "1000"},
        {"12345 needs the exponent form", 12345.0, 3, 2, "1,23E4"},
        // Worked by hand.
        {"negative zero has no sign", -0.0, 3, 2, "0,00"},
        {"a tiny negative value has no sign", -1e-30, 3, 0, "0"},
        {"negative value keeps its sign", -12.3456, 3, 2, "-12,30"},
        {"negative value in exponent form", -12345.0, 3, 2, "-1,23E4"},
        {"0.125 is a binary tie and rounds away from zero", 0.125, 3, 2, "0,13"},
        {"leading zeros of the decimals count against the digits", 0.000123, 5, 6, "0,000123"},
        {"integer part padded with zeros", 1200.0, 5, 0, "1200"},
        {"precision below 2 counts as 2", 123.456, 1, 0, "1,2E2"},
        {"precision above 18 counts as 18", 0.1, 40, 20, "0,100000000000000006"},
        {"digits below 0 count as 0", 2.5, 3, -4, "3"},
        {"large value in exponent form", 1e20, 3, 0, "1E20"},
        {"exponent form drops trailing zeros", 120000.0, 3, 0, "1,2E5"},
        {"a value rounding up at the first decimal", 0.96, 3, 1, "1,0"},
    };
    // Every row is added twice, and the separator goes into the row name so the two data tags stay
    // distinct.
    for (const char* separator : {",", "."}) {
        for (const Row& row : rows) {
            QTest::addRow("%s [%s]", row.name, separator)
                << QString(separator) << row.x << row.precision << row.digits
                << QString(row.text).replace(',', separator);
        }
    }
}

void FormatFixedTest::numbers_show_their_figures_and_decimals() {
    QFETCH(QString, separator);
    QFETCH(double, x);
    QFETCH(int, precision);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    // Sets the separator first because FormatFixed's output reads it. The cleanup slot later
    // restores ".".
    SetDecimalSeparator(separator.toStdString());
    QCOMPARE(QString::fromStdString(FormatFixed(x, precision, digits)), expected);
}

// Rounding looks at the 18-digit expansion, not at the binary value: 0.5 − 2^-62 expands to
// 0.500000000000000000 and so rounds up, while 0.5 − 2^-56 expands to 0.499999999999999986.
void FormatFixedTest::rounding_follows_the_18_digit_expansion_not_the_exact_binary_value() {
    // The arguments are long double expressions built with ldexp, so these cases test values just
    // below 0.5 at long double precision.
    QCOMPARE(FormatFixed(0.5L - std::ldexp(1.0L, -62), 3, 0), std::string("1"));
    QCOMPARE(FormatFixed(0.5L - std::ldexp(1.0L, -56), 3, 0), std::string("0"));
    QCOMPARE(FormatFixed(-(0.5L - std::ldexp(1.0L, -62)), 3, 0), std::string("-1"));
    // A value far outside the double range still has its expansion.
    QCOMPARE(FormatFixed(std::ldexp(1.0L, 4000), 3, 0), std::string("1.32E1204"));
}

// Infinity and NaN never come from the calculation pass; they must give a text, not a crash.
void FormatFixedTest::values_that_are_not_finite_read_as_words() {
    // Infinity and NaN are passed as long double. Both signs of infinity are checked, and NaN is
    // expected without a sign.
    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    QCOMPARE(FormatFixed(kInf, 3, 2), std::string("INF"));
    QCOMPARE(FormatFixed(-kInf, 3, 2), std::string("-INF"));
    QCOMPARE(FormatFixed(std::numeric_limits<long double>::quiet_NaN(), 3, 2), std::string("NAN"));
}

// Builds main without creating an application object and runs the private slots of
// FormatFixedTest.
QTEST_APPLESS_MAIN(FormatFixedTest)
#include "tst_formatfixed.moc"
