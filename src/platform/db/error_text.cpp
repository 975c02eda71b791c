#include "platform/db/error_text.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <filesystem>

#include "platform/basic/text.h"
#include "platform/db/path_reach.h"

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

}  // namespace

Causa fileNonApribile(const std::string& file) {
    const Causa nonAccessibile{"il file o la sua cartella non sono accessibili",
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

Causa causaErrore(int codice, const std::string& messaggioMotore, const std::string& file, int erroreDiSistema) {
    // The engine reports a disk that fills up while it makes or grows its
    // own files (the index of the log, a journal) as a failed read or write.
    const bool discoPieno = erroreDiSistema == ENOSPC || erroreDiSistema == EDQUOT;
    if (discoPieno && ((codice & 0xFF) == SQLITE_IOERR || (codice & 0xFF) == SQLITE_CANTOPEN)) codice = SQLITE_FULL;
    // A name that leaves no room for the journal the engine makes beside it.
    if ((codice & 0xFF) == SQLITE_CANTOPEN && erroreDiSistema == ENAMETOOLONG)
        return {"il nome del file è troppo lungo", "", true};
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
    // only a connection that may write the file rolls back.
    if (codice == SQLITE_READONLY_ROLLBACK)
        return {"accanto al file c'è il giornale di una modifica rimasta a metà, che si può annullare solo scrivendo "
                "nel file",
                "rendere scrivibili il file e la sua cartella"};
    switch (codice & 0xFF) {
    case SQLITE_READONLY:
        return {"il file o la sua cartella sono in sola lettura", "rendere scrivibili il file e la sua cartella"};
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
    if (ripetibile == Ripetibile::No) {
        if (causa.altroDatabase) daFare += ", poi riavviare il programma";
        return testo + (daFare.empty() ? "." : ": " + daFare + " prima di salvare altri dati.");
    }
    if (daFare.empty()) return testo + "; si può ripetere l'operazione.";
    return testo + ": " + daFare +
           (causa.altroDatabase ? ", poi riavviare il programma." : ", poi ripetere l'operazione.");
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
