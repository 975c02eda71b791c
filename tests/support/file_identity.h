#pragma once
// Which file is at a path, known by its identity on disk: a file put in
// place of another under the same name is a different one.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace testing_support {

using FileIdentity = std::optional<std::pair<dev_t, ino_t>>;

// The file's identity on disk, or none when nothing is at the path.
inline FileIdentity fileIdentity(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) return std::nullopt;
    return std::pair{info.st_dev, info.st_ino};
}

// The write-ahead log beside a database and the log's index, as they are
// when taken: whichever file is at the database's path later, it tells
// whether that log is still beside it.
class LogBeside {
public:
    explicit LogBeside(const std::filesystem::path& database)
        : wal_(database.string() + "-wal"), shm_(database.string() + "-shm"), walIdentity_(fileIdentity(wal_)),
          shmIdentity_(fileIdentity(shm_)) {}

    // Both the log and its index were there.
    bool present() const { return walIdentity_ && shmIdentity_; }
    // The log or its index is still there.
    bool stillThere() const { return fileIdentity(wal_) == walIdentity_ || fileIdentity(shm_) == shmIdentity_; }

private:
    std::filesystem::path wal_, shm_;
    FileIdentity walIdentity_, shmIdentity_;
};

}  // namespace testing_support
