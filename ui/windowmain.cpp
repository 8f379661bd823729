// The window module's entries: the program loads this module and runs the window through it,
// or writes a design's report without a window.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "cli/windowmodule.h"
#include "ui/application.h"
#include "ui/designfiles.h"
#include "ui/form1.h"
#include "ui/language.h"
#include "ui/report/reportfile.h"
#include "ui/windowarguments.h"

namespace {

// Calls the hook once the window's first paint has been delivered.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(const FerolanWindowHooks& hooks) : hooks_(hooks) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                if (hooks_.firstPaintDelivered(hooks_.context)) QApplication::quit();
            });
        }
        return false;
    }

  private:
    FerolanWindowHooks hooks_;
    bool seen_ = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int ferolan_window_main(
    int argc, char** argv, const FerolanWindowHooks* hooks) {
    ferolan::Application application(argc, argv);
    // Qt has taken its own options out of the arguments by now.
    const ferolan::WindowArguments arguments =
        ferolan::ParseWindowArguments(QApplication::arguments().mid(1));
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", arguments.error.toLocal8Bit().constData());
        return ferolan::kUsageExitStatus;
    }
    // Before any widget exists, so that no widget hears of a change of language: for English
    // the window's translation, for German Qt's own texts (its dialogs and edit menus).
    ferolan::ApplyLanguage(arguments.language.value_or(ferolan::StartLanguage()));
    ferolan::TForm1 Form1;
    FirstPaint firstPaint(hooks != nullptr ? *hooks : FerolanWindowHooks{});
    if (hooks != nullptr && hooks->firstPaintDelivered != nullptr)
        Form1.installEventFilter(&firstPaint);
    Form1.show();
    if (!arguments.designFile.isEmpty()) Form1.Files()->Open(arguments.designFile);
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
