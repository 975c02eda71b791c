#pragma once
// A writer of another program that ends in the middle of its work, as one
// killed would: what the engine leaves beside the file stays (a journal of
// a change half in the file, a log not folded into it).

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace testing_support {

// Runs `sql` on `file` in a child process that then ends without closing
// the file.
inline void endedMidway(const std::filesystem::path& file, const char* sql) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        sqlite3* handle = nullptr;
        sqlite3_open(file.c_str(), &handle);
        ::_exit(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer's work failed";
}

}  // namespace testing_support
