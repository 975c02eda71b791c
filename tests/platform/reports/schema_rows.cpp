/*
 * Creates a database file in a scratch folder, opens it, and runs the schema script read from
 * KORVANE_SCHEMA so that each instance starts with the program's empty tables.
 */
#include "schema_rows.h"

#include <fstream>
#include <sstream>

namespace reporttest {

SchemaDatabase::SchemaDatabase() {
    const auto file = folder_.path() / "schema.sqlite";
    testing_support::createDatabaseFile(file);
    connection_.open(file.string());
    std::ifstream schema(KORVANE_SCHEMA);
    std::stringstream text;
    text << schema.rdbuf();
    connection_.executeScript(text.str());
}

}  // namespace reporttest
