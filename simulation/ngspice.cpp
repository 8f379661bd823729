#include "simulation/ngspice.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <ngspice/sharedspice.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "engine/translation.h"
#include "simulation/simulationtexts.h"

namespace ferolan {

namespace {

// Most lines of ngspice's output kept between two reads; older ones are dropped.
constexpr std::size_t kMostOutputLines = 200;
// How long closing waits for a background run that is still ending.
constexpr auto kClosingWait = std::chrono::seconds(2);

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// ngspice's initialisation runs the commands of a file ".spiceinit" in the working folder (after
// its own spinit, before the user's in the home folder), and its commands reach as far as
// running a shell. A working folder is anybody's: the program may be started in a downloaded
// project's folder. So ngspice is initialised in a private empty folder, and the process goes
// back to its own working folder right afterwards. The user's own .spiceinit in the home folder
// stays theirs to keep; the netlists pin every option the figures depend on.
class InEmptyFolder {
  public:
    InEmptyFolder() {
        original_ = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (original_ < 0) return;  // an unreadable working folder has no .spiceinit to read
        const char* temporary = std::getenv("TMPDIR");
        folder_ = std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
                  "/ferolan-ngspice-XXXXXX";
        if (mkdtemp(folder_.data()) == nullptr || chdir(folder_.c_str()) != 0) folder_.clear();
    }
    ~InEmptyFolder() {
        if (original_ < 0) return;
        if (!folder_.empty()) {
            [[maybe_unused]] const int back = fchdir(original_);
            rmdir(folder_.c_str());
        }
        close(original_);
    }
    // Whether ngspice can be initialised here without reading the working folder's files.
    bool Entered() const { return original_ < 0 || !folder_.empty(); }

    InEmptyFolder(const InEmptyFolder&) = delete;
    InEmptyFolder& operator=(const InEmptyFolder&) = delete;

  private:
    int original_ = -1;
    std::string folder_;
};

}  // namespace

struct Ngspice::Functions {
    decltype(&ngSpice_Init) init = nullptr;
    decltype(&ngSpice_Command) command = nullptr;
    decltype(&ngSpice_Circ) circuit = nullptr;
    decltype(&ngGet_Vec_Info) vector = nullptr;
    decltype(&ngSpice_running) running = nullptr;
};

Ngspice& Ngspice::Instance() {
    static Ngspice instance;
    return instance;
}

bool Ngspice::Ready(std::string& reason) {
    if (handle_ != nullptr && !askedToEnd_) return true;
    Close();
    return Open(reason);
}

bool Ngspice::Open(std::string& reason) {
    handle_ = dlopen(kNgspiceLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* error = dlerror();
        reason = error != nullptr ? error : kNgspiceLibrary;
        return false;
    }
    static Functions functions;
    const auto find = [this](auto& pointer, const char* name) {
        pointer =
            reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(handle_, name));
        return pointer != nullptr;
    };
    if (!find(functions.init, "ngSpice_Init") || !find(functions.command, "ngSpice_Command") ||
        !find(functions.circuit, "ngSpice_Circ") || !find(functions.vector, "ngGet_Vec_Info") ||
        !find(functions.running, "ngSpice_running")) {
        const char* error = dlerror();
        reason = error != nullptr ? error : kNgspiceLibrary;
        dlclose(handle_);
        handle_ = nullptr;
        return false;
    }
    functions_ = &functions;
    askedToEnd_ = false;
    const InEmptyFolder empty;
    if (!empty.Entered()) {
        reason = Translated(simulationtexts::kNoPrivateFolder);
        dlclose(handle_);
        handle_ = nullptr;
        return false;
    }
    // No callback for the status line and none for each time point: the runner reads the
    // vectors once the run has ended.
    functions_->init(OnOutput, nullptr, OnExit, nullptr, nullptr, OnBackground, this);
    return true;
}

// After ngspice asked to end it must be closed before it is opened again: initialising it a
// second time in place fails inside ngspice.
void Ngspice::Close() {
    if (handle_ == nullptr) return;
    const auto deadline = std::chrono::steady_clock::now() + kClosingWait;
    while (functions_->running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    dlclose(handle_);
    handle_ = nullptr;
    functions_ = nullptr;
}

bool Ngspice::Command(const std::string& command) {
    std::string text = command;
    return functions_->command(text.data()) == 0;
}

bool Ngspice::LoadCircuit(std::span<const std::string> lines) {
    std::vector<std::string> copies(lines.begin(), lines.end());
    std::vector<char*> pointers;
    pointers.reserve(copies.size() + 1);
    for (std::string& line : copies) pointers.push_back(line.data());
    pointers.push_back(nullptr);
    return functions_->circuit(pointers.data()) == 0;
}

std::vector<double> Ngspice::Vector(const std::string& name) {
    std::string text = name;
    const pvector_info info = functions_->vector(text.data());
    if (info == nullptr || info->v_realdata == nullptr || info->v_length <= 0) return {};
    return std::vector<double>(info->v_realdata, info->v_realdata + info->v_length);
}

void Ngspice::ForgetRun() {
    started_ = false;
    finished_ = false;
    cpuSeconds_ = 0;
}

std::vector<std::string> Ngspice::TakeOutput() {
    std::lock_guard lock(outputMutex_);
    std::vector<std::string> lines;
    lines.swap(output_);
    return lines;
}

// ngspice prefixes each line with the stream it would have gone to.
int Ngspice::OnOutput(char* text, int, void* self) {
    std::string_view line = text != nullptr ? text : "";
    for (const std::string_view stream : {"stdout ", "stderr "}) {
        if (line.starts_with(stream)) line.remove_prefix(stream.size());
    }
    auto& ngspice = *static_cast<Ngspice*>(self);
    std::lock_guard lock(ngspice.outputMutex_);
    if (ngspice.output_.size() >= kMostOutputLines) ngspice.output_.erase(ngspice.output_.begin());
    ngspice.output_.emplace_back(line);
    return 0;
}

// Never ends the process: the library is closed and opened again before the next run.
int Ngspice::OnExit(int, bool, bool, int, void* self) {
    static_cast<Ngspice*>(self)->askedToEnd_ = true;
    return 0;
}

// Called from ngspice's background thread as it starts and as it ends, so the thread's own
// processor clock measures the run. ngspice's header calls the flag "running"; ngspice 39
// passes false at the start and true at the end.
int Ngspice::OnBackground(bool finished, int, void* self) {
    auto& ngspice = *static_cast<Ngspice*>(self);
    if (!finished) {
        ngspice.startCpu_ = ThreadCpuSeconds();
        ngspice.started_ = true;
    } else {
        ngspice.cpuSeconds_ = ThreadCpuSeconds() - ngspice.startCpu_;
        ngspice.finished_ = true;
    }
    return 0;
}

}  // namespace ferolan
