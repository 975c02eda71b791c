// Opening a file by what the program may do with it, and anew once that
// changed: whether a new open of the path would give the same connection.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/db/connection.h"
#include "support/scratch_folder.h"

namespace {

// What a new open of the path would change: a transaction under way, a
// file deleted, replaced or marked read-only for the engine, the link at
// the path pointed to another file. Of these, the path naming another file
// (or none) is the file replaced.
TEST(ConnectionReopen, ComeRiapertaOnlyWhileANewOpenWouldGiveTheSame) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(db::Connection&, const fs::path& file, const fs::path& link)> change;
        bool throughALink;  // the connection opens a link to the file
        bool same, replaced;
    };
    const auto nothing = [](db::Connection&, const fs::path&, const fs::path&) {};
    const auto replace = [](db::Connection&, const fs::path& f, const fs::path&) {
        const fs::path other = f.string() + ".altro";
        testing_support::createDatabaseFile(other);
        fs::rename(other, f);
    };
    const Case cases[] = {
        {"nothing changed", nothing, false, true, false},
        {"nothing changed, through a link", nothing, true, true, false},
        {"a transaction under way", [](db::Connection& c, const fs::path&, const fs::path&) { c.begin(); }, false,
         false, false},
        {"deleted", [](db::Connection&, const fs::path& f, const fs::path&) { fs::remove(f); }, false, false, true},
        {"replaced", replace, false, false, true},
        {"replaced, through a link", replace, true, false, true},
        {"the link pointed to another file",
         [](db::Connection&, const fs::path& f, const fs::path& link) {
             const fs::path other = f.string() + ".altro";
             testing_support::createDatabaseFile(other);
             fs::remove(link);
             fs::create_symlink(other, link);
         },
         true, false, true},
        {"marked read-only",
         [](db::Connection&, const fs::path& f, const fs::path&) { testing_support::makeReadOnlyForTheEngine(f); },
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScratchFolder folder;
        const fs::path file = folder.path() / "prova.sqlite", link = folder.path() / "collegamento.sqlite";
        testing_support::createDatabaseFile(file);
        fs::create_symlink(file, link);
        db::Connection conn;
        conn.open((c.throughALink ? link : file).string());
        conn.executeScript("CREATE TABLE t (x);");
        ASSERT_TRUE(conn.comeRiaperta());
        c.change(conn, file, link);
        EXPECT_EQ(conn.comeRiaperta(), c.same);
        EXPECT_EQ(conn.fileSostituito(), c.replaced);
    }
}

}  // namespace
