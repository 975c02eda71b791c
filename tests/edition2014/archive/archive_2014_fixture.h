/*
 * A test fixture for the 2014 archive windows. Each test gets a fresh headless session with a
 * queued message port, an empty "archivio" database written from the schema script into a scratch
 * folder, the design connection, and the 2014 archive registration, in that order. Static helpers
 * drive controls through the user-action functions (typing, Enter, picking, clicking) and read
 * rows back from aggregati through cnn1. messages() exposes what the port has shown. The comma
 * decimal separator holds for the fixture's whole lifetime.
 */
#pragma once
// The earlier edition's archive windows on a headless application, over an
// empty database built from the schema, with the Italian decimal comma, and
// helpers that act on the windows as the user does.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aggregates/entry/sieve_sheet.h"
#include "edition2014/archive/register_archive_2014.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "session/config.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"

class Archive2014Test : public ::testing::Test {
public:
    // The session is created first so its port can be kept. The database file is written before
    // the design connection is opened, and the archive is registered last.
    void SetUp() override {
        session_.emplace();
        port_ = session_->port();
        testing_support::writeDatabase(folder_, "archivio", testing_support::schemaScript());
        testing_support::openDesignConnection();
        edition2014::registraArchivio2014();
    }
    // Ends the session explicitly. The scratch folder and the separator scope are destroyed after
    // it, with the fixture.
    void TearDown() override { session_.reset(); }

    static aggregates::SchedaAnalisi& sheet() { return forms::form<aggregates::SchedaAnalisi>("frmInserAggregati"); }
    // The dynamic_cast gives null when nothing is loaded under that name or the loaded window is
    // not a SchedaAnalisi, so tests can check that the sheet has closed.
    static aggregates::SchedaAnalisi* loadedSheet() {
        return dynamic_cast<aggregates::SchedaAnalisi*>(forms::app().loaded("frmInserAggregati"));
    }

    static void type(forms::Control& c, const std::string& text) { forms::userType(c, text); }
    static void typeEnter(forms::Control& c, const std::string& text) {
        type(c, text);
        forms::userKey(c, forms::keyEnter);
    }
    // Picks by matching the item text. If there is no match, FAIL() returns from this helper only,
    // and the calling test goes on with the failure recorded.
    static void pick(forms::Control& combo, const std::string& item) {
        for (std::size_t i = 0; i < combo.items.size(); ++i)
            if (combo.items[i] == item) return forms::userPick(combo, static_cast<int>(i));
        FAIL() << "no item " << item;
    }
    // Code, name and mode, and the total in grams mode when one is given.
    static void header(aggregates::SchedaAnalisi& s, const std::string& code, const std::string& mode,
                       const std::string& total = "") {
        // Enter is sent to the combo after the pick. The total is typed only when one is given,
        // for the grams mode.
        type(s.control("txtCodice"), code);
        type(s.control("txtAggregato"), "Aggregato " + code);
        pick(s.control("cboColonna"), mode);
        forms::userKey(s.control("cboColonna"), forms::keyEnter);
        if (!total.empty()) typeEnter(s.control("txtTotGrammi"), total);
    }
    // Enter of each value in the box the engine has just focused.
    static void enterAll(const std::vector<std::string>& values) {
        // Each value goes into whichever control the sheet has focused, so the sheet's own focus
        // changes decide where each value lands. The ASSERT stops only this helper when nothing
        // has focus.
        for (const std::string& v : values) {
            forms::Control* focused = forms::app().focusedControl();
            ASSERT_NE(focused, nullptr) << "no focus before " << v;
            typeEnter(*focused, v);
        }
    }
    static void lastEntries(aggregates::SchedaAnalisi& s, const std::string& absorption, const std::string& density) {
        type(s.control("txtAssorbimentoVal"), absorption);
        type(s.control("txtMassaVolumicaVal"), density);
    }

    static db::Recordset stored(const std::string& code) {
        return session::cnn1().query("SELECT * FROM aggregati WHERE codice = ?", {code});
    }
    static long long rows() {
        return session::cnn1().query("SELECT COUNT(*) AS n FROM aggregati").field("n").toInt64();
    }

    const std::vector<forms::Message>& messages() const { return port_->shown(); }
    // Empty text when no message has been shown.
    std::string lastMessage() const { return messages().empty() ? "" : messages().back().text; }
    forms::QueueMessagePort& port() { return *port_; }

private:
    // Declared first, so the separator is set before the session is created and is restored only
    // after every other member is destroyed.
    testing_support::DecimalSeparatorScope separator_{','};
    testing_support::ScratchFolder folder_;
    std::optional<testing_support::FreshSession> session_;
    std::shared_ptr<forms::QueueMessagePort> port_;
};
