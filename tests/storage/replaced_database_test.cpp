// The database file replaced or deleted while a program has it open, as a
// user does who moves a backup over it, or the link at the configured path
// pointed to another file: the program's next save (or open of the path,
// once it leads to no file) is refused in words that name the file and say
// to restart, nothing reaches the file now at the path, and the file put in place keeps all its designs. Between steps
// a program leaves nothing beside the file, so another program started on the path, before or after the first one
// notices, reads the file there as it is. The programs and the user at the shell (who starts another program) run in
// two processes that take turns.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "headless_program.h"
#include "program_user.h"
#include "session/session.h"
#include "storage/working_database.h"
#include "support/child_process.h"
#include "support/design_roads.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::besideTheFile;
using testing_support::Turn;

session::Edition other(session::Edition edition) {
    return edition == session::Edition::Current ? session::Edition::Earlier : session::Edition::Current;
}

const char* nameOf(session::Edition edition) {
    return edition == session::Edition::Current ? "corrente" : "precedente";
}

// A program on the database, as its user drives it.
class User : public storagetest::ProgramUser {
public:
    using ProgramUser::ProgramUser;

    void toTheName() { act(testing_support::stradaFinoAlNome(edition_)); }
    std::string questionInFront() const { return program_->questionWindow().name(); }
    // The names the list of Carica shows.
    std::vector<std::string> savedDesigns() {
        act("menu Carica");
        return program_->control("frmElenco.List1").items;
    }
};

// The designs the file holds by itself, read from a copy of it alone.
std::vector<std::string> designsInTheFileAlone(const fs::path& database) {
    const fs::path copy = database.string() + ".copia";
    fs::copy_file(database, copy, fs::copy_options::overwrite_existing);
    std::vector<std::string> names;
    db::Connection conn;
    conn.open(copy.string());
    const db::Recordset rows = conn.query("SELECT NOMEMIX FROM MIXFILE ORDER BY NOMEMIX");
    for (const auto& row : rows.rows()) names.push_back(row[0].toText());
    conn.close();
    fs::remove(copy);
    return names;
}

// A supplied database holding the designs of a backup.
const std::vector<std::string> kBackupDesigns = {"ARCHIVIO DUE", "ARCHIVIO UNO"};
void makeBackup(const fs::path& file) {
    storage::creaDaModello(testing_support::templateDatabaseFile(), file.string());
    db::Connection conn;
    conn.open(file.string());
    conn.execute("INSERT INTO MIXFILE (NOMEMIX) VALUES ('ARCHIVIO UNO'), ('ARCHIVIO DUE')");
}

// A database supplied afresh and, beside it, a backup to move over it.
struct Files {
    Files() {
        storage::creaDaModello(testing_support::templateDatabaseFile(), database.string());
        makeBackup(backup);
        backupBytes = testing_support::bytesOf(backup);
    }
    testing_support::ScratchFolder folder;
    fs::path database = folder.path() / "bralo.sqlite", backup = folder.path() / "copia.sqlite";
    std::string backupBytes;
};

// What the refused step left undone: a save, or an opening.
std::string refusalFor(const fs::path& database, const std::string& undone = "Nessun dato è stato salvato") {
    return "Il file è stato sostituito o cancellato mentre il programma lo teneva aperto.\rDatabase: " +
           database.string() + "\r" + undone + ": riavviare il programma, poi ripetere l'operazione.";
}

enum class Change {
    Replaced,  // a backup moved over it
    Deleted    // the file deleted
};

// When the user starts a program of the other edition on the path.
enum class Started {
    BeforeItNotices,  // before the running program tries to save again
    AfterItNotices,   // after its refused save
    AtTheEnd          // only once it has ended, with the backup moved into place
};

