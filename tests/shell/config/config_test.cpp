/*
 * Checks how the shell reads its settings. parseIni turns init.ini text into a Config with PATH,
 * DB and DEBUG, and databaseFile joins the folder and name into the SQLite file. defaultDataFolder
 * picks the user's data folder from XDG_DATA_HOME or HOME, and leggiFileIni finds init.ini in the
 * first folder that has one and loads it into the shared shell::config(). The fixture points
 * XDG_DATA_HOME at a scratch folder, so the default PATH every case expects is known ahead as
 * defaultPath. The leggiFileIni tests show that a load rebuilds the whole config from the file
 * found instead of merging it with what was there.
 */
#include "shell/config.h"
#include "support/headless_application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ScopedEnv;

// Binary mode keeps the "\r\n" endings the tests write byte for byte, so a Windows-style file
// really reaches the parser with its carriage returns.
void writeFile(const fs::path& file, const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

class ConfigTest : public ::testing::Test {
protected:
    testing_support::FreshSession session;
    testing_support::ScratchFolder folder;
    // Members are built in declaration order, so folder exists before this line and before
    // defaultPath reads its path; moving folder below them would use it before it is constructed.
    ScopedEnv xdg{"XDG_DATA_HOME", (folder.path() / "xdg").c_str()};
    // Ends in a separator, the same shape defaultDataFolder returns, e.g.
    // "<scratch>/xdg/korvane/".
    std::string defaultPath = (folder.path() / "xdg").string() + "/korvane/";
};

TEST_F(ConfigTest, ParsesTheLinesOfInitIni) {
    struct Case {
        const char* content;
        const char* path;  // nullptr: the default folder
        const char* db;
        bool debug;
    };
    // The table pins down the parsing rules. Keys match in any case. A line loses its leading and
    // trailing blanks but not its tabs. The key is everything before the first "=", so "DB =x" is
    // an unknown key and "DB=a=b" gives "a=b". The last line for a key wins, and an empty value
    // there restores the default ("PATH=/p/\nPATH=" ends on defaultPath). DEBUG is true for "True"
    // or a nonzero whole number such as -1 or 2, and false for the rest, "1x" included.
    const Case cases[] = {
        {"", nullptr, "bralo", false},
        {"path=/dati/Miscele/\ndb=Cantiere", "/dati/Miscele/", "Cantiere", false},
        {"Path=/a/\nDb=X\nDeBuG=True", "/a/", "X", true},
        {"DB =altro", nullptr, "bralo", false},  // the key ends in a blank
        {"DB=   altro   ", nullptr, "altro", false},
        {"   DB=altro  ", nullptr, "altro", false},
        {"DB=\taltro\t", nullptr, "\taltro\t", false},  // tabs are not blanks
        {"\tDB=altro", nullptr, "bralo", false},
        {"DB=a=b", nullptr, "a=b", false},
        // An empty folder or name keeps its default.
        {"PATH", nullptr, "bralo", false},
        {"DB", nullptr, "bralo", false},
        {"PATH=\nDB=  ", nullptr, "bralo", false},
        {"PATH=/p/\nPATH=", nullptr, "bralo", false},
        {"DB=uno\nDB=due", nullptr, "due", false},
        {"\n\n=DB=altro\n=\n\n", nullptr, "bralo", false},
        {"PATH=/p/\r\nDB=altro\r\n", "/p/", "altro", false},  // written on Windows
        {"COLORE=rosso\n[dati]\n;DB=commento\nDBX=1", nullptr, "bralo", false},
        {"DEBUG=True", nullptr, "bralo", true},
        {"DEBUG=false", nullptr, "bralo", false},
        {"DEBUG=0", nullptr, "bralo", false},
        {"DEBUG=1", nullptr, "bralo", true},
        {"DEBUG=-1", nullptr, "bralo", true},
        {"DEBUG= 2 ", nullptr, "bralo", true},
        {"DEBUG=TRUE\nDEBUG=forse", nullptr, "bralo", false},
        {"DEBUG=", nullptr, "bralo", false},
        {"DEBUG", nullptr, "bralo", false},
        {"DEBUG=1x", nullptr, "bralo", false},
    };
    for (const auto& c : cases) {
        shell::Config got;
        // None of these inputs makes the parser throw; the content is streamed so that a failure
        // names its case.
        ASSERT_NO_THROW(got = shell::parseIni(c.content)) << c.content;
        EXPECT_EQ(got.PATH, c.path ? c.path : defaultPath) << c.content;
        EXPECT_EQ(got.DB, c.db) << c.content;
        EXPECT_EQ(got.DEBUG, c.debug) << c.content;
    }
}

TEST_F(ConfigTest, DatabaseFileJoinsPathAndNameUnchanged) {
    // The file name is plain text concatenation, PATH + DB + ".sqlite": "/dati/miscele/" + "bralo"
    // + ".sqlite", with no separator added or removed.
    shell::config() = shell::parseIni("PATH=/dati/miscele/\nDB=bralo");
    EXPECT_EQ(shell::databaseFile(), "/dati/miscele/bralo.sqlite");
    // Without a final separator the folder's last name and the file's run together.
    shell::config() = shell::parseIni("PATH=/dati/miscele\nDB=bralo");
    EXPECT_EQ(shell::databaseFile(), "/dati/miscelebralo.sqlite");
}

TEST_F(ConfigTest, DefaultFolderIsTheUsersDataFolder) {
    struct Case {
        const char* xdg;  // nullptr: not set
        const char* home;
        const char* expected;
    };
    // A non-empty XDG_DATA_HOME gets "/korvane/" appended; an unset or empty one falls back to
    // HOME + "/.local/share/korvane/", so an empty variable counts as absent.
    const Case cases[] = {
        {"/x/dati", "/home/u", "/x/dati/korvane/"},
        {nullptr, "/home/u", "/home/u/.local/share/korvane/"},
        {"", "/home/u", "/home/u/.local/share/korvane/"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, these two ScopedEnv objects serve one case only, so each case
        // sets both variables afresh.
        ScopedEnv xdgHere("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(shell::defaultDataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST_F(ConfigTest, MissingFileIsCreatedEmptyAndDefaultsStay) {
    fs::path current = folder.path() / "corrente", program = folder.path() / "programma";
    fs::create_directories(current);
    fs::create_directories(program);
    // Loading non-default values first makes it visible that reading an empty file resets all
    // three settings rather than keeping these.
    shell::config() = shell::parseIni("PATH=/vecchio/\nDB=vecchio\nDEBUG=True");

    // With neither folder holding init.ini, the file is created empty in the first folder and its
    // path is returned; the second folder stays untouched.
    EXPECT_EQ(shell::leggiFileIni({current.string(), program.string()}), (current / "init.ini").string());

    EXPECT_TRUE(fs::exists(current / "init.ini"));
    EXPECT_EQ(fs::file_size(current / "init.ini"), 0u);
    EXPECT_FALSE(fs::exists(program / "init.ini"));
    EXPECT_EQ(shell::config().PATH, defaultPath);
    EXPECT_EQ(shell::config().DB, "bralo");
    EXPECT_FALSE(shell::config().DEBUG);
}

TEST_F(ConfigTest, FileIsTakenFromTheFirstFolderThatHasOne) {
    fs::path current = folder.path() / "corrente", program = folder.path() / "programma";
    fs::create_directories(current);
    fs::create_directories(program);
    writeFile(program / "init.ini", "DB=programma\r\nDEBUG=1\r\n");

    // The first folder has no init.ini, so the search goes on to the second and returns that
    // file's path; PATH, absent from the file, takes the default.
    EXPECT_EQ(shell::leggiFileIni({current.string(), program.string()}), (program / "init.ini").string());
    EXPECT_EQ(shell::config().DB, "programma");
    EXPECT_TRUE(shell::config().DEBUG);
    EXPECT_EQ(shell::config().PATH, defaultPath);
    EXPECT_FALSE(fs::exists(current / "init.ini"));  // the second folder's file was found

    writeFile(current / "init.ini", "DB=corrente");
    // Now the first folder has a file of its own and it wins; DEBUG drops back to false because
    // that file has no DEBUG line and the config is rebuilt from it alone.
    shell::leggiFileIni({current.string(), program.string()});
    EXPECT_EQ(shell::config().DB, "corrente");
    EXPECT_FALSE(shell::config().DEBUG);
}

}  // namespace
