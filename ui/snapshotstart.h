#pragma once

// What the two snapshot tools share, which render the window (snapshot.cpp) and the report
// window (report/reportsnapshot.cpp) into a PNG on a machine without a display: the window
// started as the program starts it, and the picture written with the tools' output.

#include <QString>
#include <QWidget>
#include <memory>

#include "ui/form1.h"

namespace ferolan {

// Before the application starts: where the offscreen platform is asked for without a screen of
// its own, a desktop's screen (1920 x 1200), on which the window opens at its designed size; the
// plugin's own screen of 800 x 600 is too small for it, and the window would open scrolled.
void UseDesktopScreenWhenOffscreen();

// The start window in the language the program starts in, shown; when `modeButton` names a
// mode's radio button (e.g. "RadioButton4"), that mode is clicked. The application object
// must exist.
std::unique_ptr<TForm1> ShowStartWindow(const char* modeButton);

// Lets the window finish what it has posted, writes what `widget` shows into the PNG `path`
// and prints the file's absolute path. Returns the tool's exit status: 0, or 1 after saying
// on the error output that the file could not be written.
int SaveSnapshot(QWidget& widget, const QString& path);

}  // namespace ferolan
