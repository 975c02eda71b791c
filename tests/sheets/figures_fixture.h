#pragma once
// The sheets' tables in a scratch database, to gather the figures of rows
// as the program writes them; numbers shown with the decimal comma.

#include <gtest/gtest.h>

#include <string>

#include "platform/db/connection.h"
#include "support/headless_application.h"
#include "support/schema_database.h"

namespace figurestest {

class FiguresTest : public ::testing::Test {
protected:
    // A row of the table with the columns given (the others NULL).
    void riga(const std::string& table, const std::string& columns, const db::Params& values) {
        std::string marks;
        for (std::size_t i = 0; i < values.size(); ++i) marks += i ? ",?" : "?";
        connection_.execute("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")", values);
    }

    testing_support::SchemaDatabase schema_;
    db::Connection& connection_ = schema_.connection();
    testing_support::DecimalSeparatorScope separator_{','};
};

}  // namespace figurestest
