// A part of a test run as an unprivileged user has a home and data, config,
// cache and runtime folders it may write in, wherever the test's own are
// (a checkout under root's home is closed to it). The wrapper fails the
// test if they are left in its temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;

TEST(UnprivilegedChild, HasUserFoldersItMayWriteIn) {
    if (auto skipped = testing_support::asUnprivilegedUser([] {
            for (const char* variable :
                 {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
                SCOPED_TRACE(variable);
                const char* folder = std::getenv(variable);
                ASSERT_NE(folder, nullptr);
                const fs::path file = fs::path(folder) / "prova";
                std::ofstream(file) << "scritto";
                EXPECT_TRUE(fs::exists(file));
                std::error_code ignored;
                fs::remove(file, ignored);
            }
        }))
        GTEST_SKIP() << *skipped;
}

}  // namespace
