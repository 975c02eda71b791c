// A part of a test run as an unprivileged user has a home and data, config,
// cache, runtime and temporary folders it may write in, wherever the test's
// own are (a checkout under root's home is closed to it) and wherever TMPDIR
// points. The wrapper fails the test if they are left in its temporary
// folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "support/child_process.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

void checkItsFolders() {
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        SCOPED_TRACE(variable);
        const char* folder = std::getenv(variable);
        ASSERT_NE(folder, nullptr);
        const fs::path file = fs::path(folder) / "prova";
        std::ofstream(file) << "scritto";
        EXPECT_TRUE(fs::exists(file));
        std::error_code ignored;
        fs::remove(file, ignored);
    }
    const fs::path file = fs::temp_directory_path() / "prova";
    std::ofstream(file) << "scritto";
    EXPECT_TRUE(fs::exists(file)) << file;
    std::error_code ignored;
    fs::remove(file, ignored);
    // A runtime folder is its user's alone.
    struct stat runtime {};
    ASSERT_EQ(::stat(std::getenv("XDG_RUNTIME_DIR"), &runtime), 0);
    EXPECT_EQ(runtime.st_mode & 07777, 0700u);
}

// Whether the system's temporary folder is one only root may enter, as
// `mktemp -d` makes or a temporary folder of root's own (/tmp/user/0).
class UnprivilegedChild : public ::testing::TestWithParam<bool> {};

TEST_P(UnprivilegedChild, HasFoldersItMayWriteIn) {
    std::optional<testing_support::ScratchFolder> closed;
    std::optional<testing_support::ScopedEnv> temporary;
    if (GetParam()) {
        if (::geteuid() != 0) GTEST_SKIP() << "a folder only root may enter needs the tests to run as root";
        closed.emplace();
        fs::permissions(closed->path(), fs::perms::owner_all);
        temporary.emplace("TMPDIR", closed->path().c_str());
    }
    if (auto skipped = testing_support::asUnprivilegedUser(checkItsFolders)) GTEST_SKIP() << *skipped;
}

INSTANTIATE_TEST_SUITE_P(TemporaryFolder, UnprivilegedChild, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "only_root_may_enter" : "as_given"; });

}  // namespace
