#include "platform/db/error_text.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/basic/text.h"
#include "platform/db/path_reach.h"
#include "platform/files/file_beside.h"

namespace db {

namespace {

// The name after the engine's "no such table: " (or column), without the
// schema it may carry in front.
std::string nomeDopo(const std::string& messaggio, const std::string& prefisso) {
    if (messaggio.rfind(prefisso, 0) != 0) return "";
    std::string nome = messaggio.substr(prefisso.size());
    if (nome.rfind("main.", 0) == 0) nome = nome.substr(5);
    return nome;
}

// "table dosaggi has no column named Foo"
std::string nomeColonnaMancante(const std::string& messaggio) {
    if (std::string colonna = nomeDopo(messaggio, "no such column: "); !colonna.empty()) return colonna;
    const std::string segno = " has no column named ";
    const auto dove = messaggio.find(segno);
    return dove == std::string::npos ? "" : messaggio.substr(dove + segno.size());
}

// No file at the path: what stands on the way where a folder should be, if
// anything does, else the file is not there.
Causa nessunFile(const std::string& file) {
    const Ostacolo ostacolo = ostacoloSulPercorso(file);
    switch (ostacolo.tipo) {
    case Ostacolo::Tipo::NonCartella:
        return {"sul percorso c'è un file al posto di una cartella (" + percorsoMostrato(ostacolo.dove) + ")",
                "spostare o rinominare quel file", true};
    case Ostacolo::Tipo::CollegamentoSenzaMeta:
        return {"sul percorso c'è un collegamento che non porta a nessuna cartella (" +
                    percorsoMostrato(ostacolo.dove) + ")",
                "correggere il collegamento", true};
    default: return {"il file non esiste", "", true};
    }
}

// The files the engine keeps beside `file` that are there and that the
// program may not use as `permessi` asks (access(2)'s R_OK, W_OK): another
// user's, or ones left without a permission bit. Only for a file the
// program may read, whose folders are open: behind a closed folder every
// name is refused alike.
std::vector<std::string> accantoSenzaPermessi(const std::string& file, int permessi) {
    std::vector<std::string> bloccati;
    if (::access(file.c_str(), R_OK) != 0) return bloccati;
    for (const char* suffisso : {"-journal", "-wal", "-shm"}) {
        const std::string accanto = file + suffisso;
        if (::access(accanto.c_str(), permessi) != 0 && errno == EACCES) bloccati.push_back(accanto);
    }
    return bloccati;
}

// "mancano i permessi per leggere il file …-wal", with the remedy that
// gives the program what it needs of each file named.
Causa senzaPermessi(const std::vector<std::string>& files, const char* verbo, const char* aggettivo,
                    const char* aggettivi) {
    const bool uno = files.size() == 1;
    std::string nomi;
    for (std::size_t i = 0; i < files.size(); ++i)
        nomi += (i == 0 ? "" : i + 1 == files.size() ? " e " : ", ") + percorsoMostrato(files[i]);
    Causa causa{std::string("mancano i permessi per ") + verbo + (uno ? " il file " : " i file ") + nomi,
                std::string("rendere ") + (uno ? aggettivo : aggettivi) + (uno ? " quel file" : " quei file")};
    causa.accanto = true;
    return causa;
}

}  // namespace

Causa fileNonApribile(const std::string& file) {
    Causa nonAccessibile{"il file o la sua cartella non sono accessibili",
                         "controllare i permessi del file e della sua cartella"};
    if (const std::string cosa = cosaAlPostoDiUnFile(file); !cosa.empty())
        return {"al posto del file c'è " + cosa, "", true};
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) return nonAccessibile;
    switch (errno) {
    case ENOENT:
    case ENOTDIR: return nessunFile(file);
    case ENAMETOOLONG: return {"il nome del file è troppo lungo", "", true};
    case ELOOP:
        return {"il file non si può raggiungere (i collegamenti del percorso formano un ciclo)",
                "correggere i collegamenti del percorso", true};
    case EACCES:
    case EPERM:
        if (const std::string chiusa = primaCartellaChiusa(file); !chiusa.empty())
            return {"il file non si può raggiungere (mancano i permessi per entrare nella cartella " +
                        percorsoMostrato(chiusa) + ")",
                    "rendere raggiungibile quella cartella", false, false, true};
        break;
    default: break;
    }
    return nonAccessibile;
}

Causa causaFileSostituito() {
    return {"il file è stato sostituito o cancellato mentre il programma lo teneva aperto", "riavviare il programma",
            false, true};
}

Causa colonnaMancante(const std::string& colonna) { return {"nel database manca la colonna " + colonna, "", true}; }

