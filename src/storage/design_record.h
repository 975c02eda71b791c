#pragma once
// The design record: one finished design as one row, with the same columns
// in MIXFILE (saved designs, one row per name) and in stampa (the row the
// summary sheet prints). A RigaMix is the row's layout, its columns in order, each
// with its field and conversions (design_record_column.h): saving,
// printing and reloading all go through it. The current edition's layout
// has 69 columns; the earlier edition's is a variant of it.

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

class RigaMix {
public:
    explicit RigaMix(std::vector<ColonnaRiga> colonne);

    std::span<const ColonnaRiga> colonne() const { return colonne_; }
    // The column of that name; a name the layout lacks is a logic error.
    const ColonnaRiga& colonna(std::string_view nome) const;

    // The row's values, column for column, built from the state under the
    // given name for what it is written for.
    db::Params valori(const session::DesignState& state, Scopo scopo, const std::string& name) const;
    // Inserts the row into the table of its purpose.
    void scrivi(db::Connection& connection, const session::DesignState& state, Scopo scopo,
                const std::string& name) const;
    // Copies the current row of a MIXFILE result into the state, column by
    // column in the layout's order. Fields the row does not carry keep
    // their values.
    void leggi(const db::Recordset& row, session::DesignState& state) const;

    // This layout without the columns named in senza, and with each column
    // of altre in place of the column of its name. A replacement carries
    // the same field and type and writes as it says (a print form it leaves
    // out: printed as saved); a reading it leaves out stays the one it
    // replaces.
    RigaMix variante(std::initializer_list<std::string_view> senza, std::vector<ColonnaRiga> altre) const;

private:
    std::vector<ColonnaRiga> colonne_;
    std::string nomi_;        // the column names, separated by commas
    std::string segnaposti_;  // a "?" for each
};

// The current edition's layout.
const RigaMix& rigaMix();

// The characteristic strength the row keeps: rckFinale less the margin
// intM(kDelta), a 16-bit difference.
basic::Integer resistenzaNetta(const session::DesignState& state);
// Its exact inverse: rckFinale back from a stored characteristic strength.
basic::Integer rckFinaleDaNetta(double netta, const session::DesignState& state);

// The standard as the row names it ("UNI 11104", "UNI EN 206"): its
// number (rules::kUni11104, rules::kUniEn206), 0 for any other text.
basic::Integer tipoNormaDaTesto(std::string_view testo);

// Empties stampa before a print: every row whose name is not empty goes.
// Any other table is refused.
void svuotaTabella(db::Connection& connection, const std::string& table);

}  // namespace storage
