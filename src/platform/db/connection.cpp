#include "platform/db/connection.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

#include "platform/db/wal_index_in_memory.h"

namespace db {

namespace {

// The engine's last error on the handle, in the user's words.
DbError erroreMotore(sqlite3* db, Operazione operazione, const std::string& file) {
    const int code = sqlite3_extended_errcode(db);
    return DbError(operazione, code, causaErrore(code, sqlite3_errmsg(db), file, sqlite3_system_errno(db)), file);
}

std::string cartellaDi(const std::string& path) {
    const std::string cartella = std::filesystem::path(path).parent_path().string();
    return cartella.empty() ? "." : cartella;
}

// The program may write the file and make the engine's files beside it.
bool scrivibile(const std::string& path) {
    return access(path.c_str(), W_OK) == 0 && access(cartellaDi(path).c_str(), W_OK | X_OK) == 0;
}

// The engine makes the files of the log with the permission bits of the
// database: a session that could only read a file without the write bit
// used to leave them so, and the engine cannot write through them once the
// database may be written again.
void rendiScrivibiliFileDelRegistro(const std::string& path) {
    for (const char* suffisso : {"-wal", "-shm"}) {
        const std::string file = path + suffisso;
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & S_IWUSR) == 0)
            ::chmod(file.c_str(), (info.st_mode & 07777) | S_IWUSR);
    }
}

// The file as the engine's URI names it: the path from the root, with the
// characters a URI gives a meaning of its own escaped.
std::string uri(const std::string& path) {
    std::error_code errore;
    const std::filesystem::path assoluto = std::filesystem::absolute(path, errore);
    std::string testo = "file://";
    for (const char c : errore ? path : assoluto.string()) {
        if (c != '%' && c != '?' && c != '#') {
            testo += c;
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        testo += escape;
    }
    return testo;
}

// A table's or column's name as SQL text names it.
std::string nomeSql(const std::string& nome) {
    std::string testo = "\"";
    for (const char c : nome) testo += c == '"' ? std::string("\"\"") : std::string(1, c);
    return testo + "\"";
}

// The open connections of the program.
std::mutex apertiMutex;
std::set<Connection*> aperte;
// The paths that named another file, or none, for a connection of the
// program than the one it opened: the program was told to restart.
std::set<std::string> sostituiti;

bool sostituito(const std::string& path) {
    const std::lock_guard lock(apertiMutex);
    return sostituiti.contains(path);
}

// The open connections on `path`.
std::vector<Connection*> aperteSu(const std::string& path) {
    std::vector<Connection*> su;
    const std::lock_guard lock(apertiMutex);
    for (Connection* connessione : aperte)
        if (connessione->path() == path) su.push_back(connessione);
    return su;
}

// The files the engine keeps for a database, after its path.
const char* const kFileDelMotore[] = {"", "-wal", "-shm", "-journal"};

// The engine's word on whether the path no longer names the file it opened
// (replaced, renamed or deleted); none for a database without a file.
std::optional<bool> spostato(sqlite3* db) {
    int moved = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return std::nullopt;
    return moved != 0;
}

// Called by the engine after each commit in write-ahead-log mode.
int notaCommitNelRegistro(void* registroDaSvuotare, sqlite3*, const char*, int) {
    *static_cast<bool*>(registroDaSvuotare) = true;
    return SQLITE_OK;
}

// Called for each action of a statement being compiled: notes one that
// changes a database other than the connection's temporary one, where its
// work tables are.
int notaCambiamento(void* cambiaIlFile, int azione, const char*, const char*, const char* database, const char*) {
    switch (azione) {
    case SQLITE_READ:
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT: break;
    default:
        if (!database || std::strcmp(database, "temp") != 0) *static_cast<bool*>(cambiaIlFile) = true;
    }
    return SQLITE_OK;
}

}  // namespace

