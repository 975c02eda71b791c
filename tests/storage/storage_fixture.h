#pragma once
// A configured copy of the supplied database, the design connection open
// on it, the report windows with the steps that follow them and the
// summary panel registered, and stand-ins for the question windows that
// saving and printing open.

#include <gtest/gtest.h>

#include <string>

#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "platform/reports/document.h"
#include "session/design_state.h"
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
