#pragma once
// Writing a design's record: saved under its name in MIXFILE, or as the row
// of stampa that its summary sheet prints.

#include "platform/db/connection.h"
#include "session/design_state.h"
#include "storage/design_record.h"

namespace sheets {

// What saving a design under a name did.
enum class Salvataggio {
    Salvato,       // the design is in MIXFILE under the name
    NomeOccupato,  // another design holds the name; nothing was written
};
// Whether a design saved under the same name is replaced.
enum class SeGiaSalvato { Lascia, Sostituisci };

// Saves the design in MIXFILE under its name (nomeFile) with the edition's
// record, in one transaction. Names compare without regard to case.
Salvataggio salvaDesign(db::Connection& connection, const session::DesignState& design, const storage::RigaMix& riga,
                        SeGiaSalvato seGiaSalvato);
// Writes the design into stampa under its name, in place of the row there,
// in one transaction.
void scriviRiepilogo(db::Connection& connection, const session::DesignState& design, const storage::RigaMix& riga);

// The longest design name that NOMEMIX holds, in characters.
inline constexpr int kLunghezzaNomeMix = 50;

}  // namespace sheets
