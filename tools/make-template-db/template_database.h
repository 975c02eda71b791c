#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

// A database file being written. Every failure throws std::runtime_error
// carrying SQLite's own message.
class TemplateDatabase {
public:
    explicit TemplateDatabase(const std::filesystem::path& file);
    ~TemplateDatabase();
    TemplateDatabase(const TemplateDatabase&) = delete;
    TemplateDatabase& operator=(const TemplateDatabase&) = delete;

    // Runs a script of statements that take no parameters.
    void execute(const std::string& sql);

    // Inserts the rows into the columns of the table. Fields are bound as
    // parameters: empty fields as NULL, whole numbers as integers, other
    // numbers as reals, anything else as text.
    void insertRows(const std::string& table, const std::vector<std::string>& columns,
                    const std::vector<std::vector<std::string>>& rows);

private:
    [[noreturn]] void fail(const std::string& what) const;

    sqlite3* db_ = nullptr;
};
