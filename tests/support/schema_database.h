#pragma once
// The program's tables in a scratch database, to build reports and gather
// figures from rows as the program stores them.

#include "platform/db/connection.h"
#include "support/scratch_folder.h"

namespace testing_support {

class SchemaDatabase {
public:
    SchemaDatabase();
    db::Connection& connection() { return connection_; }

private:
    ScratchFolder folder_;
    db::Connection connection_;
};

}  // namespace testing_support
