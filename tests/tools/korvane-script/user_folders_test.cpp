// The runner answers wherever the user's folders, the temporary folder and
// the folder it is started in point, reachable or not: it runs the script,
// or refuses it in its own words (naming the folder and why, when it cannot
// make its own), never with a file system's exception, and never refuses
// its own folder. Each case runs as an unprivileged user, so that
// permission bits apply, in a child process of its own, whose environment
// and working folder it changes.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script_runner.h"
#include "support/child_process.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kRuns = "expect open frmQuery1 = True";

void withoutUserFolders() {
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
}

// A folder below `here` that its user may not look into, with `inside` in it.
fs::path closedFolder(const fs::path& here, const fs::path& inside = "casa") {
    fs::create_directories(here / "chiusa" / inside);
    fs::permissions(here / "chiusa", fs::perms::none);
    return here / "chiusa" / inside;
}

struct Case {
    const char* name;
    // Points the environment and the working folder; `here` is a folder of
    // the case's own, holding the supplied database as modello.sqlite.
    void (*place)(const fs::path& here);
    std::vector<std::string> (*script)(const fs::path& here);
    // What the runner stops the script with, {here} standing for `here`;
    // null when it runs it.
    const char* refusal;
};

std::vector<std::string> justRuns(const fs::path&) { return {kRuns}; }

const Case kCases[] = {
    {"HOME in a folder closed to the user",
     [](const fs::path& here) {
         withoutUserFolders();
         ::setenv("HOME", closedFolder(here).c_str(), 1);
     },
     justRuns, nullptr},
    {"XDG_DATA_HOME in a folder closed to the user",
     [](const fs::path& here) { ::setenv("XDG_DATA_HOME", closedFolder(here).c_str(), 1); }, justRuns, nullptr},
    {"HOME a link to itself",
     [](const fs::path& here) {
         withoutUserFolders();
         fs::create_symlink(here / "giro", here / "giro");
         ::setenv("HOME", (here / "giro").c_str(), 1);
     },
     justRuns, nullptr},
    {"HOME relative",
     [](const fs::path& here) {
         withoutUserFolders();
         ::setenv("HOME", "casa", 1);
         fs::current_path(here);
     },
     justRuns, nullptr},
    {"the temporary folder in the user's data folder",
     [](const fs::path& here) {
         ::setenv("XDG_DATA_HOME", here.c_str(), 1);
         fs::create_directories(here / "korvane" / "tmp");
         ::setenv("TMPDIR", (here / "korvane" / "tmp").c_str(), 1);
     },
     justRuns, nullptr},
    // Without HOME and XDG_DATA_HOME the program keeps its database in the
    // folder it is started in.
    {"no HOME, started in the temporary folder, where the runner's own is",
     [](const fs::path&) {
         withoutUserFolders();
         fs::current_path(fs::temp_directory_path());
     },
     justRuns, nullptr},
    {"no HOME, started in a folder closed to the user",
     [](const fs::path& here) {
         withoutUserFolders();
         fs::create_directory(here / "chiusa");
         fs::current_path(here / "chiusa");
         fs::permissions(here / "chiusa", fs::perms::none);
     },
     justRuns, nullptr},
    {"no HOME, a database in a folder below the start folder",
     [](const fs::path& here) {
         withoutUserFolders();
         fs::create_directory(here / "sotto");
         fs::copy_file(here / "modello.sqlite", here / "sotto" / "prova.sqlite");
         fs::current_path(here);
     },
     [](const fs::path&) {
         return std::vector<std::string>{"database sotto/prova.sqlite", kRuns};
     },
     nullptr},
    {"no HOME, a database in the start folder",
     [](const fs::path& here) {
         withoutUserFolders();
         fs::current_path(here);
     },
     [](const fs::path&) {
         return std::vector<std::string>{"database modello.sqlite", kRuns};
     },
     "dove gli script non lavorano: "},
    {"the user's database behind a folder closed to the user",
     [](const fs::path& here) {
         withoutUserFolders();
         ::setenv("HOME", (here / "chiusa" / "casa").c_str(), 1);
         closedFolder(here, "casa/.local/share/korvane");
     },
     [](const fs::path& here) {
         return std::vector<std::string>{
             "database " + (here / "chiusa" / "casa" / ".local/share/korvane/bralo.sqlite").string(), kRuns};
     },
     "dove gli script non lavorano: "},
    // The program's start tells it.
    {"PATH naming a folder closed to the user", [](const fs::path& here) { closedFolder(here); },
     [](const fs::path& here) {
         return std::vector<std::string>{
             "ini PATH=" + (here / "chiusa" / "casa").string() + "/",
             "expect message ~ la cartella del database non si può raggiungere (mancano i permessi)"};
     },
     nullptr},
    {"the supplied database a link to itself",
     [](const fs::path& here) {
         fs::remove(here / "modello.sqlite");
         fs::create_symlink(here / "modello.sqlite", here / "modello.sqlite");
     },
     justRuns, "database di partenza non raggiungibile: "},
    {"the temporary folder missing", [](const fs::path& here) { ::setenv("TMPDIR", (here / "mancante").c_str(), 1); },
     justRuns, "cartella temporanea non creata in {here}/mancante (non esiste)"},
    {"the temporary folder a file",
     [](const fs::path& here) { ::setenv("TMPDIR", (here / "modello.sqlite").c_str(), 1); }, justRuns,
     "cartella temporanea non creata in {here}/modello.sqlite (sul percorso c'è un file al posto di una cartella)"},
    {"the temporary folder one the user may not write",
     [](const fs::path& here) {
         fs::create_directory(here / "chiusa");
         fs::permissions(here / "chiusa", fs::perms::owner_read | fs::perms::owner_exec);
         ::setenv("TMPDIR", (here / "chiusa").c_str(), 1);
     },
     justRuns, "cartella temporanea non creata in {here}/chiusa (mancano i permessi)"},
    {"started in a folder removed since",
     [](const fs::path& here) {
         fs::create_directory(here / "via");
         fs::current_path(here / "via");
         fs::remove(here / "via");
     },
     justRuns, "la cartella di avvio non esiste più"},
};

class UsersFolders : public ::testing::TestWithParam<Case> {};

TEST_P(UsersFolders, TheRunnerRunsTheScriptOrRefusesItInItsOwnWords) {
    const Case& c = GetParam();
    const std::string supplied = testing_support::bytesOf(testing_support::templateDatabaseFile());
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            const testing_support::ScratchFolder here;
            const fs::path templateDatabase = here.path() / "modello.sqlite";
            std::ofstream(templateDatabase, std::ios::binary) << supplied;
            c.place(here.path());
            std::ostringstream report;
            const scenario::Result result = scenario::runScript(c.script(here.path()), templateDatabase, report);
            if (c.refusal) {
                std::string refusal = c.refusal;
                if (const auto at = refusal.find("{here}"); at != std::string::npos)
                    refusal.replace(at, 6, here.path().string());
                EXPECT_TRUE(result.commandFailed) << report.str();
                EXPECT_NE(report.str().find(refusal), std::string::npos) << report.str();
            } else {
                EXPECT_TRUE(result.failed == 0 && !result.commandFailed) << report.str();
            }
            // So that the folder can be removed.
            std::error_code ignored;
            fs::permissions(here.path() / "chiusa", fs::perms::owner_all, ignored);
        }))
        GTEST_SKIP() << *skipped;
}

INSTANTIATE_TEST_SUITE_P(ScriptRunner, UsersFolders, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
