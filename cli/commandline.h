#pragma once

// The command line: the verbs of verbs.h with their options, run as a function of the
// arguments, writing to a Console and returning the exit status. Number texts take the decimal
// separator the process has set (SetDecimalSeparator); the program sets the regional one.

#include <span>
#include <string_view>

#include "cli/console.h"

namespace ferolan {

// Whether the program's arguments (without its name) ask for the command line: any of them
// (before a "--") names a verb or one of their options, also as "--name=value". Anything else,
// no arguments, a design file, Qt's own options, is for the window.
bool IsCommandLine(std::span<const std::string_view> arguments);

// Runs the command line: parses the arguments against the tables, runs the verb.
int RunCommandLine(std::span<const std::string_view> arguments, Console& console);

}  // namespace ferolan
