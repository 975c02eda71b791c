#pragma once
// Saving a design under a name and printing its summary sheet.

#include <string>
#include <string_view>

#include "storage/design_record.h"

namespace sheets {

// What saving a design under a name did.
enum class Salvataggio {
    Salvato,       // the design is in MIXFILE under the name
    NomeOccupato,  // another design holds the name; nothing was written
};
// Whether a design saved under the same name is replaced.
enum class SeGiaSalvato { Lascia, Sostituisci };

// Saves the design in memory in MIXFILE under the name, in one
// transaction. Names compare without regard to case.
Salvataggio salvaDesign(const storage::RigaMix& riga, const std::string& nome, SeGiaSalvato seGiaSalvato);
// Writes the design in memory into stampa, in place of the row there, and
// opens its summary sheet (question 23 and loading a saved design).
void stampaRiepilogo(const storage::RigaMix& riga);

// The name a design name typed by the user is saved and looked up under:
// without the blanks before and after it, in capitals. A name stored with
// blanks by an older build keeps them: it is used as it stands.
std::string nomeMix(std::string_view digitato);

// The longest design name that NOMEMIX holds, in characters.
inline constexpr int kLunghezzaNomeMix = 50;

}  // namespace sheets
