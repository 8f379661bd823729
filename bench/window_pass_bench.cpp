// One calculation pass as the user triggers it: a keystroke in se_current until every result
// field of the window is written, with and without the design report open beside it (then
// until the report, too, shows the new design), and once more until both windows have painted
// what changed. Run on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "ui/errorbox.h"
#include "ui/form1.h"
#include "ui/report/reportitem.h"
#include "ui/report/reportwindow.h"

namespace {

enum Arguments { kWithReport, kUntilPainted };

void BM_KeystrokePass(benchmark::State& state) {
    const bool withReport = state.range(kWithReport) != 0;
    const bool untilPainted = state.range(kUntilPainted) != 0;
    ferolan::TForm1 form;
    form.show();
    ferolan::ReportWindow* report = withReport ? &ferolan::OpenReport(form) : nullptr;
    if (report != nullptr && !QTest::qWaitForWindowActive(report))
        state.SkipWithError("report not active");
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) state.SkipWithError("window not active");
    auto* current = form.findChild<QLineEdit*>(QStringLiteral("se_current"));
    current->setFocus();
    current->setText(QStringLiteral("5"));
    QApplication::processEvents();
    // Alternate "50" and "5": each keystroke changes the text, so each runs one whole pass.
    bool typeZero = true;
    const int passesBefore = form.PassCount();
    for (auto _ : state) {
        QTest::keyClick(current, typeZero ? Qt::Key_0 : Qt::Key_Backspace);
        if (untilPainted) QApplication::processEvents();
        typeZero = !typeZero;
    }
    if (form.PassCount() - passesBefore != static_cast<int>(state.iterations()))
        state.SkipWithError("a keystroke did not run exactly one pass");
    if (report != nullptr) {
        // The report's simulation section comes from the window's own runner.
        ferolan::Report built = ferolan::BuildReport(form.State());
        built.simulation = report->Shown().simulation;
        if (!(report->Shown() == built))
            state.SkipWithError("the report does not show the window's design");
    }
}
BENCHMARK(BM_KeystrokePass)
    ->ArgNames({"report", "painted"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", FEROLAN_OFFSCREEN_PLATFORM);  // a desktop's screen
    QApplication application(argc, argv);
    ferolan::SetErrorBoxHandler([](QWidget*, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
