// SeriesValue: rounding to the IEC 60063 series, up or to the nearest value.

#include <QTest>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "series/series.h"
#include "series/seriestables.h"

using namespace ferolan;

namespace {

enum Series { E3, E6, E12, E24, E48, E96, E192 };

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The result is a table entry times the double nearest to 10^(d − 2), rounded once; below
// d = 2 that scale is inexact, so the result may sit one ulp beside the double nearest to the
// decimal value. Anything further off is a wrong value.
bool SameValue(double actual, double expected) {
    return actual == expected || actual == std::nextafter(expected, kInf) ||
           actual == std::nextafter(expected, -kInf);
}

// The double nearest to mantissa × 10^exponent, e.g. 470e-11.
double Decimal(int mantissa, int exponent) {
    char text[32];
    std::snprintf(text, sizeof text, "%de%d", mantissa, exponent);
    return std::strtod(text, nullptr);
}

// The rounding exactly as defined, with the long double logarithm and power throughout: the
// reference for the quick double functions that SeriesValue uses away from boundaries.
double DefinedSeriesValue(int series, TRoundKind kind, double x) {
    const double lg = static_cast<double>(std::log10(static_cast<long double>(x)));
    const int decade = static_cast<int>(std::floor(lg));
    const long double t = std::pow(10.0L, static_cast<long double>(lg) - decade + 2);
    const long double m =
        series <= E24 ? std::nearbyint(static_cast<long double>(static_cast<double>(t)) / 10) * 10
                      : std::nearbyint(t);
    const auto table = SeriesTable(series);
    int position = 0;
    if (kind == rkNearest && series != E192) {
        const auto finer = SeriesTable(series + 1);
        while (finer[position] < m) ++position;
        position /= 2;
    } else {
        while (table[position] < m) ++position;
        // E192 nearest: the lower neighbour up to and on the midpoint.
        if (kind == rkNearest && table[position] != m &&
            2 * m <= table[position - 1] + table[position]) {
            --position;
        }
    }
    return static_cast<double>(table[position] * static_cast<long double>(Decimal(1, decade - 2)));
}

QString Describe(double actual, double expected) {
    return QString("got %1, expected %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17);
}

}  // namespace

class SeriesValueTest : public QObject {
    Q_OBJECT
  private slots:
    void values_round_by_the_boundary_rules_of_their_series_data();
    void values_round_by_the_boundary_rules_of_their_series();
    void every_series_value_maps_to_itself_in_every_decade_data();
    void every_series_value_maps_to_itself_in_every_decade();
    void nearest_goes_to_the_lower_value_up_to_and_on_the_finer_boundary_data();
    void nearest_goes_to_the_lower_value_up_to_and_on_the_finer_boundary();
    void nearest_in_e192_splits_at_the_midpoint_and_keeps_ties_low();
    void results_are_the_entry_times_the_nearest_power_of_ten();
    void quick_power_gives_the_defined_result_everywhere();
    void values_not_above_zero_or_faulting_give_zero_data();
    void values_not_above_zero_or_faulting_give_zero();
    void no_floating_point_fault_leaves_the_rounding();
};

void SeriesValueTest::values_round_by_the_boundary_rules_of_their_series_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    // Cases of the rounding rules, with the mantissa m and the boundary or table position worked
    // out by hand in the comments.
    struct Row {
        const char* name;
        int series;
        TRoundKind kind;
        double x;
        double expected;
    };
    const Row rows[] = {
        // E3 nearest: boundaries are the E6 values between, 1.5, 3.3 and 6.8.
        {"E3 nearest 1.5 is on the boundary and goes down", E3, rkNearest, 1.5, 1.0},
        {"E3 nearest 1.6 goes to 2.2, not the closer 1.0", E3, rkNearest, 1.6, 2.2},
        {"E3 nearest 0.684 has m 680, the boundary, so 0.47", E3, rkNearest, 0.684, 0.47},
        {"E3 nearest 6.86 has m 690 and goes to the next decade", E3, rkNearest, 6.86, 10.0},
        {"E3 nearest 6.9 goes to the next decade", E3, rkNearest, 6.9, 10.0},
        // E6 nearest: boundaries are E12 values.
        {"E6 nearest 1.2 is on the boundary and goes down", E6, rkNearest, 1.2, 1.0},
        {"E6 nearest 1.3 goes to 1.5", E6, rkNearest, 1.3, 1.5},
        // E12 up: the mantissa is rounded to two figures before rounding up.
        {"E12 up 4.71 has m 470 and stays", E12, rkUp, 4.71, 4.7},
        {"E12 up 4.74 has m 470 and stays", E12, rkUp, 4.74, 4.7},
        {"E12 up 4.76 has m 480 and goes to 5.6", E12, rkUp, 4.76, 5.6},
        {"E12 up 9.96 has m 1000, the next decade", E12, rkUp, 9.96, 10.0},
        {"E12 up 0.0047 stays", E12, rkUp, 0.0047, 0.0047},
        {"E12 nearest 0.0047 stays", E12, rkNearest, 0.0047, 0.0047},
        // E24 nearest: boundaries are the odd E48 entries, 2.49 between 2.4 and 2.7.
        {"E24 nearest 2.4 stays", E24, rkNearest, 2.4, 2.4},
        {"E24 nearest 2.5 is above 2.49 and goes to 2.7", E24, rkNearest, 2.5, 2.7},
        {"E24 nearest 1.7 is above 1.69 and goes to 1.8", E24, rkNearest, 1.7, 1.8},
        {"E24 up 9.16 has m 920, above 910: next decade", E24, rkUp, 9.16, 10.0},
        // Ties of the two-figure rounding: t for 2.45 rounds to the double 245, so m / 10 is
        // 24.5 and goes to the even 24; for 1.25 it is 12.5 and goes to 12. t for 2.75 is
        // 274.99999999999999 in long double but 275 as a double, so m is 280, not 270.
        {"E24 up 2.45 is a tie that goes to the even 2.4", E24, rkUp, 2.45, 2.4},
        {"E12 up 1.25 is a tie that goes to the even 1.2", E12, rkUp, 1.25, 1.2},
        {"E24 up 2.75 rounds t to double first: 3.0", E24, rkUp, 2.75, 3.0},
        // E48 up: three figures, m 100 stays, m 101 goes to 105.
        {"E48 up 1.0049 has m 100 and stays", E48, rkUp, 1.0049, 1.0},
        {"E48 up 1.0051 has m 101 and goes to 1.05", E48, rkUp, 1.0051, 1.05},
        // E96 nearest: boundaries are E192 values, 1.64 between 1.62 and 1.65.
        {"E96 nearest 1.644 has m 164, the boundary: 1.62", E96, rkNearest, 1.644, 1.62},
        {"E96 nearest 1.646 has m 165: 1.65", E96, rkNearest, 1.646, 1.65},
        {"E96 nearest 1.65 stays", E96, rkNearest, 1.65, 1.65},
        {"E96 nearest 2.26 stays", E96, rkNearest, 2.26, 2.26},
        {"E96 up 9.77 is above 9.76: next decade", E96, rkUp, 9.77, 10.0},
        // t for 5.905 is exactly 590.5 in long double, a tie that goes to the even 590.
        {"E96 up 5.905 is a tie that goes to the even 5.90", E96, rkUp, 5.905, 5.9},
        // Magnitudes: the decade is carried through.
        {"E12 up 4.7e-9 stays", E12, rkUp, 4.7e-9, 4.7e-9},
        {"E24 nearest 123456 has m 120: 120000", E24, rkNearest, 123456.0, 120000.0},
        {"E3 up 2.3e12 goes to 4.7e12", E3, rkUp, 2.3e12, 4.7e12},
        {"E6 up 6.9e-15 goes to 1e-14", E6, rkUp, 6.9e-15, 1e-14},
        {"E3 nearest 1.5e308 stays below the double range limit", E3, rkNearest, 1.5e308, 1e308},
        // No series selected (-1) or an index past E192: the decade value 10^d.
        {"index -1 with 4700 gives 1000", -1, rkNearest, 4700.0, 1000.0},
        {"index -1 with 9999 gives 1000, rounding up", -1, rkUp, 9999.0, 1000.0},
        {"index 7 with 0.0047 gives 0.001", 7, rkUp, 0.0047, 0.001},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.name) << row.series << int(row.kind) << row.x << row.expected;
    }
    // 1000 stays 1000 in every series from E3 to E96 with both kinds.
    for (int series = E3; series <= E96; ++series) {
        for (TRoundKind kind : {rkUp, rkNearest}) {
            QTest::addRow("%s %s 1000 stays", SeriesName(series).data(),
                          kind == rkUp ? "up" : "nearest")
                << series << int(kind) << 1000.0 << 1000.0;
        }
    }
}

