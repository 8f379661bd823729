// The report's section "Worst case": the window shows the engine's corners with each failing
// row in the report's red, the Monte Carlo's result arrives from its thread for the design on
// show (the newest, when designs follow each other faster than it runs) and is the same for
// the same seed; the CSV holds the corner rows and the PDF the section; its texts follow the
// language.

#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

#include "engine/worstcasereport.h"
#include "ui/language.h"
#include "ui/report/charts.h"
#include "ui/report/reportdocument.h"
#include "ui/report/reportformats.h"
#include "ui/report/reportitem.h"
#include "ui/report/reportwindow.h"
#include "ui/report/worstcaseformats.h"
#include "uitestfixture.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

// The corner rows the engine fails for the window's design, by their names as shown.
QStringList FailingCorners(const DesignState& state) {
    const WorstCaseReportOutcome outcome = ComputeWorstCaseReport(Evaluate(state), state.facts);
    QStringList failing;
    if (!outcome.report) return failing;
    for (const CornerRow& row : outcome.report->worstCase.corners) {
        if (!row.held) failing << QString::fromStdString(Translated(row.name));
    }
    return failing;
}

// The histograms' counts as the window's three views hold them.
std::vector<std::vector<long long>> ShownCounts(const ReportWindow& report) {
    std::vector<std::vector<long long>> counts;
    for (int i = 0; i < 3; ++i) {
        const auto* view = report.findChild<ChartView*>(QStringLiteral("im_histogram_%1").arg(i));
        const auto* histogram = view ? std::get_if<HistogramChart>(&view->Shown()) : nullptr;
        counts.push_back(histogram ? histogram->counts : std::vector<long long>{});
    }
    return counts;
}

std::vector<std::vector<long long>> CountsOf(const MonteCarloFigures& figures) {
    std::vector<std::vector<long long>> counts;
    for (const HistogramChart& histogram : figures.histograms) counts.push_back(histogram.counts);
    return counts;
}

}  // namespace

class ReportWorstCaseTest : public QObject {
    Q_OBJECT
  private slots:
    void failing_corners_show_red_data();
    void failing_corners_show_red();
    void monte_carlo_arrives_for_the_newest_design();
    void monte_carlo_is_reproducible_by_its_seed();
    void csv_and_pdf_hold_the_section();
    void language_change_reaches_the_section();
};

void ReportWorstCaseTest::failing_corners_show_red_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("fails");  // whether the start design of the mode fails a corner
    QTest::newRow("Step-Down") << "RadioButton1" << false;
    QTest::newRow("Step-Up") << "RadioButton2" << true;
    QTest::newRow("Step-Up/Down") << "RadioButton4" << true;
}

void ReportWorstCaseTest::failing_corners_show_red() {
    QFETCH(QString, mode);
    QFETCH(bool, fails);
    WindowFixture window;
    QTest::mouseClick(window.find<QWidget>(mode), Qt::LeftButton);
    ReportWindow& report = OpenReport(window.form());
    const QStringList failing = FailingCorners(window.form().State());
    QCOMPARE(!failing.isEmpty(), fails);

    // Every row of the engine's corner table, in its order; red exactly where it fails, in the
    // reasons' table too.
    auto* corners = report.findChild<QTableWidget*>(QStringLiteral("tb_corners"));
    auto* reasons = report.findChild<QTableWidget*>(QStringLiteral("tb_corner_reasons"));
    QVERIFY(corners && reasons && corners->isVisible());
    const std::vector<CornerLine>& lines = report.Shown().worstCase.corners;
    QCOMPARE(corners->rowCount(), int(lines.size()));
    const QColor text = corners->palette().color(QPalette::Text);
    QStringList red;
    for (int row = 0; row < corners->rowCount(); ++row) {
        QCOMPARE(corners->item(row, 0)->text(), lines[std::size_t(row)].quantity);
        const QColor colour = corners->item(row, 5)->foreground().color();
        QCOMPARE(reasons->item(row, 1)->foreground().color(), colour);
        QVERIFY(!reasons->item(row, 1)->text().isEmpty());
        if (colour != text) {
            QVERIFY(colour.red() > 2 * colour.green());  // the report's red, not another colour
            red << corners->item(row, 0)->text();
        }
    }
    QCOMPARE(red, failing);
}

