#pragma once

// What the window makes of the program's arguments once Qt has taken its own options (such
// as -platform or -style): the language of this run, --language de|en, and at most one design
// file to open. "--" ends the options, so that a
// file whose name begins with "-" can be given too.

#include <QString>
#include <QStringList>
#include <optional>

#include "engine/translation.h"

namespace ferolan {

struct WindowArguments {
    QString designFile;                // empty: the window starts with the start-up design
    std::optional<Language> language;  // --language de|en: this run's language
    QString error;  // an unknown option or a second file: said on stderr, no window opens
};

// arguments: without the program's name.
WindowArguments ParseWindowArguments(const QStringList& arguments);

// The exit status when the arguments are refused, as for any misuse of the command line.
inline constexpr int kUsageExitStatus = 2;

}  // namespace ferolan
