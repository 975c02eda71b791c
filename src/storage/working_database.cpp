#include "storage/working_database.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/db/error_text.h"
#include "platform/db/path_reach.h"
#include "platform/db/stray_files.h"
#include "platform/files/copy_beside.h"
#include "session/config.h"
#include "storage/database_layout.h"

namespace storage {

namespace fs = std::filesystem;

namespace {

// ---- what the user is told ----

const char* const kNonParte = "Il programma non può partire: ";

std::string causaDiSistema(int codice) {
    switch (codice) {
    case ENOTDIR: return "una parte del percorso è un file, non una cartella";
    case EEXIST: return "al suo posto c'è un file";
    case EACCES:
    case EPERM: return "mancano i permessi";
    case EROFS: return "il disco è in sola lettura";
    case ENOSPC:
    case EDQUOT: return "il disco è pieno";
    case ENAMETOOLONG: return "il nome è troppo lungo";
    case ELOOP: return "i collegamenti del percorso formano un ciclo";
    case ENOENT: return "in quella posizione non si possono creare cartelle";
    default: return "il sistema non lo consente (codice " + std::to_string(codice) + ")";
    }
}

bool discoPieno(int codice) { return codice == ENOSPC || codice == EDQUOT; }

// The configuration file as the messages name it.
std::string delFile(const std::string& fileIni) { return "del file " + fileIni; }

std::string cartellaNonCreabile(const std::string& cartella, int codice, const std::string& fileIni) {
    const std::string altra = "ndicare una cartella valida nella riga PATH " + delFile(fileIni);
    return std::string(kNonParte) + "la cartella del database non si può creare (" + causaDiSistema(codice) +
           ").\rCartella: " + db::percorsoMostrato(cartella) + "\r\r" +
           (discoPieno(codice) ? "Liberare spazio sul disco, o i" + altra : "I" + altra) +
           ", poi riavviare il programma.";
}

// The folder named is the one to make reachable: the first on the way that
// cannot be looked into, which may lie above the database's own; else (a
// loop of links) the database's folder.
std::string cartellaIrraggiungibile(const std::string& file, int codice, const std::string& fileIni) {
    std::string cartella = codice == EACCES || codice == EPERM ? db::primaCartellaChiusa(file) : "";
    if (cartella.empty()) cartella = fs::path(file).parent_path().string();
    return std::string(kNonParte) + "la cartella del database non si può raggiungere (" + causaDiSistema(codice) +
           ").\rCartella: " + db::percorsoMostrato(cartella) + "\rDatabase: " + db::percorsoMostrato(file) +
           "\r\rRenderla raggiungibile, o indicare un'altra cartella nella riga PATH " + delFile(fileIni) +
           ", poi riavviare il programma.";
}

std::string fileNonCreabile(const std::string& file, int codice, const std::string& fileIni) {
    const std::string rimedio =
        codice == ENAMETOOLONG ? "Accorciare il nome " + db::righeIni(delFile(fileIni))
        : discoPieno(codice)
            ? "Liberare spazio sul disco, o indicare un'altra cartella nella riga PATH " + delFile(fileIni)
            : "Indicare una cartella scrivibile nella riga PATH " + delFile(fileIni);
    return std::string(kNonParte) + "il database di lavoro non si può creare nella sua cartella (" +
           causaDiSistema(codice) + ").\rDatabase: " + db::percorsoMostrato(file) + "\r\r" + rimedio +
           ", poi riavviare il programma.";
}

std::string modelloMancante(const std::string& file, const std::string& modello, const std::string& fileIni) {
    return std::string(kNonParte) +
           "il database non esiste e manca il database di partenza da cui crearlo.\rDatabase: " +
           db::percorsoMostrato(file) + "\rDatabase di partenza: " + db::percorsoMostrato(modello) +
           "\r\rIndicare un database esistente " + db::righeIni(delFile(fileIni)) + ", o reinstallare il programma.";
}

std::string modelloIlleggibile(const std::string& file, const std::string& modello, const ModelloIlleggibile& e,
                               const std::string& fileIni) {
    std::string daFare = e.rimedio().empty() ? "" : e.rimedio() + ", o ";
    daFare += "indicare un database esistente " + db::righeIni(delFile(fileIni));
    if (e.reinstallazioneBasta()) daFare += ", o reinstallare il programma";
    daFare[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(daFare[0])));
    return std::string(kNonParte) +
           "il database non esiste e il database di partenza da cui crearlo non si può leggere (" + e.what() +
           ").\rDatabase: " + db::percorsoMostrato(file) + "\rDatabase di partenza: " + db::percorsoMostrato(modello) +
           "\r\r" + daFare + ", poi riavviare il programma.";
}

std::string modelloDanneggiato(const std::string& file, const std::string& modello, const ModelloDanneggiato& e,
                               const std::string& fileIni) {
    return std::string(kNonParte) + "il database non esiste e il database di partenza da cui crearlo è danneggiato (" +
           e.what() + ").\rDatabase: " + db::percorsoMostrato(file) +
           "\rDatabase di partenza: " + db::percorsoMostrato(modello) +
           "\r\rReinstallare il programma, o indicare un database esistente " + db::righeIni(delFile(fileIni)) +
           ", poi riavviare il programma.";
}

// The file's name, in bytes as the folder counts them, against the longest
// it may be: what to take off the DB line, which alone names the file.
std::string nomeTroppoLungo(const std::string& file, const NomeTroppoLungo& e, const std::string& fileIni) {
    return std::string(kNonParte) + "il nome del database è troppo lungo (il nome del file è di " +
           std::to_string(e.lunghezza()) + " byte; nella sua cartella può averne al massimo " +
           std::to_string(e.massimo()) +
           ", per lasciare posto accanto al giornale delle modifiche).\rDatabase: " + db::percorsoMostrato(file) +
           "\r\rAccorciare il nome nella riga DB " + delFile(fileIni) + " di almeno " +
           std::to_string(e.lunghezza() - e.massimo()) +
           " byte (una lettera accentata ne occupa 2), poi riavviare il programma.";
}

std::string modelloNonValido(const std::string& file, const std::string& modello, const ModelloNonValido& e,
                             const std::string& fileIni) {
    return std::string(kNonParte) +
           "il database non esiste e il database di partenza da cui crearlo non è un database del programma (" +
           e.what() + ").\rDatabase: " + db::percorsoMostrato(file) +
           "\rDatabase di partenza: " + db::percorsoMostrato(modello) +
           "\r\rReinstallare il programma, o indicare un database esistente " + db::righeIni(delFile(fileIni)) +
           ", poi riavviare il programma.";
}

// The files under the name of the database's journal or log, while the
// database is not there (moved or deleted without them), that a database
// made at the name would not take as they are: of the first kind that
// stands there, changes the engine would write into the new file before
// one it could not open it with, before one it would delete.
struct Orfani {
    db::FileAccantoOrfano tipo = db::FileAccantoOrfano::Innocuo;
    std::vector<std::string> file;
};

Orfani fileDelMotoreSenzaDatabase(const std::string& file) {
    using Tipo = db::FileAccantoOrfano;
    const std::pair<std::string, Tipo> accanto[] = {{file + "-journal", db::giornaleOrfano(file + "-journal")},
                                                    {file + "-wal", db::registroOrfano(file + "-wal")}};
    Orfani orfani;
    for (const Tipo tipo : {Tipo::Modifiche, Tipo::Illeggibile, Tipo::Estraneo}) {
        for (const auto& [nome, suo] : accanto)
            if (suo == tipo) orfani.file.push_back(nome);
        if (!orfani.file.empty()) {
            orfani.tipo = tipo;
            break;
        }
    }
    return orfani;
}

std::string fileSenzaDatabase(const std::string& file, const Orfani& orfani, const std::string& fileIni) {
    using Tipo = db::FileAccantoOrfano;
    std::string nomi;
    for (const std::string& orfano : orfani.file) nomi += "\rFile: " + db::percorsoMostrato(orfano);
    const bool uno = orfani.file.size() == 1;
    // What stands there when it is no file: a folder, a FIFO, ...
    const std::string cosa = uno ? db::cosaAlPostoDiUnFile(orfani.file.front()) : "";
    std::string perche;
    switch (orfani.tipo) {
    case Tipo::Modifiche:
        perche = uno ? "c'è un file delle sue modifiche: un database nuovo lo prenderebbe per suo e ne risulterebbe "
                       "danneggiato"
                     : "ci sono dei file delle sue modifiche: un database nuovo li prenderebbe per suoi e ne "
                       "risulterebbe danneggiato";
        break;
    case Tipo::Illeggibile:
        perche = uno ? "c'è " + (cosa.empty() ? "un file" : cosa) +
                           " con il nome di un file delle sue modifiche, che il programma non può usare: un database "
                           "nuovo non si potrebbe aprire"
                     : "ci sono dei file con il nome dei file delle sue modifiche, che il programma non può usare: un "
                       "database nuovo non si potrebbe aprire";
        break;
    default:
        perche = uno ? "c'è un file con il nome di un file delle sue modifiche, che non ne contiene: un database "
                       "nuovo lo cancellerebbe"
                     : "ci sono dei file con il nome dei file delle sue modifiche, che non ne contengono: un database "
                       "nuovo li cancellerebbe";
        break;
    }
    const std::string quello = cosa.empty()               ? "quel file"
                               : cosa.starts_with("una ") ? "quella " + cosa.substr(4)
                                                          : "quel " + cosa.substr(3);
    const std::string sposta = "spostare altrove " + (uno ? quello : "quei file");
    // Only the changes of a database moved away are its own again once it
    // is back.
    const std::string rimedio = orfani.tipo == Tipo::Modifiche
                                    ? "Se il database è stato spostato, rimetterlo al suo posto; se no, " + sposta
                                    : "S" + sposta.substr(1);
    return std::string(kNonParte) + "il database non esiste, ma accanto al suo nome " + perche +
           ".\rDatabase: " + db::percorsoMostrato(file) + nomi + "\r\r" + rimedio + " o indicare un altro database " +
           db::righeIni(delFile(fileIni)) + ". Poi riavviare il programma.";
}

// What stands on the way where a folder of the database should be: a file,
// or a link that leads nowhere (a folder cannot be made through it).
std::string percorsoBloccato(const std::string& file, const db::Ostacolo& ostacolo, const std::string& fileIni) {
    const bool unFile = ostacolo.tipo == db::Ostacolo::Tipo::NonCartella;
    return std::string(kNonParte) + "la cartella del database non si può creare (sul percorso c'è " +
           (unFile ? "un file al posto di una cartella" : "un collegamento che non porta a nessuna cartella") + ").\r" +
           (unFile ? "File: " : "Collegamento: ") + db::percorsoMostrato(ostacolo.dove) +
           "\rDatabase: " + db::percorsoMostrato(file) + "\r\r" +
           (unFile ? "Spostare o rinominare quel file" : "Correggere il collegamento") +
           ", o indicare un'altra cartella nella riga PATH " + delFile(fileIni) + ", poi riavviare il programma.";
}

// No supplied database at all. One that is there but cannot be looked at,
// or a link or a file in the way, is told by the copy, with why.
bool modelloAssente(const std::string& modello) {
    std::error_code stato;
    return modello.empty() || (!fs::exists(modello, stato) && !stato && db::cosaAlPostoDiUnFile(modello).empty() &&
                               db::ostacoloSulPercorso(modello).tipo == db::Ostacolo::Tipo::Nessuno);
}

// A name with a null character, which no file name may hold: the
// character is shown as <NUL>, as a message cannot hold it either.
std::string carattereNullo(const std::string& file, const std::string& fileIni) {
    return std::string(kNonParte) +
           "il percorso del database contiene un carattere nullo, che i nomi dei file non ammettono.\rDatabase: " +
           db::percorsoMostrato(basic::replaceAll(file, std::string(1, '\0'), "<NUL>")) +
           "\r\rCorreggere il percorso " + db::righeIni(delFile(fileIni)) + ", poi riavviare il programma.";
}

std::string databaseInutilizzabile(db::Causa causa, const std::string& file, const std::string& fileIni) {
    // A remedy that keeps the file at a restart (a shorter name) is the one.
    causa.altroDatabase = !causa.riavvio;
    std::string daFare = db::rimedio(causa, delFile(fileIni));
    daFare[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(daFare[0])));
    return std::string(kNonParte) + causa.perche + ".\rDatabase: " + db::percorsoMostrato(file) + "\r\r" + daFare +
           ", poi riavviare il programma.";
}

