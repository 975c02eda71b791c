// The database file replaced or deleted while a program has it open, as a
// user does who moves a backup over it: the program's next save is refused
// in words that name the file and say to restart, nothing reaches the file
// now at the path, the log of the old file goes from beside it (while the
// log of a program that has the new file open stays), and the file put in
// place keeps all its designs. The program and the user at the shell (who
// starts another program) run in two processes that take turns.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "headless_program.h"
#include "program_user.h"
#include "session/session.h"
#include "storage/working_database.h"
#include "support/child_process.h"
#include "support/design_roads.h"
#include "support/file_identity.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::fileIdentity;
using testing_support::Turn;

session::Edition other(session::Edition edition) {
    return edition == session::Edition::Current ? session::Edition::Earlier : session::Edition::Current;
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

enum class Change {
    Replaced,          // a backup moved over it
    Deleted,           // the file deleted, its log left
    DeletedWithItsLog  // the file and its log deleted, and another program started on the path
};

TEST(ReplacedDatabase, TheSaveIsRefusedAndTheFileInPlaceKeepsItsDesigns) {
    const struct {
        session::Edition edition;
        Change change;
    } cases[] = {
        {session::Edition::Current, Change::Replaced},
        {session::Edition::Earlier, Change::Replaced},
        {session::Edition::Current, Change::Deleted},
        {session::Edition::Earlier, Change::DeletedWithItsLog},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition == session::Edition::Current ? "corrente, " : "precedente, ") +
                     (c.change == Change::Replaced  ? "sostituito"
                      : c.change == Change::Deleted ? "cancellato"
                                                    : "cancellato con il registro"));
        testing_support::ScratchFolder folder;
        const fs::path database = folder.path() / "bralo.sqlite", wal = database.string() + "-wal",
                       shm = database.string() + "-shm", backup = folder.path() / "copia.sqlite";
        storage::creaDaModello(testing_support::templateDatabaseFile(), database.string());
        storage::creaDaModello(testing_support::templateDatabaseFile(), backup.string());
        {
            db::Connection conn;
            conn.open(backup.string());
            conn.execute("INSERT INTO MIXFILE (NOMEMIX) VALUES ('ARCHIVIO UNO'), ('ARCHIVIO DUE')");
        }
        const std::string backupBytes = testing_support::bytesOf(backup);
        const std::vector<std::string> backupDesigns = {"ARCHIVIO DUE", "ARCHIVIO UNO"};
        const std::string refusal =
            "Il file è stato sostituito o cancellato mentre il programma lo teneva aperto.\rDatabase: " +
            database.string() + "\rNessun dato è stato salvato: riavviare il programma, poi ripetere l'operazione.";

        testing_support::inTurns(
            [&](Turn& turn) {
                User a(c.edition, database.string());
                a.toTheName();
                // A commit in the log of the file it opened.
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
                const testing_support::LogBeside logOfTheOldFile(database);
                ASSERT_TRUE(logOfTheOldFile.present());
                std::unique_ptr<User> b;
                if (c.change == Change::Replaced) fs::rename(backup, database);
                if (c.change == Change::Deleted) fs::remove(database);
                if (c.change == Change::DeletedWithItsLog) {
                    for (const fs::path& file : {database, wal, shm}) fs::remove(file);
                    b = std::make_unique<User>(other(c.edition), database.string());
                    EXPECT_EQ(b->lastMessage().rfind("Il database di lavoro è stato creato in:", 0), 0u);
                    b->act("menu Nuovo");
                }
                turn.pass();  // the program tries to save

                EXPECT_FALSE(logOfTheOldFile.stillThere());
                if (c.change == Change::Replaced) {
                    EXPECT_TRUE(testing_support::bytesOf(database) == backupBytes)
                        << "the file at the path was written";
                    b = std::make_unique<User>(other(c.edition), database.string());
                    b->act("menu Nuovo");
                }
                const testing_support::FileIdentity newWal = fileIdentity(wal), newShm = fileIdentity(shm);
                EXPECT_EQ(newWal.has_value() && newShm.has_value(), b != nullptr);
                turn.pass();  // the program tries again, then ends

                EXPECT_FALSE(logOfTheOldFile.stillThere());
                EXPECT_EQ(fileIdentity(wal), newWal);
                EXPECT_EQ(fileIdentity(shm), newShm);
                if (c.change == Change::Replaced) {
                    EXPECT_EQ(b->savedDesigns(), backupDesigns);
                }
                if (c.change == Change::DeletedWithItsLog) {
                    EXPECT_EQ(b->savedDesigns(), std::vector<std::string>{});
                }
                b.reset();
                EXPECT_FALSE(fs::exists(wal) || fs::exists(shm));
                if (c.change == Change::Replaced) {
                    EXPECT_TRUE(testing_support::bytesOf(database) == backupBytes)
                        << "the file at the path was written";
                }
                if (c.change == Change::Deleted) {
                    EXPECT_FALSE(fs::exists(database));
                    fs::rename(backup, database);
                }
                // A fresh program reads the file put in place whole.
                User fresh(c.edition, database.string());
                EXPECT_EQ(fresh.savedDesigns(),
                          c.change == Change::DeletedWithItsLog ? std::vector<std::string>{} : backupDesigns);
            });
    }
}

}  // namespace
