#pragma once

// What the window makes of the program's arguments once Qt has taken its own options (such
// as -platform or -style): at most one design file to open. "--" ends the options, so that a
// file whose name begins with "-" can be given too.

#include <QString>
#include <QStringList>

namespace ferolan {

struct WindowArguments {
    QString designFile;  // empty: the window starts with the start-up design
    QString error;       // an unknown option or a second file: said on stderr, no window opens
};

// arguments: without the program's name.
WindowArguments ParseWindowArguments(const QStringList& arguments);

// The exit status when the arguments are refused, as for any misuse of the command line.
inline constexpr int kUsageExitStatus = 2;

}  // namespace ferolan
