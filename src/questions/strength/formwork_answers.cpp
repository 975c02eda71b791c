/*
 * Handles the formwork-removal answers: whether a strength is needed at removal and at which age,
 * the curing temperature band, the accelerator and the strength itself. The answers run in the
 * order 15, 15_x, 15_x_x (only for bands 1 to 3), then 15_x_x_n, and each reads FormResponse and
 * writes the shared design state. The removal strength yields the limit rapACScassero, which
 * lowers the governing ratio before the final strength is taken from the curve and rounded with
 * the edition's classes. ScasseroEdizione carries what the editions do differently, including the
 * question opened after the final strength.
 */
#include "questions/strength/formwork_answers.h"

#include <algorithm>
#include <string>

#include "panel/panel_steps.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "questions/rule_results.h"
#include "questions/strength/strength_lookups.h"
#include "rules/final_strength.h"
#include "rules/formwork_removal.h"
#include "rules/reference_lookup.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"
#include "session/design_state.h"

namespace questions {

namespace {

using session::DesignState;
using session::designState;

constexpr const char* finestraResistenza = "frmQuery15_x_x_n";

// The percentage of the band at the removal age; another age leaves the
// one held.
void leggiPercentualeScassero() {
    if (const auto p = percentualeScassero()) designState().varTempScassero = *p;
}

// The strength question with the largest strength reachable at removal.
void mostraResistenzaScassero() {
    forms::Window& w = forms::form(finestraResistenza);
    w.show();
    w.control("lblRiferimento").caption = basic::numberText(designState().rckMaxScassero);
}

// The part of "15" that leads on: the accelerator factor back to 1 and,
// for an age of 1, 3 or 7 days, the temperature question. True when the
// answer was an age.
bool sceltaGiorniScassero() {
    DesignState& s = designState();
    const std::string& a = s.FormResponse;
    s.valGiornAddiScassero = 1;
    // Any answer that is not an age returns false, but the accelerator factor has already been
    // reset to 1.
    if (a != "1" && a != "3" && a != "7") return false;
    s.ACRiferimento = rules::calcolaAc(s);
    // The age is stored as an integer; for example, "7" gives 7. limiteScassero later reads it
    // through Inte2.
    s.ggScassero = basic::toInteger(basic::val(a));
    forms::form("frmQuery15_x").show();
    return true;
}

// The limit rapACScassero of the strength the standard curve must show at
// the removal age, and the governing ratio lowered to it.
void limiteScassero(double richiesta) {
    DesignState& s = designState();
    s.Inte2 = s.ggScassero;
    s.rapACScassero = rules::calcolaRapACScassero(tabelleDesign(), s, richiesta);
    // The ratio only goes down: an ACRiferimento of 0.50 with an rapACScassero of 0.45 leaves 0.45
    // in both ACRiferimento and ACRiferimentoPrec.
    s.ACRiferimento = std::min(s.ACRiferimento, s.rapACScassero);
    s.ACRiferimentoPrec = s.ACRiferimento;
}

}  // namespace

void risposta15(const ScasseroEdizione& edizione) {
    if (sceltaGiorniScassero()) return;
    DesignState& s = designState();
    // Only "N" settles the final strength here; any answer that is neither an age nor "N" does
    // nothing.
    if (s.FormResponse != "N") return;
    const rules::TabelleRiferimento tabelle = tabelleDesign();
    s.ACRiferimento = rules::calcolaAc(s);
    s.rckFinale = rules::rckCuboDellaClasse(
        s, s.ACRiferimento, rules::rckFinaleDallaCurva(tabelle, s, s.ACRiferimento, rules::TaglioAria::tronca),
        edizione.classi);
    applica(s, rules::CorreggiDatiFinali(tabelle, s, {s.rckFinale, s.ACRiferimento}, edizione.classi));
    panel::mostraResistenzaFinale();
    edizione.domandaSeguente();
}

void risposta15_x() {
    static constexpr const char* bande[] = {"0-4", "5-9", "10-16", "17-23", "24-30", "31-37"};
    DesignState& s = designState();
    // Only a single digit from 1 to 6 is taken. For example, "4" gives band "17-23", while "12"
    // gives n = 0 and is ignored.
    const int n = s.FormResponse.size() == 1 ? s.FormResponse[0] - '0' : 0;
    if (n < 1 || n > 6) return;
    // Bands 1 to 3 ask about the accelerator first. Warmer bands go straight to the largest
    // strength reachable at removal.
    if (n <= 3) {
        s.tempScassero = bande[n - 1];
        forms::form("frmQuery15_x_x").show();
        return;
    }
    s.tempScassero = bande[n - 1];
    leggiPercentualeScassero();
    s.rckMaxScassero = rules::MaxScassero(tabelleDesign(), s);
    mostraResistenzaScassero();
}

void risposta15_x_x() {
    DesignState& s = designState();
    if (s.FormResponse == "N") s.additivoScassero = false;
    if (s.FormResponse == "S") s.additivoScassero = true;
    // An answer other than "S" or "N" keeps the previous admixture choice.
    s.valGiornAddiScassero = rules::fattoreAccelerante(s.additivoScassero, s.ggScassero);
    leggiPercentualeScassero();
    s.rckMaxScassero = rules::MaxScasseroConAccelerante(tabelleDesign(), s);
    mostraResistenzaScassero();
}

void risposta15_x_x_n(const ScasseroEdizione& edizione) {
    DesignState& s = designState();
    s.ACRiferimento = rules::calcolaAc(s);
    const double digitata = basic::valComma(s.FormResponse);
    // For an edition with cilindriInCubi set, the typed value is turned into a cube strength
    // according to the specimen type; otherwise it is kept as typed.
    s.rckScassero = edizione.cilindriInCubi ? rules::rckScasseroInCubi(digitata, session::provini(s)) : digitata;
    limiteScassero(rules::resistenzaCurvaScassero(s));
    const rules::TabelleRiferimento tabelle = tabelleDesign();
    // The ratio is recomputed because limiteScassero may have lowered it. Here the curve's air cut
    // is rounded, where risposta15 truncates it.
    s.ACRiferimento = rules::calcolaAc(s);
    s.rckFinale = rules::rckFinaleDallaCurva(tabelle, s, s.ACRiferimento, rules::TaglioAria::arrotonda);
    applica(s, rules::CorreggiDatiFinali(tabelle, s, {s.rckFinale, s.ACRiferimento}, edizione.classi));
    // rckFinale receives one more rounding after the correction.
    s.rckFinale = rules::arrotondaConcem(s, edizione.classi);
    panel::mostraDatiScassero();
    edizione.domandaSeguente();
}

}  // namespace questions
