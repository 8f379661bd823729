#include "simulation/runner.h"

#include <mutex>
#include <string_view>
#include <thread>

#include "simulation/ngspice.h"

namespace ferolan {

namespace {

// How often the waiting thread looks at the run, the cancel and the clock.
constexpr auto kPollInterval = std::chrono::milliseconds(5);
// A run counts as complete when its last time point lies this close to the end.
constexpr double kEndTolerance = 1e-9;

// One circuit at a time: ngspice's circuit, plots and settings are the process's globals.
std::mutex& RunLock() {
    static std::mutex lock;
    return lock;
}

// ngspice's last line that names a problem, for the reason the user reads: an error or a time
// step too small, else the line that says the run was aborted, which names no cause.
std::string ProblemLine(const std::vector<std::string>& output) {
    for (const std::string_view word : {"rror", "too small", "aborted"}) {
        for (auto line = output.rbegin(); line != output.rend(); ++line) {
            if (line->find(word) != std::string::npos) return *line;
        }
    }
    return {};
}

enum class Wait { Finished, Watchdog, Cancelled, Ended };

Wait AwaitRun(Ngspice& ngspice, std::stop_token stop, std::chrono::milliseconds watchdog) {
    const auto deadline = std::chrono::steady_clock::now() + watchdog;
    while (!ngspice.RunFinished()) {
        if (ngspice.AskedToEnd()) return Wait::Ended;
        if (stop.stop_requested()) return Wait::Cancelled;
        if (std::chrono::steady_clock::now() >= deadline) return Wait::Watchdog;
        std::this_thread::sleep_for(kPollInterval);
    }
    return Wait::Finished;
}

// Halts the background run and waits until its thread has ended.
void Halt(Ngspice& ngspice) {
    ngspice.Command("bg_halt");
    while (ngspice.RunStarted() && !ngspice.RunFinished() && !ngspice.AskedToEnd()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Removes the results and the circuit: each run's plot and circuit otherwise stay in
// ngspice's memory, several megabytes a run.
void Clear(Ngspice& ngspice) {
    if (ngspice.AskedToEnd()) return;
    ngspice.Command("destroy all");
    ngspice.Command("remcirc");
}

}  // namespace

bool PrepareNgspice(std::string& reason) {
    std::lock_guard lock(RunLock());
    return Ngspice::Instance().Ready(reason);
}

RunResult RunTransient(std::span<const std::string> netlist, std::span<const std::string> vectors,
                       double stop, std::stop_token stop_token, const RunLimits& limits) {
    std::lock_guard lock(RunLock());
    RunResult result;
    Ngspice& ngspice = Ngspice::Instance();
    if (!ngspice.Ready(result.message)) {
        result.status = RunStatus::NoNgspice;
        return result;
    }
    ngspice.TakeOutput();
    ngspice.ForgetRun();
    if (!ngspice.LoadCircuit(netlist) || ngspice.AskedToEnd()) {
        const std::vector<std::string> output = ngspice.TakeOutput();
        result.status = ngspice.AskedToEnd() ? RunStatus::Ended : RunStatus::Refused;
        result.message = ProblemLine(output);
        Clear(ngspice);
        return result;
    }
    ngspice.Command("bg_run");
    const Wait wait = AwaitRun(ngspice, stop_token, limits.watchdog);
    if (wait == Wait::Watchdog || wait == Wait::Cancelled) Halt(ngspice);
    result.cpuSeconds = ngspice.RunCpuSeconds();
    const std::vector<std::string> output = ngspice.TakeOutput();
    result.message = ProblemLine(output);
    if (!ngspice.AskedToEnd()) {
        for (const std::string& name : vectors) result.vectors.push_back(ngspice.Vector(name));
    }
    const std::vector<double>* time = result.vectors.empty() ? nullptr : &result.vectors.front();
    result.reached = time != nullptr && !time->empty() ? time->back() : 0;
    if (wait == Wait::Ended || ngspice.AskedToEnd()) {
        result.status = RunStatus::Ended;
    } else if (wait == Wait::Watchdog) {
        result.status = RunStatus::Watchdog;
    } else if (wait == Wait::Cancelled) {
        result.status = RunStatus::Cancelled;
    } else if (result.reached < stop * (1 - kEndTolerance)) {
        result.status = RunStatus::SolverGaveUp;
    }
    Clear(ngspice);
    return result;
}

}  // namespace ferolan
