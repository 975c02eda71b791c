#pragma once
// The start of either program: the Qt application, the start-up of the
// chosen edition and its main frame.

#include "session/session.h"

namespace app {

// Runs the edition until the user leaves it; returns the exit code.
int runProgram(int argc, char** argv, const char* applicationName, session::Edition edition);

}  // namespace app