// One run of a statement: the compiled one of the same text when the
// connection has it and it is not running, else compiled now (and kept,
// unless another run of the text is under way). Left reset and unbound.
class Connection::Statement {
public:
    Statement(Connection& connection, sqlite3* db, const std::string& sql, Operazione operazione)
        : db_(db), operazione_(operazione), file_(connection.path_) {
        auto& compilate = connection.compilate_;
        const auto found = compilate.find(sql);
        if (found != compilate.end() && sqlite3_stmt_busy(found->second.stmt) == 0) {
            stmt_ = found->second.stmt;
            cambiaIlFile_ = found->second.cambiaIlFile;
            kept_ = true;
            return;
        }
        connection.cambiaIlFile_ = false;
        if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                               nullptr) != SQLITE_OK)
            throw erroreMotore(db_, operazione_, file_);
        cambiaIlFile_ = connection.cambiaIlFile_ && sqlite3_stmt_readonly(stmt_) == 0;
        if (found == compilate.end() && stmt_) {
            compilate.emplace(sql, Compilata{stmt_, cambiaIlFile_});
            kept_ = true;
        }
    }
    ~Statement() {
        if (!kept_) {
            sqlite3_finalize(stmt_);
            return;
        }
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const Params& params) {
        int expected = sqlite3_bind_parameter_count(stmt_);
        if (expected != static_cast<int>(params.size()))
            throw DbError("istruzione con " + std::to_string(params.size()) + " valori per " +
                          std::to_string(expected) + " parametri");
        for (int i = 0; i < expected; ++i) bindOne(i + 1, params[static_cast<std::size_t>(i)]);
    }

    bool step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw erroreMotore(db_, operazione_, file_);
    }

    sqlite3_stmt* get() const { return stmt_; }
    // It changes the file, not only the connection's work tables.
    bool cambiaIlFile() const { return cambiaIlFile_; }

private:
    void bindOne(int at, const Value& v) {
        int rc;
        if (v.isNull()) rc = sqlite3_bind_null(stmt_, at);
        else if (v.isInteger()) rc = sqlite3_bind_int64(stmt_, at, v.toInt64());
        else if (v.isReal()) rc = sqlite3_bind_double(stmt_, at, v.toDouble());
        else {
            const std::string& s = v.toText();
            rc = sqlite3_bind_text(stmt_, at, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) throw erroreMotore(db_, operazione_, file_);
    }

    sqlite3* db_;
    Operazione operazione_;
    const std::string& file_;
    sqlite3_stmt* stmt_ = nullptr;
    bool cambiaIlFile_ = false;
    bool kept_ = false;  // compilate owns it
};

namespace {

Value columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(stmt, column));
    case SQLITE_NULL: return Value();
    default: {
        const unsigned char* text = sqlite3_column_text(stmt, column);
        return Value(std::string(reinterpret_cast<const char*>(text),
                                 static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
    }
    }
}

}  // namespace