std::string soloLettura(const std::string& file, const std::string& fileIni) {
    const db::Causa causa{"", "rendere scrivibili il file e la sua cartella", true};
    return "Il database è in sola lettura: si possono consultare progetti e aggregati, ma nessuna modifica potrà "
           "essere salvata.\rDatabase: " +
           db::percorsoMostrato(file) + "\r\rPer lavorare, " + db::rimedio(causa, delFile(fileIni)) +
           ", poi riavviare il programma.";
}

// A database there whose name leaves no room for the journal: it is read,
// but nothing can be saved into it until it has a shorter name, which
// keeps its saved designs.
std::string nomeSenzaGiornale(const std::string& file, const std::string& fileIni) {
    return "Il nome del database è troppo lungo per il giornale delle modifiche, che va creato accanto con lo stesso "
           "nome seguito da \"-journal\": si possono consultare progetti e aggregati, ma nessuna modifica potrà essere "
           "salvata.\rDatabase: " +
           db::percorsoMostrato(file) + "\r\rPer lavorare, " + db::rimedioNomeTroppoLungo(file, delFile(fileIni)) +
           ", poi riavviare il programma.";
}

// The database that is there: one that the engine reads, with every table
// and column of the program's layout, and whether the engine may write it.
EsitoDatabase verifica(const std::string& file, const std::string& fileIni) {
    using Stato = EsitoDatabase::Stato;
    try {
        db::Connection connessione;
        connessione.open(file);
        if (const std::string mancanze = mancanzeDellaStruttura(connessione); !mancanze.empty())
            return {Stato::Inutilizzabile, databaseInutilizzabile({mancanze, "", true}, file, fileIni)};
        if (fs::path(file).filename().string().size() >
            db::nomeDelDatabaseMassimo(fs::path(file).parent_path().string()))
            return {Stato::SolaLettura, nomeSenzaGiornale(file, fileIni)};
        if (connessione.soloLettura()) return {Stato::SolaLettura, soloLettura(file, fileIni)};
    } catch (const db::DbError& e) {
        return {Stato::Inutilizzabile, databaseInutilizzabile(e.causa(), file, fileIni)};
    }
    return {};
}

}  // namespace

