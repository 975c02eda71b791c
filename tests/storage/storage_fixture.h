#pragma once
// A configured copy of the supplied database, the design connection open
// on it, the report windows with the steps that follow them and the
// summary panel registered, and stand-ins for the question windows that
// saving and printing open.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "platform/reports/document.h"
#include "session/design_state.h"
#include "storage/design_record.h"
#include "support/headless_application.h"
#include "support/scratch_folder.h"

namespace storagetest {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    forms::QueueMessagePort& messages();
    bool open(const std::string& window) const;
    // A query's first column of the first row, as text ("" without rows).
    std::string sql(const std::string& query, const db::Params& params = {});
    long long count(const std::string& query, const db::Params& params = {});
    // Every text of a report window's document: texts, cells and chart titles.
    std::string reportText(const std::string& window) const;

    testing_support::ScratchFolder folder;
    testing_support::FreshSession session;
};

// The two editions, each with its design record and what a saved design
// of it gives otherwise than the other's.
struct Edition {
    const char* name;
    const storage::RigaMix& (*record)();
    const char* cylinders;             // the edition's word for cylinder specimens
    basic::Integer airLoss;            // the strength loss the reload gives entrained air
    std::set<std::string> notCarried;  // fields of the saved design the edition's record lacks

    // Loads the saved design of that name as the edition's Carica does.
    void reload(const std::string& name) const;
};
// The current edition, then the earlier one.
extern const std::array<Edition, 2> kEditions;

// A finished design with every part of the record in use: steam curing,
// cylinder specimens, formwork removal, admixtures and aggressive agents.
session::DesignState completeDesign();

// The design in memory before a load: a value in every field that no saved
// design holds, so a field the load leaves alone, or a reading that leans
// on a field not yet read, shows.
session::DesignState designBefore();

// The texts of a document, one per line.
std::string documentText(const reports::Document& document);

}  // namespace storagetest
