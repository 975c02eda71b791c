#pragma once
// A temporary folder for the parts of a test that run as the user nobody
// (child_process.h) when the tests run as root: the system's temporary
// folder may lie behind one that only root may enter (`mktemp -d`,
// /tmp/user/0), where nobody may neither reach nor write in it.

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace testing_support {

// The user the unprivileged parts run as when the tests run as root.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

// Whether nobody may reach and write in `folder`: asked of the system as
// nobody, so that access control lists count as the permission bits do.
inline bool nobodyMayWriteIn(const std::filesystem::path& folder) {
    const std::string path = folder.string();
    const pid_t probe = ::fork();
    if (probe < 0) return false;
    if (probe == 0) {
        // Only calls safe after a fork: the test may run other threads.
        const bool may = ::setgroups(0, nullptr) == 0 && ::setgid(kNogroup) == 0 && ::setuid(kNobody) == 0 &&
                         ::access(path.c_str(), W_OK | X_OK) == 0;
        ::_exit(may ? 0 : 1);
    }
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(probe, &status, 0)) < 0 && errno == EINTR) {}
    return ended == probe && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Run as root on a system's temporary folder closed to nobody: a new
// folder of nobody's in the first shared temporary folder that nobody may
// write in, removed with everything in it when the object goes. Otherwise
// nothing: the system's temporary folder serves.
class TemporaryFolderForNobody {
public:
    TemporaryFolderForNobody() {
        if (::geteuid() != 0) return;
        std::error_code error;
        const std::filesystem::path system = std::filesystem::temp_directory_path(error);
        if (!error && nobodyMayWriteIn(system)) return;
        for (const char* shared : {"/tmp", "/var/tmp", "/dev/shm"}) {
            std::string folder = std::string(shared) + "/korvane-nobody-XXXXXX";
            if (!nobodyMayWriteIn(shared) || ::mkdtemp(folder.data()) == nullptr) continue;
            made_ = folder;
            if (::chown(folder.c_str(), kNobody, kNogroup) == 0) return;
            reason_ = "the user nobody cannot be given the temporary folder " + folder;
            return;
        }
        reason_ = "the user nobody may write in no temporary folder: neither " + system.string() +
                  " nor /tmp, /var/tmp or /dev/shm";
    }
    ~TemporaryFolderForNobody() {
        std::error_code ignored;
        if (made_) std::filesystem::remove_all(*made_, ignored);
    }
    TemporaryFolderForNobody(const TemporaryFolderForNobody&) = delete;
    TemporaryFolderForNobody& operator=(const TemporaryFolderForNobody&) = delete;

    // The folder made for nobody, if one was.
    const std::optional<std::filesystem::path>& made() const { return made_; }
    // Why nobody has no temporary folder; empty when it has one.
    const std::string& reason() const { return reason_; }
    // Where nobody's temporary files go: the folder made, else the system's.
    std::filesystem::path path() const { return made_ ? *made_ : std::filesystem::temp_directory_path(); }

private:
    std::optional<std::filesystem::path> made_;
    std::string reason_;
};

}  // namespace testing_support
