#pragma once
// The lines of a scenario script, from a file or from standard input.

#include <string>
#include <vector>

namespace scenario {

struct ScriptText {
    std::vector<std::string> lines;  // a carriage return at the end of a line dropped
    std::string unreadable;          // why there is no script to run: "" when it was read whole
};

// `file`, or standard input for "-". A folder, a file that cannot be opened
// and a read that fails give no script, whatever was read before.
ScriptText readScript(const std::string& file);

}  // namespace scenario
