#include "cli/designsource.h"

#include <unistd.h>

#include <cerrno>

#include "cli/clitexts.h"
#include "files/designfile.h"
#include "files/designtexts.h"
#include "files/fileaccess.h"
#include "files/partfactsfile.h"

namespace ferolan {

namespace {

namespace texts = clitexts;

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

bool RefuseOpen(Console& console, const std::string& name, const FileFailure& failure) {
    switch (failure.special) {
        case SpecialFile::none:
            break;
        case SpecialFile::folder:
            return Refuse(console, texts::kFileIsFolder, name);
        case SpecialFile::pipe:
        case SpecialFile::device:
        case SpecialFile::socket:
            return Refuse(console, texts::kInFile, name, Reason(failure));
    }
    switch (failure.error) {
        case ENOENT:
        case ENOTDIR:
            return Refuse(console, texts::kFileMissing, name);
        case EACCES:
        case EPERM:
            return Refuse(console, texts::kFileForbidden, name);
        case EISDIR:
            return Refuse(console, texts::kFileIsFolder, name);
        default:
            return Refuse(console, texts::kFileUnreadable, name, Reason(failure));
    }
}

void RefuseSize(Console& console, const std::string& name, std::uint64_t size) {
    const Sentence tooLarge{designtexts::kTooLarge,
                            {std::to_string(size), std::to_string(kMaxDesignFileBytes)}};
    console.Error({texts::kInFile, {Shown(name), Filled(tooLarge)}});
}

// Reads all of `fd` unless it holds more than the design-file limit: a file that grew since its
// size was looked at, or a stream.
bool ReadLimited(int fd, const std::string& name, std::string& text, Console& console) {
    FileFailure failure;
    switch (ReadAtMost(fd, kMaxDesignFileBytes, text, failure)) {
        case ReadEnd::complete:
            return true;
        case ReadEnd::beyondLimit:
            break;
        case ReadEnd::failed:
            return RefuseOpen(console, name, failure);
    }
    const Sentence tooLarge{texts::kStreamTooLarge, {std::to_string(kMaxDesignFileBytes)}};
    console.Error({texts::kInFile, {Shown(name), Filled(tooLarge)}});
    return false;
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
    std::string text;
    // The standard input is whatever the caller made it, a pipe as well as a file.
    if (name == kStandardInputName) {
        if (!ReadLimited(STDIN_FILENO, name, text, console)) return std::nullopt;
        return text;
    }
    const RegularFile file(name);
    if (!file.IsOpen()) {
        RefuseOpen(console, name, file.Failure());
        return std::nullopt;
    }
    if (file.Size() > kMaxDesignFileBytes) {
        RefuseSize(console, name, file.Size());
        return std::nullopt;
    }
    if (!ReadLimited(file.Descriptor(), name, text, console)) return std::nullopt;
    return text;
}

bool ApplySettings(DesignState& state, std::span<const std::string> settings, Console& console) {
    for (const bool modes : {true, false}) {
        for (const std::string& setting : settings) {
            if (IsModeSetting(setting) == modes && !ApplyOne(state, setting, console)) return false;
        }
    }
    // Either end of the ambient range may be moved first; only the range set at last counts.
    if (const std::optional<Sentence> error = CheckPartFacts(state.facts)) {
        console.Error(*error);
        return false;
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
