#pragma once
// frmElencoAggregati of the earlier edition: every stored code in one
// list, with no choice of sieve series. Inserisci opens the one sheet
// empty, Modifica Consulta loads the selected aggregate into it, Cancella
// deletes the selected aggregate.

#include <string>

#include "aggregates/entry/archive_list_handback.h"
#include "platform/db/connection.h"
#include "platform/forms/window.h"

namespace edition2014 {

// Every stored aggregate with a code, in code order.
db::Recordset aggregatiInArchivio(db::Connection& cnn);

class frmElencoAggregati2014 : public forms::Window, public aggregates::ElencoArchivio {
public:
    frmElencoAggregati2014();
    void onLoad() override;
    void onUnload() override;
    // The one series: every stored code, listed anew.
    void mostraSalvato(basic::Integer tipoVaglio, const std::string& codice) override;

    // Empties the list and fills it with the stored codes.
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
