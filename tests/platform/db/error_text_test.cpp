// What a user reads when the database refuses: the operation, the cause in
// Italian, the file, what was left undone (nothing saved only where
// something was being saved) and what to do, never the engine's English.

#include "platform/db/error_text.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "support/child_process.h"
#include "support/ended_writer.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// What each operation leaves undone when it fails.
const char* const kNonAperto = "Il database non è stato aperto";
const char* const kNonLetto = "I dati richiesti non sono stati letti";
const char* const kNonSalvato = "Nessun dato è stato salvato";

struct Case {
    const char* name;
    // Prepares the file, then runs what fails on it.
    std::function<void(const fs::path& file)> fail;
    const char* expected;  // the start of the message
    const char* undone;    // the line after the file's
    // How it ends: the same step again, or, where the remedy may be another
    // database in init.ini, a restart.
    const char* ending = "riavviare il programma.";
};

const char* const kDiNuovo = "ripetere l'operazione.";

void withTable(const fs::path& file) {
    testing_support::createDatabaseFile(file);
    db::Connection conn;
    conn.open(file.string());
    conn.executeScript("CREATE TABLE MIXFILE (NOMEMIX TEXT, dati BLOB);");
}

void insertRow(const fs::path& file) {
    db::Connection conn;
    conn.open(file.string());
    conn.execute("INSERT INTO MIXFILE (NOMEMIX) VALUES (?)", {"Ponte"});
}

