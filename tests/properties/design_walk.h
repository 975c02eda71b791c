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
std::string asScript(const Road& road, shell::Edition edition);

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
    explicit Walk(shell::Edition edition);

    void play(const Step& step);
    // Chooses one action among those the screen offers and carries it out;
    // nothing at the end of a design or when the walk has stalled.
    std::optional<Step> explore(std::mt19937& random);
    // Back on the question in front; false when there is none to press.
    bool back();
    // The click on Indietro or Esci of the question in front, if it has one.
    std::optional<Step> backStep() const;
    std::optional<Step> exitStep() const;

    Observation observe() const;
    // The rows the design left in the tables a plant and the reports read.
    std::string savedRows() const;
    WalkPort& port() { return *port_; }
    headless::Program& program() { return *program_; }

private:
    std::optional<std::string> chooseAction(std::mt19937& random);
    void perform(Step& step);

    shell::Edition edition_;
    std::shared_ptr<WalkPort> port_;
    std::unique_ptr<headless::Program> program_;
    std::string lastFront_;
    int sameFront_ = 0;
};

// The first line where two observations differ, both sides shown.
std::string firstDifference(const std::string& expected, const std::string& actual);

} // namespace properties
