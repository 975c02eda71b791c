#include "platform/qt/pdf_saving.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/db/error_text.h"
#include "platform/db/path_reach.h"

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

// A hidden name beside `file` that no other save picks.
std::string nomeTemporaneo(const std::string& file) {
    const fs::path percorso(file);
    return (percorso.parent_path() / ("." + percorso.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                      std::to_string(std::random_device{}()) + ".tmp"))
        .string();
}

// Every byte written; 0, or the system's error number.
int scriviTutto(int fd, const std::string& contenuto) {
    for (std::size_t scritti = 0; scritti < contenuto.size();) {
        const ssize_t n = ::write(fd, contenuto.data() + scritti, contenuto.size() - scritti);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        scritti += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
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
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return testo(causaDi(errno, file), percorso);
    int errore = scriviTutto(fd, contenuto);
    if (::close(fd) != 0 && errore == 0) errore = errno;
    return errore == 0 ? "" : testo(causaDi(errore, file), percorso);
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
    std::string temporaneo;
    int fd = -1;
    do {
        temporaneo = nomeTemporaneo(file);
        fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0) {
        const int errore = errno;
        return soloSulPosto(errore, esiste) ? scriviSulPosto(contenuto, file, percorso)
                                            : testo(causaDi(errore, file), percorso);
    }
    int errore = esiste && ::fchmod(fd, esistente.st_mode & 07777) != 0 ? errno : 0;
    if (errore == 0) errore = scriviTutto(fd, contenuto);
    if (::close(fd) != 0 && errore == 0) errore = errno;
    if (errore == 0 && ::rename(temporaneo.c_str(), file.c_str()) != 0) errore = errno;
    if (errore == 0) return "";
    ::unlink(temporaneo.c_str());
    if (soloSulPosto(errore, esiste)) return scriviSulPosto(contenuto, file, percorso);
    return testo(causaDi(errore, file), percorso);
}

}  // namespace qtui