TEST(DatabaseErrorText, EachCauseIsToldInItalianWithTheFileAndWhatToDo) {
    const Case cases[] = {
        {"missing table",
         [](const fs::path& f) {
             withTable(f);
             db::Connection conn;
             conn.open(f.string());
             conn.query("SELECT * FROM stampa");
         },
         "Lettura dal database non riuscita: nel database manca la tabella stampa.\rDatabase: ", kNonLetto},
        // A read inside a write is part of what is being saved.
        {"missing table, read inside a write",
         [](const fs::path& f) {
             withTable(f);
             db::Connection conn;
             conn.open(f.string());
             const db::Transaction scrittura(conn, db::Transaction::Blocco::Subito);
             conn.query("SELECT * FROM stampa");
         },
         "Scrittura nel database non riuscita: nel database manca la tabella stampa.\rDatabase: ", kNonSalvato},
        {"missing column",
         [](const fs::path& f) {
             withTable(f);
             db::Connection conn;
             conn.open(f.string());
             conn.execute("INSERT INTO MIXFILE (NOMEMIX, rckFinale) VALUES (?, ?)", {"a", 1});
         },
         "Scrittura nel database non riuscita: nel database manca la colonna rckFinale.\rDatabase: ", kNonSalvato},
        {"not a database",
         [](const fs::path& f) {
             testing_support::writeRandomBytes(f);
             db::Connection conn;
             conn.open(f.string());
             conn.query("SELECT * FROM MIXFILE");
         },
         "Lettura dal database non riuscita: il file non è un database valido o è danneggiato.\rDatabase: ", kNonLetto},
        {"a folder in its place",
         [](const fs::path& f) {
             fs::create_directory(f);
             db::Connection().open(f.string());
         },
         "Apertura del database non riuscita: al posto del file c'è una cartella.\rDatabase: ", kNonAperto},
        {"missing file", [](const fs::path& f) { db::Connection().open(f.string()); },
         "Apertura del database non riuscita: il file non esiste.\rDatabase: ", kNonAperto},
        {"a link to a missing file in its place",
         [](const fs::path& f) {
             fs::create_symlink("assente.sqlite", f);
             db::Connection().open(f.string());
         },
         "Apertura del database non riuscita: al posto del file c'è un collegamento che non porta a nessun "
         "file.\rDatabase: ",
         kNonAperto},
        // Never opened: a read-only open of a FIFO would wait for a writer.
        {"a FIFO in its place",
         [](const fs::path& f) {
             ::mkfifo(f.c_str(), 0600);
             db::Connection().open(f.string());
         },
         "Apertura del database non riuscita: al posto del file c'è una pipe con nome (FIFO).\rDatabase: ", kNonAperto},
        {"a link to itself in its place",
         [](const fs::path& f) {
             fs::create_symlink(f.filename(), f);
             db::Connection().open(f.string());
         },
         "Apertura del database non riuscita: al posto del file c'è un collegamento che non porta a nessun "
         "file.\rDatabase: ",
         kNonAperto},
        {"read-only",
         [](const fs::path& f) {
             withTable(f);
             testing_support::makeReadOnlyForTheEngine(f);
             insertRow(f);
         },
         "Scrittura nel database non riuscita: il file o la sua cartella sono in sola lettura.\rDatabase: ",
         kNonSalvato, kDiNuovo},
        // Only a writer may roll the journal back.
        {"a change left halfway, read by a connection that may only read",
         [](const fs::path& f) {
             withTable(f);
             testing_support::endedMidway(f, "PRAGMA cache_size = 2; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                             "SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO MIXFILE (NOMEMIX) "
                                             "SELECT 'riga' || i FROM n;");
             db::Connection conn;
             conn.openInLettura(f.string());
             conn.query("SELECT * FROM MIXFILE");
         },
         "Lettura dal database non riuscita: accanto al file c'è il giornale di una modifica rimasta a metà, che si "
         "può annullare solo scrivendo nel file.\rDatabase: ",
         kNonLetto, kDiNuovo},
        {"disk full",
         [](const fs::path& f) {
             withTable(f);
             db::Connection conn;
             conn.open(f.string());
             // The pages the file may grow to stand for the free disk.
             conn.executeScript("PRAGMA max_page_count = " +
                                std::to_string(conn.query("PRAGMA page_count").rows()[0][0].toInt64()));
             conn.execute("INSERT INTO MIXFILE (dati) VALUES (zeroblob(100000))");
         },
         "Il disco è pieno.\rDatabase: ", kNonSalvato, kDiNuovo},
        {"replaced while open",
         [](const fs::path& f) {
             withTable(f);
             db::Connection conn;
             conn.open(f.string());
             const fs::path backup = f.string() + ".copia";
             withTable(backup);
             fs::rename(backup, f);
             conn.execute("INSERT INTO MIXFILE (NOMEMIX) VALUES (?)", {"Ponte"});
         },
         "Il file è stato sostituito o cancellato mentre il programma lo teneva aperto.\rDatabase: ", kNonSalvato,
         kDiNuovo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScratchFolder folder;
        const fs::path file = folder.path() / "bralo.sqlite";
        try {
            c.fail(file);
            ADD_FAILURE() << "nothing failed";
        } catch (const db::DbError& error) {
            const std::string text = error.what();
            EXPECT_EQ(text.rfind(c.expected, 0), 0u) << text;
            EXPECT_NE(text.find(file.string() + "\r" + c.undone), std::string::npos) << text;
            // Only a write tells of saving.
            EXPECT_EQ(text.find("salvat") != std::string::npos, c.undone == kNonSalvato) << text;
            EXPECT_TRUE(text.ends_with(c.ending)) << text;
            EXPECT_EQ(text.find("Errore"), std::string::npos) << text;
            EXPECT_NE(error.code(), 0);
            EXPECT_EQ(text.find(sqlite3_errstr(error.code())), std::string::npos) << text;
        }
    }
}

// A name longer than a file's name may be is told as such, not as a file
// that is not there; so is one that leaves no room beside it for the
// engine's journal, at the first change, with a remedy that keeps the file
// and the designs saved in it: a shorter name, which the DB line of
// init.ini takes at the next start.
TEST(DatabaseErrorText, ANameTooLongIsToldAsSuch) {
    testing_support::ScratchFolder folder;
    try {
        db::Connection().open((folder.path() / (std::string(300, 'x') + ".sqlite")).string());
        ADD_FAILURE() << "opened";
    } catch (const db::DbError& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.rfind("Apertura del database non riuscita: il nome del file è troppo lungo.\rDatabase: ", 0), 0u)
            << text;
    }
    const fs::path noRoom = folder.path() / (std::string(250 - 7, 'x') + ".sqlite");
    withTable(folder.path() / "breve.sqlite");
    fs::rename(folder.path() / "breve.sqlite", noRoom);
    try {
        insertRow(noRoom);
        ADD_FAILURE() << "saved";
    } catch (const db::DbError& error) {
        const std::string cause =
            "Scrittura nel database non riuscita: il nome del file è troppo lungo per il giornale "
            "delle modifiche, che va creato accanto con lo stesso nome seguito da "
            "\"-journal\".\rDatabase: " +
            db::percorsoMostrato(noRoom.string()) + "\r";
        const std::string remedy = "chiudere ogni programma che usa il database, rinominare il file con un nome più "
                                   "corto che finisca con \".sqlite\" e scrivere quel nome, senza \".sqlite\", nella "
                                   "riga DB di init.ini (al più 240 byte: una lettera accentata ne occupa due), poi "
                                   "riavviare il programma";
        EXPECT_EQ(error.what(), cause + kNonSalvato + ": " + remedy + ".");
        // Nor when the same write cannot be repeated.
        EXPECT_EQ(error.conNonFatto("La curva non è stata salvata", db::Ripetibile::No).what(),
                  cause + "La curva non è stata salvata: " + remedy + " prima di salvare altri dati.");
    }
}

