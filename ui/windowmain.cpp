// The window module's entries: the program loads this module and runs the window through it,
// or writes a design's report without a window.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/windowarguments.h"
#include "cli/windowmodule.h"
#include "ui/application.h"
#include "ui/designfiles.h"
#include "ui/form1.h"
#include "ui/language.h"
#include "ui/report/reportfile.h"

namespace {

// Calls the hook once the window's first paint has been delivered: to any of its widgets, since
// the designed page and its scroll area cover the window itself, which then gets no paint.
class FirstPaint : public QObject {
  public:
    FirstPaint(const FerolanWindowHooks& hooks, const QWidget& window)
        : hooks_(hooks), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                if (hooks_.firstPaintDelivered(hooks_.context)) QApplication::quit();
            });
        }
        return false;
    }

  private:
    FerolanWindowHooks hooks_;
    const QWidget& window_;
    bool seen_ = false;
};

// While it lives, a fatal message of Qt's (Qt finds no platform it can start: no display it can
// reach) ends the process with the program's words and status 2 instead of Qt's abort. Qt's
// other messages pass as they would.
class FatalStartReplaced {
  public:
    explicit FatalStartReplaced(const char* text) {
        if (text == nullptr) return;
        text_ = text;
        previous_ = qInstallMessageHandler(&Handle);
        installed_ = true;
    }
    ~FatalStartReplaced() {
        if (installed_) qInstallMessageHandler(previous_);
    }
    FatalStartReplaced(const FatalStartReplaced&) = delete;
    FatalStartReplaced& operator=(const FatalStartReplaced&) = delete;

  private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtFatalMsg) {
            std::fputs(text_, stderr);
            std::_Exit(ferolan::kUsageExitStatus);  // nothing has been done that needs ending
        }
        previous_(type, context, message);
    }

    static inline const char* text_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
    bool installed_ = false;
};

// The arguments Qt has left, as the program was given them.
std::vector<std::string> LeftByQt() {
    std::vector<std::string> left;
    for (const QString& argument : QApplication::arguments().mid(1))
        left.push_back(QFile::encodeName(argument).toStdString());
    return left;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int ferolan_window_main(
    int argc, char** argv, const FerolanWindowHooks* hooks) {
    const FerolanWindowHooks given = hooks != nullptr ? *hooks : FerolanWindowHooks{};
    std::optional<FatalStartReplaced> fatalStart(std::in_place, given.noDisplayText);
    ferolan::Application application(argc, argv);
    fatalStart.reset();
    // Qt has taken its own options out of the arguments by now.
    const std::vector<std::string> left = LeftByQt();
    const std::vector<std::string_view> views(left.begin(), left.end());
    const ferolan::WindowArguments arguments = ferolan::ParseWindowArguments(views);
    // Before any widget exists, so that no widget hears of a change of language: for English
    // the window's translation, for German Qt's own texts (its dialogs and edit menus).
    ferolan::ApplyLanguage(arguments.language.value_or(ferolan::StartLanguage()));
    if (arguments.error) {
        std::fputs(ferolan::RefusalText(*arguments.error).c_str(), stderr);
        return ferolan::kUsageExitStatus;
    }
    ferolan::TForm1 Form1;
    FirstPaint firstPaint(given, Form1);
    if (given.firstPaintDelivered != nullptr) application.installEventFilter(&firstPaint);
    Form1.show();
    if (arguments.designFile) Form1.Files()->Open(QFile::decodeName(arguments.designFile->c_str()));
    return application.exec();
}

extern "C" __attribute__((visibility("default"))) int ferolan_write_report(
    const char* designFileUtf8, size_t length, const char* outputPath, const char* language,
    char* error, size_t errorSize) {
    const std::optional<std::string> failure = ferolan::WriteReportWithoutWindow(
        std::string_view(designFileUtf8, length), outputPath,
        ferolan::LanguageOfCode(language != nullptr ? language : "")
            .value_or(ferolan::Language::German));
    if (!failure) return 0;
    if (error != nullptr && errorSize > 0) {
        // Cut at a character's start, so that the text stays valid UTF-8.
        std::size_t size = std::min(failure->size(), errorSize - 1);
        while (size > 0 && size < failure->size() && ((*failure)[size] & 0xC0) == 0x80) --size;
        std::memcpy(error, failure->data(), size);
        error[size] = '\0';
    }
    return 1;
}
