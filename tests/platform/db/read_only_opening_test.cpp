// Opening a file by what the program may do with it, and anew once that
// changed: whether a new open of the path would give the same connection,
// and a write that opens it anew refused as that write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/db/connection.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace {

// What a new open of the path would change: a transaction under way, a
// file deleted, replaced or marked read-only for the engine, the link at
// the path pointed to another file. Of these, the path naming another file
// (or none) is the file replaced.
TEST(ConnectionReopen, ComeRiapertaOnlyWhileANewOpenWouldGiveTheSame) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(db::Connection&, const fs::path& file, const fs::path& link)> change;
        bool throughALink;  // the connection opens a link to the file
        bool same, replaced;
    };
    const auto nothing = [](db::Connection&, const fs::path&, const fs::path&) {};
    const auto replace = [](db::Connection&, const fs::path& f, const fs::path&) {
        const fs::path other = f.string() + ".altro";
        testing_support::createDatabaseFile(other);
        fs::rename(other, f);
    };
    const Case cases[] = {
        {"nothing changed", nothing, false, true, false},
        {"nothing changed, through a link", nothing, true, true, false},
        {"a transaction under way", [](db::Connection& c, const fs::path&, const fs::path&) { c.begin(); }, false,
         false, false},
        {"deleted", [](db::Connection&, const fs::path& f, const fs::path&) { fs::remove(f); }, false, false, true},
        {"replaced", replace, false, false, true},
        {"replaced, through a link", replace, true, false, true},
        {"the link pointed to another file",
         [](db::Connection&, const fs::path& f, const fs::path& link) {
             const fs::path other = f.string() + ".altro";
             testing_support::createDatabaseFile(other);
             fs::remove(link);
             fs::create_symlink(other, link);
         },
         true, false, true},
        {"marked read-only",
         [](db::Connection&, const fs::path& f, const fs::path&) { testing_support::makeReadOnlyForTheEngine(f); },
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScratchFolder folder;
        const fs::path file = folder.path() / "prova.sqlite", link = folder.path() / "collegamento.sqlite";
        testing_support::createDatabaseFile(file);
        fs::create_symlink(file, link);
        db::Connection conn;
        conn.open((c.throughALink ? link : file).string());
        conn.executeScript("CREATE TABLE t (x);");
        ASSERT_TRUE(conn.comeRiaperta());
        c.change(conn, file, link);
        EXPECT_EQ(conn.comeRiaperta(), c.same);
        EXPECT_EQ(conn.fileSostituito(), c.replaced);
    }
}

// A file opened for reading only that may be written now: the write opens
// it anew, and a refusal of that opening, or of the look-up that readies
// the new connection, is the write's: nothing saved. Run as an unprivileged
// user, since root ignores permission bits.
TEST(ConnectionReopen, AWriteThatOpensTheFileAnewIsToldAsTheWrite) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> change;  // once the connection read the file
        std::string refused;                               // what failed and why
        std::string told;                                  // after "Database: FILE\r"
    };
    const Case cases[] = {
        {"written but not read", [](const fs::path& f) { ::chmod(f.c_str(), 0200); },
         "Scrittura nel database non riuscita: il file o la sua cartella non sono accessibili.",
         "Nessun dato è stato salvato: controllare i permessi del file e della sua cartella, poi ripetere "
         "l'operazione."},
        {"no database now",
         [](const fs::path& f) {
             ::chmod(f.c_str(), 0644);
             std::ofstream(f, std::ios::binary | std::ios::in | std::ios::out) << std::string(4096, '\0');
         },
         "Scrittura nel database non riuscita: il file non è un database valido o è danneggiato.",
         "Nessun dato è stato salvato: ripristinarlo da una copia, o indicare un altro database nelle righe PATH e "
         "DB di init.ini, poi riavviare il programma."},
    };
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.what);
                testing_support::ScratchFolder folder;
                const fs::path file = folder.path() / "lavoro.sqlite";
                testing_support::createDatabaseFile(file);
                {
                    db::Connection setup;
                    setup.open(file.string());
                    setup.executeScript("CREATE TABLE stampa (x); CREATE TABLE t (x);");
                }
                ::chmod(file.c_str(), 0444);
                db::Connection conn;
                conn.tabelleDiLavoro({"stampa"});
                conn.open(file.string());
                conn.execute("INSERT INTO stampa VALUES ('del foglio')");
                ASSERT_TRUE(conn.soloLettura());
                c.change(file);
                try {
                    conn.execute("INSERT INTO t VALUES (1)");
                    ADD_FAILURE() << "written";
                } catch (const db::DbError& error) {
                    EXPECT_EQ(error.what(), c.refused + "\rDatabase: " + file.string() + "\r" + c.told);
                }
            }
        }))
        GTEST_SKIP() << *skipped;
}

}  // namespace