// A file that is there but cannot be reached names what blocks it: the
// first folder on the way that cannot be entered (permission bits do not
// stop root), links and ".." followed as the system follows them, or the
// loop of links on the way; and a path that leads to no file names what
// stands where a folder should be. Never "il file non esiste" for these.
TEST(DatabaseErrorText, AFileThatCannotBeReachedNamesWhatBlocksIt) {
    struct Case {
        const char* name;
        // Readies the file under a folder of the test's own; gives the path
        // to open and the folder the message names ("" for none).
        std::pair<fs::path, fs::path> (*prepare)(const fs::path& own);
        const char* cause;  // "%" stands for the folder named
        const char* remedy;
    };
    const Case cases[] = {
        {"its own folder closed",
         [](const fs::path& own) {
             fs::create_directories(own / "gui" / "db");
             testing_support::createDatabaseFile(own / "gui" / "db" / "bralo.sqlite");
             fs::permissions(own / "gui" / "db", fs::perms::none);
             return std::pair{own / "gui" / "db" / "bralo.sqlite", own / "gui" / "db"};
         },
         "il file non si può raggiungere (mancano i permessi per entrare nella cartella %)",
         "rendere raggiungibile quella cartella, poi ripetere l'operazione"},
        {"a folder above it closed",
         [](const fs::path& own) {
             fs::create_directories(own / "gui" / "db");
             testing_support::createDatabaseFile(own / "gui" / "db" / "bralo.sqlite");
             fs::permissions(own / "gui", fs::perms::none);
             return std::pair{own / "gui" / "db" / "bralo.sqlite", own / "gui"};
         },
         "il file non si può raggiungere (mancano i permessi per entrare nella cartella %)",
         "rendere raggiungibile quella cartella, poi ripetere l'operazione"},
        {"a closed folder behind a link on the way",
         [](const fs::path& own) {
             fs::create_directories(own / "gui" / "db");
             testing_support::createDatabaseFile(own / "gui" / "db" / "bralo.sqlite");
             fs::create_symlink("gui/db", own / "scorciatoia");
             fs::permissions(own / "gui", fs::perms::none);
             return std::pair{own / "scorciatoia" / "bralo.sqlite", own / "gui"};
         },
         "il file non si può raggiungere (mancano i permessi per entrare nella cartella %)",
         "rendere raggiungibile quella cartella, poi ripetere l'operazione"},
        {"a closed folder reached through ..",
         [](const fs::path& own) {
             fs::create_directories(own / "gui" / "db");
             fs::create_directories(own / "altro");
             testing_support::createDatabaseFile(own / "gui" / "db" / "bralo.sqlite");
             fs::permissions(own / "gui", fs::perms::none);
             return std::pair{own / "altro" / ".." / "gui" / "db" / "bralo.sqlite", own / "gui"};
         },
         "il file non si può raggiungere (mancano i permessi per entrare nella cartella %)",
         "rendere raggiungibile quella cartella, poi ripetere l'operazione"},
        {"a closed folder behind an absolute link",
         [](const fs::path& own) {
             fs::create_directories(own / "gui" / "db");
             testing_support::createDatabaseFile(own / "gui" / "db" / "bralo.sqlite");
             fs::create_symlink(own / "gui" / "db", own / "scorciatoia");
             fs::permissions(own / "gui", fs::perms::none);
             return std::pair{own / "scorciatoia" / "bralo.sqlite", own / "gui"};
         },
         "il file non si può raggiungere (mancano i permessi per entrare nella cartella %)",
         "rendere raggiungibile quella cartella, poi ripetere l'operazione"},
        // As many links as the system follows, and no more.
        {"a closed folder at the end of a chain of 40 links",
         [](const fs::path& own) {
             fs::create_directories(own / "gui" / "db");
             testing_support::createDatabaseFile(own / "gui" / "db" / "bralo.sqlite");
             for (int i = 1; i < 40; ++i)
                 fs::create_symlink("l" + std::to_string(i + 1), own / ("l" + std::to_string(i)));
             fs::create_symlink("gui/db", own / "l40");
             fs::permissions(own / "gui", fs::perms::none);
             return std::pair{own / "l1" / "bralo.sqlite", own / "gui"};
         },
         "il file non si può raggiungere (mancano i permessi per entrare nella cartella %)",
         "rendere raggiungibile quella cartella, poi ripetere l'operazione"},
        {"a file where a folder of the path should be",
         [](const fs::path& own) {
             std::ofstream(own / "gui") << "x";
             return std::pair{own / "gui" / "db" / "bralo.sqlite", own / "gui"};
         },
         "sul percorso c'è un file al posto di una cartella (%)",
         "spostare o rinominare quel file, o indicare un altro database nelle righe PATH e DB di init.ini, poi "
         "riavviare il programma"},
        {"a link to nowhere where a folder of the path should be",
         [](const fs::path& own) {
             fs::create_symlink("assente", own / "gui");
             return std::pair{own / "gui" / "db" / "bralo.sqlite", own / "gui"};
         },
         "sul percorso c'è un collegamento che non porta a nessuna cartella (%)",
         "correggere il collegamento, o indicare un altro database nelle righe PATH e DB di init.ini, poi "
         "riavviare il programma"},
        {"a loop of links on the way",
         [](const fs::path& own) {
             fs::create_symlink("giro", own / "giro");
             return std::pair{own / "giro" / "dati" / "bralo.sqlite", fs::path()};
         },
         "il file non si può raggiungere (i collegamenti del percorso formano un ciclo)",
         "correggere i collegamenti del percorso, o indicare un altro database nelle righe PATH e DB di init.ini, poi "
         "riavviare il programma"},
    };
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const testing_support::ScratchFolder own;
                const auto [file, named] = c.prepare(own.path());
                std::string cause = c.cause;
                if (const auto mark = cause.find('%'); mark != std::string::npos)
                    cause.replace(mark, 1, named.string());
                try {
                    db::Connection().open(file.string());
                    ADD_FAILURE() << "nothing failed";
                } catch (const db::DbError& error) {
                    EXPECT_EQ(std::string(error.what()), "Apertura del database non riuscita: " + cause +
                                                             ".\rDatabase: " + file.string() + "\r" + kNonAperto +
                                                             ": " + c.remedy + ".");
                    EXPECT_FALSE(error.eUnaSituazione());
                }
                // So that the folder can be removed.
                std::error_code ignored;
                fs::permissions(own.path() / "gui", fs::perms::owner_all, ignored);
                fs::permissions(own.path() / "gui" / "db", fs::perms::owner_all, ignored);
            }
        }))
        GTEST_SKIP() << *skipped;
}

