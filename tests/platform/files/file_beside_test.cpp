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

// Whether `text` holds only whole characters of UTF-8.
bool wholeCharacters(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

std::string accented(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\u00e8";
    return text;
}

TEST(FileBeside, ItsNameFitsTheFolderWhateverTheFilesName) {
    const testing_support::ScratchFolder own;
    const std::string folder = own.path().string();
    struct Case {
        const char* name;
        std::string base;
    };
    const Case cases[] = {
        {"short", "r.pdf"},
        {"200 bytes", std::string(196, 'r') + ".pdf"},
        {"the longest", std::string(251, 'r') + ".pdf"},
        // "è" is two bytes: the name is cut where a character ends, whether
        // the cut falls on a character's first byte or on its second.
        {"the longest, accented", "r" + accented(125) + ".pdf"},
        {"the longest, accented one byte on", "rr" + accented(124) + "r.pdf"},
    };
    for (const Case& c : cases) {
        // The process's number and the random one may differ in length
        // from name to name: several names fall on both sides of a
        // character.
        for (int name = 0; name < 16; ++name) {
            const bool hidden = name % 2 == 1;
            SCOPED_TRACE(std::string(c.name) + (hidden ? ", hidden" : ""));
            const files::FileAccanto made = files::creaAccanto((own.path() / c.base).string(), hidden, 0600);
            ASSERT_GE(made.fd, 0) << std::strerror(made.errore);
            ::close(made.fd);
            const std::string madeName = fs::path(made.nome).filename().string();
            EXPECT_EQ(fs::path(made.nome).parent_path(), own.path());
            EXPECT_LE(madeName.size(), static_cast<std::size_t>(NAME_MAX));
            EXPECT_TRUE(wholeCharacters(madeName));
            EXPECT_EQ(madeName.front() == '.', hidden) << madeName;
            EXPECT_TRUE(files::eNomeAccanto(madeName, c.base, folder, hidden)) << madeName;
            EXPECT_FALSE(files::eNomeAccanto(madeName, "altro.pdf", folder, hidden)) << madeName;
            if (hidden) {
                EXPECT_FALSE(files::eNomeAccanto(madeName, c.base, folder, false)) << madeName;
            }
            fs::remove(made.nome);
        }
    }
}

TEST(FileBeside, OnlyItsOwnNamesAreTakenForIt) {
    const testing_support::ScratchFolder own;
    const std::string folder = own.path().string();
    EXPECT_TRUE(files::eNomeAccanto("bralo.sqlite.12-345.tmp", "bralo.sqlite", folder, false));
    EXPECT_TRUE(files::eNomeAccanto(".r.pdf.12-345.tmp", "r.pdf", folder, true));
    EXPECT_TRUE(files::eNomeAccanto("..r.pdf.12-345.tmp", ".r.pdf", folder, true));
    EXPECT_TRUE(files::eNomeAccanto(".r.pdf.12-345.tmp", ".r.pdf", folder, false));
    for (const char* other :
         {"bralo.sqlite", "bralo.sqlite.tmp", "bralo.sqlite.12-x.tmp", "bralo.sqlite.-3.tmp", "bralo.sqlite.12-.tmp",
          "altro.sqlite.1-2.tmp", "bralo.sqlite-12-3.tmp", "bralo.sqlite.1-2.tmp.txt", ".bralo.sqlite.1-2.tmp",
          "bralo.sqlit.1-2.tmp", "bralo.sqlite2.1-2.tmp", ".1-2.tmp"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(files::eNomeAccanto(other, "bralo.sqlite", folder, false));
    }
    for (const char* other : {"r.pdf.1-2.tmp", ".r.pdf", "..r.pdf.1-2.tmp", ".r.pdf.1-2.tmp.pdf", ".1-2.tmp"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(files::eNomeAccanto(other, "r.pdf", folder, true));
    }
}

}  // namespace
