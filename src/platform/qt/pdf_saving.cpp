#include "platform/qt/pdf_saving.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/db/connection.h"
#include "platform/db/error_text.h"
#include "platform/db/path_reach.h"
#include "platform/files/copy_beside.h"
#include "platform/files/descriptor.h"
#include "platform/files/whole_write.h"

namespace qtui {

namespace {

namespace fs = std::filesystem;

const char* const kAltraCartella = ", o scegliere un'altra cartella";
const char* const kDiNuovo = ", poi salvare di nuovo";

struct Causa {
    std::string perche;
    std::string rimedio;
};

// Why the system refused a step of the save, `codice` its error number.
Causa causaDi(int codice, const std::string& file) {
    const std::string cartella = fs::path(file).parent_path().string();
    switch (codice) {
    case EACCES:
    case EPERM:
        if (const std::string chiusa = db::primaCartellaChiusa(file); !chiusa.empty())
            return {"il file non si può raggiungere (mancano i permessi per entrare nella cartella " +
                        db::percorsoMostrato(chiusa) + ")",
                    std::string("rendere raggiungibile quella cartella") + kDiNuovo + kAltraCartella};
        return {"mancano i permessi per scrivere nella cartella " + db::percorsoMostrato(cartella),
                std::string("rendere scrivibile quella cartella") + kDiNuovo + kAltraCartella};
    case ENOENT:
    case ENOTDIR:
        switch (const db::Ostacolo ostacolo = db::ostacoloSulPercorso(file); ostacolo.tipo) {
        case db::Ostacolo::Tipo::NonCartella:
            // The save makes no folder: moving the file away would leave none.
            return {"sul percorso c'è un file al posto di una cartella (" + db::percorsoMostrato(ostacolo.dove) + ")",
                    "scegliere un'altra cartella"};
        case db::Ostacolo::Tipo::CollegamentoSenzaMeta:
            return {"sul percorso c'è un collegamento che non porta a nessuna cartella (" +
                        db::percorsoMostrato(ostacolo.dove) + ")",
                    std::string("correggere il collegamento") + kDiNuovo + kAltraCartella};
        default:
            return {"la cartella " + db::percorsoMostrato(cartella) + " non esiste", "scegliere un'altra cartella"};
        }
    case ELOOP:
        return {"i collegamenti del percorso formano un ciclo",
                std::string("correggere i collegamenti del percorso") + kDiNuovo + kAltraCartella};
    case EROFS: return {"il disco è in sola lettura", "scegliere un'altra cartella"};
    case ENOSPC:
    case EDQUOT: return {"il disco è pieno", std::string("liberare spazio sul disco") + kDiNuovo + kAltraCartella};
    case ENAMETOOLONG: return {"il nome è troppo lungo", "scegliere un nome più corto"};
    case EIO:
        return {"la scrittura sul disco non è riuscita",
                std::string("controllare il disco") + kDiNuovo + kAltraCartella};
    default:
        return {"il sistema non lo consente (codice " + std::to_string(codice) + ")", "scegliere un'altra cartella"};
    }
}

std::string testo(const Causa& causa, const std::string& file) {
    std::string rimedio = causa.rimedio;
    rimedio[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(rimedio[0])));
    return "Il PDF non è stato salvato: " + causa.perche + ".\nFile: " + db::percorsoMostrato(file) + "\n\n" + rimedio +
           ".";
}

// The file a link at the name leads to; the name itself otherwise.
std::string fileDaScrivere(const std::string& percorso) {
    struct stat info {};
    if (::lstat(percorso.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return percorso;
    char risolto[PATH_MAX];
    return ::realpath(percorso.c_str(), risolto) ? std::string(risolto) : percorso;
}

// The folder takes no new name (the user may not write it, or another
// user's file there in a folder that keeps it theirs), but the file there
// may be written: written over in place, as the user asked.
bool soloSulPosto(int errore, bool esiste) { return esiste && (errore == EACCES || errore == EPERM); }

std::string scriviSulPosto(const std::string& contenuto, const std::string& file, const std::string& percorso) {
    const files::SulPosto scritto = files::scriviSulPosto(file.c_str(), contenuto);
    switch (scritto.esito) {
    case files::SulPosto::Esito::Scritto: return "";
    case files::SulPosto::Esito::Buchi:
        // Read, its holes are found and given their blocks before any byte
        // changes; another folder takes a new file.
        return testo({"il file non si può leggere e ha parti che non occupano spazio sul disco: se il disco si "
                      "riempisse mentre lo si riscrive, resterebbe rovinato",
                      std::string("renderlo leggibile") + kDiNuovo + kAltraCartella},
                     percorso);
    case files::SulPosto::Esito::Cambiato: {
        Causa causa = causaDi(scritto.errore, file);
        causa.perche += " (una parte del file era già stata sovrascritta: ora il file è rovinato)";
        return testo(causa, percorso);
    }
    case files::SulPosto::Esito::Intatto: break;
    }
    return testo(causaDi(scritto.errore, file), percorso);
}

}  // namespace

std::string salvaPdf(const std::string& contenuto, const std::string& percorso) {
    // What stands at the name instead of a file since the dialog looked is
    // never written, nor replaced.
    if (const std::string cosa = db::cosaAlPostoDiUnFile(percorso); !cosa.empty())
        return testo({"al posto del file c'è " + cosa, "scegliere un altro nome"}, percorso);
    const std::string file = fileDaScrivere(percorso);
    struct stat esistente {};
    const bool esiste = ::stat(file.c_str(), &esistente) == 0;
    if (esiste && ::access(file.c_str(), W_OK) != 0) {
        if (errno == EROFS) return testo(causaDi(EROFS, file), percorso);
        return testo(
            {"il file è in sola lettura", "renderlo scrivibile, poi salvare di nuovo, o scegliere un altro nome"},
            percorso);
    }
    // What a save ended while writing left beside the file, where the copy
    // has a name, goes first.
    files::rimuoviCopieLasciate(file, true, db::isFileOfOpenDatabase);
    // Closed when it goes, once in place: until then the lock of one with a
    // name tells another save that it is being written. The user's alone
    // until it takes the old file's permissions: another user may not read
    // a PDF kept from them while it is written.
    const files::FileAccanto copia = files::creaCopia(file, true, esiste ? 0600 : 0666);
    if (copia.fd < 0) {
        return soloSulPosto(copia.errore, esiste) ? scriviSulPosto(contenuto, file, percorso)
                                                  : testo(causaDi(copia.errore, file), percorso);
    }
    const files::Descrittore chiusa(copia.fd);
    int errore = files::scriviCopia(copia.fd, files::segnoDellaCopia(copia), contenuto);
    // The file's permissions once its bytes are on disk: a copy left with
    // bits that forbid reading could not be told by its mark.
    if (errore == 0 && esiste && ::fchmod(copia.fd, esistente.st_mode & 07777) != 0) errore = errno;
    // A copy with no name gets a hidden one beside the file once it is
    // whole, for the rename that puts it in the file's place.
    std::string nome = copia.nome;
    if (errore == 0 && nome.empty()) nome = files::daiNomeAccanto(copia.fd, file, true, errore);
    if (errore == 0 && ::rename(nome.c_str(), file.c_str()) != 0) errore = errno;
    if (errore == 0) {
        files::messaAlPosto(copia.fd);
        return "";
    }
    if (!nome.empty()) ::unlink(nome.c_str());
    if (soloSulPosto(errore, esiste)) return scriviSulPosto(contenuto, file, percorso);
    return testo(causaDi(errore, file), percorso);
}

}  // namespace qtui
