#pragma once
// Databases of a test's own in a scratch folder, configured as the
// program's database (session::config()).

#include <functional>
#include <string>

#include "platform/db/connection.h"
#include "support/scratch_folder.h"

namespace testing_support {

// The text of data/schema.sql, the tables of the supplied database.
const std::string& schemaScript();

// Configures the database `name` in the folder and writes it afresh (a file
// left by an earlier case is replaced): `script` on a new file, then
// `rows` on the same connection, which is closed again.
void writeDatabase(const ScratchFolder& folder, const std::string& name, const std::string& script,
                   const std::function<void(db::Connection&)>& rows = {});

// The supplied database that the build wrote (environment
// KORVANE_TEMPLATE_DB); throws when it is not set.
std::string templateDatabaseFile();

// Configures the database `name` in the folder as a copy of the supplied
// database; throws when it is not set.
void copyTemplateDatabase(const ScratchFolder& folder, const std::string& name);

// Configures the database `name` in the folder, as it is (a new session
// starts from the defaults).
void useDatabase(const ScratchFolder& folder, const std::string& name);

// Opens the design connection on the configured database.
db::Connection& openDesignConnection();

}  // namespace testing_support
