// The files of the databases the program has open, under every name.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/connection.h"
#include "support/scratch_folder.h"

namespace {

// The files that must never be written over while a connection has the
// database open, however the path names them; known as long as any
// connection has it open, and only then.
TEST(OpenDatabaseFiles, AreKnownUnderEveryNameWhileAConnectionIsOpen) {
    namespace fs = std::filesystem;
    testing_support::ScratchFolder folder;
    const fs::path file = folder.path() / "prova.sqlite";
    testing_support::createDatabaseFile(file);
    fs::create_directory(folder.path() / "sotto");
    fs::create_symlink(file, folder.path() / "simbolico.pdf");
    fs::create_hard_link(file, folder.path() / "stesso.pdf");
    testing_support::createDatabaseFile(folder.path() / "altro.sqlite");
    const struct {
        fs::path path;
        bool ofDatabase;
    } cases[] = {
        {file, true},
        {folder.path() / "prova.sqlite-wal", true},
        {folder.path() / "prova.sqlite-shm", true},
        {folder.path() / "prova.sqlite-journal", true},
        {folder.path() / "sotto" / ".." / "prova.sqlite", true},
        {folder.path() / "simbolico.pdf", true},
        {folder.path() / "stesso.pdf", true},
        {folder.path() / "prova.sqlite.pdf", false},
        {folder.path() / "altro.sqlite", false},
        {folder.path(), false},
    };
    auto expectKnown = [&](bool open, const char* when) {
        for (const auto& c : cases) EXPECT_EQ(db::isFileOfOpenDatabase(c.path), open && c.ofDatabase) << c.path << when;
    };
    expectKnown(false, " before any open");
    db::Connection first, second;
    first.open(file.string());
    second.open(file.string());
    expectKnown(true, " with two connections");
    first.close();
    expectKnown(true, " with one connection");
    second.close();
    expectKnown(false, " after the last close");
}

// The file a connection opened through a link stays known after the link
// is pointed to another file.
TEST(OpenDatabaseFiles, TheFileOpenedThroughALinkStaysKnown) {
    namespace fs = std::filesystem;
    testing_support::ScratchFolder folder;
    const fs::path opened = folder.path() / "a.sqlite", other = folder.path() / "b.sqlite",
                   link = folder.path() / "bralo.sqlite";
    testing_support::createDatabaseFile(opened);
    testing_support::createDatabaseFile(other);
    fs::create_symlink(opened, link);
    db::Connection conn;
    conn.open(link.string());
    fs::remove(link);
    fs::create_symlink(other, link);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        EXPECT_TRUE(db::isFileOfOpenDatabase(opened.string() + suffix)) << suffix;
}

}  // namespace
