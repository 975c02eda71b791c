// The layers of src/ as the README's Layout gives them, checked on the
// sources themselves so that they stay true: no include goes up a layer,
// only the Qt adapter and the programs include Qt, the rules work on what
// they are given, and only the question families name question windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// From the bottom up; a layer includes only from itself and those before it.
const std::vector<std::string> kLayers = {
    "platform/basic", "platform/db", "platform/reports", "platform/forms", "platform/qt",
    "session",        "rules",       "grading",          "storage",        "panel",
    "sheets",         "wizard",      "questions",        "aggregates",     "edition2014",
    "shell",          "app",
};

const fs::path kSource = KORVANE_SOURCE_DIR;

struct Source {
    std::string path;  // relative to src/
    std::string text;
};

std::vector<Source> sources() {
    std::vector<Source> found;
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".in")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        found.push_back({fs::relative(entry.path(), kSource).generic_string(), text.str()});
    }
    std::sort(found.begin(), found.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return found;
}

// The layer a path of src/ (or an include of ours) lies in; -1 for none.
int layerOf(const std::string& path) {
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        if (path.rfind(kLayers[i] + "/", 0) == 0) return static_cast<int>(i);
    return -1;
}

bool inFolder(const Source& s, const std::string& folder) { return s.path.rfind(folder + "/", 0) == 0; }

// Lines of the sources of the folders that hold the pattern, comments left out.
std::vector<std::string> linesMatching(const std::vector<std::string>& folders, const std::regex& pattern) {
    std::vector<std::string> hits;
    for (const Source& s : sources()) {
        if (std::none_of(folders.begin(), folders.end(), [&](const std::string& f) { return inFolder(s, f); }))
            continue;
        std::istringstream lines(s.text);
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            const std::string code = line.substr(0, line.find("//"));
            if (std::regex_search(code, pattern)) hits.push_back(s.path + ":" + std::to_string(n) + ": " + line);
        }
    }
    return hits;
}

TEST(SourceLayers, EveryFileLiesInALayer) {
    for (const Source& s : sources()) {
        if (s.path.find('/') == std::string::npos) continue;  // src/CMakeLists.txt and the like
        EXPECT_GE(layerOf(s.path), 0) << s.path;
    }
}

TEST(SourceLayers, NoIncludeGoesUp) {
    const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    for (const Source& s : sources()) {
        const int from = layerOf(s.path);
        std::istringstream lines(s.text);
        std::string line;
        std::smatch m;
        while (std::getline(lines, line)) {
            if (!std::regex_search(line, m, include)) continue;
            EXPECT_LE(layerOf(m[1].str()), from) << s.path << " includes " << m[1].str();
        }
    }
}

TEST(SourceLayers, OnlyTheQtAdapterAndTheProgramsIncludeQt) {
    const std::regex qt(R"(^\s*#\s*include\s+<Q)");
    for (const std::string& hit : linesMatching(
             {"platform/basic", "platform/db", "platform/reports", "platform/forms", "session", "rules", "grading",
              "storage", "panel", "sheets", "wizard", "questions", "aggregates", "edition2014", "shell"},
             qt))
        ADD_FAILURE() << hit;
}

TEST(SourceLayers, RulesAndGradingWorkOnWhatTheyAreGiven) {
    const std::regex session(
        R"(designState\s*\(|slotAggregati\s*\(|\bconfig\s*\(|cnn1\s*\(|ConnessioneOperazione|contaRecord|\bSession\b)");
    for (const std::string& hit : linesMatching({"rules", "grading"}, session)) ADD_FAILURE() << hit;
}

// The panel reads the design and writes only its own lines: the state is
// reached through a const reference, or for its lines record.
TEST(SourceLayers, ThePanelWritesNoDesignField) {
    const std::regex writable(R"((^|[^t] )(session::)?DesignState&)");
    for (const std::string& hit : linesMatching({"panel"}, writable)) ADD_FAILURE() << hit;
    const std::regex reached(R"(designState\s*\(\))");
    const std::regex allowed(R"(const (session::)?DesignState& |designState\(\)\.righePannello|mostra\(designState\(\)\))");
    for (const std::string& hit : linesMatching({"panel"}, reached))
        if (!std::regex_search(hit, allowed)) ADD_FAILURE() << hit;
}

TEST(SourceLayers, OnlyTheQuestionFamiliesNameQuestionWindows) {
    const std::regex window(R"("frmQuery)");
    for (const std::string& hit : linesMatching({"session", "sheets", "wizard", "storage", "panel", "rules"}, window))
        ADD_FAILURE() << hit;
}

}  // namespace
