#pragma once
// Small disks of a child process's own, to fill up: mounts in a mount
// namespace that ends with the child (testing_support::inChildProcess).
// tmpfs holds room ahead for a file (fallocate); ramfs and ext2 hold none.

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Mounts each disk of the given size at its folder. Root only; the reason
// when they cannot be had, "" once mounted.
inline std::string smallDisks(const std::vector<std::pair<std::filesystem::path, std::size_t>>& disks) {
    if (::geteuid() != 0) return "a small disk of its own needs root";
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("no mount namespace of its own: ") + std::strerror(errno);
    for (const auto& [where, bytes] : disks) {
        std::filesystem::create_directories(where);
        if (::mount("tmpfs", where.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) != 0)
            return std::string("no tmpfs: ") + std::strerror(errno);
    }
    return "";
}

// A ramfs at `where`, which has no size of its own. Root only; the reason
// when it cannot be had, "" once mounted.
inline std::string ramDisk(const std::filesystem::path& where) {
    if (std::string why = smallDisks({}); !why.empty()) return why;
    std::filesystem::create_directories(where);
    if (::mount("ramfs", where.c_str(), "ramfs", 0, nullptr) != 0)
        return std::string("no ramfs: ") + std::strerror(errno);
    return "";
}

// An ext2 disk of `bytes` at `where`, made in the file `where`.img beside
// it and mounted through a loop device, which the mount frees as it goes.
// Root only, with mkfs.ext2; the reason when it cannot be had, "" once
// mounted.
inline std::string smallExt2Disk(const std::filesystem::path& where, std::size_t bytes) {
    if (std::string why = smallDisks({}); !why.empty()) return why;
    const std::string image = where.string() + ".img";
    std::filesystem::create_directories(where);
    std::ofstream(image, std::ios::binary).close();
    std::filesystem::resize_file(image, bytes);
    // No blocks kept for root: a full disk is full for every user. Blocks of
    // a page, as on tmpfs: a page of a file is all on disk or all a hole.
    if (std::system(("mkfs.ext2 -q -F -m 0 -b 4096 '" + image + "' >/dev/null 2>&1").c_str()) != 0)
        return "no ext2 disk: mkfs.ext2 failed or is missing";
    if (std::system(("mount -o loop '" + image + "' '" + where.string() + "' 2>/dev/null").c_str()) != 0)
        return "no ext2 disk: no loop device to mount it";
    return "";
}

// Writes into the disk until it is full.
inline void fillUp(const std::filesystem::path& disk) {
    std::ofstream filler(disk / "riempitivo", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {}
}

}  // namespace testing_support
