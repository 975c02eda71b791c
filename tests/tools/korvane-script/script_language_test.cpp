// The reference of the scenario language beside the runner says what the
// runner takes: the words of its tables are exactly the runner's commands,
// the first words of what an expectation reads and the properties of a
// control it reads, and its example runs as it is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "script_runner.h"
#include "support/scratch_database.h"

namespace {

std::vector<std::string> referenceLines() {
    std::ifstream in(KORVANE_SCRIPT_REFERENCE);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first word of each `span` in the first cell of the rows of the table
// whose header row is `header`; in capitals stand the words a script gives,
// left out with `keywordsOnly`.
std::vector<std::string> tableWords(const std::vector<std::string>& lines, const std::string& header,
                                    bool keywordsOnly) {
    std::vector<std::string> words;
    auto row = std::ranges::find(lines, header);
    if (row == lines.end()) return words;
    static const std::regex span("`([^` ]+)[^`]*`");
    for (row += 2; row != lines.end() && row->rfind("| ", 0) == 0; ++row) {
        const std::string cell = row->substr(2, row->find(" |", 1) - 2);
        for (std::sregex_iterator s(cell.begin(), cell.end(), span), end; s != end; ++s) {
            const std::string word = (*s)[1];
            if (keywordsOnly && std::ranges::any_of(word, [](char c) { return std::isupper(c) || c == '.'; })) continue;
            if (std::ranges::find(words, word) == words.end()) words.push_back(word);
        }
    }
    std::ranges::sort(words);
    return words;
}

struct Table {
    const char* header;
    std::vector<std::string> scenario::Words::*runner;
    bool keywordsOnly;
};

TEST(ScriptLanguage, TheReferenceNamesExactlyTheWordsTheRunnerTakes) {
    const std::vector<std::string> lines = referenceLines();
    ASSERT_FALSE(lines.empty()) << "no reference at " << KORVANE_SCRIPT_REFERENCE;
    scenario::Words runner = scenario::words();
    for (const Table& table : {Table{"| command | what it does |", &scenario::Words::commands, false},
                               Table{"| LHS | its value |", &scenario::Words::readings, true},
                               Table{"| property | its value |", &scenario::Words::properties, false}}) {
        std::vector<std::string>& taken = runner.*table.runner;
        std::ranges::sort(taken);
        EXPECT_EQ(tableWords(lines, table.header, table.keywordsOnly), taken) << table.header;
    }
}

TEST(ScriptLanguage, TheExampleRunsAsWritten) {
    const std::vector<std::string> lines = referenceLines();
    auto example = std::ranges::find(lines, "## Example");
    ASSERT_NE(example, lines.end());
    example = std::find(example, lines.end(), "```");
    ASSERT_NE(example, lines.end());
    const auto end = std::find(example + 1, lines.end(), "```");
    const std::vector<std::string> script(example + 1, end);
    ASSERT_FALSE(script.empty());

    std::ostringstream report;
    const scenario::Result result = scenario::runScript(script, testing_support::templateDatabaseFile(), report);
    EXPECT_TRUE(result.passed > 0 && result.failed == 0 && !result.commandFailed) << report.str();
}

}  // namespace
