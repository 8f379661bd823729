#pragma once

// One transient run of a netlist in ngspice: one circuit at a time in the process, halted by a
// wall-clock watchdog or a cancel, the circuit and its results removed afterwards so that the
// process's memory stays where it was.

#include <chrono>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace ferolan {

// The longest a run may take on the wall clock before the watchdog halts it.
inline constexpr std::chrono::milliseconds kWatchdog{15000};

struct RunLimits {
    std::chrono::milliseconds watchdog = kWatchdog;
};

enum class RunStatus {
    Finished,      // the transient reached its end
    NoNgspice,     // the library cannot be opened
    Refused,       // ngspice did not accept the netlist
    SolverGaveUp,  // the transient ended early (a time step too small, no convergence)
    Watchdog,      // halted at the wall-clock limit
    Cancelled,     // halted by a cancel
    Ended,         // ngspice asked to end the process
};

struct RunResult {
    RunStatus status = RunStatus::Finished;
    // ngspice's own words for what went wrong (its last error line), or the loader's reason.
    std::string message;
    double reached = 0;  // s, the last time point computed
    double cpuSeconds = 0;
    // The vectors asked for, in their order, each as long as the time vector (the first).
    std::vector<std::vector<double>> vectors;
};

// Opens and initialises ngspice now, on the calling thread, unless it is ready; false with the
// loader's reason when it cannot be opened. Its initialisation changes the process's working
// folder for a moment (ngspice.cpp): a program whose other threads use relative paths opens it
// here, on the thread that does, before the first run. Blocks while a run holds ngspice.
bool PrepareNgspice(std::string& reason);

// Runs the transient of `netlist` (a netlist with a .tran line and no .control block), waits
// for it to reach `stop` and reads `vectors` ("time" first). Blocks while another run holds
// ngspice. A stop request takes effect within a few milliseconds.
RunResult RunTransient(std::span<const std::string> netlist, std::span<const std::string> vectors,
                       double stop, std::stop_token stop_token = {}, const RunLimits& limits = {});

}  // namespace ferolan
