// The sql command tells a refusal as the programs tell theirs: a statement
// that only reads, refused, is a read that did not happen; only a refused
// write says that nothing was saved.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "script_runner.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

struct Case {
    const char* statement;
    const char* told;    // the words of the refusal
    const char* unsaid;  // words it must not have
};

TEST(SqlCommand, ARefusalIsToldAsTheReadOrWriteItWas) {
    const testing_support::ScratchFolder here;
    // A database with none of the program's tables.
    const std::string database = (here.path() / "altro.sqlite").string();
    testing_support::createDatabaseFile(database);
    const Case cases[] = {
        {"SELECT * FROM stampa", "Lettura dal database non riuscita", "Nessun dato è stato salvato"},
        {"  select count(*) from stampa", "I dati richiesti non sono stati letti", "Nessun dato è stato salvato"},
        {"DELETE FROM stampa", "Scrittura nel database non riuscita", "I dati richiesti non sono stati letti"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        std::ostringstream report;
        const scenario::Result result = scenario::runScript({"database " + database, std::string("sql ") + c.statement},
                                                            testing_support::templateDatabaseFile(), report);
        EXPECT_TRUE(result.commandFailed) << report.str();
        EXPECT_NE(report.str().find(c.told), std::string::npos) << report.str();
        EXPECT_EQ(report.str().find(c.unsaid), std::string::npos) << report.str();
    }
}

}  // namespace
