// Statements and transactions on the connection's handle: the handle
// opened and closed with the connection's settings, each statement
// compiled once and run with its values bound, its rows read whole.
#include "platform/db/connection.h"

#include <sqlite3.h>

#include <cstring>

#include "platform/db/engine.h"
#include "platform/db/open_databases.h"

namespace db {

namespace {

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

DbError erroreMotore(sqlite3* db, Operazione operazione, const std::string& file) {
    const int code = sqlite3_extended_errcode(db);
    // A read inside a write under way is part of what is being saved.
    if (operazione == Operazione::Lettura && sqlite3_txn_state(db, "main") == SQLITE_TXN_WRITE)
        operazione = Operazione::Scrittura;
    const Accesso accesso = sqlite3_db_readonly(db, "main") == 0 ? Accesso::LetturaScrittura : Accesso::SoloLettura;
    return DbError(operazione, code, causaErrore(code, sqlite3_errmsg(db), file, sqlite3_system_errno(db), accesso),
                   file);
}

void avviaMotore() {
    // The engine's memory statistics take a process-wide lock on every
    // allocation; nothing reads them. Set once, before the engine starts.
    static const bool senzaStatistiche = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)senzaStatistiche;
}

Connection::~Connection() { close(); }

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
    attesaSeOccupato(handle_, true);
    collegaMotore();
    path_ = path;
    notaFileAperto();
    registraAperta(*this);
}

void Connection::collegaMotore() {
    sqlite3_set_authorizer(handle_, notaCambiamento, &cambiaIlFile_);
    seguiCommitNelRegistro();
}

void Connection::scambia(Connection& altra) {
    // Every member close() resets: what belongs to the handle.
    std::swap(handle_, altra.handle_);
    std::swap(path_, altra.path_);
    std::swap(fileAperto_, altra.fileAperto_);
    std::swap(cambiaIlFile_, altra.cambiaIlFile_);
    std::swap(compilate_, altra.compilate_);
    std::swap(identita_, altra.identita_);
    std::swap(registro_, altra.registro_);
    std::swap(registroNotato_, altra.registroNotato_);
    std::swap(registroDaSvuotare_, altra.registroDaSvuotare_);
    std::swap(pronta_, altra.pronta_);
    std::swap(tabelleCreate_, altra.tabelleCreate_);
    // The engine's callbacks write into the connection that has the handle.
    collegaMotore();
    altra.collegaMotore();
}

void Connection::close() {
    for (const auto& [sql, compilata] : compilate_) sqlite3_finalize(compilata.stmt);
    compilate_.clear();
    if (handle_) {
        if (fileSostituito()) lasciaRegistro();
        sqlite3_close_v2(handle_);
        togliAperta(*this);
    }
    handle_ = nullptr;
    path_.clear();
    fileAperto_.clear();
    identita_.reset();
    registroDaSvuotare_ = false;
    pronta_ = false;
    tabelleCreate_.clear();
    registro_.clear();
    registroNotato_ = false;
}

sqlite3* Connection::pronto(bool scrittura) {
    if (!handle_) throw DbError("Connessione al database non aperta");
    if (!registroNotato_) notaRegistro();
    if (scrittura) riapriSeScrivibile();
    if (!pronta_) {
        // Readying the connection is the first thing its first statement
        // does, the first read of the file among them: its refusal
        // (another program's lock, waited for once) is that statement's,
        // and the next statement tries again.
        const Operazione operazione = scrittura ? Operazione::Scrittura : Operazione::Lettura;
        creaTabelleDiLavoro(operazione);
        impostaGiornale(operazione);
        pronta_ = true;
    }
    return handle_;
}

Recordset Connection::query(const std::string& sql, const Params& params) {
    pronto(false);
    return leggi(sql, params, Operazione::Lettura);
}

Recordset Connection::leggi(const std::string& sql, const Params& params, Operazione operazione) {
    Statement stmt(*this, handle_, sql, operazione);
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

bool Connection::ha(const std::string& tabella, const std::string& colonna) {
    sqlite3* db = pronto(false);
    const int code =
        sqlite3_table_column_metadata(db, "main", tabella.c_str(), colonna.empty() ? nullptr : colonna.c_str(), nullptr,
                                      nullptr, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    // The connection's first statement read the schema, and told a file
    // that is no database: the engine's one plain error left is a name it
    // does not find.
    if (code == SQLITE_ERROR) return false;
    throw erroreMotore(db, Operazione::Lettura, path_);
}

void Connection::begin() { execute("BEGIN"); }
void Connection::commit() { execute("COMMIT"); }
void Connection::rollback() { execute("ROLLBACK"); }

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