std::size_t nomeDelDatabaseMassimo(const std::string& cartella) {
    const std::size_t massimo = files::nomeMassimo(cartella);
    const std::size_t giornale = std::strlen("-journal");
    return massimo > giornale ? massimo - giornale : 0;
}

std::string rimedioNomeTroppoLungo(const std::string& file, const std::string& fileIni) {
    // The DB line is the name without ".sqlite".
    const std::size_t massimo = nomeDelDatabaseMassimo(std::filesystem::path(file).parent_path().string());
    const std::size_t attorno = std::strlen(".sqlite");
    return "chiudere ogni programma che usa il database, rinominare il file con un nome più corto che finisca con "
           "\".sqlite\" e scrivere quel nome, senza \".sqlite\", nella riga DB " +
           fileIni +
           (massimo > attorno
                ? " (al più " + std::to_string(massimo - attorno) + " byte: una lettera accentata ne occupa due)"
                : "");
}

Causa causaErrore(int codice, const std::string& messaggioMotore, const std::string& file, int erroreDiSistema,
                  Accesso accesso) {
    // The engine reports a disk that fills up while it makes or grows its
    // own files (the index of the log, a journal) as a failed read or write.
    const bool discoPieno = erroreDiSistema == ENOSPC || erroreDiSistema == EDQUOT;
    if (discoPieno && ((codice & 0xFF) == SQLITE_IOERR || (codice & 0xFF) == SQLITE_CANTOPEN)) codice = SQLITE_FULL;
    // A file that is there, whose name leaves no room for the journal the
    // engine makes beside it: it holds the saved designs, which a shorter
    // name keeps. (No file has a name longer than the folder takes.)
    if ((codice & 0xFF) == SQLITE_CANTOPEN && erroreDiSistema == ENAMETOOLONG && ::access(file.c_str(), F_OK) == 0) {
        Causa causa{"il nome del file è troppo lungo per il giornale delle modifiche, che va creato accanto con lo "
                    "stesso nome seguito da \"-journal\"",
                    rimedioNomeTroppoLungo(file, "di init.ini")};
        causa.riavvio = true;
        return causa;
    }
    // Nor is a file beside it that the system refuses to reach (the log's
    // index behind a folder closed since) a fault of the disk.
    if ((codice & 0xFF) == SQLITE_IOERR && (erroreDiSistema == EACCES || erroreDiSistema == EPERM))
        codice = SQLITE_CANTOPEN;
    // Writing into a file that is no longer at its path would be lost, or
    // mixed into the file now there; only a new start opens that one.
    // The engine counts a file it may not look at as moved: a folder on the
    // way closed is told as such.
    if (codice == SQLITE_READONLY_DBMOVED)
        return primaCartellaChiusa(file).empty() ? causaFileSostituito() : fileNonApribile(file);
    // A writer that ended in the middle of a change left its journal, which
    // only a connection that may write the file rolls back. The engine takes
    // a journal it may not read for one as well, without knowing.
    if (codice == SQLITE_READONLY_ROLLBACK) {
        if (const std::string giornale = file + "-journal"; ::access(giornale.c_str(), R_OK) != 0 && errno == EACCES)
            return senzaPermessi({giornale}, "leggere", "leggibile", "leggibili");
        return {"accanto al file c'è il giornale di una modifica rimasta a metà, che si può annullare solo scrivendo "
                "nel file",
                "rendere scrivibili il file e la sua cartella"};
    }
    // The engine opens the files beside the database for what the
    // connection does with it; one that the system refuses to open so is
    // named.
    const bool scrive = accesso == Accesso::LetturaScrittura;
    if ((codice & 0xFF) == SQLITE_CANTOPEN && (erroreDiSistema == EACCES || erroreDiSistema == EPERM)) {
        if (const auto bloccati = accantoSenzaPermessi(file, scrive ? R_OK | W_OK : R_OK); !bloccati.empty())
            return scrive ? senzaPermessi(bloccati, "leggere e scrivere", "leggibile e scrivibile",
                                          "leggibili e scrivibili")
                          : senzaPermessi(bloccati, "leggere", "leggibile", "leggibili");
    }
    switch (codice & 0xFF) {
    case SQLITE_READONLY: {
        // A file beside a database that may be written, opened for reading
        // only: the engine keeps it so while the program has the database
        // open.
        if (const auto bloccati = scrive ? accantoSenzaPermessi(file, W_OK) : std::vector<std::string>{};
            !bloccati.empty()) {
            Causa causa = senzaPermessi(bloccati, "scrivere", "scrivibile", "scrivibili");
            causa.riavvio = true;
            return causa;
        }
        return {"il file o la sua cartella sono in sola lettura", "rendere scrivibili il file e la sua cartella"};
    }
    case SQLITE_FULL: return {"il disco è pieno", "liberare spazio sul disco", false, true};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {"il database è occupato da un altro programma", "attendere che l'altro programma finisca, o chiuderlo",
                false, true, true};
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return {"il file non è un database valido o è danneggiato", "ripristinarlo da una copia", true};
    case SQLITE_CANTOPEN: return fileNonApribile(file);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return {"mancano i permessi sul file o sulla sua cartella",
                "controllare i permessi del file e della sua cartella"};
    case SQLITE_IOERR: return {"la lettura o la scrittura sul disco non è riuscita", "controllare il disco"};
    case SQLITE_NOMEM: return {"la memoria non basta", "chiudere altri programmi"};
    case SQLITE_CONSTRAINT: return {"un dato non rispetta un vincolo del database", ""};
    case SQLITE_ERROR: {
        if (std::string tabella = nomeDopo(messaggioMotore, "no such table: "); !tabella.empty())
            return {"nel database manca la tabella " + tabella, "", true};
        if (std::string colonna = nomeColonnaMancante(messaggioMotore); !colonna.empty())
            return colonnaMancante(colonna);
        return {"il database non ha la struttura attesa", "", true};
    }
    default: return {"il database ha rifiutato l'operazione (codice " + std::to_string(codice & 0xFF) + ")", ""};
    }
}

