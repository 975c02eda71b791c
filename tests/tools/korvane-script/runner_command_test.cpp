// The runner as a command: started through PATH or a link on it, from any
// folder, it finds the supplied database beside its own file; started in a
// folder removed since, it refuses the script in its own words, never with
// a file system's exception; a folder is no script; it reads a script as
// Windows editors save it; a temporary folder it cannot make its own in is
// named, with why.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/child_environment.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/small_disks.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRunner = KORVANE_SCRIPT_RUNNER;

// How the runner is started, in `here`, a folder of the case's own that
// holds the script prova.ks. A command found on PATH is started as a shell
// starts it: its file, with its bare name as argv[0].
struct Start {
    fs::path program;                      // the file started
    std::string name;                      // argv[0]
    std::vector<std::string> arguments;    // after argv[0]
    std::string path;                      // PATH; "" keeps the test's
    std::optional<std::string> template_;  // KORVANE_TEMPLATE_DB, unset when none
    fs::path workingFolder;                // made for the start
    bool workingFolderRemoved = false;     // before the runner starts in it
    fs::path standardInput = "/dev/null";
    std::string temporary{};  // TMPDIR; "" keeps the test's
};

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

struct Ended {
    int status = 0;
    std::string out, err;
};

Ended run(const Start& start, const fs::path& here) {
    fs::create_directories(start.workingFolder);
    // All made before the fork: the child only makes system calls.
    std::vector<std::string> arguments{start.name};
    arguments.insert(arguments.end(), start.arguments.begin(), start.arguments.end());
    const std::vector<char*> argv = pointersTo(arguments);
    testing_support::ChildEnvironment environment;
    if (!start.path.empty()) environment.set("PATH", start.path);
    if (!start.temporary.empty()) environment.set("TMPDIR", start.temporary);
    if (start.template_) environment.set("KORVANE_TEMPLATE_DB", *start.template_);
    else environment.unset("KORVANE_TEMPLATE_DB");
    char* const* envp = environment.envp();
    const std::string folder = start.workingFolder.string(), program = start.program.string();
    const int in = ::open(start.standardInput.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open((here / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = ::open((here / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t child = ::fork();
    if (child == 0) {
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
            ::chdir(folder.c_str()) != 0 || (start.workingFolderRemoved && ::rmdir(folder.c_str()) != 0))
            ::_exit(126);
        ::execve(program.c_str(), argv.data(), envp);
        ::_exit(127);
    }
    for (const int fd : {in, out, err}) ::close(fd);
    Ended ended;
    ::waitpid(child, &ended.status, 0);
    ended.out = testing_support::bytesOf(here / "out");
    ended.err = testing_support::bytesOf(here / "err");
    return ended;
}

struct Case {
    const char* name;
    Start (*start)(const fs::path& here);
    int exitCode;
    const char* said;  // in the runner's output or error; {here} stands for the case's folder
};

// prova.ks, started by its path with TMPDIR `temporary`.
Start withTemporaryFolder(const fs::path& here, const fs::path& temporary) {
    Start start{kRunner, kRunner.string(), {"prova.ks"}, "", std::nullopt, here};
    start.temporary = temporary.string();
    return start;
}

const std::string kOnPath = kRunner.parent_path().string() + ":/usr/bin:/bin";

const Case kCases[] = {
    {"through_PATH_from_another_folder",
     [](const fs::path& here) { return Start{kRunner, "korvane-script", {"prova.ks"}, kOnPath, std::nullopt, here}; },
     0, "1 passed, 0 failed"},
    {"through_a_link_on_PATH",
     [](const fs::path& here) {
         fs::create_directory(here / "comandi");
         fs::create_symlink(kRunner, here / "comandi" / "korvane-script");
         return Start{here / "comandi" / "korvane-script",
                      "korvane-script",
                      {"prova.ks"},
                      (here / "comandi").string() + ":/usr/bin:/bin",
                      std::nullopt,
                      here};
     },
     0, "1 passed, 0 failed"},
    {"through_PATH_from_a_removed_folder",
     [](const fs::path& here) {
         return Start{kRunner, "korvane-script", {(here / "prova.ks").string()}, kOnPath, std::nullopt, here / "via",
                      true};
     },
     1, "(la cartella di avvio non esiste più)"},
    {"a_relative_supplied_database_from_a_removed_folder",
     [](const fs::path& here) {
         return Start{kRunner, kRunner.string(), {(here / "prova.ks").string()}, "", "modello.sqlite", here / "via",
                      true};
     },
     1, "(la cartella di avvio non esiste più)"},
    {"a_folder_as_the_script",
     [](const fs::path& here) { return Start{kRunner, kRunner.string(), {here.string()}, "", std::nullopt, here}; }, 2,
     "(è una cartella)"},
    {"a_folder_on_standard_input",
     [](const fs::path& here) { return Start{kRunner, kRunner.string(), {"-"}, "", std::nullopt, here, false, here}; },
     2, "impossibile leggere lo standard input (è una cartella)"},
    {"a_script_with_CRLF_endings_and_no_final_newline",
     [](const fs::path& here) {
         std::ofstream(here / "dos.ks") << "ini DB=prova\r\nexpect config DB = prova\r\nexpect open frmQuery1 = True";
         return Start{kRunner, kRunner.string(), {"dos.ks"}, "", std::nullopt, here};
     },
     0, "2 passed, 0 failed"},
    // The runner's own folder cannot be made: the script does not run.
    {"a_missing_temporary_folder", [](const fs::path& here) { return withTemporaryFolder(here, here / "mancante"); }, 2,
     "cartella temporanea non creata in {here}/mancante (non esiste)"},
    {"a_file_as_the_temporary_folder",
     [](const fs::path& here) { return withTemporaryFolder(here, here / "prova.ks"); }, 2,
     "cartella temporanea non creata in {here}/prova.ks (sul percorso c'è un file al posto di una cartella)"},
    {"a_link_to_nowhere_as_the_temporary_folder",
     [](const fs::path& here) {
         fs::create_symlink("mancante", here / "tmp");
         return withTemporaryFolder(here, here / "tmp");
     },
     2, "cartella temporanea non creata in {here}/tmp (al suo posto c'è un collegamento che non porta a nessun file)"},
    {"a_FIFO_as_the_temporary_folder",
     [](const fs::path& here) {
         ::mkfifo((here / "tmp").c_str(), 0600);
         return withTemporaryFolder(here, here / "tmp");
     },
     2, "cartella temporanea non creata in {here}/tmp (al suo posto c'è una pipe con nome (FIFO))"},
};

class RunnerCommand : public ::testing::TestWithParam<Case> {};

TEST_P(RunnerCommand, FindsWhatIsSuppliedAndAnswersInItsOwnWords) {
    const Case& c = GetParam();
    const testing_support::ScratchFolder here;
    std::ofstream(here.path() / "prova.ks") << "expect open frmQuery1 = True\n";
    const Ended ended = run(c.start(here.path()), here.path());
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == c.exitCode) << "status " << ended.status << "\n"
                                                                                    << ended.out << ended.err;
    std::string said = c.said;
    if (const auto at = said.find("{here}"); at != std::string::npos) said.replace(at, 6, here.path().string());
    EXPECT_NE((ended.out + ended.err).find(said), std::string::npos) << ended.out << ended.err;
}

INSTANTIATE_TEST_SUITE_P(ScriptRunner, RunnerCommand, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A temporary folder on a full disk takes the runner's folder but not its
// init.ini: the script is refused, as the program would start on the
// defaults, the user's own database, which it never makes.
TEST(ScriptRunner, ATemporaryFolderOnAFullDiskRefusesTheScript) {
    const testing_support::ScratchFolder here;
    std::ofstream(here.path() / "prova.ks") << "expect open frmQuery1 = True\n";
    const fs::path disk = here.path() / "disco";
    const char* data = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(data, nullptr);
    const auto skipped = testing_support::inChildProcess(
        [&] {
            return testing_support::smallDisks({{disk, 64 * 1024}});
        },
        [&] {
            testing_support::fillUp(disk);
            const Ended ended = run(withTemporaryFolder(here.path(), disk), here.path());
            EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 1) << ended.out << ended.err;
            EXPECT_NE(ended.out.find("(init.ini non scritto in " + disk.string() + "/korvane-script-"),
                      std::string::npos)
                << ended.out;
            EXPECT_NE(ended.out.find(" (il disco è pieno))"), std::string::npos) << ended.out;
            EXPECT_EQ(std::vector<std::string>{"riempitivo"}, [&] {
                std::vector<std::string> names;
                for (const auto& entry : fs::directory_iterator(disk)) names.push_back(entry.path().filename());
                return names;
            }());
            EXPECT_TRUE(fs::is_empty(data));
        });
    if (skipped) GTEST_SKIP() << *skipped;
}

}  // namespace
