#include "edition2014/mix/aggregate_codes.h"

#include <algorithm>
#include <optional>

#include "edition2014/archive/combination_2014.h"
#include "grading/aggregate_slots.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "shell/connection.h"
#include "shell/design_state.h"
#include "shell/saved_curves.h"

namespace edition2014 {

namespace {

const char* const finestraCodici = "frmQuery27";

// The stored maximum size of the code's aggregate; none without a record
// or with an empty size.
std::optional<double> dMaxDelCodice(const std::string& codice, bool& trovato) {
    const db::Recordset record = shell::cnn1().query("SELECT * FROM aggregati WHERE codice = ?", {codice});
    trovato = !record.empty();
    if (!trovato || record["dMax"].isNull()) return std::nullopt;
    return record["dMax"].toDouble();
}

void accettaCodice(const std::string& codice) {
    shell::DesignState& s = shell::designState();
    bool trovato = false;
    const std::optional<double> dMax = dMaxDelCodice(codice, trovato);
    if (!trovato) {
        forms::msgBox("Non esiste alcun aggregato con questo codice");
        return;
    }
    if (!dMax || *dMax > s.dMax) {
        forms::msgBox("Il valore della dimensione massima dell'aggregato selezionato\r non può superare " +
                      basic::numberText(s.dMax) + "mm\rRinserire un il codice corretto");
        return;
    }
    if (s.contaAggregati < 1 || s.contaAggregati > 6) return;
    grading::slotAggregati().codiciAggregati[static_cast<std::size_t>(s.contaAggregati - 1)] = codice;
    ++s.contaAggregati;
}

// A complete list needs an aggregate of the mix's own size; otherwise the
// list starts again from its first code.
bool elencoValido() {
    shell::DesignState& s = shell::designState();
    const auto& codici = grading::slotAggregati().codiciAggregati;
    bool uguale = false;
    for (int k = 0; k < std::min<int>(s.numeroDiAggregati, 6); ++k) {
        bool trovato = false;
        if (dMaxDelCodice(codici[static_cast<std::size_t>(k)], trovato) == s.dMax) uguale = true;
    }
    if (!uguale) {
        forms::msgBox("Nell'elenco di aggregati inseriti non è presente nessun aggregato \r che abbia il diametro "
                      "massimo uguale a " +
                      basic::numberText(s.dMax) + "mm\rRiprovare con un nuovo elenco");
        s.contaAggregati = 1;
    }
    return uguale;
}

} // namespace

void caso_27() {
    shell::DesignState& s = shell::designState();
    const std::string risposta = s.FormResponse;
    if (basic::upper(risposta) == "L") {
        // TabForm stays "27": the picker's answer comes back here.
        forms::form("frmElencoAggregatiSel").show();
        return;
    }
    if (risposta.empty()) {
        forms::form(finestraCodici).show();
        return;
    }
    accettaCodice(risposta);
    if (s.contaAggregati > s.numeroDiAggregati && elencoValido()) {
        ricavaDatiFinali();
        shell::richiamaGrafico();
        return;
    }
    forms::form(finestraCodici).show();
}

} // namespace edition2014
