/*
 * Creates the program's tables in a new file inside the object's own scratch folder.
 */
#include "support/schema_database.h"

#include "support/scratch_database.h"

namespace testing_support {

SchemaDatabase::SchemaDatabase() {
    const auto file = folder_.path() / "schema.sqlite";
    // The file must exist before the connection opens it.
    createDatabaseFile(file);
    connection_.open(file.string());
    connection_.executeScript(schemaScript());
}

}  // namespace testing_support
