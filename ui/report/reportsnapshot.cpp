// Renders the report window into a PNG, for machines without a display; with "page", the whole
// report page as it scrolls, not only the part the window shows; with "dark", in a dark palette
// as a dark desktop gives it. A path ending in ".pdf" exports the report the window shows as
// its PDF button does. The picture is taken once the design's simulation has ended (or after a
// minute without its end) and the Monte Carlo's histograms are shown.
//   ferolan-report-snapshot file.png [mode button, e.g. RadioButton4] [page] [dark]
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPalette>
#include <QScrollArea>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "ui/application.h"
#include "ui/report/reportexport.h"
#include "ui/report/reportitem.h"
#include "ui/report/reportwindow.h"
#include "ui/report/simulationsection.h"
#include "ui/snapshotstart.h"

namespace {

QPalette Dark() {
    const QColor text(240, 240, 240);
    const QColor face(50, 50, 50);
    QPalette palette(text, face, face.lighter(150), face.darker(150), face.darker(130), text,
                     face.darker(140));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, text);
    return palette;
}

}  // namespace

int main(int argc, char* argv[]) {
    ferolan::UseDesktopScreenWhenOffscreen();
    ferolan::Application application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ferolan-report-snapshot file.png [mode button]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (argc > 4 && QByteArray(argv[4]) == "dark") QApplication::setPalette(Dark());
    const std::unique_ptr<ferolan::TForm1> form =
        ferolan::ShowStartWindow(argc > 2 ? argv[2] : nullptr);
    ferolan::ReportWindow& report = ferolan::OpenReport(*form);
    ferolan::SimulationRunner& runner = report.Simulation().Runner();
    using Phase = ferolan::SimulationRunner::Phase;
    if (runner.CurrentPhase() != Phase::Done) {
        QEventLoop simulating;
        QObject::connect(&runner, &ferolan::SimulationRunner::Changed, &simulating, [&] {
            if (runner.CurrentPhase() == Phase::Done) simulating.quit();
        });
        QTimer::singleShot(std::chrono::minutes(1), &simulating, &QEventLoop::quit);
        simulating.exec();
    }
    // The Monte Carlo's histograms come from their own thread, milliseconds later.
    for (QDeadlineTimer deadline(5000); !report.MonteCarloShown() && !deadline.hasExpired();) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    if (path.endsWith(QLatin1String(".pdf"))) {
        if (const std::optional<QString> error =
                ferolan::ExportReport(report.Shown(), ferolan::ExportFormat::pdf, path)) {
            std::fprintf(stderr, "%s\n", qPrintable(*error));
            return 1;
        }
        return 0;
    }
    QWidget* shown = &report;
    if (argc > 3 && QByteArray(argv[3]) == "page")
        shown = report.findChild<QScrollArea*>(QStringLiteral("sa_report"))->widget();
    return ferolan::SaveSnapshot(*shown, path);
}
