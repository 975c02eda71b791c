// Two programs on one database, one of each edition, as a user with both
// open has them: each prints its own design on every sheet and stores the
// chart it showed, new or replacing its earlier one, whatever the other
// program prints meanwhile. The programs run in two processes that take
// turns; each sheet reads its rows only after the other program has
// printed, as it may at any moment.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "headless_program.h"
#include "platform/forms/application.h"
#include "platform/reports/document.h"
#include "program_user.h"
#include "sheets/report_windows.h"
#include "support/chart_rows.h"
#include "support/child_process.h"
#include "support/design_roads.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

using testing_support::Turn;

// A sheet that passes the turn just before it reads its rows.
template <class Sheet> class ReadAfterTheOther : public Sheet {
public:
    explicit ReadAfterTheOther(Turn& turn) : turn_(turn) {}
    void onLoad() override {
        turn_.pass();
        Sheet::onLoad();
    }

private:
    Turn& turn_;
};

// The design each program runs up to its summary sheet: the scripts' road,
// saved under its name, with the aggregate details.
std::string disegno(session::Edition edition, const char* nome) {
    return testing_support::stradaFinoAlNome(edition) + "\nanswer " + nome + "\nanswer s";
}

// One of the two programs, as its user drives it, on its own process.
class User : public storagetest::ProgramUser {
public:
    User(session::Edition edition, const std::string& database, std::string name, Turn& turn)
        : ProgramUser(edition, database), name_(std::move(name)) {
        forms::Application& app = forms::app();
        app.registerForm("frmStampaVapore",
                         [&turn] { return std::make_unique<ReadAfterTheOther<sheets::frmStampaVapore>>(turn); });
        app.registerForm("frmStampaUmidita",
                         [&turn] { return std::make_unique<ReadAfterTheOther<sheets::frmStampaUmidita>>(turn); });
    }

    // The text of the sheet a window shows, one item a line.
    std::string sheet(const std::string& window) const {
        std::string text;
        for (const auto& control : program_->openWindow(window).controls())
            if (control->report)
                for (const std::string& line : reports::textLines(*control->report)) text += line + "\n";
        return text;
    }

    // The sheet is this program's design, and not the other's.
    void expectOwnDesign(const std::string& window, const std::string& other) const {
        const std::string text = sheet(window);
        EXPECT_NE(text.find(name_), std::string::npos) << window << ":\n" << text;
        EXPECT_EQ(text.find(other), std::string::npos) << window << ":\n" << text;
    }

    // The rows of this design's chart in a table, in their order.
    std::vector<std::string> chart(const std::string& table) {
        return testing_support::chartRows(program_->connessioneScript(), table, name_);
    }

    // Closes the chart window: the chart stored under the name is the one
    // it showed, with the question first when one was stored before.
    void closeChart(const std::vector<std::string>& shown, bool replacing) {
        ASSERT_GT(shown.size(), 20u);
        if (replacing) port_->queue(forms::MsgResult::Yes);
        const std::size_t before = port_->shown().size();
        act("close frmStampaGrafico");
        EXPECT_EQ(port_->shown().size(), before + (replacing ? 1 : 0));
        EXPECT_EQ(port_->pendingAnswers(), 0u);
        EXPECT_EQ(chart("MisceleSalvate"), shown);
    }

private:
    std::string name_;
};

TEST(TwoPrograms, EachPrintsItsOwnDesignAndStoresTheChartItShowed) {
    testing_support::ScratchFolder folder;
    const std::string database = (folder.path() / "bralo.sqlite").string();
    std::filesystem::copy_file(testing_support::templateDatabaseFile(), database);
    {
        db::Connection setup;
        setup.open(database);
        setup.executeScript(testing_support::kAggregatiDellaStrada);
    }

    testing_support::inTurns(
        [&](Turn& turn) {
            User a(session::Edition::Current, database, "PONTE A", turn);
            a.act(
                disegno(session::Edition::Current, "ponte a"));  // its summary sheet reads after the other has printed
            a.expectOwnDesign("frmStampaVapore", "PONTE B");
            a.act("close frmStampaVapore\nanswer 1\nanswer 2\nanswer S4\nconfirm G20");
            const std::vector<std::string> fuller = a.chart("Grafico");
            turn.pass();  // the other draws its chart
            a.closeChart(fuller, false);
            a.act("answer 4\nset frmQuery29.txtUmiditaMod1 3,5\nclick frmQuery29.cmdConferm");
            a.expectOwnDesign("frmStampaUmidita", "PONTE B");
            // Another combination, whose chart replaces the stored one.
            a.act("close frmStampaUmidita\nanswer 2\nanswer 2\nanswer 2\nanswer S4\nconfirm G20");
            const std::vector<std::string> bolomey = a.chart("Grafico");
            EXPECT_NE(bolomey, fuller);
            turn.pass();
            a.closeChart(bolomey, true);
        },
        [&](Turn& turn) {
            User b(session::Edition::Earlier, database, "PONTE B", turn);
            b.act(disegno(session::Edition::Earlier, "ponte b"));
            b.expectOwnDesign("frmStampaVapore", "PONTE A");
            b.act("close frmStampaVapore\nanswer 2\nanswer 2\nanswer S4\nanswer G20");
            const std::vector<std::string> bolomey = b.chart("Grafico");
            turn.pass();
            b.closeChart(bolomey, false);
            b.act("answer 4\nclick frmQuery29.cmdConferm");
            b.expectOwnDesign("frmStampaUmidita", "PONTE A");
            b.act("close frmStampaUmidita\nanswer 2\nanswer 1\nanswer 2\nanswer S4\nanswer G20");
            const std::vector<std::string> fuller = b.chart("Grafico");
            turn.pass();
            b.closeChart(fuller, true);
        });
}

}  // namespace
