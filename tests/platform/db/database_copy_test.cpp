// A database copied within one state of its file holds that state: what
// another program commits meanwhile reaches neither what the connection
// reads nor the copy, in either journal mode, and the copy is left in
// rollback-journal mode.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/connection.h"
#include "support/database_content.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Handle opened(const fs::path& file) {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    return {handle, sqlite3_close};
}

std::string headerBytes(const fs::path& file, int from, int count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const bool read = fd >= 0 && ::pread(fd, bytes.data(), bytes.size(), from) == count;
    if (fd >= 0) ::close(fd);
    return read ? bytes : "";
}

TEST(DatabaseCopy, ACopyMadeInOneStateHoldsThatState) {
    for (const bool log : {false, true}) {
        SCOPED_TRACE(log ? "write-ahead log" : "rollback journal");
        const testing_support::ScratchFolder folder;
        const fs::path file = folder.path() / "modello.sqlite", copy = folder.path() / "copia.sqlite";
        const Handle other = opened(file);
        ASSERT_EQ(sqlite3_exec(other.get(),
                               log ? "PRAGMA journal_mode = WAL; CREATE TABLE t (x); INSERT INTO t VALUES (1);"
                                   : "CREATE TABLE t (x); INSERT INTO t VALUES (1);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        const std::string before = testing_support::databaseContent(file);

        db::Connection source;
        source.openInLettura(file.string());
        {
            const db::StatoUnico state(source);
            EXPECT_TRUE(source.ha("t", "x"));
            // In log mode the other program's change goes through; with the
            // rollback journal it waits for the state's end (refused here, at
            // once).
            EXPECT_EQ(sqlite3_exec(other.get(), "INSERT INTO t VALUES (2); CREATE TABLE dopo (y);", nullptr, nullptr,
                                   nullptr) == SQLITE_OK,
                      log);
            EXPECT_FALSE(source.ha("dopo"));
            const int fd = ::open(copy.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0);
            source.copiaIn(fd);
            ::close(fd);
        }
        EXPECT_EQ(testing_support::databaseContent(copy), before);
        EXPECT_EQ(headerBytes(copy, 18, 2), std::string("\1\1", 2));
        // The state ends with the object: the next read sees the change.
        EXPECT_EQ(source.query("SELECT count(*) AS n FROM t").field("n"), db::Value(log ? 2 : 1));
    }
}

}  // namespace
