#include "session/config.h"
#include "support/headless_application.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ScopedEnv;

void writeFile(const fs::path& file, const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

class ConfigTest : public ::testing::Test {
protected:
    testing_support::FreshSession session;
    testing_support::ScratchFolder folder;
    ScopedEnv xdg{"XDG_DATA_HOME", (folder.path() / "xdg").c_str()};
    std::string defaultPath = (folder.path() / "xdg").string() + "/korvane/";
};

TEST_F(ConfigTest, ParsesTheLinesOfInitIni) {
    struct Case {
        const char* content;
        const char* path;  // nullptr: the default folder
        const char* db;
        bool debug;
    };
    const Case cases[] = {
        {"", nullptr, "bralo", false},
        {"path=/dati/Miscele/\ndb=Cantiere", "/dati/Miscele/", "Cantiere", false},
        {"Path=/a/\nDb=X\nDeBuG=True", "/a/", "X", true},
        {"DB =altro", nullptr, "bralo", false},  // the key ends in a blank
        {"DB=   altro   ", nullptr, "altro", false},
        {"   DB=altro  ", nullptr, "altro", false},
        {"DB=\taltro\t", nullptr, "\taltro\t", false},  // tabs are not blanks
        {"\tDB=altro", nullptr, "bralo", false},
        {"DB=a=b", nullptr, "a=b", false},
        // An empty folder or name keeps its default.
        {"PATH", nullptr, "bralo", false},
        {"DB", nullptr, "bralo", false},
        {"PATH=\nDB=  ", nullptr, "bralo", false},
        {"PATH=/p/\nPATH=", nullptr, "bralo", false},
        {"DB=uno\nDB=due", nullptr, "due", false},
        {"\n\n=DB=altro\n=\n\n", nullptr, "bralo", false},
        {"PATH=/p/\r\nDB=altro\r\n", "/p/", "altro", false},  // written on Windows
        {"COLORE=rosso\n[dati]\n;DB=commento\nDBX=1", nullptr, "bralo", false},
        {"DEBUG=True", nullptr, "bralo", true},
        {"DEBUG=false", nullptr, "bralo", false},
        {"DEBUG=0", nullptr, "bralo", false},
        {"DEBUG=1", nullptr, "bralo", true},
        {"DEBUG=-1", nullptr, "bralo", true},
        {"DEBUG= 2 ", nullptr, "bralo", true},
        {"DEBUG=TRUE\nDEBUG=forse", nullptr, "bralo", false},
        {"DEBUG=", nullptr, "bralo", false},
        {"DEBUG", nullptr, "bralo", false},
        {"DEBUG=1x", nullptr, "bralo", false},
    };
    for (const auto& c : cases) {
        session::Config got;
        ASSERT_NO_THROW(got = session::parseIni(c.content)) << c.content;
        EXPECT_EQ(got.PATH, c.path ? c.path : defaultPath) << c.content;
        EXPECT_EQ(got.DB, c.db) << c.content;
        EXPECT_EQ(got.DEBUG, c.debug) << c.content;
    }
}

TEST_F(ConfigTest, DatabaseFileJoinsPathAndNameUnchanged) {
    session::config() = session::parseIni("PATH=/dati/miscele/\nDB=bralo");
    EXPECT_EQ(session::databaseFile(), "/dati/miscele/bralo.sqlite");
    // Without a final separator the folder's last name and the file's run together.
    session::config() = session::parseIni("PATH=/dati/miscele\nDB=bralo");
    EXPECT_EQ(session::databaseFile(), "/dati/miscelebralo.sqlite");
}

TEST_F(ConfigTest, DefaultFolderIsTheUsersDataFolder) {
    struct Case {
        const char* xdg;  // nullptr: not set
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/x/dati", "/home/u", "/x/dati/korvane/"},
        {nullptr, "/home/u", "/home/u/.local/share/korvane/"},
        {"", "/home/u", "/home/u/.local/share/korvane/"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdgHere("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(session::defaultDataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST_F(ConfigTest, MissingFileIsCreatedEmptyAndDefaultsStay) {
    fs::path current = folder.path() / "corrente", program = folder.path() / "programma";
    fs::create_directories(current);
    fs::create_directories(program);
    session::config() = session::parseIni("PATH=/vecchio/\nDB=vecchio\nDEBUG=True");

    EXPECT_EQ(session::leggiFileIni({current.string(), program.string()}).percorso, (current / "init.ini").string());

    EXPECT_TRUE(fs::exists(current / "init.ini"));
    EXPECT_EQ(fs::file_size(current / "init.ini"), 0u);
    EXPECT_FALSE(fs::exists(program / "init.ini"));
    EXPECT_EQ(session::config().PATH, defaultPath);
    EXPECT_EQ(session::config().DB, "bralo");
    EXPECT_FALSE(session::config().DEBUG);
}

TEST_F(ConfigTest, FileIsTakenFromTheFirstFolderThatHasOne) {
    fs::path current = folder.path() / "corrente", program = folder.path() / "programma";
    fs::create_directories(current);
    fs::create_directories(program);
    writeFile(program / "init.ini", "DB=programma\r\nDEBUG=1\r\n");

    EXPECT_EQ(session::leggiFileIni({current.string(), program.string()}).percorso, (program / "init.ini").string());
    EXPECT_EQ(session::config().DB, "programma");
    EXPECT_TRUE(session::config().DEBUG);
    EXPECT_EQ(session::config().PATH, defaultPath);
    EXPECT_FALSE(fs::exists(current / "init.ini"));  // the second folder's file was found

    writeFile(current / "init.ini", "DB=corrente");
    session::leggiFileIni({current.string(), program.string()});
    EXPECT_EQ(session::config().DB, "corrente");
    EXPECT_FALSE(session::config().DEBUG);
}

// The program started from a folder that was removed since: that folder
// holds no file and gets none, the program's folder's is read, and without
// one the defaults hold.
TEST_F(ConfigTest, AStartFolderThatIsGoneIsSkipped) {
    const fs::path program = folder.path() / "programma", gone = folder.path() / "rimossa";
    fs::create_directories(program);
    fs::create_directories(gone);
    struct BackToTheFolder {
        fs::path before = fs::current_path();
        ~BackToTheFolder() { fs::current_path(before); }
    } back;
    fs::current_path(gone);
    fs::remove(gone);
    const struct {
        const char* programIni;  // nullptr: the program's folder has none
        const char* db;
    } cases[] = {{nullptr, "bralo"}, {"DB=programma\n", "programma"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.db);
        if (c.programIni) writeFile(program / "init.ini", c.programIni);
        session::FileIni read;
        // The program's folder is given from the root; the start folder is
        // then the empty text Qt gives for a current folder it cannot tell.
        ASSERT_NO_THROW(read = session::leggiFileIni({"", program.string()}));
        EXPECT_EQ(read.percorso, (program / "init.ini").string());
        EXPECT_EQ(read.errore, "");
        EXPECT_EQ(session::config().DB, c.db);
        EXPECT_EQ(session::config().PATH, defaultPath);
        EXPECT_EQ(fs::exists(program / "init.ini"), c.programIni != nullptr);
    }
}

// Not zero, though too large for any number.
TEST_F(ConfigTest, ADebugNumberTooLargeForANumberIsNotZero) {
    for (const std::string& value : {"1" + std::string(400, '0'), "-" + std::string(320, '9')}) {
        session::Config got;
        ASSERT_NO_THROW(got = session::parseIni("DEBUG=" + value)) << value;
        EXPECT_TRUE(got.DEBUG) << value;
    }
}

std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

TEST_F(ConfigTest, TheFileIsReadWhateverItsEncodingMarks) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* db;
    };
    // "Società" in UTF-16: the "à" is U+00E0.
    std::string accentedLe = utf16("DB=Societ", false) + std::string("\xE0\0", 2) + utf16("\r\n", false).substr(2);
    const Case cases[] = {
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "DB=Società\nDEBUG=1\n",
         "Società"},
        {"UTF-16, little end first", utf16("DB=Cantiere\r\nDEBUG=1\r\n", false), "Cantiere"},
        {"UTF-16, big end first", utf16("DB=Cantiere\nDEBUG=1", true), "Cantiere"},
        {"UTF-16 beyond ASCII", accentedLe + utf16("DEBUG=1", false).substr(2), "Società"},
        {"UTF-16 with a pair of surrogates", utf16("DEBUG=1\nDB=a", false) + std::string("\x3D\xD8\x00\xDE", 4),
         "a\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder.path() / "init.ini", c.bytes);
        const session::FileIni read = session::leggiFileIni({folder.path().string()});
        EXPECT_EQ(read.errore, "");
        EXPECT_EQ(session::config().DB, c.db);
        EXPECT_TRUE(session::config().DEBUG);
    }
}

// Bytes that are no text in the encoding the file marks, or a file that
// cannot be read: the start-up message names the file, not another
// database silently.
TEST_F(ConfigTest, AFileThatCannotBeReadIsToldNamingIt) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* cause;
    };
    const Case cases[] = {
        {"Latin-1 letters", "PATH=/dati/\nDB=Societ\xE0\n",
         "contiene alla riga 2 caratteri che non si possono leggere"},
        {"UTF-8 mark, then no UTF-8", "\xEF\xBB\xBF\xC0\xAF",
         "contiene alla riga 1 caratteri che non si possono leggere"},
        {"UTF-16 cut in a character", utf16("DB=a\nDB=b", false) + "x",
         "contiene alla riga 2 caratteri che non si possono leggere"},
        {"UTF-16 with half a pair", utf16("DB=a", false) + std::string("\x00\xDC", 2),
         "contiene alla riga 1 caratteri che non si possono leggere"},
    };
    const fs::path file = folder.path() / "init.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, c.bytes);
        EXPECT_EQ(session::leggiFileIni({folder.path().string()}).errore,
                  std::string("Il programma non può partire: il file di configurazione ") + c.cause + ".\rFile: " +
                      file.string() + "\r\rSalvarlo come testo (UTF-8 o UTF-16), poi riavviare il programma.");
    }
}

