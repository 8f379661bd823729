// The report's exports: a PDF as the export button writes it (laid out, painted with its
// vector pictures, written through QSaveFile into a file), and the HTML and CSV beside it, for
// the design of each mode's preset; and the parts of the report window's work after a
// keystroke: building the report, drawing the waveform. Run on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "engine/designstate.h"
#include "ui/regional.h"
#include "ui/report/report.h"
#include "ui/report/reportexport.h"

namespace {

ferolan::Report PresetReport(int mode) {
    ferolan::DesignState state = ferolan::StartState();
    ferolan::ChooseMode(state, static_cast<ferolan::TConverterMode>(mode));
    return ferolan::BuildReport(state);
}

void BM_Export(benchmark::State& state, ferolan::ExportFormat format) {
    const ferolan::Report report = PresetReport(int(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bericht.") + ferolan::Extension(format));
    for (auto _ : state) {
        if (ferolan::ExportReport(report, format, path)) state.SkipWithError("export failed");
    }
}
BENCHMARK_CAPTURE(BM_Export, pdf, ferolan::ExportFormat::pdf)
    ->ArgName("mode")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Export, html, ferolan::ExportFormat::html)
    ->ArgName("mode")
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, csv, ferolan::ExportFormat::csv)
    ->ArgName("mode")
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);

// The waveform picture at its own size, as the report window paints it after every keystroke.
void BM_DrawWaveform(benchmark::State& state) {
    const ferolan::Report report = PresetReport(3);
    QImage image(ferolan::kWaveformSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        ferolan::DrawWaveform(painter, QRectF(image.rect()), *report.waveform,
                              ferolan::PrintColours());
    }
}
BENCHMARK(BM_DrawWaveform);

// Building the report itself: a pass, the ratings and every text of the report.
void BM_BuildReport(benchmark::State& state) {
    ferolan::DesignState design = ferolan::StartState();
    ferolan::ChooseMode(design, static_cast<ferolan::TConverterMode>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ferolan::BuildReport(design));
}
BENCHMARK(BM_BuildReport)->ArgName("mode")->DenseRange(0, 3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ferolan::ApplyRegionalDecimalSeparator();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
