/*
 * Points session::config() at a database in a scratch folder, written from a script, copied from
 * the template, or taken as it is, and opens the design connection there. writeDatabase and
 * copyTemplateDatabase go through configure, which removes any earlier file, while useDatabase
 * only sets the configuration.
 */
#include "support/scratch_database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "session/config.h"
#include "session/connection.h"

namespace testing_support {

namespace {

void configure(const ScratchFolder& folder, const std::string& name) {
    session::config() = session::Config{folder.withSeparator(), name, false};
    // Removal comes after the new configuration, so databaseFile() names the new path; a missing
    // file is no error.
    std::filesystem::remove(session::databaseFile());
}

}  // namespace

const std::string& schemaScript() {
    // Read once per process; if reading throws, the next call tries again.
    static const std::string script = [] {
        std::ifstream file(KORVANE_SCHEMA_SQL);
        if (!file) throw std::runtime_error("cannot read " KORVANE_SCHEMA_SQL);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }();
    return script;
}

void writeDatabase(const ScratchFolder& folder, const std::string& name, const std::string& script,
                   const std::function<void(db::Connection&)>& rows) {
    configure(folder, name);
    createDatabaseFile(session::databaseFile());
    db::Connection conn;
    conn.open(session::databaseFile());
    conn.executeScript(script);
    // An empty rows function writes no rows.
    if (rows) rows(conn);
}

std::string templateDatabaseFile() {
    const char* file = std::getenv("KORVANE_TEMPLATE_DB");
    if (!file) throw std::runtime_error("KORVANE_TEMPLATE_DB is not set");
    return file;
}

void copyTemplateDatabase(const ScratchFolder& folder, const std::string& name) {
    // The variable is looked up first, so when it is missing nothing earlier is removed.
    const std::string templateDb = templateDatabaseFile();
    configure(folder, name);
    // copy_file fails on an existing target, which configure has removed.
    std::filesystem::copy_file(templateDb, session::databaseFile());
}

void useDatabase(const ScratchFolder& folder, const std::string& name) {
    session::config() = session::Config{folder.withSeparator(), name, false};
}

db::Connection& openDesignConnection() {
    session::apriConnessioneDesign();
    // The session's own design connection is returned, not a new one.
    return session::cnn1();
}

}  // namespace testing_support
