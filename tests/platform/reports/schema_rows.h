#pragma once
// The program's tables in a scratch database, to build reports from rows
// as the program stores them.

#include <string>

#include "platform/db/connection.h"
#include "support/scratch_folder.h"

namespace reporttest {

class SchemaDatabase {
public:
    SchemaDatabase();
    db::Connection& connection() { return connection_; }

private:
    testing_support::ScratchFolder folder_;
    db::Connection connection_;
};

}  // namespace reporttest
