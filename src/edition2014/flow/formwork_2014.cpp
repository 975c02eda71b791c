/*
 * Holds the earlier edition's formwork-removal answers and its chloride step, all working on the
 * shared design state. risposta15 reads a removal age or "N". An age stores ggScassero and opens
 * frmQuery15_x; "N" works out the final strength with no removal requirement. risposta15_x_x_n
 * turns the strength wanted at removal into a water/cement ratio on the standard curve, and that
 * ratio can only lower ACRiferimento. Both answers fill the summary panel and open frmQuery15b,
 * whose answer metodo_15b stores CloruroVal and opens frmQuery16.
 */
#include "edition2014/flow/formwork_2014.h"

#include <algorithm>
#include <string>

#include "edition2014/mix/strength_classes.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "rules/final_strength.h"
#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/state_guard.h"
#include "rules/strength_curves.h"
#include "rules/summary_panel.h"
#include "shell/design_state.h"

namespace edition2014 {

namespace {

using shell::DesignState;
using shell::designState;

constexpr const char* finestraCloruro = "frmQuery15b";

bool cubici(const DesignState& s) { return s.Cubici == "Cubici"; }

// The final strength the panel shows: the class asked for when it governs,
// else the final strength less its margin.
basic::Integer resistenzaMostrata(const DesignState& s) {
    return s.ACRiferimento == s.ACRcksel ? s.rckSel : rules::intM(s.rckFinale - rules::intM(s.kDelta));
}

} // namespace

void risposta15() {
    DesignState& s = designState();
    const std::string& a = s.FormResponse;
    // Every answer resets this factor to 1; risposta15_x_x_n divides by it and refuses zero.
    s.valGiornAddiScassero = 1;
    // Only ages 1, 3 and 7 days go on to the removal-strength question, with the age kept as an
    // integer.
    if (a == "1" || a == "3" || a == "7") {
        rules::calcolaAc();
        s.ggScassero = basic::toInteger(basic::val(a));
        forms::form("frmQuery15_x").show();
        return;
    }
    // An answer that is none of the three ages and not "N" leaves the window showing.
    if (a != "N") return;
    {
        rules::StatoIntatto guardia;
        rules::calcolaAc();
        rules::rckFinaleDallaCurva(rules::VarianteFinale{});
        // Cylinders governed by the class asked for: its cube class plus the
        // margin in cube terms.
        if (s.ACRcksel == s.ACRiferimento && !cubici(s))
            s.rckFinale = rules::intM(s.kDelta / 0.8 + ConvRFck(s.rckSel, 2));
        CorreggiDatiFinali();
    }
    // The panel is filled after the block so that it shows the corrected ratio and strength.
    rules::sfondo().getACMin(s.ACRiferimento);
    rules::sfondo().getRckFinale(resistenzaMostrata(s));
    forms::form(finestraCloruro).show();
}

void risposta15_x_x_n() {
    DesignState& s = designState();
    {
        rules::StatoIntatto guardia;
        rules::calcolaAc();
        s.rckScassero = basic::valComma(s.FormResponse);
        // A zero band variation or added-days factor would make the division below meaningless, so
        // the design stops and names the band.
        if (s.varTempScassero <= 0 || s.valGiornAddiScassero <= 0)
            throw rules::DatoMancante("sviluppo di resistenza nullo per la banda " + s.tempScassero);
        // The strength the standard curve must show at the removal age.
        const double richiesta = rules::tronca(rules::perAria(s.rckScassero, s.valRiduzioneAerante) * 100 /
                                               s.varTempScassero / s.valGiornAddiScassero);
        // richiesta scales the removal strength to the standard curve. For example, 15 at a band
        // of 50 with factor 1 gives 15*100/50/1 = 30 before the air correction and truncation.
        // Inte2 passes the removal age as the age argument.
        s.Inte2 = s.ggScassero;
        // With silica fume (CenereOFumo 4), the generic 52.5 R curve is read with the requirement
        // divided by 1.3. Any other binder uses the cement of the design's chosen curve.
        s.rapACScassero = s.CenereOFumo == 4
                              ? rules::calcolaACDaRck(richiesta / 1.3, 2, "GEN", "52.5 R", 0, s.Inte2)
                              : rules::calcolaACDaRck(richiesta, 2, "GEN", rules::scegliCurva(s).ccCemento, 0, s.Inte2);
        // The removal ratio only ever lowers the reference. The previous copy is aligned so that
        // later steps see the same value.
        s.ACRiferimento = std::min(s.ACRiferimento, s.rapACScassero);
        s.ACRiferimentoPrec = s.ACRiferimento;
        rules::calcolaAc();
        // The strength is taken from the curve again, this time with rounded air, before the
        // correction and the cement rounding.
        rules::rckFinaleDallaCurva(rules::VarianteFinale{.ariaArrotondata = true});
        CorreggiDatiFinali();
        arrotondaConcem();
    }
    auto& pannello = rules::sfondo();
    pannello.getACVapore(s.rapACScassero);
    pannello.getDatiScassero(s.ggScassero, s.tempScassero);
    pannello.getRcmScassero(s.rckScassero);
    pannello.getACMin(s.ACRiferimento);
    pannello.getRckFinale(resistenzaMostrata(s));
    forms::form(finestraCloruro).show();
}

void metodo_15b() {
    designState().CloruroVal = designState().FormResponse;
    forms::form("frmQuery16").show();
}

// The two chloride limits are offered as text, and reinforced work (armatura true) gets the higher
// pair.
ClassiCloruro classiCloruro(bool armatura) { return armatura ? ClassiCloruro{"0.20", "0.40"} : ClassiCloruro{"0.10", "0.20"}; }

} // namespace edition2014
