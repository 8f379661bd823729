#include "cli/console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/clitexts.h"

namespace ferolan {

void Console::Error(const Sentence& sentence) {
    Say(Filled({clitexts::kError, {Filled(sentence)}}));
}

void Console::Note(const Sentence& sentence) {
    std::string line = Filled({clitexts::kNote, {Filled(sentence)}});
    if (notesSaid_.contains(line)) return;
    Say(line);
    notesSaid_.insert(std::move(line));
}

void Console::Tell(const Sentence& sentence) {
    Say(Filled(sentence));
}

void Console::Say(std::string_view line) {
    std::string text(clitexts::kProgramPrefix);
    text += line;
    text += '\n';
    Err(text);
}

void ProcessConsole::Out(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void ProcessConsole::Err(std::string_view text) {
    // What went before on the standard output comes first when both go to one terminal.
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

bool ProcessConsole::Finish(std::string& reason) {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    reason = errno != 0 ? std::strerror(errno) : "EIO";
    return false;
}

}  // namespace ferolan
