// A file's holes are told on a descriptor open for writing alone: by its
// extents where the system gives them (ext2), where the count of its
// blocks may pass a file with holes; else by that count (ramfs).

#include "platform/files/file_holes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/small_disks.h"
#include "support/sparse_file.h"

namespace {

namespace fs = std::filesystem;

void makeFullFile(const fs::path& file) { std::ofstream(file, std::ios::binary) << std::string(100'000, 'x'); }

TEST(FileHoles, TheFirstBytesOfAFileAreToldInBlocksOrNot) {
    struct Case {
        const char* name;
        const char* disk;
        std::function<void(const fs::path&)> make;
        off_t bytes;  // from the start, asked about
        bool inBlocks;
    };
    const Case cases[] = {
        {"a file with holes, on a disk that gives its extents", "ext2", testing_support::makeSparseFile, 200'007,
         false},
        // 24 sectors: its 2 blocks of data and the one that lists the far one.
        {"as many bytes as its count of blocks holds", "ext2", testing_support::makeSparseFile, 3 * 4096, false},
        {"its first block alone", "ext2", testing_support::makeSparseFile, 4096, true},
        {"a file without holes", "ext2", makeFullFile, 100'000, true},
        {"a file with holes, on a disk that gives no extents", "ramfs", testing_support::makeSparseFile, 200'007,
         false},
        {"a file without holes, on a disk that gives no extents", "ramfs", makeFullFile, 100'000, true},
    };
    const testing_support::ScratchFolder folder;
    const fs::path ext2 = folder.path() / "ext2", ramfs = folder.path() / "ramfs";
    const auto skipped = testing_support::inChildProcess(
        [&] {
            const std::string why = testing_support::smallExt2Disk(ext2, 1024 * 1024);
            return why.empty() ? testing_support::ramDisk(ramfs) : why;
        },
        [&] {
            int serial = 0;
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const fs::path file = folder.path() / c.disk / ("f" + std::to_string(serial++));
                c.make(file);
                const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                EXPECT_EQ(files::senzaBuchi(fd, c.bytes), c.inBlocks);
                ::close(fd);
            }
        });
    if (skipped) GTEST_SKIP() << *skipped;
}

}  // namespace
