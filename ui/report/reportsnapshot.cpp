// Renders the report window into a PNG, for machines without a display; with "page", the whole
// report page as it scrolls, not only the part the window shows.
//   ferolan-report-snapshot file.png [mode button, e.g. RadioButton4] [page]
#include <QFileInfo>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <cstdio>

#include "ui/application.h"
#include "ui/form1.h"
#include "ui/language.h"
#include "ui/report/reportitem.h"
#include "ui/report/reportwindow.h"

int main(int argc, char* argv[]) {
    ferolan::Application application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ferolan-report-snapshot file.png [mode button]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    ferolan::ApplyLanguage(ferolan::StartLanguage());  // as the program starts
    ferolan::TForm1 form;
    form.show();
    if (argc > 2) {
        if (auto* mode = form.findChild<QRadioButton*>(QString::fromLocal8Bit(argv[2])))
            mode->click();
    }
    ferolan::ReportWindow& report = ferolan::OpenReport(form);
    QApplication::processEvents();
    QWidget* shown = &report;
    if (argc > 3 && QByteArray(argv[3]) == "page")
        shown = report.findChild<QScrollArea*>(QStringLiteral("sa_report"))->widget();
    if (!shown->grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(QFileInfo(path).absoluteFilePath()));
    return 0;
}
