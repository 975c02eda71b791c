// A file at a database's journal or log name, with no database there, is
// told as the engine then takes it: each kind is held against what the
// engine does with that file once a database is made at the name and read.

#include "platform/db/stray_files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/ended_writer.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using Kind = db::FileAccantoOrfano;
using testing_support::bytesOf;

// A database whose writer ended after `sql`, then removed: what it left
// beside its name stays.
void leftBy(const fs::path& file, const char* sql) {
    testing_support::createDatabaseFile(file);
    // The first run makes table t holding a 5000-byte blob, so the file spans several pages for
    // the second run to change.
    testing_support::endedMidway(file, "CREATE TABLE t (x); INSERT INTO t VALUES (zeroblob(5000));");
    testing_support::endedMidway(file, sql);
    // Only the database goes, so whatever the ended writer left at the journal or log name stays
    // behind with no database.
    fs::remove(file);
}

// With the page cache held to two pages, inserting 2000 rows and then updating them makes the
// engine spill changed pages into the file before commit. The journal left behind therefore holds
// pages that differ from the file.
const char* const kHalfwayChange =
    "PRAGMA cache_size = 2; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
    "INSERT INTO t SELECT zeroblob(100) FROM n; UPDATE t SET x = 1;";
// Automatic checkpoints are off, so the 2000 committed rows stay in the log as frames and are
// never copied into the database.
const char* const kLoggedChange =
    "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + "
    "1 FROM n WHERE i < 2000) INSERT INTO t SELECT zeroblob(100) FROM n;";

