// CSV lines: numbers as the shortest text that reads back to the same double (std::to_chars is
// the reference), whether written out or remembered from the row above; texts quoted when they
// hold a comma, a quote or a line break.

#include <QTest>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "cli/csv.h"

using namespace ferolan;

namespace {

std::string Shortest(double x) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, x);
    return std::string(digits, end);
}

std::string Written(double x, bool remember) {
    std::string text;
    CsvLine line(text);
    if (remember) line.RememberNumbers();
    line.Number(x);
    return text;
}

}  // namespace

class CsvTest : public QObject {
    Q_OBJECT
  private slots:
    void numbers_are_the_shortest_text_that_reads_back_data();
    void numbers_are_the_shortest_text_that_reads_back();
    void any_double_is_written_as_to_chars_writes_it();
    void remembered_numbers_read_as_written_ones();
    void texts_are_quoted_when_they_must_be_data();
    void texts_are_quoted_when_they_must_be();
};

void CsvTest::numbers_are_the_shortest_text_that_reads_back_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    // Whole numbers below 100000 are written in full, as the shortest text writes them; from
    // 100000 on an exponent can be shorter.
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("negative zero") << -0.0 << "-0";
    QTest::addRow("twelve") << 12.0 << "12";
    QTest::addRow("negative") << -1500.0 << "-1500";
    QTest::addRow("largest written in full") << 99999.0 << "99999";
    QTest::addRow("an exponent is shorter") << 100000.0 << "1e+05";
    QTest::addRow("twelve thousand") << 12000.0 << "12000";
    QTest::addRow("a tenth") << 0.1 << "0.1";
    QTest::addRow("a sum of tenths") << 3.0000000000000004 << "3.0000000000000004";
    QTest::addRow("a microfarad") << 1e-6 << "1e-06";
    QTest::addRow("half a volt below") << -12.5 << "-12.5";
    QTest::addRow("2^53") << 9007199254740992.0 << "9007199254740992";
}

void CsvTest::numbers_are_the_shortest_text_that_reads_back() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Written(x, false)), text);
    QCOMPARE(QString::fromStdString(Written(x, true)), text);
    QCOMPARE(QString::fromStdString(Shortest(x)), text);
}

// Any bit pattern, and whole numbers around the limit of the short way for them.
void CsvTest::any_double_is_written_as_to_chars_writes_it() {
    std::mt19937_64 dice(20260101);
    for (int i = 0; i < 200000; ++i) {
        const double x = std::bit_cast<double>(dice());
        if (!std::isfinite(x)) continue;
        QCOMPARE(Written(x, false), Shortest(x));
    }
    for (double x = -200000; x <= 200000; x += 1) QCOMPARE(Written(x, false), Shortest(x));
    for (const double x : {99999.5, 1e5 - 1e-11, std::nextafter(1e5, 0.0), 0.5, -0.5})
        QCOMPARE(Written(x, false), Shortest(x));
}

void CsvTest::remembered_numbers_read_as_written_ones() {
    // Rows in which some columns stay, some change, and one changes only its sign.
    const std::vector<std::vector<double>> rows = {
        {1, 0.25, 12, 0.0}, {1, 0.5, 12, -0.0}, {2, 0.5, 12, -0.0}, {2, 0.25, 13, 0.0}};
    std::string remembered;
    std::string written;
    CsvLine remembering(remembered);
    remembering.RememberNumbers();
    CsvLine writing(written);
    for (const auto& row : rows) {
        remembering.Text("row");
        writing.Text("row");
        for (const double x : row) {
            remembering.Number(x);
            writing.Number(x);
        }
        remembering.End();
        writing.End();
    }
    QCOMPARE(remembered, written);
    QCOMPARE(written.substr(0, written.find('\n')), std::string("row,1,0.25,12,0"));
    QVERIFY(written.find("row,1,0.5,12,-0\n") != std::string::npos);
}

void CsvTest::texts_are_quoted_when_they_must_be_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("written");
    // RFC 4180: quotes around a cell with a comma, quote or line break; quotes inside doubled.
    QTest::addRow("plain") << "390 pF"
                           << "390 pF";
    QTest::addRow("decimal comma") << "36,0 k"
                                   << "\"36,0 k\"";
    QTest::addRow("quote") << "\"buck\" ist keine"
                           << "\"\"\"buck\"\" ist keine\"";
    QTest::addRow("line break") << "a\nb"
                                << "\"a\nb\"";
    QTest::addRow("empty") << ""
                           << "";
}

void CsvTest::texts_are_quoted_when_they_must_be() {
    QFETCH(QString, cell);
    QFETCH(QString, written);
    std::string text;
    CsvLine line(text);
    line.Text(cell.toStdString());
    line.Integer(7);
    line.End();
    QCOMPARE(QString::fromStdString(text), written + ",7\n");
}

QTEST_APPLESS_MAIN(CsvTest)
#include "tst_csv.moc"
