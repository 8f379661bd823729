#include "cli/designsource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/clitexts.h"
#include "files/designfile.h"
#include "files/designtexts.h"

namespace ferolan {

namespace {

namespace texts = clitexts;

constexpr std::size_t kReadChunk = 16 * 1024;

std::string Shown(const std::string& name) {
    return name == kStandardInputName ? Translated(texts::kStandardInput) : name;
}

bool Refuse(Console& console, std::string_view text, const std::string& name,
            std::string detail = {}) {
    Sentence error{text, {Shown(name)}};
    if (!detail.empty()) error.arguments.push_back(std::move(detail));
    console.Error(error);
    return false;
}

bool RefuseOpen(Console& console, const std::string& name, int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return Refuse(console, texts::kFileMissing, name);
        case EACCES:
        case EPERM:
            return Refuse(console, texts::kFileForbidden, name);
        case EISDIR:
            return Refuse(console, texts::kFileIsFolder, name);
        default:
            return Refuse(console, texts::kFileUnreadable, name, std::strerror(error));
    }
}

void RefuseSize(Console& console, const std::string& name, std::size_t size) {
    const Sentence tooLarge{designtexts::kTooLarge,
                            {std::to_string(size), std::to_string(kMaxDesignFileBytes)}};
    console.Error({texts::kInFile, {Shown(name), Filled(tooLarge)}});
}

// Reads all of `fd` unless it holds more than the design-file limit: a file that grew since its
// size was looked at, or a stream.
bool ReadLimited(int fd, const std::string& name, std::string& text, Console& console) {
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return RefuseOpen(console, name, errno);
        if (got == 0) return true;
        text.append(chunk, static_cast<std::size_t>(got));
        if (text.size() > kMaxDesignFileBytes) {
            const Sentence tooLarge{texts::kStreamTooLarge, {std::to_string(kMaxDesignFileBytes)}};
            console.Error({texts::kInFile, {Shown(name), Filled(tooLarge)}});
            return false;
        }
    }
}

bool IsModeSetting(const std::string& setting) {
    return setting.starts_with("mode=");
}

bool ApplyOne(DesignState& state, const std::string& setting, Console& console) {
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos || equals == 0) {
        console.Error({texts::kSettingShape, {setting}});
        return false;
    }
    const SettingApplied applied = ApplySetting(state, std::string_view(setting).substr(0, equals),
                                                std::string_view(setting).substr(equals + 1));
    for (const Sentence& note : applied.notes) console.Note(note);
    if (applied.error) console.Error(*applied.error);
    return !applied.error;
}

}  // namespace

std::optional<std::string> ReadDesignFileText(const std::string& name, Console& console) {
    const bool standardInput = name == kStandardInputName;
    const int fd = standardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        RefuseOpen(console, name, errno);
        return std::nullopt;
    }
    std::string text;
    struct stat status {};
    bool readable = fstat(fd, &status) == 0 || RefuseOpen(console, name, errno);
    if (readable && S_ISDIR(status.st_mode)) readable = RefuseOpen(console, name, EISDIR);
    if (readable && S_ISREG(status.st_mode) &&
        static_cast<std::size_t>(status.st_size) > kMaxDesignFileBytes) {
        RefuseSize(console, name, static_cast<std::size_t>(status.st_size));
        readable = false;
    }
    if (readable) readable = ReadLimited(fd, name, text, console);
    if (!standardInput) close(fd);
    if (!readable) return std::nullopt;
    return text;
}

bool ApplySettings(DesignState& state, std::span<const std::string> settings, Console& console) {
    for (const bool modes : {true, false}) {
        for (const std::string& setting : settings) {
            if (IsModeSetting(setting) == modes && !ApplyOne(state, setting, console)) return false;
        }
    }
    return true;
}

std::optional<DesignState> LoadDesign(const std::optional<std::string>& file,
                                      std::span<const std::string> settings, Console& console) {
    DesignState state = StartState();
    if (file) {
        const std::optional<std::string> text = ReadDesignFileText(*file, console);
        if (!text) return std::nullopt;
        DesignRead read = ReadDesign(*text);
        if (read.error) {
            console.Error({texts::kInFile, {Shown(*file), Filled(*read.error)}});
            return std::nullopt;
        }
        for (const Sentence& note : read.notes)
            console.Note({texts::kInFile, {Shown(*file), Filled(note)}});
        state = *read.state;
    }
    if (!ApplySettings(state, settings, console)) return std::nullopt;
    return state;
}

}  // namespace ferolan
