#pragma once
// Throw-away folders and database files for tests that touch the disk.

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// A new empty folder under the system's temporary folder, or under
// `parent`, removed with everything in it when the object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        static std::atomic<int> serial{0};
        std::random_device random;
        path_ = parent / ("korvane-test-" + std::to_string(random()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as the configuration writes it: with a trailing "/".
    std::string withSeparator() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

// Creates an empty SQLite database file (db::Connection only opens files
// that exist).
inline void createDatabaseFile(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Writing a header makes it a database file rather than an empty one.
    if (rc == SQLITE_OK) rc = sqlite3_exec(handle, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    if (rc != SQLITE_OK) throw std::runtime_error("cannot create " + file.string());
}

// Leaves a database file in write-ahead-log mode, as an earlier release of
// the program leaves it: the mode is kept in the file's header, and no log
// stays beside the file once it is closed.
inline void leaveInLogMode(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    std::string mode;
    int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // The engine answers with the mode the file is in, which is not the one
    // asked for when it could not change it.
    const auto take = [](void* to, int, char** values, char**) {
        *static_cast<std::string*>(to) = values[0] ? values[0] : "";
        return 0;
    };
    if (rc == SQLITE_OK) rc = sqlite3_exec(handle, "PRAGMA journal_mode = WAL", take, &mode, nullptr);
    sqlite3_close(handle);
    if (rc != SQLITE_OK || mode != "wal") throw std::runtime_error("cannot put " + file.string() + " in log mode");
}

// The engine's files beside a database (its write-ahead log, the log's
// index, its rollback journal) that are there, by their suffix.
inline std::vector<std::string> besideTheFile(const std::filesystem::path& file) {
    std::vector<std::string> found;
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (std::filesystem::exists(file.string() + suffix)) found.emplace_back(suffix);
    return found;
}

// Marks a database file as one the engine may only read, whoever runs the
// test (permission bits do not stop root): a write format above 2 in the
// header makes the engine refuse every write as read-only.
inline void makeReadOnlyForTheEngine(const std::filesystem::path& file, bool readOnly = true) {
    std::fstream header(file, std::ios::in | std::ios::out | std::ios::binary);
    header.seekp(18);
    header.put(readOnly ? 3 : 1);
    if (!header) throw std::runtime_error("cannot mark " + file.string());
}

// The whole content of a file.
inline std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fills a file with bytes that are no database, seeded so a failure repeats.
inline void writeRandomBytes(const std::filesystem::path& file, std::size_t size = 8192) {
    std::mt19937 bytes(11);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < size; ++i) out.put(static_cast<char>(bytes() & 0xFF));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace testing_support
