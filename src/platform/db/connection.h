#pragma once
// SQLite access: a connection to one database file, statements with bound
// parameters, transactions, and fully materialised results. Around the
// statements the connection opens a file by what the program may write
// (read_only_opening.cpp), notices a file replaced under the program
// (replaced_file.cpp), keeps the file in rollback-journal mode
// (journal_mode.cpp) and keeps rows of its own in the work tables
// (work_tables.cpp); open_databases.cpp knows the files of the databases
// the program has open.

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

using Params = std::vector<Value>;

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file (never creates one). Whether it is a
    // database at all shows at its first statement. A file that the program
    // may not write, or whose folder it may not write (where the engine
    // makes its journal and the files of the log), is opened for reading
    // only, in a way that makes nothing beside it: a file in write-ahead-log
    // mode without a log beside it is read as it stands (nobody who may not
    // write it can change it meanwhile), one with a log but without the
    // log's index through the log with the index in memory, any other
    // through the engine's locks. Files of the log that a session which could only read left
    // without the owner's write bit get it back once the database may be
    // written, as the engine needs it to write.
    void open(const std::string& path);
    // Opens an existing database file for reading only, whatever the
    // program may write, in the way open() reads a file it may not write:
    // nothing is made beside it, and a rollback journal left by a writer
    // that ended midway is never read past (the engine refuses the file
    // until a writer rolls it back).
    void openInLettura(const std::string& path);
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    // The engine may only read the file (opened so, or its header says so):
    // for a file opened for writing, known once a statement has read it.
    bool soloLettura() const;
    // Whether opening the path anew would give a connection like this one:
    // no transaction is under way, the path still names the file it opened
    // (not deleted, renamed or replaced), and the engine would be as able
    // to write it as it is now (its permissions, its folder's and its
    // header).
    bool comeRiaperta() const;
    // The path no longer names the file the connection opened: another file
    // was put in its place, it was renamed or deleted, or the link at the
    // path now points to another file. A path that cannot be looked at (a
    // folder on the way closed for a moment) is no sign of it: a change is
    // refused while it lasts, and goes through once the folder opens. The
    // connection still reads the file it opened, but a statement that would
    // change it is refused (so is every later one on the path, by any
    // connection of the program, which was told to restart). A file that
    // moved takes with it the log that the engine may keep beside it in
    // write-ahead-log mode: folded into that file, its names removed, as the
    // next open of the path would take it for the log of the file found
    // there. This happens when the program
    // notices it: before a statement that would change the file, before the
    // path is opened anew, and when the connection closes.
    bool fileSostituito() const;
    // Tables the program only empties and fills again for its sheets. The
    // connection keeps rows of its own in them: from its first statement
    // each is hidden by an empty table of the same layout that only this
    // connection sees, so that another program on the same file (or a file
    // the engine may only read) neither changes nor sees them. The rows stay
    // when the connection opens its file anew for writing, and another
    // connection can take them over (prendiTabelleDiLavoro).
    void tabelleDiLavoro(std::vector<std::string> tabelle) { tabelleDiLavoro_ = std::move(tabelle); }
    // Puts the rows of the work tables of `precedente` (open, with the same
    // work tables) into this connection's, in their order: the last step of
    // opening it, refused as an opening.
    void prendiTabelleDiLavoro(Connection& precedente);
    const std::string& path() const { return path_; }
    // The file the engine opened, links resolved; "" in memory.
    const std::string& fileAperto() const { return fileAperto_; }

    // Whether the database has the table `tabella`, and in it the column
    // `colonna` when one is given, names compared as the engine compares
    // them (without regard to letter case; "rowid" is every table's); a
    // file that is no database throws, as a read. Cheaper than any query on
    // the schema: the engine looks in the schema it read last, which is
    // the file's within a StatoUnico.
    bool ha(const std::string& tabella, const std::string& colonna = "");

    // Writes the database as the engine reads it now (the committed rows of
    // its write-ahead log included; within a StatoUnico, the state that it
    // holds) into the empty file the caller holds open at `fd`, page by
    // page, in memory that does not grow with its size, and leaves that
    // copy in rollback-journal mode. The engine reaches the copy through the
    // descriptor alone (descriptor_file_system.h), which bears `segno`
    // while it is written when one is given, until the whole copy is on
    // disk; the copy is on disk when it returns. A refused read throws
    // DbError; a refused write std::system_error with the system's error
    // number (the disk full).
    void copiaIn(int fd, const std::string& segno = "");

    // The bytes of the database's file, as the engine's own handle finds
    // them (no other is opened: closing it would drop the engine's locks);
    // -1 when the engine does not tell.
    long long byteDelFile() const;

    // Runs a query; every "?" is bound to the next parameter.
    Recordset query(const std::string& sql, const Params& params = {});
    // Runs a statement that returns no rows; the number of rows changed.
    long long execute(const std::string& sql, const Params& params = {});
    // Runs several statements without parameters (schema scripts).
    void executeScript(const std::string& sql);

    void begin();
    void commit();
    void rollback();

    // Puts a file found in write-ahead-log mode (which stays with the file)
    // back in rollback-journal mode, which leaves nothing beside the file
    // between transactions: the engine folds the log into the file and
    // removes it with its index. Every commit is on disk when it returns,
    // in either mode (the synchronous level of every connection is FULL). A
    // file the engine may only read, or one put in place of a file the
    // program had open (fileSostituito), keeps its mode; so does one that
    // another program holds open in log mode, until a commit finds it alone
    // (each commit in log mode folds the log into the file: see
    // svuotaRegistro).
    void usaGiornaleDiRollback();

