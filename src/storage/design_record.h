#pragma once
// The design record: one finished design as one row, with the same columns
// in MIXFILE (saved designs, one row per name) and in stampa (the row the
// summary sheet prints). A RigaMix is an edition's description of the
// row: its columns in order, each with its field and conversions
// (design_record_column.h), and what several columns give together when a
// row is read back. Saving, printing and reloading all go through it. The
// current edition's row has 69 columns; the earlier edition's is a variant
// of it.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "session/design_state.h"
#include "storage/design_record_column.h"

namespace storage {

// What a row is written for: a saved design (into MIXFILE) or the summary
// sheet (into stampa). The print row may hold some values otherwise (a
// column's print form).
enum class Scopo { salvataggio, stampa };

// A saved row holding a value no design gives a figure
// (design_record_column.h: ValoriAmmessi); the text names the design and
// the column.
class MixNonCaricabile : public basic::RuntimeError {
public:
    using basic::RuntimeError::RuntimeError;
};

class RigaMix {
public:
    // riduzioneAerante: the strength loss (%) that a reloaded design with
    // entrained air counts, the edition's own.
    RigaMix(std::vector<ColonnaRiga> colonne, basic::Integer riduzioneAerante);

    std::span<const ColonnaRiga> colonne() const { return colonne_; }
    // The column of that name; a name the layout lacks is a logic error.
    const ColonnaRiga& colonna(std::string_view nome) const;

    // The row's values, column for column, built from the state for what
    // it is written for; the row's name, NOMEMIX, is the design's nomeFile.
    db::Params valori(const session::DesignState& state, Scopo scopo) const;
    // Inserts the row, built for what it is written for, into `tabella`,
    // which the table's storage unit names: MIXFILE for a saved design
    // (saved_designs.h), stampa for the summary sheet (print_table.h).
    void inserisci(db::Connection& connection, std::string_view tabella, const session::DesignState& state,
                   Scopo scopo) const;
    // Copies the current row of a MIXFILE result into the state: each
    // column into its own field, then ricava. Fields the row does not carry
    // keep their values. A row holding a value no design gives a figure is
    // refused with a MixNonCaricabile; the state may then be part written.
    void leggi(const db::Recordset& row, session::DesignState& state) const;
    // What several columns of the row give together, once each column is
    // in its field: the strengths (by the specimens, the margin and the
    // edition that wrote the row), steam curing and its percentages,
    // formwork removal, the air loss, the retarder's dose, and what the row
    // holds merged (the cement class, the slump loss).
    void ricava(const db::Recordset& row, session::DesignState& state) const;

    // This description without the columns named in senza, with each
    // column of altre in place of the column of its name, and with its own
    // air loss. A replacement carries the same field and type and writes as
    // it says (a print form it leaves out: printed as saved); a reading it
    // leaves out stays the one it replaces.
    RigaMix variante(std::initializer_list<std::string_view> senza, std::vector<ColonnaRiga> altre,
                     basic::Integer riduzioneAerante) const;

private:
    std::vector<ColonnaRiga> colonne_;
    basic::Integer riduzioneAerante_;
    std::string nomi_;        // the column names, separated by commas
    std::string segnaposti_;  // a "?" for each
};

// The current edition's layout.
const RigaMix& rigaMix();

// The greatest strength a row can hold, N/mm²: above the top class of the
// standards, C100/115, and the cube equivalent of its cylinder strength.
inline constexpr double kResistenzaMassima = 150;

// Whether the row holds the design's strengths as cylinder strengths: only
// a design in cylinders converts; one whose specimens are not given is
// written as cubes.
bool cilindrici(const session::DesignState& state);

// An impermeable concrete as each edition writes it in impermeabilita; a
// row of either reads back impermeable, any other text not.
inline constexpr std::string_view kImpermeabile = "secondo norma UNI EN 12390-8";
inline constexpr std::string_view kImpermeabile2014 = "impermeabile secondo norma UNI EN 12390-8";
bool impermeabileDaTesto(std::string_view testo);

// The standard as the row names it ("UNI 11104", "UNI EN 206"): its
// number (rules::kUni11104, rules::kUniEn206), 0 for any other text.
basic::Integer tipoNormaDaTesto(std::string_view testo);

}  // namespace storage
