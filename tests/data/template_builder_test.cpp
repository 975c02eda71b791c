// make-template-db on small fixture folders: what it stores and how it fails.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/test_database.h"

namespace {

namespace fs = std::filesystem;
using testdata::TestDatabase;

// A minimal schema with the Help table the tool fills from the help folder. It also has a bands
// table whose TEXT, REAL and INTEGER columns show how each CSV field gets stored.
const char* const kSchema = "CREATE TABLE Help (Finestra TEXT, Help TEXT);\n"
                            "CREATE TABLE bands (Temp TEXT, code TEXT, gg1 REAL, n INTEGER, note TEXT);\n";

// Each test gets its own temporary folder holding reference and help subfolders and schema.sql.
// build() writes out.sqlite there and captures the tool's stderr beside it.
class TemplateBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name uses the steady-clock count, so successive SetUp calls, including the
        // repeated ones in the failure test, get different folders.
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        root_ = fs::temp_directory_path() / ("make-template-db-test-" + std::to_string(stamp));
        fs::create_directories(root_ / "reference");
        fs::create_directories(root_ / "help");
        write("schema.sql", kSchema);
    }
    // Removes the whole tree, including out.sqlite, any journals and the captured stderr.
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& file, const std::string& content) {
        std::ofstream(root_ / file, std::ios::binary) << content;
    }

    fs::path out() const { return root_ / "out.sqlite"; }

    // Runs the tool on the fixture folders; returns its exit status.
    int build() {
        // Every path is quoted so spaces survive the shell. The arguments run output, schema,
        // reference folder, help folder. Stderr is redirected into the file that errors() reads.
        const std::string command = std::string("\"") + MAKE_TEMPLATE_DB + "\" \"" + out().string() + "\" \"" +
                                    (root_ / "schema.sql").string() + "\" \"" + (root_ / "reference").string() +
                                    "\" \"" + (root_ / "help").string() + "\" 2>\"" + (root_ / "stderr").string() +
                                    "\"";
        // The status is platform-dependent, so the tests only compare it with 0.
        return std::system(command.c_str());
    }

    // Returns the whole captured stderr, or empty text if the tool wrote no such file.
    std::string errors() const {
        std::ifstream in(root_ / "stderr");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root_;
};

// Traced through the tool, "47.5" becomes a real and "3" the integer 3. The empty n field becomes
// NULL, while "425" in the TEXT column stays the text "425". The "61" in the REAL column is stored
// as real, which typeof shows. A CRLF row end and doubled quotes inside a quoted field are read
// correctly, and README.md in the folder is not loaded as a table.
TEST_F(TemplateBuilderTest, StoresNumbersAsNumbersEmptyFieldsAsNullAndTextVerbatim) {
    write("reference/bands.csv", "Temp,code,gg1,n,note\n"
                                 "0-4,425,47.5,3,\"dell'impasto, a freddo\"\r\n"
                                 "<15,525,61,,\"detto \"\"lento\"\"\"\n");
    write("reference/README.md", "not a table");
    ASSERT_EQ(build(), 0) << errors();

    const auto db = TestDatabase::openReadOnly(out().string());
    const auto rows = db.rows("SELECT Temp, code, gg1, n, note, typeof(gg1) FROM bands ORDER BY rowid");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (testdata::Row{std::string("0-4"), std::string("425"), 47.5, 3LL,
                                      std::string("dell'impasto, a freddo"), std::string("real")}));
    EXPECT_EQ(rows[1], (testdata::Row{std::string("<15"), std::string("525"), 61.0, std::monostate{},
                                      std::string("detto \"lento\""), std::string("real")}));
}

// The file name without .txt becomes the window key. The leading BOM and the trailing blank and
// whitespace-only lines are dropped, a bare \n becomes \r\n, and the apostrophe and UTF-8 letters
// stay as written.
TEST_F(TemplateBuilderTest, HelpTextsKeepApostrophesAndGetCrLfLines) {
    write("help/1_4_1.txt", "\xEF\xBB\xBFScegliere l'aggregato pi\xC3\xB9 grosso.\r\nSe in dubbio: 1.\n\n  \n");
    write("help/EAG.txt", "Elenco degli aggregati");
    ASSERT_EQ(build(), 0) << errors();

    const auto db = TestDatabase::openReadOnly(out().string());
    EXPECT_EQ(db.texts("SELECT Help FROM Help WHERE Finestra = ?", {std::string("1_4_1")}),
              std::vector<std::string>{"Scegliere l'aggregato pi\xC3\xB9 grosso.\r\nSe in dubbio: 1."});
    EXPECT_EQ(db.texts("SELECT Help FROM Help WHERE Finestra = ?", {std::string("EAG")}),
              std::vector<std::string>{"Elenco degli aggregati"});
}

// With both folders gone the build still succeeds and stores an empty Help table.
TEST_F(TemplateBuilderTest, MissingFoldersLoadNothing) {
    fs::remove_all(root_ / "reference");
    fs::remove_all(root_ / "help");
    ASSERT_EQ(build(), 0) << errors();
    const auto db = TestDatabase::openReadOnly(out().string());
    EXPECT_TRUE(db.rows("SELECT * FROM Help").empty());
}

// What a build or a program ended midway left beside an earlier build (a
// journal of a change half in the file) goes with it: the engine would
// roll it back into the new one, or refuse it.
TEST_F(TemplateBuilderTest, ANewBuildTakesAwayTheJournalsOfTheOld) {
    ASSERT_EQ(build(), 0) << errors();
    // Journal-named files are planted beside the first build's output before the second build
    // runs.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) write(std::string("out.sqlite") + suffix, "un giornale");
    ASSERT_EQ(build(), 0) << errors();
    for (const char* suffix : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(out().string() + suffix)) << suffix;
    const auto db = TestDatabase::openReadOnly(out().string());
    EXPECT_TRUE(db.rows("SELECT * FROM Help").empty());
}

// One bad fixture file, its content, and a fragment the tool's error output must contain.
struct FailureCase {
    const char* file;
    const char* content;
    const char* message;  // part of what the tool must say
};

TEST_F(TemplateBuilderTest, FailsLoudlyAndLeavesNoDatabase) {
    const FailureCase cases[] = {
        {"reference/bands.csv", "Temp,gg1\n0-4,1\n5-9\n", "line 3"},
        {"reference/bands.csv", "Temp,gg2\n0-4,1\n", "gg2"},
        {"reference/bands.csv", "Temp,gg1\n\"0-4,1\n", "not closed"},
        {"reference/nosuchtable.csv", "a\n1\n", "nosuchtable"},
        {"help/2.txt", "caf\xE8\n", "not valid UTF-8"},
        {"schema.sql", "CREATE TABLE Help (Finestra TEXT, Help TEXT); CREATE TABL x;", "schema.sql"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        write(c.file, c.content);
        write("out.sqlite", "an earlier build");
        EXPECT_NE(build(), 0) << c.file;
        EXPECT_FALSE(fs::exists(out())) << c.file;
        EXPECT_NE(errors().find(c.message), std::string::npos) << errors();
    }
}

}  // namespace
