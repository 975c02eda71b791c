#include "questions/completion/completion_answers.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "grading/automatic_combination.h"
#include "grading/chart_rows.h"
#include "panel/summary_panel.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "questions/completion/custom_combination.h"
#include "questions/completion/design_aggregates.h"
#include "questions/completion/moisture_sheet.h"
#include "session/aggregate_slots.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "sheets/report_windows.h"
#include "storage/aggregate_archive.h"
#include "storage/chart_table.h"
#include "wizard/dispatcher.h"

namespace questions {

namespace {

const char* const finestraCodici = "frmQuery27";

void mostra(const char* finestra) { forms::form(finestra).show(); }

const char* const riprovaElenco = "Riprovare con un nuovo elenco";

// One code of the list: looked up on the edition's series and taken into
// the next slot when it is no larger than the mix and the combination can
// read its row.
void accettaCodice(const std::string& codice, const VarianteCodici& variante) {
    session::DesignState& s = session::designState();
    const storage::AggregatoPerProgetto esito =
        storage::ArchivioAggregati(session::cnn1()).perProgetto(codice, serieDeiCodici(variante.archivio));
    using storage::Idoneita;
    if (esito.idoneita == Idoneita::Assente) {
        forms::msgBox("Non esiste alcun aggregato con questo codice");
        return;
    }
    if (esito.idoneita == Idoneita::FuoriSerie) {
        forms::msgBox(suVagliSconosciuti(esito, variante.archivio)
                          ? "L'aggregato con questo codice è in archivio sulla serie di vagli ASTM:\r"
                            "questo programma usa solo i vagli UNI"
                          : "Non esiste alcun aggregato con questo codice");
        return;
    }
    if (esito.idoneita == Idoneita::SenzaDiametroMassimo || (esito.dMax && *esito.dMax > s.dMax)) {
        forms::msgBox("Il valore della dimensione massima dell'aggregato selezionato\r non può superare " +
                      basic::numberText(s.dMax) + "mm\rRinserire un il codice corretto");
        return;
    }
    // An empty figure on a sieve the combination reads is refused, never
    // read as 0.
    if (esito.idoneita == Idoneita::VagliVuoti) {
        forms::msgBox(mancanzaAggregato(esito, variante.archivio) +
                      ":\rcompletarne l'analisi dal menu Aggregati oppure inserire un altro codice");
        return;
    }
    if (esito.idoneita == Idoneita::ValoreNonAmmesso) {
        forms::msgBox(mancanzaAggregato(esito, variante.archivio) +
                      ":\rcorreggerlo dal menu Aggregati oppure inserire un altro codice");
        return;
    }
    if (s.contaAggregati < 1 || s.contaAggregati > 6) return;
    // The archive's own spelling, whatever case was typed: every sheet
    // prints it and every later look-up finds it as it stands.
    session::slotAggregati().codiciAggregati[static_cast<std::size_t>(s.contaAggregati - 1)] = esito.codice;
    ++s.contaAggregati;
}

// The complete list as the archive holds it now: every code still as the
// codes question took it (the first that is not is named), and an aggregate
// of the mix's own size. Its figures, for the combination to combine
// without reading the archive again; otherwise the list starts again from
// its first code.
std::optional<std::vector<grading::AggregatoInArchivio>> elencoValido(const VarianteCodici& variante) {
    session::DesignState& s = session::designState();
    ElencoDelProgetto elenco = elencoDelProgetto(variante.archivio);
    std::string rifiuto;
    if (elenco.rifiutata) rifiuto = cambiatoNellElenco(*elenco.rifiutata, variante.archivio, s.dMax);
    else if (!elenco.conDiametroDelProgetto)
        rifiuto = "Nell'elenco di aggregati inseriti non è presente nessun aggregato \r che abbia il diametro massimo "
                  "uguale a " +
                  basic::numberText(s.dMax) + "mm";
    if (rifiuto.empty()) return std::move(elenco.aggregati);
    forms::msgBox(rifiuto + "\r" + riprovaElenco);
    s.contaAggregati = 1;
    return std::nullopt;
}

}  // namespace

void risposta24() {
    session::DesignState& s = session::designState();
    if (s.FormResponse == "1") s.grafico = "Fuller";
    else if (s.FormResponse == "2") s.grafico = "Bolomey";
    else if (s.FormResponse == "3") s.grafico = "Cubica";
    s.dosaggioCemento = true;
    mostra("frmQuery26");
}

void risposta26() {
    session::DesignState& s = session::designState();
    s.numeroDiAggregati = basic::toInteger(basic::val(s.FormResponse));
    mostra(finestraCodici);
}

void caso_27(VarianteCodici variante) {
    session::DesignState& s = session::designState();
    const std::string risposta = s.FormResponse;
    if (basic::upper(risposta) == "L") {
        // TabForm stays "27": the picker's answer comes back here.
        mostra("frmElencoAggregatiSel");
        return;
    }
    // A code picked from the list (the picker is open while its answer is
    // handled) is the archive's own, blanks and all; a typed one counts
    // without the blanks around it.
    const bool scelto = forms::app().loaded("frmElencoAggregatiSel") != nullptr;
    const std::string codice = scelto ? risposta : basic::trim(risposta);
    if (!codice.empty()) {
        accettaCodice(codice, variante);
        if (s.contaAggregati > s.numeroDiAggregati) {
            if (const auto aggregati = elencoValido(variante)) {
                variante.ricavaDatiFinali(*aggregati);
                sheets::richiamaGrafico();
                return;
            }
        }
    }
    mostra(finestraCodici);
}

std::span<const grading::Setaccio> vagliDelProgetto() {
    return session::designState().TipoVagli == grading::serieUNIEN ? grading::serieSetacciEN()
                                                                   : grading::serieSetacciASTM();
}

void combinaAggregati(std::span<const grading::AggregatoInArchivio> aggregati) {
    const session::DesignState& s = session::designState();
    session::SlotAggregati& slot = session::slotAggregati();
    slot = grading::combinazioneAutomatica(s, slot, aggregati);
    storage::TabellaGrafico(session::cnn1())
        .scrivi(s.nomeFile, grading::righeGrafico(s, slot, grading::Combinazione::Automatica));
}

void caso_28(const ArchivioEdizione& archivio) {
    session::DesignState& s = session::designState();
    if (forms::Window* menu = forms::app().loaded("frmQuery28")) menu->unload();
    const std::string risposta = s.FormResponse;
    if (risposta == "1") {
        // As Nuovo does: the panel is there for the new design.
        panel::sfondo().show();
        s.TabForm = "0";
        wizard::formShell();
    } else if (risposta == "2") {
        mostra("frmQuery24");
        s.numeroDiAggregati = 0;
        s.contaAggregati = 1;
    } else if (risposta == "3") {
        questions::creaFrmPersonalizza(archivio);
    } else if (risposta == "4") {
        questions::creaFrmUmidita(archivio);
    }
}

std::string codiciAccettati() {
    const session::DesignState& s = session::designState();
    const auto& codici = session::slotAggregati().codiciAggregati;
    std::string elenco;
    for (int k = 0; k < std::min(s.contaAggregati - 1, 6); ++k) elenco += codici[static_cast<std::size_t>(k)] + ";";
    return elenco;
}

void indietroDalNome() { wizard::scartaDallaCima("frmQuery22"); }

void indietroDaiCodici() { wizard::scartaDallaCima(finestraCodici); }

}  // namespace questions