std::string righeIni(const std::string& fileIni) { return "nelle righe PATH e DB " + fileIni; }

std::string rimedio(const Causa& causa, const std::string& fileIni) {
    std::string testo = causa.rimedio;
    if (causa.altroDatabase)
        testo += (testo.empty() ? "" : ", o ") + ("indicare un altro database " + righeIni(fileIni));
    return testo;
}

std::string testoErrore(Operazione operazione, const Causa& causa, const std::string& file) {
    switch (operazione) {
    case Operazione::Apertura: return testoErrore(operazione, causa, file, "Il database non è stato aperto");
    case Operazione::Lettura: return testoErrore(operazione, causa, file, "I dati richiesti non sono stati letti");
    case Operazione::Scrittura: break;
    }
    return testoErrore(operazione, causa, file, "Nessun dato è stato salvato");
}

std::string testoErrore(Operazione operazione, const Causa& causa, const std::string& file, const std::string& nonFatto,
                        Ripetibile ripetibile) {
    std::string testo;
    if (causa.situazione) {
        testo = causa.perche;
        testo[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(testo[0])));
    } else {
        switch (operazione) {
        case Operazione::Apertura: testo = "Apertura del database non riuscita: "; break;
        case Operazione::Lettura: testo = "Lettura dal database non riuscita: "; break;
        case Operazione::Scrittura: testo = "Scrittura nel database non riuscita: "; break;
        }
        testo += causa.perche;
    }
    testo += ".\rDatabase: " + percorsoMostrato(file) + "\r" + nonFatto;
    // init.ini is read at start, and a database is restored from a copy
    // with the programs closed: either remedy takes effect at a restart.
    std::string daFare = causa.rimedio;
    if (causa.altroDatabase)
        daFare += (daFare.empty() ? "" : ", o ") + ("indicare un altro database " + righeIni("di init.ini"));
    const bool riavvio = causa.altroDatabase || causa.riavvio;
    if (ripetibile == Ripetibile::No) {
        if (riavvio) daFare += ", poi riavviare il programma";
        return testo + (daFare.empty() ? "." : ": " + daFare + " prima di salvare altri dati.");
    }
    if (daFare.empty()) return testo + "; si può ripetere l'operazione.";
    return testo + ": " + daFare + (riavvio ? ", poi riavviare il programma." : ", poi ripetere l'operazione.");
}

std::string percorsoMostrato(const std::string& percorso) {
    std::error_code errore;
    const std::filesystem::path assoluto = std::filesystem::absolute(percorso, errore);
    std::string intero = errore || percorso.empty() ? percorso : assoluto.string();
    constexpr std::size_t limite = 200, testa = 120, coda = 60;
    if (intero.size() <= limite) return intero;
    // Cut on whole UTF-8 characters.
    auto inizioCarattere = [&](std::size_t i) {
        while (i > 0 && (static_cast<unsigned char>(intero[i]) & 0xC0) == 0x80) --i;
        return i;
    };
    const std::size_t fineTesta = inizioCarattere(testa);
    const std::size_t inizioCoda = inizioCarattere(intero.size() - coda);
    return intero.substr(0, fineTesta) + "…" + intero.substr(inizioCoda) + " (" +
           std::to_string(basic::characterCount(intero)) + " caratteri)";
}

}  // namespace db