// A file the engine keeps beside the database (its journal, its log, the
// log's index) that the user may not use is named, with the permissions
// the connection needs of it: to read, for one that only reads (the
// supplied database, a database in a folder that may only be read), to
// read and write for one that writes. Given as the remedy says, the same
// step goes through: at once, or at a restart where the engine keeps the
// file as it found it while the database is open. Run as an unprivileged
// user, since root ignores permission bits.
TEST(DatabaseErrorText, AFileBesideTheDatabaseThatMayNotBeUsedIsNamedWithWhatItNeeds) {
    const char* const log = "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; INSERT INTO MIXFILE (NOMEMIX) "
                            "VALUES ('nel registro');";
    const char* const halfway = "PRAGMA cache_size = 2; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                "FROM n WHERE i < 2000) INSERT INTO MIXFILE (NOMEMIX) SELECT 'riga' || i FROM n;";
    enum class Step { ReadByAReader, ReadByAWriter, Write };
    struct Case {
        const char* name;
        const char* leftBeside;  // by a writer that ended midway
        bool withoutIndex;       // the log's index left out, in a folder that may only be read
        std::vector<const char*> blocking;
        mode_t mode;           // theirs, once the connection is open
        Step step;             // the connection open() makes when it writes
        mode_t remedy;         // theirs as the remedy says
        const char* expected;  // %F for the database
    };
    const Case cases[] = {
        {"the log, to a reader",
         log,
         false,
         {"-wal"},
         0,
         Step::ReadByAReader,
         0444,
         "Lettura dal database non riuscita: mancano i permessi per leggere il file %F-wal.\rDatabase: %F\rI dati "
         "richiesti non sono stati letti: rendere leggibile quel file, poi ripetere l'operazione."},
        {"the log's index, to a reader",
         log,
         false,
         {"-shm"},
         0,
         Step::ReadByAReader,
         0444,
         "Lettura dal database non riuscita: mancano i permessi per leggere il file %F-shm.\rDatabase: %F\rI dati "
         "richiesti non sono stati letti: rendere leggibile quel file, poi ripetere l'operazione."},
        {"the log without its index",
         log,
         true,
         {"-wal"},
         0,
         Step::ReadByAWriter,
         0444,
         "Lettura dal database non riuscita: mancano i permessi per leggere il file %F-wal.\rDatabase: %F\rI dati "
         "richiesti non sono stati letti: rendere leggibile quel file, poi ripetere l'operazione."},
        {"the log, to a writer",
         log,
         false,
         {"-wal"},
         0,
         Step::Write,
         0644,
         "Scrittura nel database non riuscita: mancano i permessi per leggere e scrivere il file %F-wal.\rDatabase: "
         "%F\rNessun dato è stato salvato: rendere leggibile e scrivibile quel file, poi ripetere l'operazione."},
        {"the log and its index, to a writer",
         log,
         false,
         {"-wal", "-shm"},
         0,
         Step::ReadByAWriter,
         0644,
         "Lettura dal database non riuscita: mancano i permessi per leggere e scrivere i file %F-wal e "
         "%F-shm.\rDatabase: %F\rI dati richiesti non sono stati letti: rendere leggibili e scrivibili quei file, poi "
         "ripetere l'operazione."},
        {"a journal left halfway, to a writer",
         halfway,
         false,
         {"-journal"},
         0,
         Step::Write,
         0644,
         "Scrittura nel database non riuscita: mancano i permessi per leggere e scrivere il file "
         "%F-journal.\rDatabase: %F\rNessun dato è stato salvato: rendere leggibile e scrivibile quel file, poi "
         "ripetere l'operazione."},
        // Opened for reading only by the first connection of the program,
        // for every later one.
        {"the log's index only readable, to a writer",
         log,
         false,
         {"-shm"},
         0444,
         Step::Write,
         0644,
         "Scrittura nel database non riuscita: mancano i permessi per scrivere il file %F-shm.\rDatabase: "
         "%F\rNessun dato è stato salvato: rendere scrivibile quel file, poi riavviare il programma."},
    };
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                testing_support::ScratchFolder folder;
                const fs::path file = folder.path() / "bralo.sqlite";
                withTable(file);
                testing_support::endedMidway(file, c.leftBeside);
                if (c.withoutIndex) {
                    fs::remove(file.string() + "-shm");
                    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
                }
                const auto run = [&](db::Connection& conn) {
                    if (c.step == Step::Write) conn.execute("INSERT INTO MIXFILE (NOMEMIX) VALUES (?)", {"Ponte"});
                    else conn.query("SELECT count(*) FROM MIXFILE");
                };
                const auto opened = [&] {
                    auto conn = std::make_unique<db::Connection>();
                    if (c.step == Step::ReadByAReader) conn->openInLettura(file.string());
                    else conn->open(file.string());
                    return conn;
                };
                auto conn = opened();
                for (const char* suffix : c.blocking) ::chmod((file.string() + suffix).c_str(), c.mode);
                try {
                    run(*conn);
                    ADD_FAILURE() << "nothing failed";
                } catch (const db::DbError& error) {
                    EXPECT_EQ(error.what(), basic::replaceAll(c.expected, "%F", file.string()));
                }
                for (const char* suffix : c.blocking) ::chmod((file.string() + suffix).c_str(), c.remedy);
                if (std::string(c.expected).ends_with("riavviare il programma.")) {
                    conn.reset();
                    conn = opened();
                }
                EXPECT_NO_THROW(run(*conn));
                conn.reset();
                fs::permissions(folder.path(), fs::perms::owner_all);
            }
        }))
        GTEST_SKIP() << *skipped;
}

