#include "own_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

namespace headless::own_folders {

namespace fs = std::filesystem;

namespace {

struct Listed {
    std::mutex guard;
    std::vector<fs::path> folders;
};

// Never destroyed: a signal may be caught while the process exits.
Listed& listed() {
    static auto* const all = new Listed;
    return *all;
}

bool gone(const fs::path& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) != 0 && errno == ENOENT;
}

}  // namespace

fs::path make(std::string pattern) {
    Listed& l = listed();
    const std::scoped_lock lock(l.guard);
    if (!::mkdtemp(pattern.data())) return {};
    l.folders.emplace_back(pattern);
    return l.folders.back();
}

void remove(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    Listed& l = listed();
    const std::scoped_lock lock(l.guard);
    std::erase(l.folders, folder);
}

void removeAllForGood() {
    Listed& l = listed();
    // Held to the end of the process.
    l.guard.lock();
    for (const fs::path& folder : l.folders) {
        // A file made in the folder while it is emptied keeps it there; once
        // it is gone nothing can be made in it. The tries are counted, so a
        // folder that cannot be removed does not keep the process from ending.
        std::error_code ignored;
        for (int tries = 0; tries < 1000 && !gone(folder); ++tries) fs::remove_all(folder, ignored);
    }
}

}  // namespace headless::own_folders
