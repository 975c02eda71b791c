#pragma once
// The scenario runner started as a program by a test: where its start has
// come to, as its folders show it.

#include <filesystem>
#include <system_error>

namespace testing_support {

// Whether the program's folder, in the runner's own folder in `temporary`,
// holds its init.ini: the program's start comes next.
inline bool runnerStartingProgram(const std::filesystem::path& temporary) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(temporary, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().filename() == "init.ini") return true;
    return false;
}

}  // namespace testing_support