// Another program holding the file beyond the engine's wait: five seconds
// are too long to provoke here, so the engine's codes go in directly. It is
// a situation, said as it is, with what the operation left undone.
TEST(DatabaseErrorText, ALockHeldBeyondTheWaitNamesTheOtherProgram) {
    const struct {
        db::Operazione operazione;
        const char* undone;
    } operations[] = {
        {db::Operazione::Apertura, kNonAperto},
        {db::Operazione::Lettura, kNonLetto},
        {db::Operazione::Scrittura, kNonSalvato},
    };
    for (int code : {SQLITE_BUSY, SQLITE_LOCKED, SQLITE_BUSY_TIMEOUT})
        for (const auto& o : operations) {
            const db::Causa causa = db::causaErrore(code, sqlite3_errstr(code), "/dati/bralo.sqlite");
            EXPECT_EQ(db::testoErrore(o.operazione, causa, "/dati/bralo.sqlite"),
                      std::string("Il database è occupato da un altro programma.\rDatabase: /dati/bralo.sqlite\r") +
                          o.undone +
                          ": attendere che l'altro programma finisca, o chiuderlo, poi ripetere l'operazione.")
                << code;
        }
}

// The engine tells a disk that filled up while it made its own files as a
// failed read or write; the system's error number behind it says more.
TEST(DatabaseErrorText, AFullDiskIsToldByTheSystemsErrorNumber) {
    struct Case {
        int code;
        int systemError;
        const char* cause;
    };
    const Case cases[] = {
        {SQLITE_IOERR_SHMSIZE, ENOSPC, "il disco è pieno"},
        {SQLITE_IOERR_WRITE, EDQUOT, "il disco è pieno"},
        {SQLITE_CANTOPEN, ENOSPC, "il disco è pieno"},
        {SQLITE_IOERR_WRITE, EIO, "la lettura o la scrittura sul disco non è riuscita"},
        // An error number left by an earlier call tells nothing of another cause.
        {SQLITE_CONSTRAINT_UNIQUE, ENOSPC, "un dato non rispetta un vincolo del database"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::causaErrore(c.code, sqlite3_errstr(c.code), "/dati/bralo.sqlite", c.systemError).perche, c.cause)
            << c.code << " " << c.systemError;
}

// A column the program reads that the rows do not have: the database is
// named, as for every other cause, and the init.ini lines that choose it.
TEST(DatabaseErrorText, AFieldMissingFromTheRowsOfADatabaseNamesIt) {
    testing_support::ScratchFolder folder;
    const fs::path file = folder.path() / "bralo.sqlite";
    withTable(file);
    insertRow(file);
    db::Connection conn;
    conn.open(file.string());
    const db::Recordset rows = conn.query("SELECT * FROM MIXFILE");
    try {
        (void)rows.field("rck28");
        ADD_FAILURE() << "no error";
    } catch (const db::DbError& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "Lettura dal database non riuscita: nel database manca la colonna rck28.\rDatabase: " + file.string() +
                "\rI dati richiesti non sono stati letti: indicare un altro database nelle righe PATH e DB di "
                "init.ini, poi riavviare il programma.");
        EXPECT_TRUE(error.diceCosaFare());
    }
}

TEST(DatabaseErrorText, ARelativePathIsShownFromTheRoot) {
    EXPECT_EQ(db::percorsoMostrato("dati/bralo.sqlite"), (fs::current_path() / "dati" / "bralo.sqlite").string());
}

TEST(DatabaseErrorText, AnUnreadablyLongPathIsCutInTheMiddle) {
    EXPECT_EQ(db::percorsoMostrato("/home/u/.local/share/korvane/bralo.sqlite"),
              "/home/u/.local/share/korvane/bralo.sqlite");
    const std::string lungo = "/dati/" + std::string(4000, 'x') + "è.sqlite";
    const std::string mostrato = db::percorsoMostrato(lungo);
    EXPECT_LT(mostrato.size(), 220u);
    EXPECT_EQ(mostrato.rfind("/dati/xxx", 0), 0u);
    EXPECT_NE(mostrato.find("…"), std::string::npos);
    EXPECT_NE(mostrato.find("xè.sqlite (4014 caratteri)"), std::string::npos) << mostrato;
}

}  // namespace
