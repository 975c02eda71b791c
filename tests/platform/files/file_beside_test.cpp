// A file made beside a user's file has a name its folder takes, whatever
// the length of the file's own, and a start tells such names apart from
// every other.

#include "platform/files/file_beside.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FileBeside, ItsNameFitsTheFolderWhateverTheFilesName) {
    const testing_support::ScratchFolder own;
    const std::string folder = own.path().string();
    for (const std::size_t length : {12u, 200u, 240u, 255u}) {
        for (const bool hidden : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (hidden ? " hidden" : ""));
            const std::string base = std::string(length - 4, 'r') + ".pdf";
            const files::FileAccanto made = files::creaAccanto((own.path() / base).string(), hidden, 0600);
            ASSERT_GE(made.fd, 0) << std::strerror(errno);
            ::close(made.fd);
            const std::string name = fs::path(made.nome).filename().string();
            EXPECT_EQ(fs::path(made.nome).parent_path(), own.path());
            EXPECT_LE(name.size(), static_cast<std::size_t>(NAME_MAX));
            EXPECT_TRUE(files::eNomeAccanto(name, base, hidden, folder)) << name;
            EXPECT_FALSE(files::eNomeAccanto(name, base, !hidden, folder)) << name;
            EXPECT_FALSE(files::eNomeAccanto(name, "altro.pdf", hidden, folder)) << name;
            fs::remove(made.nome);
        }
    }
}

TEST(FileBeside, OnlyItsOwnNamesAreTakenForIt) {
    const testing_support::ScratchFolder own;
    const std::string folder = own.path().string();
    EXPECT_TRUE(files::eNomeAccanto("bralo.sqlite.12-345.tmp", "bralo.sqlite", false, folder));
    EXPECT_TRUE(files::eNomeAccanto(".r.pdf.12-345.tmp", "r.pdf", true, folder));
    for (const char* other :
         {"bralo.sqlite", "bralo.sqlite.tmp", "bralo.sqlite.12-x.tmp", "bralo.sqlite.-3.tmp", "bralo.sqlite.12-.tmp",
          "altro.sqlite.1-2.tmp", "bralo.sqlite-12-3.tmp", "bralo.sqlite.1-2.tmp.txt", ".bralo.sqlite.1-2.tmp",
          "bralo.sqlit.1-2.tmp", "bralo.sqlite2.1-2.tmp", ".1-2.tmp"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(files::eNomeAccanto(other, "bralo.sqlite", false, folder));
    }
}

}  // namespace
