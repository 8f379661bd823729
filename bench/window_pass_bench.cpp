// One calculation pass as the user triggers it: a keystroke in se_current until every result
// field of the window is written. Run on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "ui/errorbox.h"
#include "ui/form1.h"

namespace {

void BM_KeystrokePass(benchmark::State& state) {
    ferolan::TForm1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form)) state.SkipWithError("window not active");
    auto* current = form.findChild<QLineEdit*>(QStringLiteral("se_current"));
    current->setFocus();
    current->setText(QStringLiteral("5"));
    // Alternate "50" and "5": each keystroke changes the text, so each runs one whole pass.
    bool typeZero = true;
    const int passesBefore = form.PassCount();
    for (auto _ : state) {
        QTest::keyClick(current, typeZero ? Qt::Key_0 : Qt::Key_Backspace);
        typeZero = !typeZero;
    }
    if (form.PassCount() - passesBefore != static_cast<int>(state.iterations()))
        state.SkipWithError("a keystroke did not run exactly one pass");
}
BENCHMARK(BM_KeystrokePass)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ferolan::SetErrorBoxHandler([](QWidget*, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
