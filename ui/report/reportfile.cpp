#include "ui/report/reportfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <memory>

#include "files/designfile.h"
#include "ui/language.h"
#include "ui/regional.h"
#include "ui/report/report.h"
#include "ui/report/reportexport.h"
#include "ui/report/reporttext.h"
#include "ui/report/worstcaseformats.h"

namespace ferolan {

namespace {

// Qt's own notes (an unset runtime folder, fonts looked up) are not for the user of the command
// line, whose error output says what the report did; only Qt's critical and fatal messages
// pass, while this lives.
class QuietQt {
  public:
    QuietQt() { previous_ = qInstallMessageHandler(&Filter); }
    ~QuietQt() { qInstallMessageHandler(previous_); }
    QuietQt(const QuietQt&) = delete;
    QuietQt& operator=(const QuietQt&) = delete;

  private:
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if ((type == QtCriticalMsg || type == QtFatalMsg) && previous_ != nullptr)
            previous_(type, context, text);
    }

    static inline QtMessageHandler previous_ = nullptr;
};

}  // namespace

std::optional<QString> WriteReportOfDesign(std::string_view designUtf8, const QString& outputPath) {
    const std::optional<ExportFormat> format = FormatOfPath(outputPath);
    if (!format) {
        return QCoreApplication::translate("ferolan::Report",
                                           "Das Format von %1 ist unbekannt: ein Bericht wird als "
                                           ".pdf, .html oder .csv geschrieben.")
            .arg(outputPath);
    }
    const DesignRead read = ReadDesign(designUtf8);
    if (!read.state) return read.error ? Said(*read.error) : QString();
    Report report = BuildReport(*read.state);
    AddMonteCarlo(report, *read.state);
    return ExportReport(report, *format, outputPath);
}

std::optional<std::string> WriteReportWithoutWindow(std::string_view designUtf8,
                                                    const char* outputPath, Language language) {
    // The text and pictures need Qt's font and painting machinery, which a QGuiApplication
    // brings; the offscreen platform needs no display.
    static int argc = 3;
    static char name[] = "ferolan";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    // Quiet for the application's whole life, its end included: declared first, ends last.
    std::optional<QuietQt> quiet;
    std::unique_ptr<QGuiApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        quiet.emplace();
        application = std::make_unique<QGuiApplication>(argc, argv);
        // The sources are German; English needs its translation installed. An application
        // that runs already keeps its own language.
        if (language == Language::English) ApplyLanguage(language);
    }
    ApplyRegionalDecimalSeparator();
    const std::optional<QString> error =
        WriteReportOfDesign(designUtf8, QFile::decodeName(outputPath));
    if (!error) return std::nullopt;
    return error->toStdString();
}

}  // namespace ferolan
