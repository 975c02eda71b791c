#pragma once
// What a failed database call means to the user, in Italian, by the
// engine's result code: what failed, why, on which file, what was left
// undone (nothing saved, for a write) and what to do before trying again.
// The engine's own (English) message is only used to find the table or
// column that is missing.

#include <cstddef>
#include <string>

namespace db {

enum class Operazione { Apertura, Lettura, Scrittura };

struct Causa {
    std::string perche;          // "il disco è pieno"
    std::string rimedio;         // "liberare spazio sul disco", or "" when there is only the next one
    bool altroDatabase = false;  // or point the PATH and DB lines of init.ini at another database
    // A state of the machine the user can change (another program holding
    // the database, a full disk), no fault: told as it is, with what to do.
    bool situazione = false;
    // Another program holds the database, or a folder on the way to it
    // cannot be entered for a moment: the same step goes through once that
    // is over, so what asked for it stays open meanwhile.
    bool passeggera = false;
    // The remedy takes effect at the next start, which reads init.ini and
    // opens the engine's files anew: told with the restart as its last step.
    bool riavvio = false;
    // What blocks is a file the engine keeps beside the database (its
    // journal, its log or the log's index), which a new copy of the
    // database put in its place would not take away.
    bool accanto = false;
};

// Where the configuration file names the database, `fileIni` saying which
// one: "nelle righe PATH e DB di init.ini".
std::string righeIni(const std::string& fileIni);

// What to do, as a sentence's words: the remedy and, where it helps, the
// PATH and DB lines of the configuration file, `fileIni` saying which one
// ("di init.ini", "del file /home/…/init.ini").
std::string rimedio(const Causa& causa, const std::string& fileIni);

// What the refused connection does with the file: the files the engine
// keeps beside it (its journal, its log and the log's index) need the same.
enum class Accesso { SoloLettura, LetturaScrittura };

// The cause of the engine's result code `codice`; `erroreDiSistema` is the
// system's error number behind it (0 when none), which tells a full disk
// from another failed read or write. A file beside the database that the
// program may not use as `accesso` asks is named, with the permissions it
// needs.
Causa causaErrore(int codice, const std::string& messaggioMotore, const std::string& file, int erroreDiSistema = 0,
                  Accesso accesso = Accesso::SoloLettura);

// The longest file name a database may have in `cartella` (a folder still
// to be made: the nearest one above it that is there): the journal the
// engine keeps beside it, under its name with "-journal", needs 8 bytes
// more than the name.
std::size_t nomeDelDatabaseMassimo(const std::string& cartella);

// What to do with a database `file` whose name leaves no room for the
// engine's journal beside it (its name with "-journal"), so that the saved
// designs stay with it: with every program closed, rename the file and
// write the new name in the DB line of the configuration file, `fileIni`
// saying which one ("di init.ini", "del file /home/…/init.ini"), with the
// longest the line may be in that folder. The words of a sentence, without
// the restart that must follow; in a folder that takes names of 255 bytes:
// "chiudere ogni programma che usa il database, rinominare il file con un
// nome più corto che finisca con ".sqlite" e scrivere quel nome, senza
// ".sqlite", nella riga DB di init.ini (al più 240 byte: una lettera
// accentata ne occupa due)".
std::string rimedioNomeTroppoLungo(const std::string& file, const std::string& fileIni);

// Why a file cannot be opened, by what the system says of its path: what
// blocks is named (a closed folder, a file or a link to nowhere on the way,
// what stands in the file's place), a file that is there is not told
// missing.
Causa fileNonApribile(const std::string& file);

// The path no longer leads to the file the program opened (another file
// put there, the file renamed or deleted, its folder too): only a new start
// opens what is there now. A situation, told with the restart.
Causa causaFileSostituito();

// A column the program reads or writes is not in the database.
Causa colonnaMancante(const std::string& colonna);

// "Scrittura nel database non riuscita: il file o la sua cartella sono in
// sola lettura.\rDatabase: …\rNessun dato è stato salvato: rendere
// scrivibili il file e la sua cartella, poi ripetere l'operazione."; a
// situation is said as it is: "Il disco è pieno.\rDatabase: …\rNessun dato
// è stato salvato: liberare spazio sul disco, poi ripetere l'operazione."
// Only a write says that nothing was saved: a read says that the data asked
// for were not read, an opening that the database was not opened. A remedy
// that includes another database named in init.ini, or one that takes
// effect at a restart, ends with the restart it needs ("…: ripristinarlo da
// una copia, o indicare un altro database nelle righe PATH e DB di
// init.ini, poi riavviare il programma.").
std::string testoErrore(Operazione operazione, const Causa& causa, const std::string& file);
// Whether the same operation, once the remedy is applied, does what the
// failure left undone; when it cannot (the chart whose curve it was is
// closed), the remedy is for the data saved next.
enum class Ripetibile { Si, No };

// The same, with what the failure left undone in words of the caller's ("La
// curva … non è ancora salvata") in place of the operation's; a write that
// cannot be repeated ends "…: liberare spazio sul disco prima di salvare
// altri dati.".
std::string testoErrore(Operazione operazione, const Causa& causa, const std::string& file, const std::string& nonFatto,
                        Ripetibile ripetibile = Ripetibile::Si);

// A path as a message shows it: from the root of the file system (a path
// relative to the current folder is joined to it), whole, or cut in the
// middle when it is too long to read (a name of thousands of characters).
std::string percorsoMostrato(const std::string& percorso);

}  // namespace db