void SeriesValueTest::values_round_by_the_boundary_rules_of_their_series() {
    QFETCH(int, series);
    QFETCH(int, kind);
    QFETCH(double, x);
    QFETCH(double, expected);
    const double actual = SeriesValue(series, TRoundKind(kind), x);
    QVERIFY2(SameValue(actual, expected), qPrintable(Describe(actual, expected)));
}

void SeriesValueTest::every_series_value_maps_to_itself_in_every_decade_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("kind");
    for (int series = E3; series < kSeriesCount; ++series) {
        for (TRoundKind kind : {rkUp, rkNearest}) {
            QTest::addRow("%s %s", SeriesName(series).data(), kind == rkUp ? "up" : "nearest")
                << series << int(kind);
        }
    }
}

// From femto to tera and at the ends of the double range: each table value, written as the
// decimal number it stands for, is a series value already.
void SeriesValueTest::every_series_value_maps_to_itself_in_every_decade() {
    QFETCH(int, series);
    QFETCH(int, kind);
    const auto table = SeriesTable(series);
    QCOMPARE(table.back(), 1000);
    for (int decade : {-300, -15, -12, -9, -6, -3, -2, -1, 0, 1, 2, 3, 6, 9, 12, 300}) {
        for (const int entry : table) {
            const double value = Decimal(entry, decade - 2);
            const double actual = SeriesValue(series, TRoundKind(kind), value);
            QVERIFY2(SameValue(actual, value),
                     qPrintable(QString("entry %1, decade %2: ").arg(entry).arg(decade) +
                                Describe(actual, value)));
        }
    }
}

