/*
 * Answers the earlier edition's formwork-removal questions and its chloride class, writing the
 * results into the shared design state. risposta15 and risposta15_x_x_n work out the reference
 * water/cement ratio and the final strength from the strength curve, correct both with this
 * edition's classes, show them on the panel and then open the chloride window frmQuery15b.
 * metodo_15b stores the chosen chloride class and opens frmQuery16.
 */
#include "edition2014/questions/strength/formwork_2014.h"

#include <string>

#include "edition2014/mix/strength_classes.h"
#include "panel/panel_steps.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "questions/rule_results.h"
#include "questions/strength/formwork_answers.h"
#include "rules/final_strength.h"
#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"
#include "session/design_state.h"

namespace edition2014 {

namespace {

using session::DesignState;
using session::designState;

constexpr const char* finestraCloruro = "frmQuery15b";

}  // namespace

void risposta15() {
    // When sceltaGiorniScassero returns true the answer is already handled; below that, only an N
    // response goes on to the final strength.
    if (questions::sceltaGiorniScassero()) return;
    DesignState& s = designState();
    if (s.FormResponse != "N") return;
    const rules::TabelleRiferimento tabelle = questions::tabelleDesign();
    s.ACRiferimento = rules::calcolaAc(s);
    // The curve's strength is taken with air cut (tronca), then moved to the cube strength of this
    // edition's class for that ratio.
    s.rckFinale = rules::rckCuboDellaClasse(
        s, s.ACRiferimento, rules::rckFinaleDallaCurva(tabelle, s, s.ACRiferimento, rules::TaglioAria::tronca),
        kClassi2014);
    questions::applica(s, rules::CorreggiDatiFinali(tabelle, s, {s.rckFinale, s.ACRiferimento}, kClassi2014));
    panel::mostraResistenzaFinale();
    forms::form(finestraCloruro).show();
}

void risposta15_x_x_n() {
    DesignState& s = designState();
    s.ACRiferimento = rules::calcolaAc(s);
    s.rckScassero = basic::valComma(s.FormResponse);
    // A zero or negative band factor or number of extra days would make the division below
    // meaningless, so the answer stops with a missing-data error naming the band.
    if (s.varTempScassero <= 0 || s.valGiornAddiScassero <= 0)
        throw rules::DatoMancante("sviluppo di resistenza nullo per la banda " + s.tempScassero);
    // The strength the standard curve must show at the removal age.
    const double richiesta = rules::tronca(rules::perAria(s.rckScassero, s.valRiduzioneAerante) * 100 /
                                           s.varTempScassero / s.valGiornAddiScassero);
    questions::limiteScassero(richiesta);
    const rules::TabelleRiferimento tabelle = questions::tabelleDesign();
    s.ACRiferimento = rules::calcolaAc(s);
    s.rckFinale = rules::rckFinaleDallaCurva(tabelle, s, s.ACRiferimento, rules::TaglioAria::arrotonda);
    questions::applica(s, rules::CorreggiDatiFinali(tabelle, s, {s.rckFinale, s.ACRiferimento}, kClassi2014));
    // Unlike risposta15, this answer rounds air instead of cutting it, and after correction the
    // final strength is rounded again with this edition's class list.
    s.rckFinale = rules::arrotondaConcem(s, kClassi2014);
    panel::mostraDatiScassero();
    forms::form(finestraCloruro).show();
}

void metodo_15b() {
    designState().CloruroVal = designState().FormResponse;
    forms::form("frmQuery16").show();
}

ClassiCloruro classiCloruro(bool armatura) {
    return armatura ? ClassiCloruro{"0.20", "0.40"} : ClassiCloruro{"0.10", "0.20"};
}

}  // namespace edition2014