TEST(ReplacedDatabase, TheSaveIsRefusedAndTheFileInPlaceKeepsItsDesigns) {
    const struct {
        session::Edition edition;
        Change change;
        Started started;
    } cases[] = {
        {session::Edition::Current, Change::Replaced, Started::AfterItNotices},
        {session::Edition::Earlier, Change::Replaced, Started::AfterItNotices},
        {session::Edition::Current, Change::Deleted, Started::AtTheEnd},
        {session::Edition::Earlier, Change::Deleted, Started::BeforeItNotices},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.edition)) + (c.change == Change::Replaced ? ", sostituito" : ", cancellato"));
        const Files files;
        const fs::path &database = files.database, &backup = files.backup;
        const std::string& backupBytes = files.backupBytes;
        const std::string refusal = refusalFor(database);

        testing_support::inTurns(
            [&](Turn& turn) {
                User a(c.edition, database.string());
                a.toTheName();
                // A commit through the program's own connection.
                a.act("sql INSERT INTO MIXFILE (NOMEMIX) VALUES ('DEL FILE APERTO')");
                turn.pass();  // the file goes

                const std::string question = a.questionInFront();
                a.act("answer ponte a");
                EXPECT_EQ(a.lastMessage(), refusal);
                EXPECT_EQ(a.questionInFront(), question);
                turn.pass();  // another program may start on the path

                a.act("answer ponte b");
                EXPECT_EQ(a.lastMessage(), refusal);
                EXPECT_EQ(a.questionInFront(), question);
            },  // the program ends
            [&](Turn& turn) {
                EXPECT_EQ(besideTheFile(database), std::vector<std::string>{});
                std::unique_ptr<User> b;
                if (c.change == Change::Replaced) fs::rename(backup, database);
                if (c.change == Change::Deleted) fs::remove(database);
                if (c.started == Started::BeforeItNotices) {
                    b = std::make_unique<User>(other(c.edition), database.string());
                    EXPECT_EQ(b->lastMessage().rfind("Il database di lavoro è stato creato in:", 0), 0u);
                    b->act("menu Nuovo");
                }
                turn.pass();  // the program tries to save

                if (c.change == Change::Replaced) {
                    EXPECT_TRUE(testing_support::bytesOf(database) == backupBytes)
                        << "the file at the path was written";
                }
                if (c.started == Started::AfterItNotices) {
                    b = std::make_unique<User>(other(c.edition), database.string());
                    b->act("menu Nuovo");
                }
                turn.pass();  // the program tries again, then ends

                const std::vector<std::string> designsOfB =
                    c.change == Change::Replaced ? kBackupDesigns : std::vector<std::string>{};
                if (b) {
                    EXPECT_EQ(b->savedDesigns(), designsOfB);
                }
                b.reset();
                EXPECT_EQ(besideTheFile(database), std::vector<std::string>{});
                if (c.change == Change::Replaced) {
                    EXPECT_TRUE(testing_support::bytesOf(database) == backupBytes)
                        << "the file at the path was written";
                }
                if (c.started == Started::AtTheEnd) {
                    EXPECT_FALSE(fs::exists(database));
                    fs::rename(backup, database);
                }
                // A fresh program reads the file put in place whole.
                User fresh(c.edition, database.string());
                EXPECT_EQ(fresh.savedDesigns(), c.started == Started::AtTheEnd ? kBackupDesigns : designsOfB);
            });
    }
}

// A program that saved a design and sits idle leaves it in the file itself,
// with nothing beside it: a backup moved over the file, or the file
// deleted, and a program of the other edition started on the path before
// the idle one does anything, reads the backup as it is (its designs, not
// the idle program's), or a new database without the old design.
TEST(ReplacedDatabase, AProgramIdleAfterASaveLeavesTheFileInPlaceAsItIs) {
    const struct {
        session::Edition edition;
        Change change;
    } cases[] = {
        {session::Edition::Current, Change::Replaced},
        {session::Edition::Earlier, Change::Replaced},
        {session::Edition::Earlier, Change::Deleted},
        {session::Edition::Current, Change::Deleted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.edition)) + (c.change == Change::Replaced ? ", sostituito" : ", cancellato"));
        const Files files;
        const fs::path &database = files.database, &backup = files.backup;
        const std::string& backupBytes = files.backupBytes;
        const std::vector<std::string> designsInPlace =
            c.change == Change::Replaced ? kBackupDesigns : std::vector<std::string>{};

        testing_support::inTurns(
            [&](Turn& turn) {
                User a(c.edition, database.string());
                a.toTheName();
                a.act("answer ponte idle");
                ASSERT_EQ(a.lastMessage(), "");
                ASSERT_EQ(a.questionInFront(), "frmQuery23");
                turn.pass();  // the program sits idle
            },                // then ends
            [&](Turn& turn) {
                EXPECT_EQ(besideTheFile(database), std::vector<std::string>{});
                EXPECT_EQ(designsInTheFileAlone(database), std::vector<std::string>{"PONTE IDLE"});
                if (c.change == Change::Replaced) fs::rename(backup, database);
                if (c.change == Change::Deleted) fs::remove(database);
                {
                    User b(other(c.edition), database.string());
                    EXPECT_EQ(b.savedDesigns(), designsInPlace);
                }
                turn.pass();  // the idle program ends

                User fresh(c.edition, database.string());
                EXPECT_EQ(fresh.savedDesigns(), designsInPlace);
                if (c.change == Change::Replaced) {
                    EXPECT_TRUE(testing_support::bytesOf(database) == backupBytes)
                        << "the file at the path was written";
                }
            });
    }
}