std::optional<Connection::IdentitaFile> Connection::identitaDi(const std::string& path, bool seguiLink) {
    struct stat info {};
    if ((seguiLink ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return IdentitaFile{info.st_dev, info.st_ino};
}

Connection::~Connection() { close(); }

void Connection::open(const std::string& path) {
    // The engine's memory statistics take a process-wide lock on every
    // allocation; nothing reads them. Set once, before the engine starts.
    static const bool senzaStatistiche = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)senzaStatistiche;
    close();
    // Another connection of the program whose file was replaced gives its
    // log back first: the engine would take it for the log of the file now
    // at the path.
    for (Connection* altra : aperteSu(path))
        if (altra->fileSostituito()) altra->lasciaRegistro();
    if (!scrivibile(path)) return apriInLettura(path);
    rendiScrivibiliFileDelRegistro(path);
    apri(path, SQLITE_OPEN_READWRITE, path);
}

void Connection::apriInLettura(const std::string& path) {
    // Without a log beside it, no program has the file open in log mode and
    // nothing committed waits in a log: the file is read as it stands, and
    // the engine makes no files of the log (the folder may not allow it, and
    // they would keep the database's read-only bits). With a log, the engine
    // reads through it.
    std::error_code nessuno;
    const bool registro = std::filesystem::exists(path + "-wal", nessuno);
    if (!registro) {
        apri(uri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, path);
        // The header's read version is 2 in write-ahead-log mode.
        if (byteIntestazione(19) == 2) return;
        close();
    }
    // A log without its index, as a copy that left the index out: a
    // program writing the log would have made the index, so nobody is, and
    // the engine reads the log with an index of the connection's own
    // instead of making the file (which a folder that may only be read
    // refuses).
    if (registro && !std::filesystem::exists(path + "-shm", nessuno))
        return apri(path, SQLITE_OPEN_READONLY, path, fileSystemIndiceInMemoria());
    apri(path, SQLITE_OPEN_READONLY, path);
}

void Connection::openInMemory() {
    close();
    apri(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, ":memory:");
}

void Connection::apri(const std::string& nome, int modo, const std::string& path, const char* fileSystem) {
    // A connection is used by one thread at a time: the engine's own locks
    // around every call would only cost time.
    if (sqlite3_open_v2(nome.c_str(), &handle_, modo | SQLITE_OPEN_NOMUTEX, fileSystem) != SQLITE_OK) {
        const int code = handle_ ? sqlite3_extended_errcode(handle_) : SQLITE_NOMEM;
        Causa causa = causaErrore(code, handle_ ? sqlite3_errmsg(handle_) : "", path,
                                  handle_ ? sqlite3_system_errno(handle_) : 0);
        // Not counted among the open connections yet: released here.
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
        throw DbError(Operazione::Apertura, code, std::move(causa), path);
    }
    // Several connections reach the same file, as the report windows do.
    sqlite3_busy_timeout(handle_, 5000);
    // A commit returns once it is on disk, whatever the journal mode.
    sqlite3_exec(handle_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_set_authorizer(handle_, notaCambiamento, &cambiaIlFile_);
    sqlite3_wal_hook(handle_, notaCommitNelRegistro, &registroDaSvuotare_);
    path_ = path;
    // Named as the engine names it: a link at the path is resolved.
    const char* aperto = sqlite3_db_filename(handle_, "main");
    fileAperto_ = aperto ? aperto : "";
    if (!fileAperto_.empty()) identita_ = identitaDi(fileAperto_, true);
    const std::lock_guard lock(apertiMutex);
    aperte.insert(this);
}

bool Connection::soloLettura() const { return handle_ && sqlite3_db_readonly(handle_, "main") == 1; }

unsigned char Connection::byteIntestazione(int posizione) const {
    // Through the engine's own handle of the file: opening and closing
    // another one would drop the locks the engine holds on it.
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return 0;
    unsigned char byte = 0;
    return file->pMethods->xRead(file, &byte, 1, posizione) == SQLITE_OK ? byte : 0;
}

// The header's write version is above 2 for a file the engine may only read.
bool Connection::scriverebbe() const { return scrivibile(path_) && byteIntestazione(18) <= 2; }

bool Connection::comeRiaperta() const {
    if (!handle_ || sqlite3_get_autocommit(handle_) == 0) return false;
    if (spostato(handle_).value_or(true) || altroFileAlPercorso()) return false;
    return soloLettura() != scriverebbe();
}

bool Connection::fileSostituito() const {
    return handle_ && (spostato(handle_).value_or(false) || altroFileAlPercorso());
}

bool Connection::altroFileAlPercorso() const { return identita_ && identitaDi(path_, true) != identita_; }

void Connection::notaRegistro() {
    // In write-ahead-log mode the engine keeps the log open between
    // transactions, a rollback journal only during one.
    sqlite3_file* registro = nullptr;
    if (sqlite3_get_autocommit(handle_) == 0 ||
        sqlite3_file_control(handle_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &registro) != SQLITE_OK || !registro ||
        !registro->pMethods)
        return;
    registroNotato_ = true;
    // Named as the engine names them, after the file it opened (links resolved).
    for (const std::string& nome : {fileAperto_ + "-wal", fileAperto_ + "-shm"})
        if (const auto identita = identitaDi(nome, false)) registro_.push_back({nome, *identita});
    // Noted too late to tell whose they are.
    if (fileSostituito()) registro_.clear();
}

void Connection::lasciaRegistro() {
    {
        const std::lock_guard lock(apertiMutex);
        sostituiti.insert(path_);
    }
    // A file still under its own name (a link at the path points elsewhere
    // now) keeps its log, where the engine looks for it.
    if (registro_.empty() || !spostato(handle_).value_or(false)) return;
    // What the log holds goes into the file it belongs to, through the
    // connection's own handle of it, never the path: a file renamed
    // elsewhere keeps its last commits. The engine leaves the log beside
    // the path when a file has moved.
    sqlite3_wal_checkpoint_v2(handle_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Names that another program has given to the log of the file now at
    // the path (the old ones were removed) stay.
    for (const FileDelRegistro& file : registro_)
        if (identitaDi(file.nome, false) == file.identita) ::unlink(file.nome.c_str());
    registro_.clear();
}

void Connection::verificaFile() {
    if (fileSostituito()) lasciaRegistro();
    if (sostituito(path_))
        throw DbError(Operazione::Scrittura, SQLITE_READONLY_DBMOVED, causaErrore(SQLITE_READONLY_DBMOVED, "", path_),
                      path_);
}

void Connection::close() {
    for (const auto& [sql, compilata] : compilate_) sqlite3_finalize(compilata.stmt);
    compilate_.clear();
    if (handle_) {
        if (fileSostituito()) lasciaRegistro();
        sqlite3_close_v2(handle_);
        const std::lock_guard lock(apertiMutex);
        aperte.erase(this);
    }
    handle_ = nullptr;
    path_.clear();
    fileAperto_.clear();
    identita_.reset();
    registroDaSvuotare_ = false;
    tabelleDiLavoroCreate_ = false;
    tabelleCreate_.clear();
    registro_.clear();
    registroNotato_ = false;
}

sqlite3* Connection::pronto(bool scrittura) {
    if (!handle_) throw DbError("Connessione al database non aperta");
    if (!registroNotato_) notaRegistro();
    // The engine keeps a file it found read-only so for as long as the
    // connection lasts: once the file may be written again, a write opens it
    // anew, with the rows of the work tables, so that a step repeated then
    // goes through without a restart.
    if (scrittura && soloLettura() && sqlite3_get_autocommit(handle_) && scriverebbe()) {
        const auto righe = righeDiLavoro();
        const std::string path = path_;
        open(path);
        ripristinaRigheDiLavoro(righe);
    }
    if (!tabelleDiLavoroCreate_) creaTabelleDiLavoro();
    return handle_;
}

void Connection::creaTabelleDiLavoro() {
    // Made before any other statement of the connection, whose reads and
    // writes then reach them; their own look-ups run with the flag set.
    tabelleDiLavoroCreate_ = true;
    try {
        if (tabelleDiLavoro_.empty()) return;
        // The engine keeps them in memory: the temporary folder may be no
        // more writable than the database's.
        sqlite3_exec(handle_, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
        // The engine keeps each table's statement as "CREATE TABLE name
        // (...)"; the same layout made temporary hides the table of the file
        // by its name.
        const std::string creata = "CREATE TABLE ";
        for (const std::string& tabella : tabelleDiLavoro_) {
            const Recordset definizione = query(
                "SELECT name, sql FROM main.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {tabella});
            if (definizione.empty()) continue;
            const std::string sql = definizione.rows()[0][1].toText();
            if (sql.rfind(creata, 0) != 0) continue;
            const std::string temporanea = "CREATE TEMP TABLE IF NOT EXISTS " + sql.substr(creata.size());
            if (sqlite3_exec(handle_, temporanea.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                throw erroreMotore(handle_, Operazione::Scrittura, path_);
            tabelleCreate_.push_back(definizione.rows()[0][0].toText());
        }
    } catch (...) {
        // Tried again by the next statement, which must not reach the file's tables.
        tabelleDiLavoroCreate_ = false;
        tabelleCreate_.clear();
        throw;
    }
}

std::vector<std::pair<std::string, Recordset>> Connection::righeDiLavoro() {
    std::vector<std::pair<std::string, Recordset>> righe;
    for (const std::string& tabella : tabelleCreate_)
        righe.emplace_back(tabella, query("SELECT * FROM temp." + nomeSql(tabella) + " ORDER BY rowid"));
    return righe;
}

void Connection::ripristinaRigheDiLavoro(const std::vector<std::pair<std::string, Recordset>>& righe) {
    for (const auto& [tabella, rows] : righe) {
        if (rows.empty()) continue;
        std::string colonne, segnaposti;
        for (const std::string& colonna : rows.columns()) {
            colonne += (colonne.empty() ? "" : ",") + nomeSql(colonna);
            segnaposti += segnaposti.empty() ? "?" : ",?";
        }
        std::string insert = "INSERT INTO temp.";
        insert.append(nomeSql(tabella)).append(" (").append(colonne).append(") VALUES (").append(segnaposti) += ")";
        for (const auto& riga : rows.rows()) execute(insert, riga);
    }
}

void Connection::prendiTabelleDiLavoro(Connection& precedente) { ripristinaRigheDiLavoro(precedente.righeDiLavoro()); }

Recordset Connection::query(const std::string& sql, const Params& params) {
    Statement stmt(*this, pronto(false), sql, Operazione::Lettura);
    stmt.bind(params);
    // The columns are read after the first step: a statement compiled
    // before a change of its table is compiled again by that step.
    bool riga = stmt.step();
    const int count = sqlite3_column_count(stmt.get());
    std::vector<std::string> columns;
    columns.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) columns.emplace_back(sqlite3_column_name(stmt.get(), i));
    std::vector<std::vector<Value>> rows;
    for (; riga; riga = stmt.step()) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) row.push_back(columnValue(stmt.get(), i));
        rows.push_back(std::move(row));
    }
    return Recordset(std::move(columns), std::move(rows), path_);
}

long long Connection::execute(const std::string& sql, const Params& params) {
    long long cambiate = 0;
    {
        Statement stmt(*this, pronto(true), sql, Operazione::Scrittura);
        if (stmt.cambiaIlFile()) verificaFile();
        stmt.bind(params);
        while (stmt.step()) {}
        cambiate = sqlite3_changes64(handle_);
    }
    // Once the statement is reset: the engine changes no journal mode
    // under a running one.
    if (registroDaSvuotare_) svuotaRegistro();
    return cambiate;
}

void Connection::executeScript(const std::string& sql) {
    sqlite3* db = pronto(true);
    verificaFile();
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw erroreMotore(handle_, Operazione::Scrittura, path_);
    if (registroDaSvuotare_) svuotaRegistro();
}

void Connection::usaGiornaleDiRollback() {
    try {
        // The program changes nothing in a file put in place of the one it
        // had open.
        if (query("PRAGMA main.journal_mode")["journal_mode"].toText() != "wal" || soloLettura() || fileSostituito() ||
            sostituito(path_))
            return;
    } catch (const DbError&) {
        // Busy: a commit in log mode tries again.
        return;
    }
    lasciaModoRegistro();
}

bool Connection::lasciaModoRegistro() {
    try {
        // The engine needs the file to itself: another connection in log
        // mode holds it open, and the change is refused at once.
        if (query("PRAGMA main.journal_mode = DELETE")["journal_mode"].toText() != "delete") return false;
    } catch (const DbError&) {
        return false;
    }
    // Its log and the log's index are gone.
    registro_.clear();
    registroNotato_ = false;
    return true;
}

void Connection::svuotaRegistro() {
    registroDaSvuotare_ = false;
    if (lasciaModoRegistro()) return;
    // Through the connection's own handle of the file, waiting for the
    // readers of the log as for a lock.
    sqlite3_wal_checkpoint_v2(handle_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void Connection::begin() { execute("BEGIN"); }
void Connection::commit() { execute("COMMIT"); }
void Connection::rollback() { execute("ROLLBACK"); }

bool isFileOfOpenDatabase(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code errore;
    const fs::path scelto = fs::weakly_canonical(path, errore);
    const std::lock_guard lock(apertiMutex);
    for (const Connection* connessione : aperte)
        for (const std::string& nome : {connessione->path(), connessione->fileAperto()}) {
            if (nome.empty()) continue;
            for (const char* suffisso : kFileDelMotore) {
                const fs::path file = nome + suffisso;
                if (fs::equivalent(path, file, errore) ||
                    (!scelto.empty() && fs::weakly_canonical(file, errore) == scelto))
                    return true;
            }
        }
    return false;
}

Transaction::Transaction(Connection& connection, Blocco blocco) : connection_(connection) {
    if (blocco == Blocco::Subito) connection_.execute("BEGIN IMMEDIATE");
    else connection_.begin();
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            connection_.rollback();
        } catch (...) {
            // Nothing more can be done while unwinding.
        }
    }
}

void Transaction::commit() {
    connection_.commit();
    done_ = true;
}

}  // namespace db
