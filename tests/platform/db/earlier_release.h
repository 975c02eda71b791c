#pragma once
// A program of an earlier release on a database, as the connection's tests
// play it: it puts the file in write-ahead-log mode and holds it open so
// until it goes.

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace db_testing {

class EarlierRelease {
public:
    explicit EarlierRelease(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        run("PRAGMA journal_mode = WAL; SELECT count(*) FROM sqlite_master;");
    }
    ~EarlierRelease() { sqlite3_close(handle_); }
    EarlierRelease(const EarlierRelease&) = delete;
    EarlierRelease& operator=(const EarlierRelease&) = delete;
    void run(const std::string& sql) {
        if (sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(handle_));
    }
    // The first column of the first row, as text.
    std::string text(const std::string& sql) {
        std::string first;
        const auto take = [](void* to, int, char** values, char**) {
            *static_cast<std::string*>(to) = values[0] ? values[0] : "";
            return 1;
        };
        sqlite3_exec(handle_, sql.c_str(), take, &first, nullptr);
        return first;
    }

private:
    sqlite3* handle_ = nullptr;
};

}  // namespace db_testing
