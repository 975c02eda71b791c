// Another program's lock: a statement sleeps in steps until the wait set
// is over, then is refused; the program itself waits 5 s, so a lock held
// for less goes by unnoticed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#include "platform/db/connection.h"
#include "support/busy_waits.h"
#include "support/runner_start.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The wait set to 400 ms: one wait of that long, then the write is
// refused, never a hang.
TEST(BusyWait, RefusesTheStatementOnceTheWaitSetIsOver) {
    const testing_support::ScratchFolder folder;
    const fs::path file = folder.path() / "occupato.sqlite";
    testing_support::createDatabaseFile(file);
    db::Connection other;
    other.open(file.string());
    other.execute("BEGIN EXCLUSIVE");
    db::Connection conn;
    conn.open(file.string());

    const testing_support::BusyWaits waits(milliseconds(400));
    const Clock::time_point started = Clock::now();
    EXPECT_THROW(conn.execute("PRAGMA user_version = 2"), db::DbError);
    const auto waited = std::chrono::duration_cast<milliseconds>(Clock::now() - started);
    EXPECT_EQ(waits.begun(), 1);
    EXPECT_GE(waited.count(), 400);
    EXPECT_LT(waited.count(), 2000);
}

// The runner, a program of its own, starts while another program holds its
// database: still waiting 2 s later, it goes through once the lock is let
// go.
TEST(BusyWait, AProgramOutwaitsALockOfTwoSeconds) {
    const testing_support::ScratchFolder folder;
    const fs::path database = folder.path() / "bralo.sqlite";
    const char* supplied = std::getenv("KORVANE_TEMPLATE_DB");
    ASSERT_NE(supplied, nullptr) << "KORVANE_TEMPLATE_DB names the supplied database";
    fs::copy_file(supplied, database);
    const fs::path script = folder.path() / "attesa.ks";
    std::ofstream(script) << "database " << database.string() << "\nexpect open frmQuery1 = True\n";
    const fs::path temporary = folder.path() / "tmp";
    fs::create_directory(temporary);
    const testing_support::ScopedEnv runnersTemporary("TMPDIR", temporary.c_str());
    const fs::path output = folder.path() / "uscita.txt";
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(out, 0);
    db::Connection other;
    other.open(database.string());
    other.execute("BEGIN EXCLUSIVE");

    const pid_t runner = ::fork();
    if (runner == 0) {
        if (::dup2(out, STDOUT_FILENO) < 0) ::_exit(126);
        ::execl(KORVANE_SCRIPT_RUNNER, KORVANE_SCRIPT_RUNNER, script.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(out);
    ASSERT_GT(runner, 0);
    int status = 0;
    while (!testing_support::runnerStartingProgram(temporary)) {
        ASSERT_EQ(::waitpid(runner, &status, WNOHANG), 0) << "the runner ended before it started the program";
        std::this_thread::sleep_for(milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_EQ(::waitpid(runner, &status, WNOHANG), 0) << testing_support::bytesOf(output);
    other.commit();
    ASSERT_EQ(::waitpid(runner, &status, 0), runner);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::bytesOf(output);
}

}  // namespace
