#pragma once

// The KiCad project in the window: the item "Als KiCad-Projekt exportieren…" in its menu,
// beside the report. It asks for a folder (ui/filedialogs.h) and writes the design the window
// holds into it as the command line's --kicad does, named after the design's file. A design
// without a result, or a folder that cannot be written, is said in the error box; a written
// project in an information box.

#include <QString>

namespace ferolan {

class TForm1;

// Adds the item to the window's menu.
void AddKicadItem(TForm1& form);

// Writes the window's design as a KiCad project into `folder`: nothing when written, otherwise
// why not, in the language chosen.
QString ExportKicadProject(const TForm1& form, const QString& folder);

}  // namespace ferolan
