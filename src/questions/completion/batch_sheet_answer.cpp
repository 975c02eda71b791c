// Code "29": the moisture sheet's batch, corrected for the water that the
// aggregates hold beyond (or lack below) the saturated surface-dry state,
// written as the rows of the batch sheet.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grading/aggregate_slots.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "platform/reports/batch_rows.h"
#include "questions/completion/completion_answers.h"
#include "questions/completion/design_aggregates.h"
#include "questions/completion/moisture_sheet.h"
#include "rules/admixture_products.h"
#include "session/aggregate_slots.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "sheets/report_windows.h"
#include "storage/batch_table.h"

namespace questions {

namespace {

using basic::Integer;

// A moisture the sheet refuses: the sheet stays open with what was typed.
void rifiuta(const std::string& perche) { forms::msgBox(perche, forms::MsgButtons::OK, forms::MsgIcon::Exclamation); }

std::string umiditaNegativa(const std::string& codice) {
    return "L'umidità dell'aggregato " + codice +
           " non può essere negativa:\rcorreggere il valore e confermare di nuovo.";
}

std::string umiditaEccessiva(const std::string& codice) {
    return "Con l'umidità indicata per l'aggregato " + codice +
           "\rl'acqua da aggiungere all'impasto risulterebbe negativa:\rcorreggere il valore e confermare di nuovo.";
}

bool scelto(const std::string& testo) { return !testo.empty() && testo != " "; }

// The sheet of the design at work with these aggregate rows.
reports::FoglioDosaggi foglioDosaggi(std::vector<reports::AggregatoDosaggi> righe, bool talQuali,
                                     std::string_view titoloTalQuali) {
    const session::DesignState& s = session::designState();
    const bool riduttore = scelto(s.tpoAdditivo);
    return {std::string(talQuali ? titoloTalQuali : "Composizione con aggregati in S.S.A. del Mix ") + s.nomeFile,
            {static_cast<long long>(s.qtAcqua) - s.difAcqua, s.qtCemento, s.additivoAerante, scelto(s.ritardante),
             riduttore ? s.tpoAdditivo : std::string(), riduttore ? rules::doseDelCodice(s.tpoAdditivo) : 0.0,
             s.additivoScassero, s.tpoCemento + s.codCemento},
            talQuali ? "Aggregati tal-quali" : "Aggregati in s.s.a",
            std::move(righe),
            s.qtAggregatoUmiditaTot};
}

}  // namespace

void compilaDosaggi(const ArchivioEdizione& archivio, std::string_view titoloTalQuali) {
    session::DesignState& s = session::designState();
    const session::SlotAggregati& slot = session::slotAggregati();
    db::Connection& c = session::cnn1();

    std::vector<reports::AggregatoDosaggi> righe;
    long long difAcqua = 0;
    long long totale = 0;
    bool talQuali = false;
    // The aggregate that brings the most water, named when there is too much.
    std::string piuUmido;
    long long acquaPiuUmido = 0;
    const std::vector<Integer> masse = grading::masseSSAInOrdine(slot, s.numeroDiAggregati, s.qtAggregato);
    // The rows as the archive holds them now, checked as the combination
    // checked them.
    const std::vector<grading::AggregatoInArchivio> aggregati =
        aggregatiDelProgetto(archivio, PassoAggregati::FoglioUmidita);
    for (int i = 0; i < s.numeroDiAggregati && i < 6; ++i) {
        const auto k = static_cast<std::size_t>(slot.ordineAggregati[static_cast<std::size_t>(i)]);
        const grading::AggregatoInArchivio& aggregato = aggregati.at(k);
        const Integer ssa = masse[static_cast<std::size_t>(i)];
        reports::AggregatoDosaggi riga{slot.codiciAggregati[k], aggregato.nome, ssa,
                                       grading::testoAssorbimento(aggregato), questions::testoUmidita(i)};
        if (!riga.umidita.empty()) {
            const std::optional<double> assorbimento = aggregato.assorbimento;
            if (!assorbimento) {
                forms::msgBox("L'aggregato " + riga.codice +
                              " non ha l'assorbimento in archivio:\rlasciare vuota la sua umidità");
                return;
            }
            // Typed as the sheet shows numbers, with a decimal comma.
            const double umidita = basic::valCommaOrInfinity(riga.umidita);
            if (umidita < 0) return rifiuta(umiditaNegativa(riga.codice));
            const auto massa = questions::massaTalQuale(ssa, umidita, *assorbimento);
            if (!massa) return rifiuta(umiditaEccessiva(riga.codice));
            riga.massa = *massa;
            const long long acqua = static_cast<long long>(riga.massa) - ssa;
            if (piuUmido.empty() || acqua > acquaPiuUmido) {
                piuUmido = riga.codice;
                acquaPiuUmido = acqua;
            }
            difAcqua += acqua;
            talQuali = true;
        }
        totale += riga.massa;
        righe.push_back(std::move(riga));
    }
    // Aggregates cannot bring more water than the mix takes.
    if (s.qtAcqua - difAcqua < 0) return rifiuta(umiditaEccessiva(piuUmido));

    s.difAcqua = basic::toInteger(difAcqua);
    s.qtAggregatoUmiditaTot = basic::toInteger(totale);
    if (forms::Window* foglio = forms::app().loaded(questions::nomeFormUmidita)) foglio->unload();
    storage::TabellaDosaggi(c).scrivi(foglioDosaggi(std::move(righe), talQuali, titoloTalQuali));
    sheets::mostraDosaggi();
}

}  // namespace questions
