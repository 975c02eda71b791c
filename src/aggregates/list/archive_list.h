#pragma once
// frmElencoAggregati: the way into the aggregate archive. It lists the
// codes of one sieve series, opens the series' sheet empty (Inserisci) or
// with the selected aggregate loaded (Modifica Consulta), and deletes the
// selected aggregate (Cancella).

#include <string>

#include "aggregates/entry/archive_list_handback.h"
#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/forms/window.h"

namespace aggregates {

// Cancella of either edition's list: without a code selected, says to
// select one; else deletes the aggregate `codice` only where it is on the
// series the list shows, as the code may have gone to the other series
// since the list was filled, by another program on the same file.
void cancellaSelezionato(db::Connection& cnn, basic::Integer tipoVaglio, const std::string& codice);

// The window code around an archive list (both editions). On opening:
// "EAG", the code before it kept in comStr3 (a list opened again by a
// closing sheet, whose code is "IAG", keeps the one it kept first).
void codiceAllApertura();
// On closing: the code of the question then in front, as the list may
// outlive the design it was opened in; with none in front, the kept one.
void codiceAllaChiusura(const forms::Window& elenco);

// Selects the line of the list that reads `codice`, when there is one.
void selezionaCodice(forms::Control& lista, const std::string& codice);

class frmElencoAggregati : public forms::Window, public ElencoArchivio {
public:
    frmElencoAggregati();
    void onLoad() override;
    void onUnload() override;
    // Lists the series of the aggregate, which the sheet may have been
    // opened for before the menu put the list back on "EN".
    void mostraSalvato(basic::Integer tipoVaglio, const std::string& codice) override;

    // TipoVaglio of the series in force: 1 with "ASTM" selected, else 2.
    basic::Integer serieInVigore() const;
    // Selects "EN" (its click refills the list) unless it is selected.
    void selezionaEN();
    // Empties the list and fills it with the codes of the series in force.
    void riempi(db::Connection& cnn);

private:
    // The selected code; "" when no line is selected.
    std::string selezionato() const;
    // The sheet of the series in force: frmInserAggregati or frmInserAggregati2.
    std::string nomeScheda() const;

    void cambioSerie();
    void inserisci();
    void cancella();

    // Modifica Consulta: the selected aggregate loaded into its sheet.
    void modificaConsulta();
};

frmElencoAggregati& elencoAggregati();

}  // namespace aggregates
