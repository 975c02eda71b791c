#pragma once
// What the engine reads in a database file, to compare two files whose
// bytes may differ where the content does not (a copy's header counters).

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The schema and every row of every table, as text, in their order;
// "(illeggibile: ...)" when the engine cannot read the file.
inline std::string databaseContent(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string content;
    auto rows = [&](const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return false;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const auto* text = sqlite3_column_text(stmt, i);
                content += text ? std::string(reinterpret_cast<const char*>(text),
                                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)))
                                : "NULL";
                content += '|';
            }
            content += '\n';
        }
        return sqlite3_finalize(stmt) == SQLITE_OK;
    };
    std::vector<std::string> tables;
    bool read = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (read) {
        sqlite3_stmt* names = nullptr;
        read = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", -1, &names,
                                  nullptr) == SQLITE_OK;
        while (read && sqlite3_step(names) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(names, 0)));
        read = sqlite3_finalize(names) == SQLITE_OK && read;
    }
    read = read && rows("SELECT type, name, sql FROM sqlite_master ORDER BY rowid");
    for (const std::string& table : tables) read = read && rows("SELECT * FROM \"" + table + "\"");
    if (!read) content = "(illeggibile: " + std::string(sqlite3_errmsg(db)) + ")";
    sqlite3_close(db);
    return content;
}

}  // namespace testing_support
