#pragma once
// A folder of the runner's own in the temporary folder: TMPDIR, else /tmp.

#include <filesystem>
#include <string>

namespace headless {

struct NewFolder {
    std::filesystem::path path;  // from the root; empty when it was not made
    std::string refusal;         // why it was not: the temporary folder and the system's cause
};

// A new folder, `prefix` and six characters of mkdtemp, only the user may
// enter.
NewFolder makeTemporaryFolder(const std::string& prefix);

}  // namespace headless
