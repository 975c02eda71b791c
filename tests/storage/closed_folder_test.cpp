// A folder on the way to the database closed for a moment, as the owner of
// a shared folder may close it: while it lasts, a step that would store
// something is refused in words that name that folder, and what asked for
// it stays (the chart, the design, the question); the same step goes through
// once the folder opens again, without a restart. Run as an unprivileged
// user, so that permission bits apply.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "leaving_a_chart.h"
#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "program_user.h"
#include "support/child_process.h"
#include "support/design_roads.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using session::Edition;

class User : public storagetest::ProgramUser {
public:
    using ProgramUser::ProgramUser;
    std::string questionWindow() const { return program_->questionWindow().name(); }
};

// The database in a folder below one that is closed for a moment.
struct SharedFolder {
    explicit SharedFolder(const std::string& suppliedBytes) {
        fs::create_directories(database.parent_path());
        std::ofstream(database, std::ios::binary) << suppliedBytes;
        db::Connection conn;
        conn.open(database.string());
        conn.executeScript(testing_support::kAggregatiDellaStrada);
    }
    // While `act` runs, the folder cannot be entered.
    void closedWhile(const std::function<void()>& act) const {
        fs::permissions(closed, fs::perms::none);
        act();
        fs::permissions(closed, fs::perms::owner_all);
    }
    std::string stored(const std::string& query) const {
        db::Connection other;
        other.open(database.string());
        const db::Recordset rows = other.query(query);
        return rows.empty() ? "" : rows.rows().front().front().toText();
    }
    std::string refusal(const std::string& undone) const {
        return "Errore: Scrittura nel database non riuscita: il file non si può raggiungere (mancano i permessi per "
               "entrare nella cartella " +
               closed.string() + ").\rDatabase: " + database.string() + "\r" + undone +
               ": rendere raggiungibile quella cartella, poi ripetere l'operazione.";
    }

    testing_support::ScratchFolder own;
    fs::path closed = own.path() / "esterna";
    fs::path database = closed / "db" / "bralo.sqlite";
};

class ClosedFolder : public ::testing::TestWithParam<Edition> {
protected:
    // Copied where the unprivileged user may read it: the build's may lie in
    // a folder closed to it (a checkout under root's home).
    const std::string supplied = testing_support::bytesOf(testing_support::templateDatabaseFile());
};

INSTANTIATE_TEST_SUITE_P(BothEditions, ClosedFolder, ::testing::Values(Edition::Current, Edition::Earlier),
                         [](const auto& edition) { return edition.param == Edition::Current ? "Current" : "Earlier"; });

// Leaving a chart, which stores its curve: refused while the folder is
// closed, the chart staying open; the same action stores it afterwards.
TEST_P(ClosedFolder, LeavingAChartStoresItsCurveOnceTheFolderOpens) {
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const storagetest::LeavingAChart& c : storagetest::waysOfLeavingAChart()) {
                SCOPED_TRACE(c.leave);
                const SharedFolder shared(supplied);
                User user(GetParam(), shared.database.string());
                user.act(testing_support::stradaFinoAlNome(GetParam()) +
                         "\nanswer ponte\nanswer s\nclose frmStampaVapore\nanswer 1\nanswer 2\nanswer S4\nanswer G20");
                ASSERT_TRUE(testing_support::isShown("frmStampaGrafico"));

                shared.closedWhile([&] { user.act(c.leave); });
                EXPECT_EQ(user.lastMessage(),
                          shared.refusal("La curva del foglio \"Curva granulometrica - PONTE\" non è ancora salvata e "
                                         "il foglio resta aperto"));
                EXPECT_TRUE(testing_support::isShown("frmStampaGrafico"));
                EXPECT_FALSE(c.leftDone());
                EXPECT_EQ(shared.stored("SELECT count(*) FROM MisceleSalvate"), "0");

                user.act(c.leave);
                EXPECT_FALSE(testing_support::isShown("frmStampaGrafico"));
                EXPECT_TRUE(c.leftDone());
                EXPECT_EQ(shared.stored("SELECT count(*) > 20 FROM MisceleSalvate WHERE Nome = 'PONTE'"), "1");
            }
        }))
        GTEST_SKIP() << *skipped;
}

// Saving a design: refused while the folder is closed, the name question
// staying in front; the same name saves it afterwards, and so does the next
// design.
TEST_P(ClosedFolder, ADesignIsSavedOnceTheFolderOpens) {
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            const SharedFolder shared(supplied);
            User user(GetParam(), shared.database.string());
            const std::string road = testing_support::stradaFinoAlNome(GetParam());
            user.act(road);
            const std::string nameQuestion = user.questionWindow();
            shared.closedWhile([&] { user.act("answer ponte"); });
            EXPECT_EQ(user.lastMessage(), shared.refusal("Nessun dato è stato salvato"));
            EXPECT_EQ(user.questionWindow(), nameQuestion);
            EXPECT_EQ(shared.stored("SELECT count(*) FROM MIXFILE"), "0");

            user.act("answer ponte");
            EXPECT_NE(user.questionWindow(), nameQuestion);
            user.act(road + "\nanswer viadotto");
            EXPECT_EQ(shared.stored("SELECT group_concat(NOMEMIX, ' ') FROM (SELECT NOMEMIX FROM MIXFILE ORDER BY 1)"),
                      "PONTE VIADOTTO");
        }))
        GTEST_SKIP() << *skipped;
}

}  // namespace