private:
    class Statement;

    // ---- Statements and transactions (connection.cpp)

    // The engine's handle on `nome` with the connection's settings; `path`
    // is the file as the program names it.
    void apri(const std::string& nome, int modo, const std::string& path, const char* fileSystem = nullptr);
    // The open handle for a statement that reads or writes, with whatever
    // the other jobs must do before it.
    sqlite3* pronto(bool scrittura);
    // Runs a query on the ready handle; a refusal is told as `operazione`.
    Recordset leggi(const std::string& sql, const Params& params, Operazione operazione);
    // The engine's callbacks on the handle, which write into this object.
    void collegaMotore();
    // Takes the open state (the handle and what belongs to it) of `altra`,
    // which takes this one's.
    void scambia(Connection& altra);

    // ---- Opening by what the program may write (read_only_opening.cpp)

    // Before the engine opens the path: the connection closed, and what is
    // no file at the path named.
    void preparaApertura(const std::string& path);
    void apriInLettura(const std::string& path);
    // Whether a new open would let the engine write the file.
    bool scriverebbe() const;
    // A byte of the file's header, read through the engine's own handle.
    unsigned char byteIntestazione(int posizione) const;
    // Before a write: a file the engine found read-only, which may be
    // written now, is opened anew for writing with the rows of the work
    // tables; a refusal of that opening is the write's.
    void riapriSeScrivibile();

    // ---- A file replaced under the program (replaced_file.cpp)

    // A file's identity on disk: its device and its number there.
    using IdentitaFile = std::pair<unsigned long long, unsigned long long>;
    // The identity of the regular file that is the path's own entry (a link
    // is not the file); none when there is no such file.
    static std::optional<IdentitaFile> identitaDi(const std::string& path);
    // The connections of the program on `path` whose file was replaced give
    // their logs back, before the path is opened anew.
    static void lasciaRegistriSostituiti(const std::string& path);
    // Once the engine opened the file: which file it is.
    void notaFileAperto();
    // The engine's word on whether the path no longer names the file it
    // opened (replaced, renamed or deleted); none for a database without a
    // file.
    std::optional<bool> spostato() const;
    // What the path (a link followed) and the name the engine opened lead
    // to now, as the program sees them: the engine's word (spostato) counts
    // a name it may not look at as moved, and tells only whether the file
    // it opened moved, not where a link at the path points.
    enum class AlPercorso {
        IlFileAperto,
        AltroFile,   // another file, or none: gone, a link elsewhere or to nothing
        NonVisibile  // a folder on the way cannot be entered: no sign either way
    };
    AlPercorso alPercorso() const;
    // A connection of the program found another file, or none, at the path
    // than the one it opened: the program was told to restart.
    bool percorsoSostituito() const;
    // Before a statement that changes the file: refused when the path no
    // longer names it, or named another file for a connection of the
    // program before; refused this once, naming the folder, while a folder
    // on the way cannot be entered.
    void verificaFile();
    // Notes the files of the log once the engine uses them (fileSostituito).
    void notaRegistro();
    // Once the path names another file (fileSostituito): every later change
    // on the path is refused, and the log of a file that moved is given
    // back.
    void lasciaRegistro();

    // ---- The journal mode (journal_mode.cpp)

    // A commit into the write-ahead log noted (registroDaSvuotare_).
    void seguiCommitNelRegistro();
    // Every commit on disk when it returns: set before the first statement
    // that `operazione` runs, whose refusal it is.
    void impostaGiornale(Operazione operazione);
    // After a commit in write-ahead-log mode (a statement or a script that
    // changed the file): no committed change stays only in a log beside the
    // file, where a file put at the path, or a new one, would take it for
    // its own. The file leaves log mode; while another program holds it
    // open in that mode, the log is folded into the file and emptied (a
    // log that a reader of another program holds past the wait for a lock
    // is emptied at the next commit).
    void svuotaRegistro();
    // Rollback-journal mode for the file, when no other connection has it
    // open in log mode; whether it is in that mode now.
    bool lasciaModoRegistro();

    // ---- The work tables (work_tables.cpp)

    // Before the first statement that `operazione` runs (pronto): a
    // refusal of their look-ups is that operation's, as they only ready the
    // connection for it.
    void creaTabelleDiLavoro(Operazione operazione);
    // The rows of each work table this connection made, by table.
    std::vector<std::pair<std::string, Recordset>> righeDiLavoro();
    void ripristinaRigheDiLavoro(const std::vector<std::pair<std::string, Recordset>>& righe);

    sqlite3* handle_ = nullptr;
    std::string path_;
    std::string fileAperto_;
    // Set while a statement is compiled: it changes a database of the
    // connection other than its temporary one.
    bool cambiaIlFile_ = false;
    // The statements compiled on this connection, by their text, kept until
    // it closes: compiling one costs more than running most of them.
    struct Compilata {
        sqlite3_stmt* stmt;
        bool cambiaIlFile;
    };
    std::unordered_map<std::string, Compilata> compilate_;

    // The identity of the file the engine opened, when known.
    std::optional<IdentitaFile> identita_;
    // The files of the log beside the file the connection opened, as they
    // were when it began to use them; noted once.
    struct FileDelRegistro {
        std::string nome;
        IdentitaFile identita;
    };
    std::vector<FileDelRegistro> registro_;
    bool registroNotato_ = false;

    // A commit went into the write-ahead log and is not yet in the file.
    bool registroDaSvuotare_ = false;

    std::vector<std::string> tabelleDiLavoro_;
    // Readied by its first statement: the work tables made and the journal set.
    bool pronta_ = false;
    std::vector<std::string> tabelleCreate_;  // those the file has, made for this connection
};

