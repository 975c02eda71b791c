#pragma once
// Walks through designs as a user would, on the headless program: roads of
// answers chosen at random among the ones a window offers, played again
// exactly, and what the user sees and the design holds after each step.

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "headless_program.h"
#include "platform/db/recordset.h"
#include "platform/forms/messages.h"

namespace properties {

// One user action, in the words of the scenario scripts, with the answers
// given to the Yes/No boxes it raised.
struct Step {
    std::string line;
    std::vector<forms::MsgResult> replies;
};
using Road = std::vector<Step>;

// A road as a scenario script, for reproducing a failure by hand.
std::string asScript(const Road& road, session::Edition edition);

// Answers Yes/No boxes from a queue; when exploring, draws the answer at
// random and writes it down. Records every text shown.
class WalkPort : public forms::MessagePort {
public:
    forms::MsgResult show(const forms::Message& message) override;
    void queue(const std::vector<forms::MsgResult>& replies);
    void explore(std::mt19937* random) { random_ = random; }
    std::vector<forms::MsgResult> takeGiven();
    const std::vector<std::string>& shown() const { return shown_; }

private:
    std::vector<forms::MsgResult> queued_;
    std::size_t next_ = 0;
    std::vector<forms::MsgResult> given_;
    std::mt19937* random_ = nullptr;
    std::vector<std::string> shown_;
};

// What the user sees and the design holds: every design field, every
// visible window with its controls, and the depth of the window stack.
struct Observation {
    std::string text;
    int depth = 0;
    std::string front;  // the question window in front, "" for none
    bool canGoBack = false;
};

// A design session on a fresh copy of the supplied database with a sand
// and a gravel in the archive.
class Walk {
public:
    explicit Walk(session::Edition edition);

    void play(const Step& step);
    // Carries out the line, drawing the answers to its Yes/No boxes.
    Step doRandomly(const std::string& line, std::mt19937& random);
    // Chooses one action among those the screen offers and carries it out;
    // nothing at the end of a design or when the walk has stalled.
    std::optional<Step> explore(std::mt19937& random);
    // Back on the question in front; false when there is none to press.
    bool back();
    // The click on Indietro or Esci of the question in front, if it has one.
    std::optional<std::string> backStep() const;
    std::optional<std::string> exitStep() const;
    // An answer among those the screen offers, not yet carried out.
    std::optional<std::string> nextAnswer(std::mt19937& random);
    // Any control of any window on screen used at random: a text typed (an
    // awkward one when `ostile`) and Enter, a click, a double click, an item
    // picked. Nothing when no window takes input.
    std::optional<std::string> anyControlAction(std::mt19937& random, bool ostile) const;
    // Whether the action closes a window or leaves through an Esci button,
    // after which no window need be left on screen.
    bool leaves(const std::string& line) const;

    Observation observe() const;
    // The question window in front, "" for none.
    std::string frontQuestion() const;
    // The rows the design left in the tables a plant and the reports read.
    std::string savedRows() const;
    // The first row a query on the program's database gives, each column as
    // text; nothing when there is none.
    std::vector<std::string> firstRow(const std::string& sql) const;
    // The rows of a query on the program's database.
    db::Recordset rows(const std::string& sql) const;
    // The engine's own check of the database file: "ok" when whole.
    std::string integrityCheck() const;
    WalkPort& port() { return *port_; }

private:
    void perform(Step& step);

    session::Edition edition_;
    std::shared_ptr<WalkPort> port_;
    std::unique_ptr<headless::Program> program_;
    std::string lastFront_;
    int sameFront_ = 0;
};

// A typed text a careless or hostile user might give: blanks, very long,
// non-Latin, control characters, quotes and SQL, huge and odd numbers.
std::string hostileText(std::mt19937& random);

// The first line where two observations differ, both sides shown.
std::string firstDifference(const std::string& expected, const std::string& actual);

}  // namespace properties
