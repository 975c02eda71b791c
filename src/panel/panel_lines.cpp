/*
 * Setters that store what each step of a design shows on the summary panel, in the session's panel
 * record. They paint nothing; the panel repaints from the record. Some also copy a figure from the
 * design state at call time, such as whether the specimens are cubes, so a stored line keeps the
 * label it was written with even if the design later changes.
 */
#include "panel/panel_lines.h"

#include "panel/summary_panel.h"
#include "rules/acceptance_control.h"
#include "rules/exposure_limits.h"
#include "rules/strength_classes.h"
#include "session/design_state.h"

namespace panel {

namespace {

// The methods read the design and write only its record of the panel.
const session::DesignState& stato() { return session::designState(); }
session::RighePannello& righe() { return session::designState().righePannello; }
// True when the design's specimens are cubes; it is read at each call, not cached.
bool cubi() { return session::provini(stato()) == session::Provini::cubi; }

}  // namespace

void getArm(const std::string& arm) { righe().struttura = arm; }

void getTpoCemento(const std::string& cem) {
    righe().tipoCemento = cem;
    // A new type drops the class codes appended after the previous one.
    righe().classiCemento.clear();
}

void getCodCemento(const std::string& cod) {
    // An empty code starts the cement line over from the stored type, with no codes.
    if (cod.empty()) return getTpoCemento(righe().tipoCemento);
    // Codes accumulate: type T followed by codes A and B gives T, separator, A, separator, B.
    righe().classiCemento += testiPannello().separatoreCemento + cod;
}

void getCeneriOpolveri(Integer Num) {
    // Negative values are stored as 0, which the panel shows as no addition.
    if (Num <= 4) righe().aggiunta = Num < 0 ? 0 : Num;
}

void getControlloQ(const std::string& cq) { righe().controllo = cq; }

void getControlloQVal(double cqv) { righe().ks = cqv; }

void getCubici(const std::string& cub) { righe().provini = cub; }

void getRck(Integer rck) {
    righe().rck = rck;
    righe().rckCubi = cubi();
}

void getAcRck28(double sel) {
    const session::DesignState& s = stato();
    righe().acRck28 = sel;
    // A zero ratio keeps the Rcm28 figures of the last call; the panel then leaves both labels
    // blank.
    if (sel == 0) return;
    righe().rcm28Cubi = cubi();
    righe().rcm28 = rules::rcm28NeiProvini(s);
}

void getClasseEsp(const std::string& cEsposizione, double valCEsposizione) {
    const session::DesignState& s = stato();
    session::RighePannello& r = righe();
    // An empty class clears all the class figures and both flags.
    if (cEsposizione.empty()) {
        r.classe.clear();
        r.valoreClasse = r.rapportoClasse = r.fckClasse = 0;
        r.rckClasse = 0;
        r.classeCubi = r.ariaInglobata = false;
        return;
    }
    r.classe = cEsposizione;
    r.valoreClasse = valCEsposizione;
    r.rapportoClasse = rules::acDaClasse(cEsposizione, s.TipoNorma);
    // The class minimum comes from the design's rckCE, with its fck beside it, not from the class
    // text.
    r.rckClasse = s.rckCE;
    r.fckClasse = rules::fckDiClasse(s.rckCE);
    r.classeCubi = cubi();
    // Only an empty class takes the air away.
    r.ariaInglobata = r.ariaInglobata || s.additivoAerante;
}

void getImperm(bool imper) { righe().impermeabile = imper; }

void getFlesTraz(const std::string& fttp, double ftva) {
    righe().flesTraz = fttp;
    righe().flesTrazValore = ftva;
}

void getACFlesTraz(double aft) { righe().acFlesTraz = aft; }

void getVap(const std::string& vap) { righe().vapore1 = vap; }
void getVap2(const std::string& vap2) { righe().vapore2 = vap2; }
void getVap3(const std::string& vap3) { righe().vapore3 = vap3; }
void getVap4(const std::string& vap4) { righe().vapore4 = vap4; }

void getDatiScassero(Integer ggScas, const std::string& tempScas) {
    righe().scassero = ggScas != 0;
    // Zero days leave the old day count and temperature in the record.
    if (ggScas == 0) return;
    righe().giorniScassero = ggScas;
    righe().tempScassero = tempScas;
}

void getRcmScassero(double rcs) { righe().rcmScassero = rcs; }

void getACVapore(double sel) {
    righe().acVapore = sel;
    // The accelerator note needs both a nonzero ratio and a removal additive in the design.
    righe().accelerante = sel != 0 && stato().additivoScassero;
}

void getQtAcqua(const std::string& acq) { righe().acqua = acq; }
void getQtCemento(const std::string& qcm) { righe().cemento = qcm; }
void getMassaCV(Integer qta, const std::string& tipo) { righe().massaAggiunta = {qta, tipo}; }

// Stores whether the design uses cylinders, so the panel labels the value fck* rather than Rck*.
void getRckFinale(Integer rfin) { righe().rckFinale = {rfin, session::provini(stato()) == session::Provini::cilindri}; }

void getACMin(double acm) { righe().acMin = acm; }
void getClasseConsistenza(const std::string& qcs) { righe().consistenza = qcs; }
void getClasseGetto(const std::string& qcg) { righe().slumpGetto = qcg; }
void getClasseMiscela(const std::string& qcm) { righe().slumpMiscelazione = qcm; }
void getAddRitardante(const std::string& ari) { righe().ritardante = ari; }
void getTipoAggregato(const std::string& tpa) { righe().aggregato = tpa; }
void getMassaAggregato(Integer qta) { righe().massaAggregato = qta; }
void getVolAggregato(Integer vla) { righe().volAggregato = vla; }
void getMassaVolumica(double mav) { righe().massaVolumica = mav; }
void getDiametroMax(double dmx) { righe().dMax = dmx; }
void getAriaInglIntr(Integer aii) { righe().aria = aii; }
void getAddFluidificante(const std::string& afl) { righe().fluidificante = afl; }
void getFine(bool fin) { righe().fine = fin; }

}  // namespace panel
