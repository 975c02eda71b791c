// Several programs of both editions saving designs on one database at once,
// each in a process of its own, one of them killed (SIGKILL) while it runs:
// every save a program reported done is in the file, the file is whole and
// nothing is left beside it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "headless_program.h"
#include "program_user.h"
#include "session/session.h"
#include "storage/working_database.h"
#include "support/child_process.h"
#include "support/design_roads.h"
#include "support/scoped_env.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class User : public storagetest::ProgramUser {
public:
    using ProgramUser::ProgramUser;

    // Saves a new design under `name`: whether the save went through. The
    // others' saves are short; waiting for them is no refusal.
    bool saves(const std::string& name) {
        act(testing_support::stradaFinoAlNome(edition_));
        const std::size_t before = port_->shown().size();
        act("answer " + name);
        EXPECT_EQ(port_->shown().size(), before) << lastMessage();
        EXPECT_EQ(program_->questionWindow().name(), "frmQuery23");
        return port_->shown().size() == before && program_->questionWindow().name() == "frmQuery23";
    }
    std::vector<std::string> savedDesigns() {
        act("menu Carica");
        return program_->control("frmElenco.List1").items;
    }
};

// A program in a child process: writes the name of each design it saved,
// once saved, one a line, to `report`.
struct Program {
    pid_t pid = -1;
    int report = -1;
};

// Ten saves; a program that runs until it is killed stops by itself after
// 200. No program (pid -1) when the pipe or the process could not be made.
Program start(session::Edition edition, const std::string& database, int index, bool untilKilled) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return {};
    }
    if (pid > 0) {
        ::close(ends[1]);
        return {pid, ends[0]};
    }
    ::close(ends[0]);
    testing_support::endChild([&] {
        User user(edition, database);
        const int saves = untilKilled ? 200 : 10;
        for (int save = 0; save < saves; ++save) {
            const std::string name = "P" + std::to_string(index) + "-" + std::to_string(save);
            if (!user.saves(name)) return 1;
            const std::string line = name + "\n";
            if (::write(ends[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
        }
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

// The names a program reported, up to `atLeast` of them (all, until it ends,
// when 0).
void readReport(const Program& program, std::vector<std::string>& names, std::string& pending, std::size_t atLeast) {
    char buffer[256];
    for (ssize_t n;
         (atLeast == 0 || names.size() < atLeast) && (n = ::read(program.report, buffer, sizeof buffer)) > 0;)
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] != '\n') {
                pending += buffer[i];
                continue;
            }
            names.push_back(pending);
            pending.clear();
        }
}

TEST(ManyPrograms, EverySaveReportedDoneIsThereAfterOneIsKilled) {
    testing_support::ScratchFolder folder;
    // The programs make their folders in the test's: the killed one cannot
    // remove its own.
    const testing_support::ScopedEnv programFolders("TMPDIR", folder.path().c_str());
    const fs::path database = folder.path() / "bralo.sqlite";
    storage::creaDaModello(testing_support::templateDatabaseFile(), database.string());

    const session::Edition editions[] = {session::Edition::Earlier, session::Edition::Current,
                                         session::Edition::Earlier, session::Edition::Current};
    std::vector<Program> programs;
    for (int i = 0; i < 4; ++i) {
        programs.push_back(start(editions[i], database.string(), i, i == 0));
        // Never a signal or a wait for pid -1: every process of the user.
        ASSERT_GT(programs.back().pid, 0) << "program " << i << " not started";
    }

    // The first program runs until it is killed, a little after its fourth save.
    std::vector<std::vector<std::string>> reported(programs.size());
    std::vector<std::string> pending(programs.size());
    readReport(programs[0], reported[0], pending[0], 4);
    std::this_thread::sleep_for(std::chrono::milliseconds(17));
    ::kill(programs[0].pid, SIGKILL);

    std::set<std::string> done;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        readReport(programs[i], reported[i], pending[i], 0);
        ::close(programs[i].report);
        int status = 0;
        ::waitpid(programs[i].pid, &status, 0);
        if (i == 0) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "program " << i << ", status " << status;
        }
        done.insert(reported[i].begin(), reported[i].end());
    }
    EXPECT_GE(reported[0].size(), 4u);

    {
        User after(session::Edition::Current, database.string());
        const std::vector<std::string> listed = after.savedDesigns();
        const std::set<std::string> saved(listed.begin(), listed.end());
        for (const std::string& name : done) EXPECT_TRUE(saved.contains(name)) << name << " lost";
        // A program killed while it wrote may leave its journal beside the
        // file: rolled back by the next program that reads, and removed by
        // the next commit.
        EXPECT_TRUE(after.saves("DOPO"));
    }
    db::Connection check;
    check.open(database.string());
    EXPECT_EQ(check.query("PRAGMA integrity_check").rows().at(0)[0].toText(), "ok");
    check.close();
    EXPECT_EQ(testing_support::besideTheFile(database), std::vector<std::string>{});
}

}  // namespace
