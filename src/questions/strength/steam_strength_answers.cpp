/*
 * Handles the specimen-type answer and the steam-curing strength questions at 18 hours and at 1,
 * 3, 7 and 28 days. risposta5 loads each age's percentage, resets the steam limit and opens
 * frmQuery6 under steam curing, or frmQuery11 otherwise. Each age answer goes through one Eta
 * record of member pointers. The same code therefore stores the answer, draws that age's limit,
 * writes the side panel and opens the next window with its bounds. The 28-day answer closes the
 * side panel and takes the smallest of the five age limits as the governing ratio.
 */
#include "questions/strength/steam_strength_answers.h"

#include <algorithm>
#include <string>

#include "panel/panel_lines.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "questions/rule_results.h"
#include "questions/strength/strength_lookups.h"
#include "rules/steam_curing.h"
#include "rules/strength_curves.h"
#include "session/design_state.h"
#include "wizard/question_window.h"

namespace questions {

namespace {

using session::DesignState;
using session::designState;

constexpr const char* pannelloVapore = "frmInformationVap";

// One age of the steam questions: where its answer, percentage and limit
// live, its row of the side panel and the question after it.
struct Eta {
    // These are pointers to members of DesignState, applied as s.*e.risposta, so one routine can
    // read and write the fields of any age.
    basic::Integer DesignState::*risposta;
    basic::Integer DesignState::*percentuale;
    double DesignState::*limite;
    const char* valore;      // value label on the side panel; nullptr at 28 days
    const char* didascalia;  // its caption label
    const char* prossima;
    // The next age's percentage sets the maximum shown on the next window. It is null at 28 days,
    // where rispostaEta is not used.
    basic::Integer DesignState::*percentualeProssima;
};

constexpr Eta ore18{
    &DesignState::rck18hSel, &DesignState::modRck18h, &DesignState::acVap18h, "lblRcmv", "lblNoteR", "frmQuery7",
    &DesignState::modRck1gg};
constexpr Eta giorni1{
    &DesignState::rck1ggSel, &DesignState::modRck1gg, &DesignState::acVap1gg, "lblRcmv1", "lblNoteR1", "frmQuery8",
    &DesignState::modRck3gg};
constexpr Eta giorni3{
    &DesignState::rck3ggSel, &DesignState::modRck3gg, &DesignState::acVap3gg, "lblRcmv3", "lblNoteR3", "frmQuery9",
    &DesignState::modRck7gg};
constexpr Eta giorni7{
    &DesignState::rck7ggSel, &DesignState::modRck7gg, &DesignState::acVap7gg, "lblRcmv7", "lblNoteR7", "frmQuery10",
    &DesignState::modRck28gg};
constexpr Eta giorni28{&DesignState::rck28ggSel,
                       &DesignState::modRck28gg,
                       &DesignState::acVap28gg,
                       nullptr,
                       nullptr,
                       "frmQuery11",
                       nullptr};

// The answer of the age and, when there is one, the 28-day strength it
// asks for and the limit of the age on the chosen cement's curve.
void registraEta(const Eta& e) {
    DesignState& s = designState();
    const std::string& a = s.FormResponse;
    const double letto = basic::valComma(a);
    // An empty answer stores 0 and returns before drawing a limit. The age's limit and
    // rckMinimoVapore keep their earlier values.
    s.*e.risposta = a.empty() ? 0 : basic::toInteger(letto);
    if (a.empty()) return;

    // Only ages with a side-panel row pass their value on as a minimum; at 28 days it is 0.
    s.rckMinimoVapore = e.valore ? basic::toInteger(letto) : 0;
    const rules::LimiteVapore limite = rules::limiteVapore(tabelleDesign(), s, letto, s.*e.percentuale);
    s.rckVapore = limite.rckVapore;
    s.rckrif = limite.rckrif;
    s.*e.limite = limite.limite;
}

void rispostaEta(const Eta& e) {
    registraEta(e);
    DesignState& s = designState();
    forms::Window& pannello = forms::form(pannelloVapore);
    // An empty answer shows "*" on the side panel.
    pannello.control(e.valore).caption = s.FormResponse.empty() ? "*" : s.FormResponse;
    pannello.control(e.didascalia).visible = true;
    auto& prossima = forms::form<wizard::QuestionWindow>(e.prossima);
    // The value typed here becomes the next window's minimo. After an empty answer, the minimum
    // held before is passed on, which is 0 when it was set by risposta5.
    prossima.impostaCampo("minimo", s.rckMinimoVapore);
    prossima.show();
    prossima.control("lblRiferimento").caption = std::to_string(rules::massimoVapore(s, s.*e.percentualeProssima));
}

}  // namespace

void risposta5() {
    DesignState& s = designState();
    if (s.FormResponse == "1") s.Cubici = "Cubici";
    if (s.FormResponse == "2") s.Cubici = "Cilindrici";

    if (s.Vapore) {
        const PercentualiVapore p = percentualiVapore();
        s.modRck18h = p.h18;
        s.modRck1gg = p.gg1;
        s.modRck3gg = p.gg3;
        s.modRck7gg = p.gg7;
        s.modRck28gg = p.gg28;
        s.rckVapore = 0;
        s.ACRiferimentoVap = 2;
    }
    // rckMax is the 28-day strength at the minimum ratio, stored as an integer. It is set on both
    // roads because the flexural and tensile answers read it later.
    s.rckMax = basic::toInteger(rules::rckAlRapportoMinimo(tabelleDesign(), s, 28));
    panel::getCubici(s.Cubici);

    if (!s.Vapore) {
        forms::form("frmQuery11").show();
        return;
    }
    // The first steam question has no lower bound from an earlier age.
    s.rckMinimoVapore = 0;
    forms::Window& prima = forms::form("frmQuery6");
    prima.show();
    prima.control("lblRiferimento").caption = std::to_string(rules::massimoVapore(s, s.modRck18h));
}

void risposta6() { rispostaEta(ore18); }
void risposta7() { rispostaEta(giorni1); }
void risposta8() { rispostaEta(giorni3); }
void risposta9() { rispostaEta(giorni7); }

void risposta10() {
    registraEta(giorni28);
    DesignState& s = designState();
    // The side panel is unloaded only if it is loaded.
    if (forms::Window* pannello = forms::app().loaded(pannelloVapore)) pannello->unload();
    // The governing steam ratio is the smallest of the five limits; for example, 0.52, 0.48, 0.50,
    // 0.55 and 0.60 give 0.48. acVapOri keeps that value.
    s.ACRiferimentoVap = std::min({s.acVap18h, s.acVap1gg, s.acVap3gg, s.acVap7gg, s.acVap28gg});
    s.acVapOri = s.ACRiferimentoVap;
    panel::getACVapore(s.ACRiferimentoVap);
    s.ACRiferimento = s.ACRiferimentoVap;
    forms::form("frmQuery11").show();
}

}  // namespace questions