EsitoDatabase preparaDatabase(const std::string& modello, const std::string& fileIni) {
    using Stato = EsitoDatabase::Stato;
    const std::string file = session::databaseFile();
    if (file.find('\0') != std::string::npos) return {Stato::Inutilizzabile, carattereNullo(file, fileIni)};
    // What a start ended while copying left beside the file (where the copy
    // has a name) goes before the file is looked for.
    files::rimuoviCopieLasciate(file, false, db::isFileOfOpenDatabase);
    std::error_code stato;
    // A link at the path that leads to no file (nowhere, or round in a loop)
    // is the file's fault, which the engine's open tells naming the file.
    if (fs::exists(file, stato) || db::collegamentoSenzaFile(file)) return verifica(file, fileIni);
    // A path that cannot be looked into is no folder to make; a name too
    // long is told by the copy, which names the file.
    if (stato && stato != std::errc::filename_too_long)
        return {Stato::Inutilizzabile, cartellaIrraggiungibile(file, stato.value(), fileIni)};
    if (const db::Ostacolo ostacolo = db::ostacoloSulPercorso(file);
        ostacolo.tipo == db::Ostacolo::Tipo::NonCartella || ostacolo.tipo == db::Ostacolo::Tipo::CollegamentoSenzaMeta)
        return {Stato::Inutilizzabile, percorsoBloccato(file, ostacolo, fileIni)};
    if (const Orfani orfani = fileDelMotoreSenzaDatabase(file); !orfani.file.empty())
        return {Stato::Inutilizzabile, fileSenzaDatabase(file, orfani, fileIni)};
    if (modelloAssente(modello)) return {Stato::Inutilizzabile, modelloMancante(file, modello, fileIni)};
    try {
        if (!creaDaModello(modello, file)) return verifica(file, fileIni);
    } catch (const ModelloIlleggibile& e) {
        return {Stato::Inutilizzabile, modelloIlleggibile(file, modello, e, fileIni)};
    } catch (const ModelloNonValido& e) {
        return {Stato::Inutilizzabile, modelloNonValido(file, modello, e, fileIni)};
    } catch (const ModelloDanneggiato& e) {
        return {Stato::Inutilizzabile, modelloDanneggiato(file, modello, e, fileIni)};
    } catch (const NomeTroppoLungo& e) {
        return {Stato::Inutilizzabile, nomeTroppoLungo(file, e, fileIni)};
    } catch (const fs::filesystem_error& e) {
        return {Stato::Inutilizzabile, cartellaNonCreabile(fs::path(file).parent_path(), e.code().value(), fileIni)};
    } catch (const std::system_error& e) {
        return {Stato::Inutilizzabile, fileNonCreabile(file, e.code().value(), fileIni)};
    }
    return {Stato::Creato, "Il database di lavoro è stato creato in:\r" + db::percorsoMostrato(file)};
}

}  // namespace storage
