#pragma once

// Writes a project's files into a folder as one set: first into a new folder inside it, then
// each file renamed over the one that stands there, so that a write that fails half-way (a full
// disk, a missing permission) leaves the files that stood there untouched. The folder is made
// when it does not exist yet (its parent must).

#include <string>

#include "files/fileaccess.h"
#include "kicad/kicadproject.h"

namespace ferolan::kicad {

// Nothing when every file was written; otherwise why not, for files/fileaccess.h's Reason.
FileFailure WriteProjectFolder(const std::string& folder, const ProjectOutcome& project);

}  // namespace ferolan::kicad
