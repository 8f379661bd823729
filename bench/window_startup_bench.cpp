// Start-up time and peak memory of the Ferolan window against an empty QDialog of the same
// size, each started the same way: a fresh process that builds the window, shows it, and ends
// once it has been painted. The parent starts both alternately and compares the medians.
//
//   ferolan_bench_window_startup [runs]     (default 21 runs of each)

#include <QApplication>
#include <QDialog>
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

int RunChild(int argc, char** argv, bool form) {
    QApplication application(argc, argv);
    FirstPaint painted;
    std::unique_ptr<QDialog> window;
    if (form) {
        window = std::make_unique<ferolan::TForm1>();
    } else {
        window = std::make_unique<QDialog>();
        window->setFixedSize(807, 534);
    }
    window->installEventFilter(&painted);
    window->show();
    return application.exec();
}

struct Sample {
    double milliseconds;
    long maxResidentKiB;
};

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
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 1 && std::string(argv[1]) == "--form") return RunChild(argc, argv, true);
    if (argc > 1 && std::string(argv[1]) == "--empty") return RunChild(argc, argv, false);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::vector<double> formTimes, emptyTimes;
    std::vector<long> formMemory, emptyMemory;
    Measure(argv[0], "--form");  // warm the file cache for both
    Measure(argv[0], "--empty");
    for (int i = 0; i < runs; ++i) {
        const Sample form = Measure(argv[0], "--form");
        const Sample empty = Measure(argv[0], "--empty");
        formTimes.push_back(form.milliseconds);
        emptyTimes.push_back(empty.milliseconds);
        formMemory.push_back(form.maxResidentKiB);
        emptyMemory.push_back(empty.maxResidentKiB);
    }
    const double formTime = Median(formTimes), emptyTime = Median(emptyTimes);
    const long formRss = Median(formMemory), emptyRss = Median(emptyMemory);
    std::printf("runs of each:               %d\n", runs);
    std::printf("start-up until painted:     Ferolan %.1f ms, empty dialog %.1f ms, ratio %.2f\n",
                formTime, emptyTime, formTime / emptyTime);
    std::printf("peak resident memory:       Ferolan %ld KiB, empty dialog %ld KiB, ratio %.2f\n",
                formRss, emptyRss, double(formRss) / double(emptyRss));
    return 0;
}
