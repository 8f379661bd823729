// The nearest double to each power of ten, against the compiler's own reading of the literal.

#include <QTest>
#include <limits>

#include "series/powersoften.h"

using ferolan::NearestPowerOfTen;

class PowersOfTenTest : public QObject {
    Q_OBJECT
  private slots:
    void each_power_is_the_nearest_double_data();
    void each_power_is_the_nearest_double();
};

void PowersOfTenTest::each_power_is_the_nearest_double_data() {
    QTest::addColumn<int>("exponent");
    QTest::addColumn<double>("nearest");
    const double infinity = std::numeric_limits<double>::infinity();
    // Exact up to 10^22; rounded beyond, in both directions; subnormal near the bottom; and
    // the two ends where the double range runs out. Asked twice to read the remembered value.
    const std::pair<int, double> rows[] = {
        {0, 1e0},        {1, 1e1},       {22, 1e22},   {23, 1e23},   {-1, 1e-1},
        {-5, 1e-5},      {-12, 1e-12},   {-13, 1e-13}, {308, 1e308}, {-307, 1e-307},
        {-308, 1e-308},  {-323, 1e-323}, {-324, 0.0},  {-400, 0.0},  {309, infinity},
        {400, infinity}, {-5, 1e-5},     {23, 1e23}};
    QList<int> asked;
    for (const auto& [exponent, nearest] : rows) {
        QTest::addRow("10^%d%s", exponent, asked.contains(exponent) ? " again" : "")
            << exponent << nearest;
        asked.append(exponent);
    }
}

void PowersOfTenTest::each_power_is_the_nearest_double() {
    QFETCH(int, exponent);
    QFETCH(double, nearest);
    QCOMPARE(NearestPowerOfTen(exponent), nearest);
}

QTEST_APPLESS_MAIN(PowersOfTenTest)
#include "tst_powersoften.moc"
