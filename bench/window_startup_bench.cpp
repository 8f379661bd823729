// Start-up time and peak memory of the Ferolan window against an empty QDialog of the same
// size, each started the same way: a fresh process that builds the window, shows it, and ends
// once it has been painted. The parent starts them alternately and compares the medians.
// A third run, the same dialog with one line of text, shows what any window pays for starting
// the font system (fontconfig and Qt's font database), which the empty dialog never does.
//
//   ferolan_bench_window_startup [runs]     (default 21 runs of each)

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "ui/form1.h"

extern char** environ;

namespace {

// Ends the application after the first paint of the watched window.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QApplication::quit);
        return false;
    }
};

enum class Window { form, empty, text };

int RunChild(int argc, char** argv, Window kind) {
    QApplication application(argc, argv);
    FirstPaint painted;
    std::unique_ptr<QDialog> window;
    if (kind == Window::form) {
        window = std::make_unique<ferolan::TForm1>();
    } else {
        window = std::make_unique<QDialog>();
        window->setFixedSize(807, 534);
        if (kind == Window::text) new QLabel(QStringLiteral("Ferolan"), window.get());
    }
    window->installEventFilter(&painted);
    window->show();
    return application.exec();
}

struct Sample {
    double milliseconds;
    double cpuMilliseconds;  // user and system time: steadier than the clock on a busy machine
    long maxResidentKiB;
};

double Milliseconds(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

Sample Measure(const char* self, const char* mode) {
    char* const args[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args, environ) != 0) std::exit(1);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s failed\n", mode);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--form") return RunChild(argc, argv, Window::form);
    if (mode == "--empty") return RunChild(argc, argv, Window::empty);
    if (mode == "--text") return RunChild(argc, argv, Window::text);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const char* const modes[] = {"--form", "--empty", "--text"};
    std::vector<double> times[3], cpuTimes[3];
    std::vector<long> memory[3];
    for (const char* mode : modes) Measure(argv[0], mode);  // warm the file cache
    for (int i = 0; i < runs; ++i) {
        for (int m = 0; m < 3; ++m) {
            const Sample sample = Measure(argv[0], modes[m]);
            times[m].push_back(sample.milliseconds);
            cpuTimes[m].push_back(sample.cpuMilliseconds);
            memory[m].push_back(sample.maxResidentKiB);
        }
    }
    const double form = Median(times[0]), empty = Median(times[1]), text = Median(times[2]);
    const double formCpu = Median(cpuTimes[0]), emptyCpu = Median(cpuTimes[1]);
    const double textCpu = Median(cpuTimes[2]);
    const long formRss = Median(memory[0]), emptyRss = Median(memory[1]);
    const long textRss = Median(memory[2]);
    std::printf("runs of each:            %d\n", runs);
    std::printf("start-up until painted:  Ferolan %.1f ms, empty dialog %.1f ms: ratio %.2f\n",
                form, empty, form / empty);
    std::printf("                         dialog with one label %.1f ms: ratio %.2f\n", text,
                form / text);
    std::printf("processor time (user+sys): Ferolan %.1f ms, empty dialog %.1f ms: ratio %.2f\n",
                formCpu, emptyCpu, formCpu / emptyCpu);
    std::printf("                         dialog with one label %.1f ms: ratio %.2f\n", textCpu,
                formCpu / textCpu);
    std::printf("peak resident memory:    Ferolan %ld KiB, empty dialog %ld KiB: ratio %.2f\n",
                formRss, emptyRss, double(formRss) / double(emptyRss));
    std::printf("                         dialog with one label %ld KiB: ratio %.2f\n", textRss,
                double(formRss) / double(textRss));
    return 0;
}
