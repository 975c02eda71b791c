/*
 * Handles the answers of the flexural and tensile questions: whether a value is required, the
 * aggregate type, and the value itself. Each handler reads FormResponse from the shared design
 * state, writes its results back there, fills panel lines and opens the next window by name. The
 * road runs from 14 to 14_1 or 14_2, which set the aggregate and the largest selectable value. It
 * then goes to 14_1_1 or 14_2_1, which turn the typed value into the limit (a/c)4 and lower the
 * governing ratio to it. Under steam curing the final strength follows at once; otherwise the
 * formwork question frmQuery15 opens.
 */
#include "questions/strength/flexural_answers.h"

#include <cmath>
#include <string>

#include "panel/panel_lines.h"
#include "panel/panel_steps.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "questions/openers.h"
#include "questions/rule_results.h"
#include "questions/strength/strength_lookups.h"
#include "rules/certified_figures.h"
#include "rules/final_strength.h"
#include "rules/flexural_tensile.h"
#include "rules/mix_quantities.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"
#include "session/design_state.h"

namespace questions {

namespace {

using session::DesignState;
using session::designState;

// Hundredths cut off, not rounded: the factors are multiplied in binary
// floating point in the order given, so 7 × 0.7 × 100 stays below 490.
double centesimi(double prodotto) { return basic::intFloor(prodotto) / 100; }

std::string testoMassimo(double m) { return "Max = " + basic::numberText(m) + " N/mm²"; }

// The aggregate type with its factor and its water correction: the
// aggregate-type question is not asked again on this road.
void registraAggregato() {
    DesignState& s = designState();
    // Only "1" and "2" set the aggregate fields. Any other answer keeps the aggregate already
    // held, and that aggregate is still written to the panel.
    if (s.FormResponse == "1") {
        s.Aggregato = "Naturale";
        s.Kf = rules::kKfNaturale;
        s.varANatFrant = rules::kAcquaNaturale;
    } else if (s.FormResponse == "2") {
        s.Aggregato = "Frantumato";
        s.Kf = rules::kKfFrantumato;
        s.varANatFrant = rules::kAcquaFrantumato;
    }
    panel::getTipoAggregato(s.Aggregato);
}

// The tensile value into rckTrazioneSel, its limit (a/c)4 and the
// governing ratio lowered to it; the panel is not written.
void limiteTrazione() {
    DesignState& s = designState();
    const double richiesta = basic::valComma(s.FormResponse);
    const rules::LimiteFlesTraz limite = rules::limiteTrazione(tabelleDesign(), s, richiesta);
    s.rckTrazioneSel = richiesta;
    s.rckrif = limite.rckrif;
    s.ACFlesTraz = limite.ACFlesTraz;
    abbassaRiferimento(s, s.ACFlesTraz);
}

}  // namespace

void risposta14() {
    DesignState& s = designState();
    // r is the largest strength after the air-entraining cut. Its square root times the aggregate
    // factor (times kt for the tensile value) gives the maxima shown, scaled by 100 and cut by
    // centesimi. For example, a product of 456.7 is floored to 456 and shown as 4.56.
    const double r = rules::rckMaxConAria(s);
    const double radice = std::sqrt(r);
    // With "N" no requirement is kept. Under steam curing the final strength is settled here and
    // apeturaFinestra16oLumo05 picks the next window; otherwise frmQuery15 opens.
    if (s.FormResponse == "N") {
        s.rFlesTraz = "";
        if (s.Vapore) {
            applica(s, rules::calcolaRckFinale(tabelleDesign(), s, rules::kClassi));
            panel::mostraResistenzaFinale();
            apeturaFinestra16oLumo05();
        } else {
            forms::form("frmQuery15").show();
        }
    } else if (s.FormResponse == "1") {
        s.rFlesTraz = "Flexural";
        forms::Window& w = forms::form("frmQuery14_1");
        w.control("lblValoreMaxNaturale").caption = testoMassimo(centesimi(radice * rules::kKfNaturale * 100));
        w.control("lblValoreMaxFrantumato").caption = testoMassimo(centesimi(radice * rules::kKfFrantumato * 100));
        w.show();
    } else if (s.FormResponse == "2") {
        s.rFlesTraz = "Tensile";
        forms::Window& w = forms::form("frmQuery14_2");
        const bool aria = s.additivoAerante;
        // Both branches multiply the same factors but in a different order. Floating-point
        // products depend on that order, and centesimi cuts rather than rounds, so the order
        // decides the last hundredth shown.
        w.control("lblValoreMaxNaturale").caption =
            testoMassimo(centesimi(aria ? radice * rules::kKfNaturale * rules::kKtAlto * 100
                                        : radice * rules::kKfNaturale * 100 * rules::kKtAlto));
        w.control("lblValoreMaxFrantumato").caption =
            testoMassimo(centesimi(aria ? radice * rules::kKfFrantumato * rules::kKtAlto * 100
                                        : radice * rules::kKfFrantumato * 100 * rules::kKtAlto));
        w.show();
    }
}

void risposta14_1() {
    DesignState& s = designState();
    registraAggregato();
    forms::Window& w = forms::form("frmQuery14_1_1");
    // The window is shown before its label is written. The maximum uses the air-reduced strength,
    // while rckFlessioneSel is taken from rckMax without that cut.
    w.show();
    s.rckFlessioneSelMax = centesimi(std::sqrt(rules::rckMaxConAria(s)) * s.Kf * 100);
    s.rckFlessioneSel = centesimi(std::sqrt(static_cast<double>(s.rckMax)) * s.Kf * 100);
    w.control("lblNoteVal").caption = basic::numberText(s.rckFlessioneSelMax);
}

void risposta14_2() {
    DesignState& s = designState();
    registraAggregato();
    forms::Window& w = forms::form("frmQuery14_2_1");
    w.show();
    // kt comes from the selected class rckSel, not from rckMax.
    s.kt = rules::coefficienteKt(s.rckSel);
    // With an air-entraining admixture the strength is cut by valRiduzioneAerante percent; for
    // example, 10 and an rckMax of 40 give 0.9 × 40 = 36.
    const double r = s.additivoAerante ? (100 - s.valRiduzioneAerante) / 100.0 * s.rckMax : s.rckMax;
    s.rckTrazioneSelMax = centesimi(std::sqrt(r) * s.Kf * s.kt * 100);
    w.control("lblNoteVal").caption = basic::numberText(s.rckTrazioneSelMax);
}

void calcolaFlessionedashell(const rules::ClassiEdizione& classi) {
    DesignState& s = designState();
    const rules::TabelleRiferimento tabelle = tabelleDesign();
    const double richiesta = basic::valComma(s.FormResponse);
    const rules::LimiteFlesTraz limite = rules::limiteFlessione(tabelle, s, richiesta);
    s.rckFlessioneSel = richiesta;
    s.rckrif = limite.rckrif;
    s.ACFlesTraz = limite.ACFlesTraz;
    abbassaRiferimento(s, s.ACFlesTraz);
    panel::getFlesTraz("Flessione", s.rckFlessioneSel);
    panel::getACFlesTraz(s.ACFlesTraz);
    // The panel lines above are written in both cases. Without steam curing the final strength is
    // left for later and the formwork question opens.
    if (!s.Vapore) {
        forms::form("frmQuery15").show();
        return;
    }
    forms::form("frmQuery16").show();
    applica(s, rules::rckFinaleFlessioneVapore(tabelle, s, classi));
    // The final-strength line shows the selected class when the governing ratio is still (a/c)1.
    // Otherwise it shows the certified strength when accValCE equals valClasseEsposizione. In any
    // other case the line is left as it is.
    if (s.ACRiferimento == s.ACRcksel) panel::getRckFinale(s.rckSel);
    else if (s.accValCE == s.valClasseEsposizione) panel::getRckFinale(rules::resistenzaCertificata(s));
}

// conVapore is the edition's own step under steam curing. It runs only after the panel holds the
// tensile value and its limit.
void risposta14_2_1(const std::string& parola, const rules::ClassiEdizione& classi, void (*conVapore)()) {
    DesignState& s = designState();
    limiteTrazione();

    if (s.Vapore) {
        // The final strength at the governing ratio of every limit.
        const rules::TabelleRiferimento tabelle = tabelleDesign();
        // The governing ratio is recomputed from every limit. The curve strength at that ratio,
        // with the air cut truncated, is then corrected by the class rounding.
        s.ACRiferimento = rules::calcolaAc(s);
        s.rckFinale = rules::rckFinaleDallaCurva(tabelle, s, s.ACRiferimento, rules::TaglioAria::tronca);
        applica(s, rules::CorreggiDatiFinali(tabelle, s, {s.rckFinale, s.ACRiferimento}, classi));
    }
    panel::getFlesTraz(parola, s.rckTrazioneSel);
    panel::getACFlesTraz(s.ACFlesTraz);
    if (!s.Vapore) {
        forms::form("frmQuery15").show();
        return;
    }
    conVapore();
}

}  // namespace questions
