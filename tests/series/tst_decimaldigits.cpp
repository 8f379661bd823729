// The 18-digit decimal expansion under FormatFixed: its fast integer path must agree with the
// C library's correctly rounded "%.17Le" everywhere.

#include <QTest>
#include <cmath>
#include <random>
#include <string>

#include "series/decimaldigits.h"

using namespace ferolan;

namespace {

std::string Text(const DecimalDigits& expansion) {
    std::string text(expansion.digits, sizeof expansion.digits);
    text += " E";
    text += std::to_string(expansion.exponent);
    return text;
}

}  // namespace

class DecimalDigitsTest : public QObject {
    Q_OBJECT
  private slots:
    void ties_at_the_18th_digit_go_to_even_data();
    void ties_at_the_18th_digit_go_to_even();
    void expansion_agrees_with_the_c_library();
};

void DecimalDigitsTest::ties_at_the_18th_digit_go_to_even_data() {
    QTest::addColumn<QString>("value");  // exact in long double, read with strtold
    QTest::addColumn<QString>("expected");
    // Worked by hand: 19 significant digits ending in 5 are an exact tie at the 18th.
    QTest::newRow("tie after an even digit stays") << "12345678901234567.25"
                                                   << "123456789012345672 E17";
    QTest::newRow("tie after an odd digit goes up") << "12345678901234567.75"
                                                    << "123456789012345678 E17";
    QTest::newRow("tie after 18 nines carries into the next power") << "999999999999999999.5"
                                                                    << "100000000000000000 E19";
    QTest::newRow("tie above 10^18 stays") << "1000000000000000005"
                                           << "100000000000000000 E19";
    QTest::newRow("one tenth") << "0.1"
                               << "100000000000000000 E0";
    QTest::newRow("one") << "1"
                         << "100000000000000000 E1";
    QTest::newRow("below one thousandth") << "0.000123"
                                          << "123000000000000000 E-3";
}

void DecimalDigitsTest::ties_at_the_18th_digit_go_to_even() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    const long double x = std::strtold(value.toLatin1().constData(), nullptr);
    QCOMPARE(QString::fromStdString(Text(ExpandTo18Digits(x))), expected);
}

// Random significands across the fast path's range and beyond, powers of ten and their
// neighbours, and halfway values between neighbouring 18-digit numbers.
void DecimalDigitsTest::expansion_agrees_with_the_c_library() {
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<int> binaryExponent(-20, 70);
    auto check = [](long double x) {
        const std::string fast = Text(ExpandTo18Digits(x));
        const std::string reference = Text(ExpandTo18DigitsByPrintf(x));
        if (fast != reference) {
            QFAIL(qPrintable(QString("%1: %2 instead of %3")
                                 .arg(double(x), 0, 'g', 21)
                                 .arg(QString::fromStdString(fast))
                                 .arg(QString::fromStdString(reference))));
        }
    };
    for (int i = 0; i < 200000; ++i) {
        const long double significand = std::ldexp(static_cast<long double>(random()), -64);
        check(std::ldexp(0.5L + significand / 2, binaryExponent(random)));
        if (QTest::currentTestFailed()) return;
    }
    for (int power = -25; power <= 25; ++power) {
        const long double exact = std::pow(10.0L, power);
        for (long double x : {exact, std::nextafter(exact, 0.0L), std::nextafter(exact, 1e30L),
                              static_cast<long double>(static_cast<double>(exact))}) {
            check(x);
            if (QTest::currentTestFailed()) return;
        }
    }
    for (int i = 0; i < 20000; ++i) {
        // n + 1/2 with an 18-digit n needs 61 bits: an exact tie at the last digit.
        const auto n = 100'000'000'000'000'000ULL + random() % 900'000'000'000'000'000ULL;
        check(static_cast<long double>(n) + 0.5L);
        if (QTest::currentTestFailed()) return;
    }
}

QTEST_APPLESS_MAIN(DecimalDigitsTest)
#include "tst_decimaldigits.moc"
