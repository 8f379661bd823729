#pragma once

// The program: the command line when it is asked for, the window otherwise.

namespace ferolan {

int RunProgram(int argc, char** argv);

}  // namespace ferolan
