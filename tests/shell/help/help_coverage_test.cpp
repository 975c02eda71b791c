// Every window a design can show has a help text in the supplied database.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/db/connection.h"
#include "questions/cement/cement_windows.h"
#include "questions/completion/completion_windows.h"
#include "questions/exposure/exposure_windows.h"
#include "questions/question_families.h"
#include "questions/setup/setup_windows.h"
#include "questions/strength/strength_windows.h"
#include "questions/workability/workability_windows.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"
#include "wizard/dispatch_table.h"

namespace {

// Collects the window codes from the supplied template database whose Help text is not blank once
// trimmed, so a code whose text is only spaces counts as missing.
std::set<std::string> helpCodes() {
    db::Connection connection;
    connection.open(testing_support::templateDatabaseFile());
    std::set<std::string> codes;
    db::Recordset rows = connection.query("SELECT Finestra FROM Help WHERE length(trim(Help)) > 0");
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) codes.insert(rows["Finestra"].toText());
    return codes;
}

TEST(HelpCoverage, EveryDispatcherCodeHasAText) {
    const auto codes = helpCodes();
    const testing_support::FreshSession session;
    // The families are registered inside a fresh session before the dispatcher's codes are listed.
    questions::registraFamiglie();
    for (std::string_view entry : wizard::codiciInVigore()) {
        std::string code(entry);
        // Starting a design and Back are no windows; no window sends "0_3".
        if (code == "0" || code == "IND" || code == "0_3") continue;
        EXPECT_TRUE(codes.count(code)) << "manca l'aiuto per il codice " << code;
    }
}

TEST(HelpCoverage, EveryQuestionWindowHasAText) {
    const auto codes = helpCodes();
    // Each family's window table is checked row by row: every row's codice must be among the help
    // codes.
    for (auto rows : {questions::finestreEsposizione(), questions::finestreImpostazione(),
                      questions::finestreResistenza(), questions::finestreCemento(), questions::finestreLavorabilita(),
                      questions::finestreAggregati(), questions::finestreCompletamento()})
        for (const auto& row : rows) EXPECT_TRUE(codes.count(row.codice)) << "manca l'aiuto per " << row.codice;
}

TEST(HelpCoverage, ArchiveAndReportWindowsHaveATextToo) {
    const auto codes = helpCodes();
    // Archive and report window codes, checked by name.
    for (const char* code : {"EAG", "IAG", "STV", "STU", "PRTG1", "PRTG3"}) EXPECT_TRUE(codes.count(code)) << code;
}

}  // namespace
