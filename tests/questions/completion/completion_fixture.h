#pragma once
// The windows of an edition (the current one unless a test names the
// other) on a headless application, a database built from the schema with
// the design connection open on it, the summary panel shown, and helpers
// that act on the question windows as the user does.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "session/session.h"
#include "support/headless_application.h"
#include "support/scratch_folder.h"

namespace completiontest {

// The cumulative % retained on the twenty combination sieves, 160 mm first.
using Trattenuti = std::vector<double>;

struct Aggregato {
    std::string codice;
    int serie = 2;
    std::optional<double> dMax;
    std::optional<double> assorbimento = 1.0;
    double moduloFinezza = 3.0;
    Trattenuti trattenuti{};  // none: every sieve 0
};

// Gradings of a sand of 4 mm and gravels of 8, 16 and 20 mm (UNI EN).
Trattenuti sabbia();
Trattenuti ghiaietto();
Trattenuti ghiaia16();
Trattenuti ghiaia20();

// A test of both editions names each by its program.
inline std::string nomeEdizione(const ::testing::TestParamInfo<session::Edition>& info) {
    return info.param == session::Edition::Earlier ? "Earlier" : "Current";
}

class CompletionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The program the windows are those of.
    virtual session::Edition edizione() const { return session::Edition::Current; }

    void store(const Aggregato& a);
    // The program's design connection, which holds the rows of its sheets.
    static db::Connection& database() { return session::cnn1(); }
    std::string sql(const std::string& query, const db::Params& params = {});
    long long count(const std::string& query, const db::Params& params = {});

    static session::DesignState& state() { return session::designState(); }
    static forms::Window* loaded(const std::string& name) { return forms::app().loaded(name); }
    static bool shown(const std::string& name);
    static forms::Control& control(const std::string& form, const std::string& name, int index = -1);
    // The question windows now open.
    static std::vector<std::string> openQuestions();

    static void answer(const std::string& form, const std::string& text);   // typed, then Enter
    static void confirm(const std::string& form, const std::string& text);  // typed, then Conferma
    static void click(const std::string& form, const std::string& name, int index = -1);
    static void dblClick(const std::string& form, const std::string& name);
    static void show(const std::string& form);

    // The codes question for a list of n aggregates, as question 26 leaves
    // it: 26 on the stack, the list empty.
    static void codesQuestion(int n);
    // A finished combination of the aggregates given in slot order, with
    // their weight percentages and the sorted order.
    static void combination(const std::vector<std::string>& codes, const std::vector<int>& percPeso,
                            const std::vector<int>& order);

    std::vector<forms::Message> messages() const { return port_->shown(); }
    std::string lastMessage() const { return port_->shown().empty() ? "" : port_->shown().back().text; }
    forms::QueueMessagePort& port() { return *port_; }

private:
    testing_support::DecimalSeparatorScope separator_{','};
    testing_support::ScratchFolder folder_;
    std::optional<testing_support::FreshSession> session_;
    std::shared_ptr<forms::QueueMessagePort> port_;
};

}  // namespace completiontest