// The log's header given another format number, its checksum summed anew
// (words in the order its magic number gives: this machine's).
void otherLogFormat(const fs::path& log) {
    std::fstream bytes(log, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char header[32];
    bytes.read(reinterpret_cast<char*>(header), sizeof header);
    // When bit 0 of header byte 3 is set, a word is read most significant byte first; when it is
    // clear, least significant byte first.
    const auto word = [&](int at) {
        return (header[3] & 1) != 0 ? (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
                                          (std::uint32_t{header[at + 2]} << 8) | header[at + 3]
                                    : (std::uint32_t{header[at + 3]} << 24) | (std::uint32_t{header[at + 2]} << 16) |
                                          (std::uint32_t{header[at + 1]} << 8) | header[at];
    };
    // Byte 7 is the lowest byte of the big-endian format word at offset 4, so the format number
    // rises by one.
    header[7] += 1;
    std::uint32_t s1 = 0, s2 = 0;
    // The sum covers bytes 0 to 23 in word pairs, with at taking 0, 8 and 16. Each round adds the
    // first word plus s2 to s1, then the second word plus the new s1 to s2. The unsigned sums wrap
    // around.
    for (int at = 0; at < 24; at += 8) {
        s1 += word(at) + s2;
        s2 += word(at + 4) + s1;
    }
    // For i = 0..3 the shifts are 24, 16, 8 and 0, so s1 and s2 are stored most significant byte
    // first at bytes 24 and 28.
    for (int i = 0; i < 4; ++i) {
        header[24 + i] = static_cast<unsigned char>(s1 >> (24 - 8 * i));
        header[28 + i] = static_cast<unsigned char>(s2 >> (24 - 8 * i));
    }
    // The read left the position at 32, so the write must return to 0 to overwrite the header.
    bytes.seekp(0);
    bytes.write(reinterpret_cast<const char*>(header), sizeof header);
}

void flipByte(const fs::path& file, std::streamoff at) {
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekg(at);
    const char was = static_cast<char>(bytes.get());
    bytes.seekp(at);
    // XOR with a nonzero mask always changes the byte.
    bytes.put(static_cast<char>(was ^ 0x55));
}

// What the engine does with what stands beside `file` when a new database
// is made there and read.
enum class Engine { Changes, CannotRead, Deletes, Leaves };

Engine whatTheEngineDoes(const fs::path& file, const fs::path& beside) {
    // Made elsewhere and copied in whole, as the program makes one.
    const testing_support::ScratchFolder elsewhere;
    const fs::path made = elsewhere.path() / "nuovo.sqlite";
    {
        sqlite3* handle = nullptr;
        sqlite3_open(made.c_str(), &handle);
        sqlite3_exec(handle, "CREATE TABLE nuova (y); INSERT INTO nuova VALUES ('intatta');", nullptr, nullptr,
                     nullptr);
        sqlite3_close(handle);
    }
    // copy_file with default options throws if a file already stands at the name, so each case
    // must leave none.
    fs::copy_file(made, file);
    // Bytes are taken before the open, so any rollback or log replay the engine applies then shows
    // as a difference.
    const std::string before = bytesOf(file);
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    sqlite3_stmt* statement = nullptr;
    // read is true only if the statement prepares and yields a row.
    const bool read = sqlite3_prepare_v2(handle, "SELECT y FROM nuova", -1, &statement, nullptr) == SQLITE_OK &&
                      sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    // A changed file wins over a failed read. Only an unchanged, readable file is judged by
    // whether the stray file still exists.
    if (bytesOf(file) != before) return Engine::Changes;
    if (!read) return Engine::CannotRead;
    return fs::exists(beside) ? Engine::Leaves : Engine::Deletes;
}

TEST(StrayFiles, EachIsToldAsTheEngineTakesIt) {
    struct Case {
        const char* name;
        const char* suffix;
        std::function<void(const fs::path& file, const fs::path& beside)> make;
        Kind kind;
        Engine engine;
    };
    const Case cases[] = {
        {"a journal of a change left halfway", "-journal",
         [](const fs::path& f, const fs::path&) { leftBy(f, kHalfwayChange); }, Kind::Modifiche, Engine::Changes},
        {"an empty journal, left by truncation", "-journal",
         [](const fs::path& f, const fs::path&) {
             // TRUNCATE mode cuts the journal to zero length at commit instead of deleting it.
             leftBy(f, "PRAGMA journal_mode = TRUNCATE; INSERT INTO t VALUES (1);");
         },
         Kind::Innocuo, Engine::Leaves},
        {"a journal whose header is zeros, left by a persistent journal", "-journal",
         [](const fs::path& f, const fs::path&) {
             // PERSIST mode zeroes the journal header at commit and keeps the file.
             leftBy(f, "PRAGMA journal_mode = PERSIST; INSERT INTO t VALUES (1);");
         },
         Kind::Innocuo, Engine::Leaves},
        // Left be when read; the first change writes over it and deletes it.
        {"a file of the user's at the journal's name whose first byte is 0", "-journal",
         [](const fs::path&, const fs::path& b) {
             std::ofstream(b, std::ios::binary) << std::string(1, '\0') << "appunti";
         },
         Kind::Estraneo, Engine::Leaves},
        {"a text at the journal's name", "-journal",
         [](const fs::path&, const fs::path& b) { std::ofstream(b) << "appunti del cantiere"; }, Kind::Estraneo,
         Engine::Deletes},
        {"a log holding changes that commit, over many pages", "-wal",
         [](const fs::path& f, const fs::path&) { leftBy(f, kLoggedChange); }, Kind::Modifiche, Engine::Changes},
        {"an empty log", "-wal", [](const fs::path&, const fs::path& b) { std::ofstream{b}; }, Kind::Innocuo,
         Engine::Leaves},
        {"a log of its header alone", "-wal",
         [](const fs::path& f, const fs::path& b) {
             leftBy(f, kLoggedChange);
             // Keeping 32 bytes leaves the header and drops every frame.
             fs::resize_file(b, 32);
         },
         Kind::Innocuo, Engine::Deletes},
        {"a log whose first change is damaged", "-wal",
         [](const fs::path& f, const fs::path& b) {
             leftBy(f, kLoggedChange);
             // The offset skips the 32-byte log header and the first frame's 24-byte header,
             // landing 100 bytes into that frame's page.
             flipByte(b, 32 + 24 + 100);
         },
         Kind::Innocuo, Engine::Deletes},
        {"a log whose header is damaged", "-wal",
         [](const fs::path& f, const fs::path& b) {
             leftBy(f, kLoggedChange);
             // Byte 20 lies within the 24 bytes the header checksum covers, so the stored checksum
             // no longer matches.
             flipByte(b, 20);
         },
         Kind::Innocuo, Engine::Deletes},
        {"a log of another format", "-wal",
         [](const fs::path& f, const fs::path& b) {
             leftBy(f, kLoggedChange);
             otherLogFormat(b);
         },
         Kind::Illeggibile, Engine::CannotRead},
        {"a text at the log's name", "-wal",
         [](const fs::path&, const fs::path& b) { std::ofstream(b) << "appunti del cantiere"; }, Kind::Estraneo,
         Engine::Deletes},
        {"a folder at the log's name", "-wal", [](const fs::path&, const fs::path& b) { fs::create_directory(b); },
         Kind::Illeggibile, Engine::CannotRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::ScratchFolder folder;
        const fs::path file = folder.path() / "bralo.sqlite", beside = file.string() + c.suffix;
        c.make(file, beside);
        // Each case must leave only the stray file, since whatTheEngineDoes copies a database in
        // at this name.
        ASSERT_FALSE(fs::exists(file));
        // Logs are told by registroOrfano and journals by giornaleOrfano. The kind is told before
        // the engine runs, because the engine may change or delete the stray file.
        const Kind told = std::string(c.suffix) == "-wal" ? db::registroOrfano(beside) : db::giornaleOrfano(beside);
        EXPECT_EQ(told, c.kind);
        EXPECT_EQ(whatTheEngineDoes(file, beside), c.engine);
    }
}

}  // namespace
