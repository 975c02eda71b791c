#include "questions/workability/workability_answers.h"

#include <string>

#include "panel/panel_lines.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "questions/openers.h"
#include "questions/rule_results.h"
#include "questions/workability/admixture_doses.h"
#include "rules/admixture_products.h"
#include "rules/consistency_classes.h"
#include "rules/mix_quantities.h"
#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/slump_loss.h"
#include "session/design_state.h"

namespace questions {

namespace {

using session::designState;

constexpr int slumpMassimoMiscelazione = 26;

void mostra(const char* finestra) { forms::form(finestra).show(); }

// The slump at mixing the aggregate questions may follow: at most 26 cm.
// A self-compacting mix is specified by its slump flow, which no transport
// loss brings within that reach, so it always goes on.
bool slumpMiscelazioneAmmessa(int slumpCent, int slumpMiscelazione) {
    return slumpCent >= rules::kSlumpAutocompattante || slumpMiscelazione <= slumpMassimoMiscelazione;
}

struct Banda {
    const char* risposta;
    const char* testo;
};

constexpr Banda tempiTrasporto[] = {
    {"1", "<15"}, {"2", "16-30"}, {"3", "31-45"}, {"4", "46-75"}, {"5", "76-105"}, {"6", "106-120"},
};

// The answer is also the number of the column temp1..temp6 of perditaLavor.
constexpr Banda temperatureTrasporto[] = {
    {"1", "0 - 4"}, {"2", "5 - 9"}, {"3", "10 - 16"}, {"4", "17 - 23"}, {"5", "24 - 30"}, {"6", "31 - 37"},
};

template <class Riga, std::size_t N> const Riga* cerca(const Riga (&righe)[N], const std::string& risposta) {
    for (const Riga& r : righe)
        if (risposta == r.risposta) return &r;
    return nullptr;
}

// An admixture against the slump loss, by the code of its product.
struct Rimedio {
    const char* risposta;
    const char* codice;
};

constexpr Rimedio rimediDiretti[] = {{"R", "R"}, {"FR", "FR 0.36"}};

constexpr Rimedio dosiSR[] = {{"1", "SR 0.8"}, {"2", "SR 1.0"}, {"3", "SP 1.2"}};

// The slump at mixing with the loss the admixture leaves: while it is too
// high the remedy question comes back, else the aggregates follow.
void verificaRimedio() {
    auto& s = designState();
    const basic::Integer m = rules::slumpMiscelazione(s.slumpCent, s.perdLavSlump, s.valRidPRitardante);
    if (!slumpMiscelazioneAmmessa(s.slumpCent, m)) {
        mostra("frmQuery18_ec");
        return;
    }
    panel::getClasseMiscela(std::to_string(m));
    panel::getAddRitardante(s.ritardante);
    aperturaFinestra19oSaltoVaglio();
}

// ritardante takes the product's code, and tpoAdditivo too when the
// product reduces water (all but the plain retarder).
void applicaRimedio(const char* codice) {
    const rules::ProdottoAdditivo* p = rules::prodottoAdditivo(codice);
    if (!p) return;
    auto& s = designState();
    s.ritardante = codice;
    s.tpoAdditivo = p->riduzioneAcqua > 0 ? codice : "";
    s.valRidPRitardante = static_cast<basic::Integer>(p->riduzionePerdita);
    s.valAdditivo = static_cast<basic::Integer>(p->riduzioneAcqua);
    if (s.ritardante == rules::kRitardante) s.valRitardantePerc = rules::kDoseRitardante;
    verificaRimedio();
}

}  // namespace

void risposta16() {
    auto& s = designState();
    const rules::ClasseConsistenza* c = cerca(rules::kClassiConsistenza, s.FormResponse);
    if (!c) return;
    s.slumpGet = rules::intM(basic::val(s.FormResponse));
    s.slumpCent = c->slumpCent;
    s.slumpCentText = c->testoPannello;
    mostra("frmQuery17");
    panel::getClasseConsistenza(s.slumpCentText);
    panel::getClasseGetto("");
}

void risposta17() {
    auto& s = designState();
    const Banda* b = cerca(tempiTrasporto, s.FormResponse);
    if (!b) return;
    s.timeSlump = b->testo;
    mostra("frmQuery18");
}

void risposta18() {
    auto& s = designState();
    const Banda* b = cerca(temperatureTrasporto, s.FormResponse);
    if (!b) return;
    s.tempSlump = rules::intM(basic::val(s.FormResponse));
    s.deTempSlump = b->testo;
    const rules::Chiave chiave{"perditaLavor", "tempTrasporto " + s.timeSlump};
    db::Recordset rs = rules::primaRiga(tabelleDesign().perditaLavor(s.timeSlump), chiave);
    s.perdLavSlump = rules::intM(rules::numero(rs, std::string("temp") + b->risposta, chiave));
    s.perdLavSlump = rules::perdLavFun(s);

    const basic::Integer m0 = basic::toInteger(static_cast<long long>(s.slumpCent) + s.perdLavSlump);
    panel::getClasseMiscela(std::to_string(m0));
    if (slumpMiscelazioneAmmessa(s.slumpCent, m0)) aperturaFinestra19oSaltoVaglio();
    else mostra("frmQuery18_ec");
}

void risposta18_ec() {
    const std::string risposta = basic::upper(designState().FormResponse);
    if (risposta == "SR") mostra("frmQuery18_SR");
    else if (risposta == "SA") mostra("frmQuery18_SA");
    else if (risposta == "LM") apeturaFinestra16oLumo05();
    else if (const Rimedio* r = cerca(rimediDiretti, risposta)) applicaRimedio(r->codice);
}

void risposta18_SR() {
    if (const Rimedio* r = cerca(dosiSR, designState().FormResponse)) applicaRimedio(r->codice);
}

void risposta18_SA() {
    for (const DoseAcrilica& d : dosiAcriliche)
        if (designState().FormResponse == d.risposta) applicaRimedio(d.codice);
}

}  // namespace questions
