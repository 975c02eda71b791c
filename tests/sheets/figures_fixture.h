#pragma once
// The sheets' tables in a scratch database, to gather the figures of rows
// as the program writes them; numbers shown with the decimal comma.

#include <gtest/gtest.h>

#include <string>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace figurestest {

class FiguresTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto file = folder_.path() / "figures.sqlite";
        testing_support::createDatabaseFile(file);
        connection_.open(file.string());
        connection_.executeScript(testing_support::schemaScript());
        basic::setDecimalSeparator(',');
    }
    void TearDown() override { basic::setDecimalSeparator('.'); }

    // A row of the table with the columns given (the others NULL).
    void riga(const std::string& table, const std::string& columns, const db::Params& values) {
        std::string marks;
        for (std::size_t i = 0; i < values.size(); ++i) marks += i ? ",?" : "?";
        connection_.execute("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")", values);
    }

    testing_support::ScratchFolder folder_;
    db::Connection connection_;
};

}  // namespace figurestest