void SeriesValueTest::nearest_goes_to_the_lower_value_up_to_and_on_the_finer_boundary_data() {
    QTest::addColumn<int>("series");
    for (int series = E3; series <= E96; ++series) {
        QTest::newRow(SeriesName(series).data()) << series;
    }
}

// Every mantissa the series can see, checked against the boundary rule: m goes to C[k] exactly
// when F[2k−1] < m <= F[2k+1], F being the next finer table (E48 for E24).
void SeriesValueTest::nearest_goes_to_the_lower_value_up_to_and_on_the_finer_boundary() {
    QFETCH(int, series);
    const auto coarse = SeriesTable(series);
    const auto fine = SeriesTable(series + 1);
    const int step = series <= E24 ? 10 : 1;  // E3 to E24 see two figures only
    for (int m = 100; m <= 1000; m += step) {
        int k = 0;
        while (2 * k + 1 < int(fine.size()) && m > fine[2 * k + 1]) ++k;
        const double expected = Decimal(coarse[k], -2);
        const double actual = SeriesValue(series, rkNearest, Decimal(m, -2));
        QVERIFY2(SameValue(actual, expected),
                 qPrintable(QString("mantissa %1: ").arg(m) + Describe(actual, expected)));
    }
}

// E192 has no finer series; its boundary is the midpoint of two neighbours, and a mantissa
// on the midpoint goes down. Worked by hand: 9.88 and 10.0 meet at 9.94; 9.20 and 9.31 at 9.255.
void SeriesValueTest::nearest_in_e192_splits_at_the_midpoint_and_keeps_ties_low() {
    QVERIFY(SameValue(SeriesValue(E192, rkNearest, 9.94), 9.88));
    QVERIFY(SameValue(SeriesValue(E192, rkNearest, 9.95), 10.0));
    QVERIFY(SameValue(SeriesValue(E192, rkNearest, 9.25), 9.20));
    QVERIFY(SameValue(SeriesValue(E192, rkNearest, 9.26), 9.31));
    QVERIFY(SameValue(SeriesValue(E192, rkNearest, 1.03e4), 1.02e4));  // 102 and 104 meet at 103
    QCOMPARE(SeriesValue(E192, rkNearest, 12345.6), 12300.0);          // m 123 is an E192 value
    QCOMPARE(SeriesValue(E192, rkUp, 921.0), 931.0);

    // Every three-figure mantissa goes to its closest E192 value, the lower one on a tie.
    const auto table = SeriesTable(E192);
    for (int m = 100; m <= 1000; ++m) {
        int best = table[0];
        for (const int entry : table) {
            if (std::abs(entry - m) < std::abs(best - m)) best = entry;
        }
        const double actual = SeriesValue(E192, rkNearest, m);
        QVERIFY2(actual == best,
                 qPrintable(QString("mantissa %1: ").arg(m) + Describe(actual, best)));
    }
}

