// --kicad OUT_FOLDER: the design of a file (or the start-up design) with its settings as a KiCad
// project in OUT_FOLDER, named after the design file. Exit status 0 when written, 1 when the
// design has no result to draw (the reasons on the error output), 2 for a bad call or a folder
// that cannot be written.

#include "cli/console.h"
#include "cli/designsource.h"
#include "cli/verbs.h"
#include "files/fileaccess.h"
#include "kicad/kicadproject.h"
#include "kicad/kicadtexts.h"
#include "kicad/projectfolder.h"

namespace ferolan {

int RunKicad(const Invocation& invocation, Console& console) {
    const std::optional<DesignState> state =
        LoadDesign(invocation.file, invocation.settings, console);
    if (!state) return kExitBadCall;
    const bool named = invocation.file && *invocation.file != kStandardInputName;
    const std::string name = kicad::ProjectName(named ? *invocation.file : "");
    const kicad::ProjectOutcome project = kicad::MakeProject(*state, name);
    if (!project.Made()) {
        for (const std::string& reason : project.reasons) console.Say(reason);
        return kExitNotComputed;
    }
    if (const FileFailure failure = kicad::WriteProjectFolder(invocation.value, project)) {
        console.Error({kicadtexts::kNotWritten, {invocation.value, Reason(failure)}});
        return kExitBadCall;
    }
    return kExitComputed;
}

}  // namespace ferolan
