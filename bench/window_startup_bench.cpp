// Start-up time and peak memory of the Ferolan window against an empty QDialog of the same
// size, each started the same way: a fresh process that builds the window, shows it, and ends
// once it has been painted. The parent starts them in rounds and compares them round by round.
// A third run, the same dialog with one line of text, shows what any window pays for starting
// the font system (fontconfig and Qt's font database), which the empty dialog never does. The
// Ferolan window starts as the program starts it: a plain C++ child program loads the window
// module and runs it (window_child.cpp); the dialogs start in this program.
//
// Start-up ends when the first paint has been delivered: the child reads the steady clock then
// and sends the reading to the parent. The time until the process has ended is reported too,
// but it is no measure of start-up: an empty dialog's application starts fontconfig while it
// shuts down (Qt's font database asks fontconfig for its configuration in order to release
// it), about 10 ms that a window with text has spent before its first paint.
//
// The budget: until painted at most 1.4 times the dialog with one label, and peak memory at most
// 1.4 times the empty dialog. The last lines say whether the window holds it.
//
//   ferolan_bench_window_startup [rounds]     (default 21 rounds, each starting all three)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kStartupBudget = 1.4;  // until painted, against the dialog with one label
constexpr double kMemoryBudget = 1.4;   // peak resident memory, against the empty dialog

// The child reports the moment its window has been painted through this descriptor.
constexpr int kPaintedFd = 3;

// Ends the application after the first paint of the watched window, once that paint has been
// delivered, and reports the moment on the steady clock, which parent and child share.
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] {
                const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                             std::chrono::steady_clock::now().time_since_epoch())
                                             .count();
                if (write(kPaintedFd, &now, sizeof now) != sizeof now) std::exit(1);
                QApplication::quit();
            });
        }
        return false;
    }

  private:
    bool seen_ = false;
};

enum class Window { empty, text };

int ShowUntilPainted(QDialog& window) {
    FirstPaint painted;
    window.installEventFilter(&painted);
    window.show();
    return QApplication::exec();
}

int RunChild(int argc, char** argv, Window kind) {
    QApplication application(argc, argv);
    QDialog window;
    window.setFixedSize(807, 534);
    if (kind == Window::text) new QLabel(QStringLiteral("Ferolan"), &window);
    return ShowUntilPainted(window);
}

struct Sample {
    double paintedMilliseconds;  // from the spawn until the first paint has been delivered
    double milliseconds;         // from the spawn until the process has ended
    double cpuMilliseconds;      // user and system time: steadier than the clock on a busy machine
    long maxResidentKiB;
};

double Milliseconds(const timeval& time) {
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

// The window itself starts in its own child program, as the program starts it; the dialogs in
// this program.
Sample Measure(const char* self, const char* mode) {
    const bool form = std::string(mode) == "--form";
    const char* program = form ? FEROLAN_WINDOW_CHILD : self;
    char* const args[] = {const_cast<char*>(program), form ? nullptr : const_cast<char*>(mode),
                          nullptr};
    int painted[2];
    if (pipe2(painted, O_CLOEXEC) != 0) std::exit(1);  // the child keeps only its copy as fd 3
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, painted[1], kPaintedFd);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, &actions, nullptr, args, environ) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(painted[1]);
    std::int64_t paintedNs = 0;
    const bool reported = read(painted[0], &paintedNs, sizeof paintedNs) == sizeof paintedNs;
    close(painted[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s failed\n", mode);
        std::exit(1);
    }
    const std::chrono::steady_clock::time_point paintedAt{std::chrono::nanoseconds(paintedNs)};
    return {std::chrono::duration<double, std::milli>(paintedAt - start).count(),
            std::chrono::duration<double, std::milli>(end - start).count(),
            Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", FEROLAN_OFFSCREEN_PLATFORM, 1);  // a desktop's screen
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--empty") return RunChild(argc, argv, Window::empty);
    if (mode == "--text") return RunChild(argc, argv, Window::text);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    // Without a session's runtime directory every child would warn about it on the console, so
    // outside a session they share a private one, removed at the end.
    std::filesystem::path runtimeDir;
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        const auto temporary = std::filesystem::temp_directory_path();
        std::string pattern = (temporary / "ferolan-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            runtimeDir = pattern;
            setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
        }
    }
    const char* const modes[] = {"--form", "--empty", "--text"};
    std::vector<Sample> samples[3];
    for (const char* mode : modes) Measure(argv[0], mode);  // warm the file cache
    // Each round starts the three in another order, so none gains from its place in the round.
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int m = (i + k) % 3;
            samples[m].push_back(Measure(argv[0], modes[m]));
        }
    }

    // The machine's speed drifts during a run, so a ratio is taken within each round, where the
    // windows start right after each other, and the median of the rounds' ratios is reported.
    enum { kForm, kEmpty, kText };
    auto ratio = [&](int m, int n, auto field) {
        std::vector<double> ratios;
        for (int i = 0; i < runs; ++i)
            ratios.push_back(double(field(samples[m][i])) / double(field(samples[n][i])));
        return Median(ratios);
    };
    auto report = [&](const char* what, const char* unit, int decimals, auto field) {
        auto median = [&](int m) {
            std::vector<double> values;
            for (const Sample& sample : samples[m]) values.push_back(double(field(sample)));
            return Median(values);
        };
        std::printf("%-27s Ferolan %.*f %s, empty dialog %.*f %s: ratio %.2f\n", what, decimals,
                    median(kForm), unit, decimals, median(kEmpty), unit,
                    ratio(kForm, kEmpty, field));
        std::printf("%-27s dialog with one label %.*f %s: ratio %.2f (itself %.2f of the empty)\n",
                    "", decimals, median(kText), unit, ratio(kForm, kText, field),
                    ratio(kText, kEmpty, field));
    };
    const auto painted = [](const Sample& s) { return s.paintedMilliseconds; };
    const auto memory = [](const Sample& s) { return s.maxResidentKiB; };
    std::printf("rounds:                     %d\n", runs);
    report("start-up until painted:", "ms", 1, painted);
    report("until the process ended:", "ms", 1, [](const Sample& s) { return s.milliseconds; });
    report("processor time, whole run:", "ms", 1,
           [](const Sample& s) { return s.cpuMilliseconds; });
    report("peak resident memory:", "KiB", 0, memory);
    const double startup = ratio(kForm, kText, painted);
    const double peak = ratio(kForm, kEmpty, memory);
    std::printf("budget, until painted:      %.2f of the dialog with one label, at most %.2f: %s\n",
                startup, kStartupBudget, startup <= kStartupBudget ? "held" : "EXCEEDED");
    std::printf("budget, peak memory:        %.2f of the empty dialog, at most %.2f: %s\n", peak,
                kMemoryBudget, peak <= kMemoryBudget ? "held" : "EXCEEDED");
    if (!runtimeDir.empty()) std::filesystem::remove_all(runtimeDir);
    return 0;
}
