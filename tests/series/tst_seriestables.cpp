// The IEC 60063 tables: sizes, order, nesting and the values themselves.

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "series/series.h"
#include "series/seriestables.h"

using namespace ferolan;

class SeriesTablesTest : public QObject {
    Q_OBJECT
  private slots:
    void each_table_holds_one_decade_and_the_closing_1000_data();
    void each_table_holds_one_decade_and_the_closing_1000();
    void each_coarser_series_is_every_second_value_of_the_finer_data();
    void each_coarser_series_is_every_second_value_of_the_finer();
    void three_figure_series_follow_the_geometric_series_except_920();
    void two_figure_series_differ_from_the_geometric_series_only_where_iec_does();
    void other_indices_have_no_table();
};

// Gives one row per series index. The expected count, 3 << series, doubles at each step: 3, 6, 12,
// up to 192 for index 6. The names array must therefore hold at least kSeriesCount entries.
void SeriesTablesTest::each_table_holds_one_decade_and_the_closing_1000_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("valuesPerDecade");
    const char* names[] = {"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
    for (int series = 0; series < kSeriesCount; ++series) {
        QTest::newRow(names[series]) << series << QString(names[series]) << (3 << series);
    }
}

void SeriesTablesTest::each_table_holds_one_decade_and_the_closing_1000() {
    QFETCH(int, series);
    QFETCH(QString, name);
    QFETCH(int, valuesPerDecade);
    // Entries are stored multiplied by 100, so 1.0 is 100. Because the closing 1000 belongs to the
    // next decade, a table has valuesPerDecade + 1 entries.
    const auto table = SeriesTable(series);
    // The name is converted using its explicit size instead of relying on a terminating null.
    QCOMPARE(QString::fromUtf8(SeriesName(series).data(), int(SeriesName(series).size())), name);
    QCOMPARE(int(table.size()), valuesPerDecade + 1);
    QCOMPARE(table.front(), 100);
    QCOMPARE(table.back(), 1000);
    // Requiring strict increase also rules out duplicate entries.
    for (std::size_t i = 1; i < table.size(); ++i) QVERIFY(table[i - 1] < table[i]);
}

void SeriesTablesTest::each_coarser_series_is_every_second_value_of_the_finer_data() {
    QTest::addColumn<int>("coarse");
    // E24 and E48 belong to different families and do not nest.
    for (int coarse : {0, 1, 2, 4, 5}) {
        QTest::addRow("%s in %s", SeriesName(coarse).data(), SeriesName(coarse + 1).data())
            << coarse;
    }
}

// Entry 2k of the finer table is entry k of the coarser; entry 2k+1 lies between k and k+1.
void SeriesTablesTest::each_coarser_series_is_every_second_value_of_the_finer() {
    QFETCH(int, coarse);
    const auto c = SeriesTable(coarse);
    const auto f = SeriesTable(coarse + 1);
    // For E6 inside E12, the 7 coarse entries are matched against fine entries 0, 2, …, 12, which
    // covers all 13 E12 entries.
    for (std::size_t k = 0; k < c.size(); ++k) QCOMPARE(f[2 * k], c[k]);
    // Stops one short of the end so that c[k + 1] stays inside the coarse table.
    for (std::size_t k = 0; k + 1 < c.size(); ++k) {
        QVERIFY(c[k] < f[2 * k + 1] && f[2 * k + 1] < c[k + 1]);
    }
}

// E48, E96 and E192 are 10^(i/n) rounded to three figures, with 9.20 of E192 (geometric 9.19)
// as the one exception of the standard.
void SeriesTablesTest::three_figure_series_follow_the_geometric_series_except_920() {
    // Indices 4 to 6 are E48, E96 and E192, the three-figure series.
    for (int series = 4; series < kSeriesCount; ++series) {
        const auto table = SeriesTable(series);
        // n leaves out the closing 1000, so i runs over exactly one decade.
        const int n = int(table.size()) - 1;
        for (int i = 0; i < n; ++i) {
            // For E48 with i = 1, 100 × 10^(1/48) ≈ 104.9, which rounds to 105.
            const int geometric = int(std::lround(100 * std::pow(10.0, double(i) / n)));
            if (table[i] == 920) {
                QCOMPARE(geometric, 919);
            } else {
                QCOMPARE(table[i], geometric);
            }
        }
    }
}

// E3 to E24 keep the historical values 2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7 and 8.2 where the
// geometric series rounded to two figures would give 2.6, 2.9, 3.2, 3.5, 3.8, 4.2, 4.6, 8.3.
void SeriesTablesTest::two_figure_series_differ_from_the_geometric_series_only_where_iec_does() {
    const int historical[] = {270, 300, 330, 360, 390, 430, 470, 820};
    for (int series = 0; series <= 3; ++series) {
        const auto table = SeriesTable(series);
        const int n = int(table.size()) - 1;
        for (int i = 0; i < n; ++i) {
            // The value is rounded to two figures and then scaled by 10 to match the table units.
            // For E24 with i = 1, 10 × 10^(1/24) ≈ 11.007, which rounds to 11 and gives 110.
            const int geometric = 10 * int(std::lround(10 * std::pow(10.0, double(i) / n)));
            const bool isHistorical = std::find(std::begin(historical), std::end(historical),
                                                table[i]) != std::end(historical);
            QVERIFY2(table[i] == geometric || isHistorical,
                     qPrintable(QString("%1 entry %2").arg(SeriesName(series).data()).arg(i)));
            // A historical entry may differ from the geometric value by exactly one two-figure
            // step, and no more.
            if (isHistorical) QCOMPARE(std::abs(table[i] - geometric), 10);
        }
    }
    // Checks the list in the other direction: all eight historical values must actually appear in
    // E24, index 3.
    const auto e24 = SeriesTable(3);
    for (const int value : historical) {
        QVERIFY(std::find(e24.begin(), e24.end(), value) != e24.end());
    }
}

// Indices on both sides of the valid range, -1 and kSeriesCount, must give an empty table instead
// of reading outside it.
void SeriesTablesTest::other_indices_have_no_table() {
    QVERIFY(SeriesTable(-1).empty());
    QVERIFY(SeriesTable(kSeriesCount).empty());
    QVERIFY(SeriesName(-1).empty());
}

QTEST_APPLESS_MAIN(SeriesTablesTest)
#include "tst_seriestables.moc"
