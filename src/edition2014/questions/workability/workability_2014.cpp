/*
 * Answers the earlier edition's consistency, maximum-size and aggregate-type questions by writing
 * the answers into the shared design state, then updating the panel and opening the next form.
 * metodo_16 stores the slump figures and opens frmQuery17. metodo_19 stores dMax, then either asks
 * the aggregate type through frmQuery19_x or, when that is already settled, works the quantities
 * out at once. risposta19_x sets the aggregate type and its water correction before
 * quantitaAggregato runs, because acquaIdeale reads both dMax and varANatFrant from the state.
 */
#include "edition2014/questions/workability/workability_2014.h"

#include <string>

#include "edition2014/mix/mix_water.h"
#include "panel/panel_lines.h"
#include "panel/panel_steps.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "questions/rule_results.h"
#include "questions/workability/aggregate_answers.h"
#include "rules/consistency_classes.h"
#include "rules/mix_quantities.h"
#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/strength_curves.h"
#include "session/design_state.h"

namespace edition2014 {

namespace {

using session::designState;

// qtAcquaIde: the water of the exact maximum size for the slump at mixing,
// with the aggregate's correction.
void acquaIdeale(const rules::TabelleRiferimento& tabelle) {
    session::DesignState& s = designState();
    rules::Chiave chiave;
    const db::Recordset riga = rules::rigaAcquaDiDmax(tabelle, s.dMax, chiave);
    // The water row comes from dMax and its column from the slump. varANatFrant is added before
    // intM rounds, so the correction is applied to the exact table figure.
    s.qtAcquaIde =
        rules::intM(rules::numero(riga, rules::colonnaAcqua(rules::slumpAcquaIdeale(s)), chiave) + s.varANatFrant);
}

// The quantities of the aggregate now known.
void quantitaAggregato() {
    session::DesignState& s = designState();
    const rules::TabelleRiferimento tabelle = questions::tabelleDesign();
    acquaIdeale(tabelle);
    // ricalcolaSfondoACA takes ACRiferimento as an argument, so the ratio has to be stored before
    // that call.
    s.ACRiferimento = rules::calcolaAc(s);
    panel::getTipoAggregato(s.Aggregato);
    questions::applica(s, rules::ricalcolaSfondoACA(tabelle, s, s.ACRiferimento, kRigaAcqua2014));
    panel::mostraQuantita();
}

}  // namespace

void metodo_16() {
    session::DesignState& s = designState();
    // slumpGet is the number in the answer text. slumpCent is only overwritten when the answer
    // matches a class text exactly; if no class matches, it keeps its previous value.
    s.slumpGet = rules::intM(basic::val(s.FormResponse));
    for (const rules::ClasseConsistenza& c : rules::kClassiConsistenza)
        if (s.FormResponse == c.risposta) s.slumpCent = c.slumpCent;
    panel::getClasseConsistenza(std::to_string(s.slumpGet));
    panel::getClasseGetto(std::to_string(s.slumpCent));
    forms::form("frmQuery17").show();
}

void metodo_19() {
    session::DesignState& s = designState();
    s.dMax = basic::val(s.FormResponse);
    // An empty rFlesTraz means the aggregate type is not known yet. The quantities then wait for
    // risposta19_x, which runs quantitaAggregato itself.
    if (s.rFlesTraz.empty()) {
        forms::form("frmQuery19_x").show();
        return;
    }
    // The flexural or tensile question has fixed the aggregate type.
    quantitaAggregato();
    questions::mostraDopoAggregato();
    panel::getDiametroMax(s.dMax);
}

void risposta19_x() {
    session::DesignState& s = designState();
    // Only an answer of 1 means natural aggregate; every other value is taken as crushed.
    const bool naturale = basic::val(s.FormResponse) == 1;
    s.Aggregato = naturale ? "Naturale" : "Frantumato";
    s.varANatFrant = naturale ? rules::kAcquaNaturale : rules::kAcquaFrantumato;
    questions::mostraDopoAggregato();
    quantitaAggregato();
    // The maximum-size question hid the line; the size stands.
    panel::getDiametroMax(s.dMax);
}

}  // namespace edition2014