// Below decade 2 the scale 10^(d − 2) is inexact; the result is the nearest double to the entry
// times the nearest double to the power, which here differs from the decimal value by an ulp
// (found by comparing both for every entry): 1.00e-9, 1.01e-2, 1.13.
void SeriesValueTest::results_are_the_entry_times_the_nearest_power_of_ten() {
    const struct {
        int series;
        int entry;
        int decade;
    } cases[] = {{E3, 100, -9}, {E192, 101, -2}, {E96, 113, 0}, {E48, 237, -12}, {E24, 910, -7}};
    for (const auto& c : cases) {
        const long double power = Decimal(1, c.decade - 2);  // strtod: the nearest double
        const double expected = static_cast<double>(c.entry * power);
        const double x = Decimal(c.entry, c.decade - 2);
        QCOMPARE(SeriesValue(c.series, rkUp, x), expected);
        QCOMPARE(SeriesValue(c.series, rkNearest, x), expected);
    }
}

// Random values over the whole double range; decimal values with two and three figures and
// their halves, which put t on or next to a rounding boundary, and the doubles right around
// those halves; powers of ten and their neighbours, where the decade itself is at stake.
void SeriesValueTest::quick_power_gives_the_defined_result_everywhere() {
    std::mt19937_64 random(60063);
    std::uniform_real_distribution<double> lg(-300.0, 300.0);
    std::vector<double> values;
    for (int i = 0; i < 30000; ++i) values.push_back(std::pow(10.0, lg(random)));
    for (int decade : {-12, -3, 0, 1, 5}) {
        for (int m = 1000; m < 10000; m += 5) values.push_back(Decimal(m, decade - 3));
    }
    for (int twiceT = 201; twiceT < 2000; twiceT += 2) {  // t on k + 0.5 and 40 doubles around
        double x = Decimal(twiceT, -3);
        for (int i = 0; i < 20; ++i) x = std::nextafter(x, 0.0);
        for (int i = 0; i < 40; ++i, x = std::nextafter(x, kInf)) values.push_back(x);
    }
    for (int decade = -307; decade <= 308; ++decade) {
        const double power = Decimal(1, decade);
        values.insert(values.end(),
                      {power, std::nextafter(power, 0.0), std::nextafter(power, kInf)});
    }
    for (const double x : values) {
        for (int series = E3; series <= E192; ++series) {
            for (TRoundKind kind : {rkUp, rkNearest}) {
                const double expected = DefinedSeriesValue(series, kind, x);
                const double actual = SeriesValue(series, kind, x);
                if (actual != expected) {
                    QFAIL(qPrintable(QString("%1 %2 x %3: ")
                                         .arg(SeriesName(series).data())
                                         .arg(kind)
                                         .arg(x, 0, 'g', 17) +
                                     Describe(actual, expected)));
                }
            }
        }
    }
}

void SeriesValueTest::values_not_above_zero_or_faulting_give_zero_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("x");
    QTest::newRow("zero") << int(E12) << 0.0;
    QTest::newRow("negative zero") << int(E12) << -0.0;
    QTest::newRow("negative") << int(E12) << -5.0;
    QTest::newRow("not a number") << int(E12) << kNaN;
    QTest::newRow("minus infinity") << int(E12) << -kInf;
    QTest::newRow("infinity has no decade") << int(E12) << kInf;
    QTest::newRow("infinity with no series selected") << -1 << kInf;
    // 1.797e308 has m 180 and rounds to 2.2e308 with E3, beyond the double range.
    QTest::newRow("result beyond the double range")
        << int(E3) << std::numeric_limits<double>::max();
}

void SeriesValueTest::values_not_above_zero_or_faulting_give_zero() {
    QFETCH(int, series);
    QFETCH(double, x);
    QCOMPARE(SeriesValue(series, rkUp, x), 0.0);
    QCOMPARE(SeriesValue(series, rkNearest, x), 0.0);
}

// The calculation pass treats invalid operations, division by zero and overflow as faults of
// the design; the rounding must not leave one behind for inputs it answers with 0.
void SeriesValueTest::no_floating_point_fault_leaves_the_rounding() {
    const double inputs[] = {kInf,
                             -kInf,
                             kNaN,
                             -1.0,
                             0.0,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             4.7e-9,
                             123456.0};
    for (const double x : inputs) {
        for (int series : {-1, int(E3), int(E24), int(E192)}) {
            for (TRoundKind kind : {rkUp, rkNearest}) {
                std::feclearexcept(FE_ALL_EXCEPT);
                SeriesValue(series, kind, x);
                QVERIFY2(!std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW),
                         qPrintable(QString("x %1, series %2").arg(x).arg(series)));
            }
        }
    }
}

QTEST_APPLESS_MAIN(SeriesValueTest)
#include "tst_seriesvalue.moc"