// Each entry under the folder, links not followed: its kind, with a file's
// size or a link's target.
std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> all;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string seen =
            entry.path().string() + " " + std::to_string(static_cast<int>(entry.symlink_status().type()));
        if (entry.is_symlink()) seen += " -> " + fs::read_symlink(entry).string();
        else if (entry.is_regular_file()) seen += " " + std::to_string(entry.file_size());
        all.push_back(seen);
    }
    std::sort(all.begin(), all.end());
    return all;
}

// A few lines are an init.ini; this much is something else put there.
constexpr std::size_t kBound = 1024 * 1024;

// Anything but a regular file at the name, in either folder, is named with
// what it is and a remedy that works; nothing is waited on or read without
// end, and nothing is made, through a link or beside it. Each row runs in a
// child process with a time limit, so a FIFO waited on fails the row.
TEST_F(ConfigTest, WhatIsNoFileAtTheNameIsToldAndLeftAsItIs) {
    const fs::path current = folder.path() / "corrente", program = folder.path() / "programma",
                   elsewhere = folder.path() / "altrove";
    struct Case {
        const char* name;
        bool inProgramFolder;
        std::function<void(const fs::path& file)> make;
        const char* what;
        const char* remove;
    };
    const Case cases[] = {
        {"a folder", false, [](const fs::path& f) { fs::create_directory(f); }, "una cartella", "la cartella"},
        {"a FIFO", false, [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "una pipe con nome (FIFO)", "la pipe"},
        {"a socket", false, [](const fs::path& f) { ASSERT_EQ(::mknod(f.c_str(), S_IFSOCK | 0644, 0), 0); },
         "un socket", "il socket"},
        {"a link to an endless device", false, [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "un collegamento a un dispositivo", "il collegamento"},
        {"a file past the bound", false,
         [](const fs::path& f) { writeFile(f, "DB=grande" + std::string(kBound - 8, ' ')); },
         "un file troppo grande (oltre 1 MiB)", "il file"},
        {"a link to no file", false, [](const fs::path& f) { fs::create_symlink("../altrove/target.ini", f); },
         "un collegamento che non porta a nessun file", "il collegamento"},
        {"a link through a file", false, [](const fs::path& f) { fs::create_symlink("/dev/null/oltre", f); },
         "un collegamento che non porta a nessun file", "il collegamento"},
        {"a FIFO in the program's folder", true, [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "una pipe con nome (FIFO)", "la pipe"},
        {"a link in a loop in the program's folder", true, [](const fs::path& f) { fs::create_symlink("init.ini", f); },
         "un collegamento che non porta a nessun file", "il collegamento"},
    };
    for (const Case& c : cases) {
        for (const fs::path& made : {current, program, elsewhere}) {
            fs::remove_all(made);
            fs::create_directories(made);
        }
        testing_support::inChildProcessWithin(10, [&] {
            SCOPED_TRACE(c.name);
            const fs::path file = (c.inProgramFolder ? program : current) / "init.ini";
            c.make(file);
            const std::vector<std::string> before = entriesOf(folder.path());
            const session::FileIni read = session::leggiFileIni({current.string(), program.string()});
            EXPECT_EQ(read.percorso, file.string());
            EXPECT_EQ(read.errore,
                      std::string("Il programma non può partire: al posto del file di configurazione c'è ") + c.what +
                          ".\rFile: " + file.string() + "\r\rRimuovere o rinominare " + c.remove +
                          ", oppure mettere al suo posto un file di testo, poi riavviare il programma.");
            EXPECT_EQ(entriesOf(folder.path()), before);
        });
    }
}

// A link to a file is read as the file (a user may keep it elsewhere), and
// a file up to the bound whole.
TEST_F(ConfigTest, ALinkToAFileAndAFileUpToTheBoundAreRead) {
    const fs::path elsewhere = folder.path() / "altrove", file = folder.path() / "init.ini";
    fs::create_directories(elsewhere);
    writeFile(elsewhere / "mio.ini", "DB=altrove\n");
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* db;
    };
    const Case cases[] = {
        {"a link to a file", [&] { fs::create_symlink("altrove/mio.ini", file); }, "altrove"},
        {"a file at the bound", [&] { writeFile(file, "DB=limite" + std::string(kBound - 9, ' ')); }, "limite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        c.make();
        const session::FileIni read = session::leggiFileIni({folder.path().string()});
        EXPECT_EQ(read.errore, "");
        EXPECT_EQ(session::config().DB, c.db);
    }
}

// A file that is there but may not be read is to be made readable; a
// folder on the way that may not be entered is named instead, as whether a
// file lies behind it is unknown, with a remedy about that folder.
TEST_F(ConfigTest, AFileThatMayNotBeReadOrReachedIsToldNamingWhatBlocks) {
    struct Case {
        const char* name;
        const char* closed;  // below the test's folder: made so; "" for the file itself
        bool link;           // init.ini a link into that folder
        bool inProgramFolder;
        const char* cause;
        const char* remedy;
    };
    const Case cases[] = {
        {"a file without read permission", "", false, false, "non si può leggere (mancano i permessi)",
         "Renderlo leggibile, poi riavviare il programma."},
        {"the start folder inside a closed folder", "chiusa", false, false,
         "non si può raggiungere (mancano i permessi per entrare nella cartella %)",
         "Rendere raggiungibile quella cartella, poi riavviare il programma, oppure avviarlo da una cartella in cui "
         "si può entrare."},
        {"a link into a closed folder", "chiusa", true, false,
         "non si può raggiungere (mancano i permessi per entrare nella cartella %)",
         "Rendere raggiungibile quella cartella, o rimuovere il collegamento, poi riavviare il programma."},
        {"the program's folder inside a closed folder", "chiusa", false, true,
         "non si può raggiungere (mancano i permessi per entrare nella cartella %)",
         "Rendere raggiungibile quella cartella, poi riavviare il programma."},
    };
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                testing_support::ScratchFolder own;
                const fs::path closed = own.path() / c.closed;
                const fs::path start =
                    own.path() / (*c.closed && !c.link && !c.inProgramFolder ? "chiusa/avvio" : "avvio");
                const fs::path program = own.path() / (c.inProgramFolder ? "chiusa/programma" : "programma");
                fs::create_directories(closed);
                fs::create_directories(start);
                fs::create_directories(program);
                const fs::path file = (c.inProgramFolder ? program : start) / "init.ini";
                if (c.link) {
                    writeFile(closed / "init.ini", "DB=altro\n");
                    fs::create_symlink(closed / "init.ini", file);
                } else {
                    writeFile(file, "DB=altro\n");
                }
                fs::permissions(*c.closed ? closed : file, fs::perms::none);
                const testing_support::FreshSession session;
                const session::FileIni read = session::leggiFileIni({start.string(), program.string()});
                std::string cause = c.cause;
                if (const auto mark = cause.find('%'); mark != std::string::npos)
                    cause.replace(mark, 1, closed.string());
                EXPECT_EQ(read.percorso, file.string());
                EXPECT_EQ(read.errore, "Il programma non può partire: il file di configurazione " + cause +
                                           ".\rFile: " + file.string() + "\r\r" + c.remedy);
                fs::permissions(closed, fs::perms::owner_all);
                // No empty file was left in the start folder either.
                EXPECT_FALSE(c.inProgramFolder && fs::exists(start / "init.ini"));
            }
        }))
        GTEST_SKIP() << *skipped;
}

}  // namespace
