// Renders the report window into a PNG, for machines without a display; with "page", the whole
// report page as it scrolls, not only the part the window shows. A path ending in ".pdf"
// exports the report the window shows as its PDF button does. The picture is taken once the
// design's simulation has ended (or after a minute without its end).
//   ferolan-report-snapshot file.png [mode button, e.g. RadioButton4] [page]
#include <QEventLoop>
#include <QScrollArea>
#include <QTimer>
#include <cstdio>

#include "ui/application.h"
#include "ui/report/reportexport.h"
#include "ui/report/reportitem.h"
#include "ui/report/reportwindow.h"
#include "ui/report/simulationsection.h"
#include "ui/snapshotstart.h"

int main(int argc, char* argv[]) {
    ferolan::UseDesktopScreenWhenOffscreen();
    ferolan::Application application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ferolan-report-snapshot file.png [mode button]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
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