// The path leads to no file while a program runs: its folder renamed, the
// file replaced by a link to itself, by a folder, a FIFO or a link to a
// device, or a file put where its folder was. What opens the database anew (a new design, the archive, a
// help text) is refused as for a file replaced, a situation told without
// "Errore:", never as a file that does not exist or a folder in its place.
TEST(ReplacedDatabase, APathThatLeadsToNoFileIsToldAsAFileReplaced) {
    enum class Change {
        FolderRenamed,
        LinkToItself,
        FolderInItsPlace,
        FifoInItsPlace,
        LinkToADevice,
        FileWhereTheFolderWas
    };
    const struct {
        session::Edition edition;
        Change change;
        const char* action;
    } cases[] = {
        {session::Edition::Current, Change::FolderRenamed, "menu Nuovo"},
        {session::Edition::Earlier, Change::FolderRenamed, "menu Nuovo"},
        {session::Edition::Current, Change::LinkToItself, "menu Nuovo"},
        {session::Edition::Earlier, Change::LinkToItself, "menu Aggregati"},
        {session::Edition::Current, Change::FolderRenamed, "menu ?"},
        {session::Edition::Earlier, Change::FolderInItsPlace, "menu ?"},
        {session::Edition::Current, Change::FileWhereTheFolderWas, "menu Aggregati"},
        {session::Edition::Current, Change::FifoInItsPlace, "menu Carica"},
        {session::Edition::Earlier, Change::FifoInItsPlace, "menu Nuovo"},
        {session::Edition::Current, Change::LinkToADevice, "menu ?"},
        {session::Edition::Earlier, Change::LinkToADevice, "menu Carica"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.edition)) + " " + c.action);
        testing_support::ScratchFolder folder;
        const fs::path data = folder.path() / "dati", database = data / "bralo.sqlite";
        fs::create_directory(data);
        storage::creaDaModello(testing_support::templateDatabaseFile(), database.string());
        User user(c.edition, database.string());
        user.act("menu Nuovo");
        ASSERT_EQ(user.lastMessage(), "");

        if (c.change == Change::FolderRenamed || c.change == Change::FileWhereTheFolderWas)
            fs::rename(data, folder.path() / "dati.altrove");
        if (c.change == Change::FileWhereTheFolderWas) std::ofstream(data) << "dati";
        const bool inItsPlace = c.change == Change::LinkToItself || c.change == Change::FolderInItsPlace ||
                                c.change == Change::FifoInItsPlace || c.change == Change::LinkToADevice;
        if (inItsPlace) fs::remove(database);
        if (c.change == Change::LinkToItself) fs::create_symlink(database.filename(), database);
        if (c.change == Change::FolderInItsPlace) fs::create_directory(database);
        if (c.change == Change::FifoInItsPlace) {
            ASSERT_EQ(::mkfifo(database.c_str(), 0600), 0);
        }
        if (c.change == Change::LinkToADevice) fs::create_symlink("/dev/null", database);
        user.act(c.action);
        EXPECT_EQ(user.lastMessage(), refusalFor(database, "Il database non è stato aperto"));
        EXPECT_EQ(user.lastIcon(), forms::MsgIcon::Exclamation);
    }
}

// The configured path a link to a.sqlite, pointed to b.sqlite while a
// program runs: its save is refused in words, as for a file replaced, and
// neither file is written, whichever edition.
TEST(ReplacedDatabase, ALinkPointedElsewhereRefusesTheSave) {
    for (const session::Edition edition : {session::Edition::Current, session::Edition::Earlier}) {
        SCOPED_TRACE(nameOf(edition));
        testing_support::ScratchFolder folder;
        const fs::path first = folder.path() / "a.sqlite", second = folder.path() / "b.sqlite",
                       link = folder.path() / "bralo.sqlite";
        storage::creaDaModello(testing_support::templateDatabaseFile(), first.string());
        makeBackup(second);
        fs::create_symlink(first, link);
        const std::string bytesOfSecond = testing_support::bytesOf(second);

        testing_support::inTurns(
            [&](Turn& turn) {
                User a(edition, link.string());
                a.toTheName();
                a.act("answer ponte a");
                ASSERT_EQ(a.lastMessage(), "");
                a.toTheName();
                turn.pass();  // the link is pointed elsewhere

                a.act("answer ponte b");
                EXPECT_EQ(a.lastMessage(), refusalFor(link));
                EXPECT_EQ(a.questionInFront(), "frmQuery22");
            },  // the program ends
            [&](Turn& turn) {
                const std::string bytesOfFirst = testing_support::bytesOf(first);
                fs::remove(link);
                fs::create_symlink(second, link);
                turn.pass();  // the program tries to save, then ends

                EXPECT_TRUE(testing_support::bytesOf(first) == bytesOfFirst) << "a.sqlite written";
                EXPECT_TRUE(testing_support::bytesOf(second) == bytesOfSecond) << "b.sqlite written";
                EXPECT_EQ(designsInTheFileAlone(first), std::vector<std::string>{"PONTE A"});
                EXPECT_EQ(designsInTheFileAlone(second), kBackupDesigns);
            });
    }
}

}  // namespace
