#include "cli/program.h"

#include <cstdio>
#include <string>

#include "cli/windowmodule.h"

namespace ferolan {

int RunProgram(int argc, char** argv) {
    std::string error;
    const FerolanWindowMain windowMain = LoadWindowModule(error);
    if (windowMain == nullptr) {
        std::fprintf(stderr, "ferolan: Das Fenster kann nicht geladen werden: %s\n", error.c_str());
        return 2;
    }
    return windowMain(argc, argv, nullptr);
}

}  // namespace ferolan
