// A file written over in place on a file system that holds no room ahead
// for a file (ramfs) keeps every old byte when the new ones cannot all be
// written. The process's file-size limit stands for the full disk: ramfs
// has no size of its own, and a write past the limit is refused.

#include "platform/files/whole_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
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

TEST(WholeWrite, AFileThatCannotBeWrittenWholeOnADiskThatHoldsNoRoomAheadStaysAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> makeOld;
        std::size_t newBytes;
    };
    const Case cases[] = {
        {"new bytes past the old end that do not fit",
         [](const fs::path& file) { std::ofstream(file) << "il vecchio"; }, 128 * 1024},
        {"holes in an old file longer than the new bytes", testing_support::makeSparseFile, 150'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::ScratchFolder folder;
        const fs::path disk = folder.path() / "disco", file = disk / "r.pdf";
        const auto mount = [&] { return testing_support::ramDisk(disk); };
        const auto skipped = testing_support::inChildProcess(mount, [&] {
            c.makeOld(file);
            const std::string before = testing_support::bytesOf(file);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64 * 1024, 64 * 1024};
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
            const files::SulPosto written = files::scriviSulPosto(file.c_str(), std::string(c.newBytes, 'n'));
            EXPECT_EQ(written.esito, files::SulPosto::Esito::Intatto);
            EXPECT_EQ(written.errore, EFBIG);
            EXPECT_TRUE(testing_support::bytesOf(file) == before) << "the old file changed";
        });
        if (skipped) GTEST_SKIP() << *skipped;
    }
}

}  // namespace
