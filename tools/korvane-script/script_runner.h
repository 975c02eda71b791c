#pragma once
// Runs a scenario script against the headless program: answers and clicks
// in, design state, window texts and messages out.

#include <iosfwd>
#include <string>
#include <vector>

namespace scenario {

struct Result {
    int passed = 0;
    int failed = 0;
    bool commandFailed = false;  // a command could not run; the script stopped
};

// Runs the script's lines; prints one line per expectation and the final
// "N passed, M failed" to out, flushed after each command. templateDatabase
// is the supplied database.
Result runScript(const std::vector<std::string>& lines, const std::string& templateDatabase, std::ostream& out);

// The words of the language, from the tables the runner reads a script by:
// every command, the first words of what an expectation reads (message,
// open, ...), and the properties of a control it reads (Caption, ...).
struct Words {
    std::vector<std::string> commands;
    std::vector<std::string> readings;
    std::vector<std::string> properties;
};
Words words();

}  // namespace scenario
