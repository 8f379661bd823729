#pragma once

// The command line as a table: each verb (--print, --sweep, ...) is one row with the function
// that runs it, each option one row. A verb says what it takes beside itself: a value of its
// own (--sweep's KEY=FROM:TO:STEP), a design file, settings, a format. The parser
// (commandline.cpp) and the help read the rows; a new verb is a new row and its function. An
// option for every verb (a language, say) is a row whose bit every verb's row takes.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ferolan {

class Console;
struct Invocation;

// What a verb takes beside itself, one bit each.
using Takes = unsigned;
inline constexpr Takes kTakesNothing = 0;
inline constexpr Takes kTakesFile = 1u << 0;      // a design file, FILE, or "-" for stdin
inline constexpr Takes kTakesSettings = 1u << 1;  // --set KEY=VALUE, any number of them
inline constexpr Takes kTakesFormat = 1u << 2;    // --format NAME
inline constexpr Takes kTakesLanguage = 1u << 3;  // --language de|en, every verb
inline constexpr Takes kTakesSeed = 1u << 4;      // --seed S, the Monte Carlo's

// The exit statuses.
inline constexpr int kExitComputed = 0;     // the design was computed
inline constexpr int kExitNotComputed = 1;  // the design is invalid or degenerate
inline constexpr int kExitBadCall = 2;      // bad arguments, an unreadable file, lost output

// The most rows a sweep writes.
inline constexpr long long kMostSweepRows = 1'000'000;

struct Verb {
    std::string_view name;   // "--print"
    std::string_view alias;  // another spelling, "-h"; empty for none
    std::string_view value;  // what the verb itself takes, as the help names it; empty: nothing
    Takes takes;
    std::string_view summary;  // what it does, for the help (translated)
    int (*run)(const Invocation& invocation, Console& console);
};

struct Option {
    std::string_view name;   // "--set"
    Takes bit;               // the verb's bit that admits it
    std::string_view value;  // what it takes, as the help names it (translated)
    bool repeats;            // may be given more than once
};

// What the arguments asked for, parsed against the tables.
struct Invocation {
    const Verb* verb = nullptr;
    std::string value;                // the verb's own value
    std::optional<std::string> file;  // the design file's name as given
    std::vector<std::string> settings;
    std::optional<std::string> format;
    std::optional<std::string> seed;
};

std::span<const Verb> Verbs();
std::span<const Option> Options();

// The verbs' functions.
int RunPrint(const Invocation& invocation, Console& console);
int RunSweep(const Invocation& invocation, Console& console);
int RunReport(const Invocation& invocation, Console& console);
int RunSimulate(const Invocation& invocation, Console& console);
int RunNetlist(const Invocation& invocation, Console& console);
int RunKicad(const Invocation& invocation, Console& console);
int RunWorstCase(const Invocation& invocation, Console& console);
int RunMonteCarlo(const Invocation& invocation, Console& console);
int RunHelp(const Invocation& invocation, Console& console);
int RunVersion(const Invocation& invocation, Console& console);

}  // namespace ferolan
