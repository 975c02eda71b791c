#pragma once
// Start-up of a program edition, without any toolkit: configuration, the
// supplied database, the windows of the edition and the main window.

#include <string>
#include <vector>

namespace shell {

struct StartOptions {
    // Folders searched for "init.ini", the first one first.
    std::vector<std::string> iniFolders;
    // The supplied database copied to the configured place when missing.
    std::string templateDatabase;
};

// In the session in use, for its edition: reads the configuration, creates
// a missing database from the template (telling the user where), registers
// the edition's windows and opens the
// main window with its start-up sequence. A database that cannot be used
// is explained in one message and nothing opens: the program ends.
void startProgram(const StartOptions& options);

// Where the supplied database lies beside a program file.
std::string templateBeside(const std::string& programPath);

}  // namespace shell
