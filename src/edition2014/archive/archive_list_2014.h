#pragma once
// frmElencoAggregati of the earlier edition: the codes stored on the UNI
// sieves (the UNI EN series, or none as this edition stores them) in one
// list, with no choice of sieve series; the ASTM aggregates of the current
// edition are not its own. Inserisci opens the one sheet empty, Modifica
// Consulta loads the selected aggregate into it, Cancella deletes the
// selected aggregate.

#include <string>

#include "aggregates/entry/archive_list_handback.h"
#include "platform/db/connection.h"
#include "platform/forms/window.h"

namespace edition2014 {

class frmElencoAggregati2014 : public forms::Window, public aggregates::ElencoArchivio {
public:
    frmElencoAggregati2014();
    void onLoad() override;
    void onUnload() override;
    // The one series: every code on the UNI sieves, listed anew.
    void mostraSalvato(basic::Integer tipoVaglio, const std::string& codice) override;

    // Empties the list and fills it with the codes on the UNI sieves.
    void riempi(db::Connection& cnn);

private:
    // The selected code; "" when no line is selected.
    std::string selezionato() const;

    void inserisci();
    void modificaConsulta();
    void cancella();
};

// The menu command Aggregati: a new design connection, the question stack
// emptied, the archive list shown and filled.
void mnuAggregati();

}  // namespace edition2014