// One state of the file, held from the object's start to its end: what
// the connection reads meanwhile (its schema too), a copy included
// (copiaIn), is one and the same database, whatever another program
// commits. A writer of another program waits for its end in
// rollback-journal mode; in write-ahead-log mode it goes on.
class StatoUnico {
public:
    explicit StatoUnico(Connection& connection);
    ~StatoUnico();
    StatoUnico(const StatoUnico&) = delete;
    StatoUnico& operator=(const StatoUnico&) = delete;

private:
    Connection& connection_;
};

// Whether `path` names a file of a database that a connection of this
// process has open: the database itself or a file the engine keeps beside
// it (its write-ahead log and the log's index, its rollback journal), by
// its name or as the same file under another (a link), under the path the
// connection opened or the file it found there (a link since re-pointed
// elsewhere). Nothing is opened:
// closing any handle of the process on such a file would drop the locks
// that the engine holds on it.
bool isFileOfOpenDatabase(const std::string& path);

// Commits at commit(), rolls back when left without it (an error midway
// leaves nothing half-written).
class Transaction {
public:
    // When the transaction takes the write lock: at its first change, or
    // at once, for one that reads what it then writes. Another program
    // that writes between the read and the write of the first kind makes
    // the write fail at once (waiting could lock both programs), where the
    // second kind waits for it before it reads.
    enum class Blocco { AllaScrittura, Subito };
    explicit Transaction(Connection& connection, Blocco blocco = Blocco::AllaScrittura);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& connection_;
    bool done_ = false;
};

}  // namespace db
