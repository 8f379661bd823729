#pragma once

// Design files on disk, for the window. Reading looks at a file's size before it reads the file
// whole and applies it through ReadDesign (files/designfile.h); writing goes through QSaveFile,
// which writes a new file beside the old one and puts it in place only once it is complete, so
// a failed save leaves the old file as it was. Every error names the file and says why.

#include <QString>
#include <QStringList>
#include <optional>

#include "engine/designstate.h"

namespace ferolan {

struct LoadedDesign {
    std::optional<DesignState> state;  // the design, unless the file could not be opened
    QStringList notes;                 // what reading clamped, adjusted or passed over
    QString error;                     // why the file cannot be opened; then there is no state
};

LoadedDesign LoadDesignFile(const QString& path);

// Writes the design with its results. Returns why the file could not be written, or nothing.
QString SaveDesignFile(const QString& path, const DesignState& state);

// The path with the design extension appended when its file name has no extension at all.
QString WithDesignExtension(const QString& path);

}  // namespace ferolan
