// The runner never works on the user's own database, the one in the user's
// data folder: whatever a script's init.ini lines or database command name,
// the script is refused in words that say why, the file there keeps its
// bytes and nothing is made beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "script_runner.h"
#include "support/scoped_env.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

struct Case {
    const char* name;
    // The script's lines before its change, given the user's data folder
    // (with its final "/").
    std::vector<std::string> (*lines)(const std::string& userFolder);
};

TEST(ScriptRunner, NeverWorksOnTheUsersDatabase) {
    const testing_support::ScratchFolder home;
    const testing_support::ScopedEnv dataHome("XDG_DATA_HOME", home.path().c_str());
    const fs::path userFolder = home.path() / "korvane";
    const fs::path userDatabase = userFolder / "bralo.sqlite";
    fs::create_directories(userFolder);
    fs::copy_file(testing_support::templateDatabaseFile(), userDatabase);
    const std::string before = bytesOf(userDatabase);
    fs::create_directory_symlink(userFolder, home.path() / "scorciatoia");

    const Case cases[] = {
        {"PATH naming it", [](const std::string& u) { return std::vector<std::string>{"ini PATH=" + u}; }},
        {"PATH naming a folder in it",
         [](const std::string& u) { return std::vector<std::string>{"ini PATH=" + u + "vecchi/"}; }},
        {"DB reaching into it",
         [](const std::string& u) {
             return std::vector<std::string>{"ini PATH=/", "ini DB=" + u.substr(1) + "bralo"};
         }},
        {"database naming it",
         [](const std::string& u) { return std::vector<std::string>{"database " + u + "bralo.sqlite"}; }},
        // A new file, which the program would make there.
        {"database naming a new file through a link to it",
         [](const std::string& u) {
             return std::vector<std::string>{"database " + u + "../scorciatoia/nuovo.sqlite"};
         }},
        // The program ends on an init.ini it cannot read, and its defaults
        // name the user's database.
        {"sql after an init.ini the program cannot read",
         [](const std::string&) { return std::vector<std::string>{"ini DB=per\xF2"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> script = c.lines(userFolder.string() + "/");
        script.emplace_back("sql CREATE TABLE dello_script (x)");
        std::ostringstream report;
        const scenario::Result result = scenario::runScript(script, testing_support::templateDatabaseFile(), report);
        EXPECT_TRUE(result.commandFailed) << report.str();
        EXPECT_NE(report.str().find("dove gli script non lavorano: "), std::string::npos) << report.str();
        EXPECT_EQ(namesIn(userFolder), std::set<std::string>{"bralo.sqlite"});
        EXPECT_TRUE(bytesOf(userDatabase) == before);
    }
}

}  // namespace
