// korvane-script FILE.ks (or - for standard input): runs a scenario script.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "script_file.h"
#include "script_runner.h"
#include "shell/startup.h"
#include "supervisor.h"

namespace {

namespace fs = std::filesystem;

// The runner's own file, however it was started: by a path, through PATH
// (argv[0] is then its bare name) or through a link.
std::string runnerFile(const char* argv0) {
    std::error_code error;
    const fs::path file = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string(argv0) : file.string();
}

// The supplied database: KORVANE_TEMPLATE_DB, else the file beside the
// runner; from the root, as the program works in a folder of its own.
// Started in a folder removed since, a relative path stays as it is: the
// program's start refuses the script, as that folder is gone.
std::string templateDatabase(const char* argv0) {
    const char* given = std::getenv("KORVANE_TEMPLATE_DB");
    const fs::path file = given && *given ? fs::path(given) : fs::path(shell::templateBeside(runnerFile(argv0)));
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    return (error ? file : absolute).string();
}

}  // namespace

// The script is read before anything is made; a signal meanwhile ends the
// runner by its default action. Then the script runs in a process of its
// own (supervisor.h), whose status main returns there, so that its output
// is flushed as it exits: a reader gone ends it by SIGPIPE.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: korvane-script FILE.ks | -\n";
        return 2;
    }
    const scenario::ScriptText script = scenario::readScript(argv[1]);
    if (!script.unreadable.empty()) {
        std::cerr << script.unreadable << "\n";
        return 2;
    }
    const std::string supplied = templateDatabase(argv[0]);
    return scenario::runInWorker([&] {
        const scenario::Result result = scenario::runScript(script.lines, supplied, std::cout);
        return result.failed == 0 && !result.commandFailed ? 0 : 1;
    });
}
