#pragma once

// The report of a design file, written without a window: what `ferolan --report OUT` does
// through the window module. The format follows the output's extension (.pdf, .html or .htm,
// .csv).

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "engine/translation.h"

namespace ferolan {

// Reads the design, builds its report and writes it. Needs a QGuiApplication. Empty when the
// report was written, otherwise the reason for the user.
std::optional<QString> WriteReportOfDesign(std::string_view designUtf8, const QString& outputPath);

// The same where no application may be running yet: starts one on the offscreen platform for
// the duration (no display needed) and speaks `language`, or uses the one that runs, in its
// language. The reason in UTF-8.
std::optional<std::string> WriteReportWithoutWindow(std::string_view designUtf8,
                                                    const char* outputPath, Language language);

}  // namespace ferolan
