/*
 * Provides the gtest fixture shared by the sheet tests. Each test gets a fresh headless session
 * with the aggregate sheets registered and a comma as the decimal separator, then drives a sheet
 * only through simulated typing, Enter and combo picks, so the sheet's own handlers run as they
 * would for a user. Column helpers read a whole family of row boxes back as text, 1-based rows
 * into 0-based vectors. Messages are read from the session's queue port, so tests can assert both
 * the values and the prompts shown.
 */
#pragma once
// A headless application with the two sieve-analysis sheets registered,
// Italian decimal comma, and helpers that act on a sheet as the user does.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aggregates/entry/register_sheets.h"
#include "aggregates/entry/sieve_sheet.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "session/design_state.h"
#include "support/headless_application.h"

class SheetTest : public ::testing::Test {
public:
    // The session must exist before its port is read and the sheets are registered. emplace also
    // replaces a session left by an earlier SetUp, which lets a test call SetUp again per case.
    void SetUp() override {
        session_.emplace();
        port_ = session_->port();
        aggregates::registerAggregateSheets();
    }
    // Resetting ends the session. port_ still holds its shared pointer until it is reassigned or
    // the fixture is destroyed.
    void TearDown() override { session_.reset(); }

    static aggregates::SchedaAnalisi& open(const std::string& name) {
        return forms::form<aggregates::SchedaAnalisi>(name);
    }
    // The EN sheet has 23 rows and the ASTM sheet has 20, as the tests count them.
    static aggregates::SchedaAnalisi& en() { return open("frmInserAggregati"); }
    static aggregates::SchedaAnalisi& astm() { return open("frmInserAggregati2"); }

    static void type(forms::Control& c, const std::string& text) { forms::userType(c, text); }
    static void enter(forms::Control& c) { forms::userKey(c, forms::keyEnter); }
    // The Enter goes to the same control that received the text. The sheet then acts on its
    // current row, whichever box that is.
    static void typeEnter(forms::Control& c, const std::string& text) {
        type(c, text);
        enter(c);
    }
    // Matches the item text exactly and picks it by index. FAIL only returns from this helper, so
    // the calling test keeps running after a missing item.
    static void pick(forms::Control& combo, const std::string& item) {
        for (std::size_t i = 0; i < combo.items.size(); ++i)
            if (combo.items[i] == item) return forms::userPick(combo, static_cast<int>(i));
        FAIL() << "no item " << item;
    }

    // Code, name and mode, and the focus in the mode's first box (through
    // the total in grams mode, when one is given).
    static void header(aggregates::SchedaAnalisi& s, const std::string& mode, const std::string& total = "") {
        type(s.control("txtCodice"), "A1");
        type(s.control("txtAggregato"), "Sabbia");
        // Picking the mode and then pressing Enter on the combo starts entry. The total is typed
        // only in grams mode.
        pick(s.control("cboColonna"), mode);
        enter(s.control("cboColonna"));
        if (!total.empty()) typeEnter(s.control("txtTotGrammi"), total);
    }

    // Enter of each value in the box the engine has just focused.
    static void enterAll(const std::vector<std::string>& values) {
        // The focus is read again before each value, so the helper follows wherever the engine
        // moves. A missing focus ends this helper alone.
        for (const std::string& v : values) {
            forms::Control* focused = forms::app().focusedControl();
            ASSERT_NE(focused, nullptr) << "no focus before " << v;
            typeEnter(*focused, v);
        }
    }

    static std::vector<std::string> column(aggregates::SchedaAnalisi& s,
                                           forms::Control& (aggregates::SchedaAnalisi::*family)(int) const) {
        std::vector<std::string> texts;
        // Row r's text lands at index r - 1.
        for (int r = 1; r <= s.righe(); ++r) texts.push_back((s.*family)(r).text());
        return texts;
    }
    static std::vector<std::string> cumulative(aggregates::SchedaAnalisi& s) {
        return column(s, &aggregates::SchedaAnalisi::txtCumulativo);
    }
    static std::vector<std::string> passing(aggregates::SchedaAnalisi& s) {
        return column(s, &aggregates::SchedaAnalisi::txtParziale);
    }
    static std::vector<std::string> grams(aggregates::SchedaAnalisi& s) {
        return column(s, &aggregates::SchedaAnalisi::txtGrammi);
    }
    static std::vector<std::string> partial(aggregates::SchedaAnalisi& s) {
        std::vector<std::string> captions;
        for (int r = 1; r <= s.righe(); ++r) captions.push_back(s.lblParziale(r).caption);
        return captions;
    }
    // Rows whose box of the family is shown, 1-based.
    static std::vector<int> shownRows(aggregates::SchedaAnalisi& s,
                                      forms::Control& (aggregates::SchedaAnalisi::*family)(int) const) {
        std::vector<int> rows;
        for (int r = 1; r <= s.righe(); ++r)
            if ((s.*family)(r).visible) rows.push_back(r);
        return rows;
    }

    const std::vector<forms::Message>& messages() const { return port_->shown(); }
    // Returns an empty string when no message has been shown, so a test with no messages compares
    // against "".
    std::string lastMessage() const { return messages().empty() ? "" : messages().back().text; }
    forms::QueueMessagePort& port() { return *port_; }
    static forms::Control* focused() { return forms::app().focusedControl(); }

    std::optional<testing_support::FreshSession> session_;
    std::shared_ptr<forms::QueueMessagePort> port_;

private:
    // Held for the whole fixture, so typed and shown numbers use a comma, as in "12,5".
    testing_support::DecimalSeparatorScope separator_{','};
};
