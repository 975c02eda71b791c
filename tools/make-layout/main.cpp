// make-layout schema.sql OUT.cpp
//
// Writes storage::colonneDelLayout(): every column of every table that
// schema.sql makes, in the order it makes them, as the engine reads them,
// so that the programs check a database against the layout without making
// the schema at every start.

#include <sqlite3.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A C++ string literal of a name.
std::string literal(const unsigned char* name) {
    std::string text = "\"";
    for (const unsigned char* c = name; *c; ++c) {
        if (*c == '"' || *c == '\\') text += '\\';
        text += static_cast<char>(*c);
    }
    return text + '"';
}

std::string layoutSource(const std::string& schema) {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) throw std::runtime_error("no database in memory");
    std::string failure;
    sqlite3_stmt* columns = nullptr;
    std::ostringstream out;
    if (sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "SELECT m.name, c.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS c "
                           "WHERE m.type = 'table' ORDER BY m.rowid, c.cid",
                           -1, &columns, nullptr) != SQLITE_OK) {
        failure = sqlite3_errmsg(db);
    } else {
        out << "// Made by make-layout from data/schema.sql.\n#include \"storage/database_layout.h\"\n\n"
               "namespace {\n\nconst storage::ColonnaDelLayout kColonne[] = {\n";
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(columns)) == SQLITE_ROW)
            out << "    {" << literal(sqlite3_column_text(columns, 0)) << ", "
                << literal(sqlite3_column_text(columns, 1)) << "},\n";
        // A layout cut short would let databases without its last columns pass.
        if (step != SQLITE_DONE) failure = sqlite3_errmsg(db);
        out << "};\n\n}  // namespace\n\nstd::span<const storage::ColonnaDelLayout> storage::colonneDelLayout() { "
               "return kColonne; }\n";
    }
    sqlite3_finalize(columns);
    sqlite3_close(db);
    if (!failure.empty()) throw std::runtime_error("schema: " + failure);
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-layout schema.sql OUT.cpp\n";
        return 2;
    }
    try {
        const std::string source = layoutSource(fileText(argv[1]));
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        if (!(out << source) || !out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "make-layout: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
