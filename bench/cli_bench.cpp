// The command line as whole processes, the way a user or a script meets it: `ferolan --print` of
// one design file against the smallest C++ program that prints a line (hello_cout.cpp), a
// sweep of 10,000 values, and a sweep over every value of the output current (1491 rows), each
// row a design of its own. Each round starts the four as fresh processes, in a rotating order,
// with their output going to /dev/null; a ratio is taken within each round and the median of
// the rounds' ratios is reported, as the machine's speed drifts during a run.
//
// Goals: `ferolan --print` at most 2x the one-line program's time; the sweep of 10,000 values at
// most 100 ms of processor time (user and system time of the process, from wait4). Its rows
// beyond the ripple's range repeat the design at the limit, so the sweep over the currents,
// whose rows all differ, shows the cost of a row of its own.
//
//   ferolan_bench_cli [rounds]     (default 21 rounds)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/designstate.h"
#include "engine/ratings.h"
#include "files/designfile.h"

extern char** environ;

namespace {

struct Sample {
    double milliseconds;     // from the spawn until the process has ended
    double cpuMilliseconds;  // its user and system time
    long maxResidentKiB;
};

double Milliseconds(const timeval& time) {
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

Sample Measure(const std::vector<std::string>& command) {
    std::vector<char*> args;
    for (const std::string& word : command) args.push_back(const_cast<char*>(word.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command[0].c_str());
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

// A Step-Up/Down design, the mode with the most rows, as the window would save it.
std::string DesignFile(const std::filesystem::path& folder) {
    ferolan::DesignState state = ferolan::StartState();
    ferolan::ChooseMode(state, ferolan::cmStepUpDown);
    const ferolan::Evaluation evaluation = ferolan::Evaluate(state);
    const std::filesystem::path path = folder / "bench.ferolan";
    std::ofstream(path) << ferolan::WriteDesign(state, evaluation,
                                                ferolan::ComputeRatings(evaluation.record));
    return path.string();
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    // The regional separator is looked up as on a German desktop.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const auto folder = std::filesystem::temp_directory_path() / "ferolan-bench-cli";
    std::filesystem::create_directories(folder);
    const std::string design = DesignFile(folder);

    const std::vector<std::vector<std::string>> commands = {
        {FEROLAN_HELLO},
        {FEROLAN_PROGRAM, "--print", design},
        {FEROLAN_PROGRAM, "--sweep", "output_ripple_mVpp=1:10000:1", design},
        {FEROLAN_PROGRAM, "--sweep", "output_current_mA=10:1500:1", design},
    };
    enum { kHello, kPrint, kSweep, kCurrents, kCount };
    constexpr int kCurrentRows = 1491;
    std::vector<Sample> samples[kCount];
    for (const auto& command : commands) Measure(command);  // warm the file cache
    for (int i = 0; i < rounds; ++i) {
        for (int k = 0; k < kCount; ++k) {
            const int m = (i + k) % kCount;
            samples[m].push_back(Measure(commands[m]));
        }
    }
    std::filesystem::remove_all(folder);

    auto median = [&](int m, auto field) {
        std::vector<double> values;
        for (const Sample& sample : samples[m]) values.push_back(double(field(sample)));
        return Median(values);
    };
    auto ratio = [&](int m, int n, auto field) {
        std::vector<double> ratios;
        for (int i = 0; i < rounds; ++i)
            ratios.push_back(double(field(samples[m][i])) / double(field(samples[n][i])));
        return Median(ratios);
    };
    const auto wall = [](const Sample& s) { return s.milliseconds; };
    const auto cpu = [](const Sample& s) { return s.cpuMilliseconds; };
    const auto memory = [](const Sample& s) { return s.maxResidentKiB; };
    std::printf("rounds:                       %d\n", rounds);
    std::printf("--print, whole process:       %.2f ms, one-line program %.2f ms: ratio %.2f\n",
                median(kPrint, wall), median(kHello, wall), ratio(kPrint, kHello, wall));
    std::printf("--print, processor time:      %.2f ms, one-line program %.2f ms: ratio %.2f\n",
                median(kPrint, cpu), median(kHello, cpu), ratio(kPrint, kHello, cpu));
    std::printf("--print, peak resident:       %.0f KiB, one-line program %.0f KiB: ratio %.2f\n",
                median(kPrint, memory), median(kHello, memory), ratio(kPrint, kHello, memory));
    std::printf("--sweep of 10000 values:      %.1f ms processor time, %.1f ms until it ended\n",
                median(kSweep, cpu), median(kSweep, wall));
    std::printf(
        "--sweep of %d currents:     %.1f ms processor time: %.2f us a row beyond the "
        "one-line program's start\n",
        kCurrentRows, median(kCurrents, cpu),
        (median(kCurrents, cpu) - median(kHello, cpu)) * 1e3 / kCurrentRows);
    return 0;
}
