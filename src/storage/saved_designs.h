#pragma once
// The saved designs, table MIXFILE (one row per name), and the grading
// charts stored under their names, table MisceleSalvate, which the
// programs of both editions share on one file: every statement on them.
// Names compare without regard to case. A save looks a name up inside the
// write that acts on what it finds, with the write lock taken before it
// looks: another program saving the same name at the same moment is found,
// never collided with. Where a question sits between the look-up and the
// write, the write after it looks again.

#include <string>

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "session/design_state.h"
#include "storage/design_record.h"

namespace storage {

// What a save under a name did.
enum class Salvataggio {
    Salvato,       // stored under the name
    NomeOccupato,  // something is stored under the name: nothing was written
};
// Whether what is stored under the name is replaced.
enum class SeGiaSalvato { Lascia, Sostituisci };

// The longest design name that NOMEMIX holds, in characters.
inline constexpr int kLunghezzaNomeMix = 50;
// The column of MixSalvati::elenco that holds the names.
inline constexpr const char* kColonnaNomeMix = "NOMEMIX";

class MixSalvati {
public:
    explicit MixSalvati(db::Connection& connection) : connection_(connection) {}

    // The saved designs with a name, in name order (column NOMEMIX).
    db::Recordset elenco();
    // The row saved under the name; no row for an empty name or a name no
    // longer saved.
    db::Recordset riga(const std::string& nome);
    void cancella(const std::string& nome);
    // Saves the design under its name (nomeFile) with the edition's record,
    // as one write.
    Salvataggio salva(const session::DesignState& design, const RigaMix& riga, SeGiaSalvato seGiaSalvato);

    // Stores the chart rows of the name (its rows of table Grafico, which
    // carry the name, copied field by field but the counters) in place of
    // the chart stored under it, as one write; the stored rows take counters
    // of their own in the order given.
    Salvataggio salvaGrafico(const std::string& nome, const db::Recordset& righe, SeGiaSalvato seGiaSalvato);
    // The chart stored under the name, in the order a chart reads it; no
    // rows when none is stored.
    db::Recordset grafico(const std::string& nome);

private:
    void copiaGrafico(const db::Recordset& righe);

    db::Connection& connection_;
};

}  // namespace storage
