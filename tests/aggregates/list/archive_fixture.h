/*
 * Gives each test a fresh session and a scratch "archivio" database written from the schema, with
 * a second connection opened on it. It also registers the edition's windows and shows the main
 * window. The static helpers find the archive list and act on it through user actions, and the
 * messages shown are read from the session's port. The members are built in declared order: the
 * comma separator first, then the folder, connection, session and port.
 */
#pragma once
// The current edition's windows on a headless application, an empty archive
// built from the schema, the Italian decimal comma, and helpers that act on
// the archive list as the user does.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aggregates/entry/sieve_sheet.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "session/config.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "shell/editions.h"
#include "shell/main_window.h"
#include "support/headless_application.h"
#include "support/open_window.h"
#include "support/scratch_database.h"

class ArchiveTest : public ::testing::Test {
public:
    // The session is created first, so that port() and databaseFile() refer to it. The file is
    // written before db_ opens it.
    void SetUp() override {
        session_.emplace();
        port_ = session_->port();
        testing_support::writeDatabase(folder_, "archivio", testing_support::schemaScript());
        db_.open(session::databaseFile());
        shell::registerEdition();
        shell::mdi().show();
    }
    // The session is reset here, before the remaining members are destroyed in reverse order.
    void TearDown() override { session_.reset(); }

    // A row of aggregati with only the listed columns.
    void store(const std::string& code, int series, int mode = 1) {
        // Columns not listed here are left to the table's defaults. Values are bound as
        // parameters, so an apostrophe in a code needs no escaping.
        db_.execute("INSERT INTO aggregati (codice, NomeAggregato, TipoVaglio, TipoColonna) VALUES (?, ?, ?, ?)",
                    {code, "Aggregato " + code, series, mode});
    }
    db::Connection& database() { return db_; }
    long long count(const std::string& code) {
        return db_.query("SELECT codice FROM aggregati WHERE codice = ?", {code}).recordCount();
    }

    static void menuAggregati() { forms::userMenu(*forms::findMenu(shell::mdi().menus, "Aggregati")); }
    static forms::Window& list() { return testing_support::aperta("frmElencoAggregati"); }
    static forms::Control& listControl(const std::string& name, int index = -1) { return list().control(name, index); }
    static std::vector<std::string> codes() { return listControl("lstAggregati").items; }
    static void click(const std::string& name, int index = -1) { forms::userClick(listControl(name, index)); }
    // Picks the first item that equals the code exactly, with case counting. If none matches, FAIL
    // ends the helper and the test fails.
    static void select(const std::string& code) {
        forms::Control& lst = listControl("lstAggregati");
        for (std::size_t i = 0; i < lst.items.size(); ++i)
            if (lst.items[i] == code) return forms::userPick(lst, static_cast<int>(i));
        FAIL() << "no code " << code;
    }
    // Gives nullptr when that window is not loaded or is not a SchedaAnalisi.
    static aggregates::SchedaAnalisi* sheet(const std::string& name) {
        return dynamic_cast<aggregates::SchedaAnalisi*>(forms::app().loaded(name));
    }

    const std::vector<forms::Message>& messages() const { return port_->shown(); }
    forms::QueueMessagePort& port() { return *port_; }

private:
    // Being the first member, the comma separator is set before everything else and restored last.
    testing_support::DecimalSeparatorScope separator_{','};
    testing_support::ScratchFolder folder_;
    db::Connection db_;
    std::optional<testing_support::FreshSession> session_;
    std::shared_ptr<forms::QueueMessagePort> port_;
};