void ReportWorstCaseTest::monte_carlo_arrives_for_the_newest_design() {
    WindowFixture window;
    ReportWindow& report = OpenReport(window.form());
    QTRY_VERIFY(report.MonteCarloShown());
    QApplication::setActiveWindow(&window.form());
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    // Two designs in a row, faster than a run: the newest one's result comes, and shows.
    window.typeOver(QStringLiteral("se_current"), QStringLiteral("80"));
    window.typeOver(QStringLiteral("se_current"), QStringLiteral("120"));
    QVERIFY(!report.MonteCarloShown());
    QTRY_VERIFY(report.MonteCarloShown());
    const DesignState state = window.form().State();
    const std::optional<MonteCarloRun> run = RunMonteCarloOf(state, kDefaultDesigns, kDefaultSeed);
    QVERIFY(run);
    QCOMPARE(ShownCounts(report), CountsOf(FiguresOf(*run)));
    QCOMPARE(report.ForExport().worstCase.monteCarlo, FiguresOf(*run));
}

void ReportWorstCaseTest::monte_carlo_is_reproducible_by_its_seed() {
    DesignState state;
    ChooseMode(state, cmStepUp);
    const auto run = [&state](std::uint64_t seed) {
        return FiguresOf(*RunMonteCarloOf(state, 2000, seed));
    };
    const MonteCarloFigures first = run(7);
    QCOMPARE(run(7), first);
    QVERIFY(CountsOf(run(8)) != CountsOf(first));
    // Every drawn converter counts in one bin of each histogram.
    for (const HistogramChart& histogram : first.histograms) {
        long long all = 0;
        for (const long long count : histogram.counts) all += count;
        QCOMPARE(all, first.designs);
    }
    QVERIFY(first.meeting > 0 && first.meeting < first.designs);  // the Step-Up fails corners
}

void ReportWorstCaseTest::csv_and_pdf_hold_the_section() {
    DesignState state;
    ChooseMode(state, cmStepUp);
    Report report = BuildReport(state);
    AddMonteCarlo(report, state);
    QVERIFY(report.worstCase.monteCarlo);
    const QStringList failing = FailingCorners(state);
    QVERIFY(!failing.isEmpty());

    // The CSV: a row per corner with its figures, verdict and reason.
    const QStringList csv = ReportCsv(report).split(QStringLiteral("\r\n"));
    const QChar separator = CsvSeparator();
    for (const CornerLine& line : report.worstCase.corners) {
        const auto row = std::find_if(csv.begin(), csv.end(), [&](const QString& each) {
            return each.startsWith(line.quantity + separator + line.min + separator);
        });
        QVERIFY2(row != csv.end(), qPrintable(line.quantity));
        QVERIFY(row->contains(line.verdict));
        QCOMPARE(!line.held, failing.contains(line.quantity));
    }
    // The histograms' bins, one row each.
    const QString seedRow = QStringLiteral("Startwert%1%2").arg(separator).arg(kDefaultSeed);
    QVERIFY(csv.contains(seedRow));

    // The PDF: the section's heading, every corner and the Monte Carlo's line.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(WriteReportPdf(report, file));
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    QVERIFY(text.contains(QStringLiteral("Ungünstigste Fälle")));
    for (const CornerLine& line : report.worstCase.corners)
        QVERIFY2(text.contains(line.quantity.simplified()), qPrintable(line.quantity));
    QVERIFY(text.contains(QString::number(kDefaultSeed)));
    // The pictures are vector: their axis names are text in the PDF.
    QVERIFY(text.contains(report.worstCase.efficiencyCurves.title));
    QVERIFY(text.contains(report.worstCase.monteCarlo->histograms.front().title));
}

// The section's fixed texts and its figures' texts follow the language: in the one the report
// opens in, and after a change. Its headings are its own (the window sets its own headings
// again from their sources, in its own translation context, when it opens).
void ReportWorstCaseTest::language_change_reaches_the_section() {
    ApplyLanguage(Language::English);
    WindowFixture window;
    ReportWindow& report = OpenReport(window.form());
    auto* corners = report.findChild<QTableWidget*>(QStringLiteral("tb_corners"));
    const auto texts = [&] {
        QStringList shown;
        for (int column = 0; column < corners->columnCount(); ++column)
            shown << corners->horizontalHeaderItem(column)->text();
        return shown << corners->item(0, 0)->text();
    };
    QCOMPARE(texts(), (QStringList{"Quantity", "Minimum", "Typical", "Maximum", "Limit", "Verdict",
                                   "Switching frequency"}));
    ApplyLanguage(Language::German);
    QApplication::processEvents();  // the windows hear of the language by a posted event
    QCOMPARE(texts(), (QStringList{"Größe", "Minimum", "Typisch", "Maximum", "Grenze", "Bewertung",
                                   "Schaltfrequenz"}));
}

QTEST_MAIN(ReportWorstCaseTest)
#include "tst_report_worstcase.moc"
