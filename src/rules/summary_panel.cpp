/*
 * Builds and fills frmSfondo, a borderless grey summary form: the constructor creates one label
 * per row of the layout table, and every later call finds a label by its name. Each get* setter
 * writes one row, hiding or clearing it when handed an empty string or 0 and otherwise composing
 * the caption with its units. Some setters also write the shared design state, putting a ratio
 * limit back to 2 when its requirement is cleared. Texts that vary by edition come from a
 * TestiPannello held by the current session, and getFine recolours the result rows.
 */
#include "rules/summary_panel.h"

#include <cmath>
#include <memory>

#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "rules/consistency_classes.h"
#include "rules/exposure_limits.h"
#include "rules/strength_classes.h"
#include "shell/design_state.h"
#include "shell/session.h"

namespace rules {

namespace {

using forms::Color;
using shell::designState;

// The main window's client size, for a panel opened without it.
constexpr int larghezzaPrincipale = 15055;
constexpr int altezzaPrincipale = 9930;

// One label: name, position and width, whether it starts visible, its fixed caption if any, and
// its text colour (button text unless stated).
struct LabelLayout {
    const char* name;
    int top;
    int left;
    int width;
    bool visible = true;
    const char* caption = "";
    Color color = forms::coloreTestoPulsante;
};

// Tops go in steps of 480, except for the row at 1800. The steam labels (lblVapore*) and the
// removal labels (*Scassero) occupy the same row at 3240 from left 360; the removal ones start
// hidden.
const LabelLayout layout[] = {
    {"lblTipoNorma", 0, 360, 4455},
    {"lblArmata", 0, 6960, 4455},
    {"lblTpoCemento", 480, 360, 5895},
    {"lblCenereFumo", 480, 6360, 8655},
    {"lblControlloQ", 960, 360, 3735},
    {"lblControlloQVal", 960, 4200, 2415},
    {"lblCubici", 1440, 360, 2895},
    {"lblRck", 1440, 3360, 2295},
    {"lblRck28", 1440, 5760, 3135},
    {"lblACRck28", 1440, 9720, 2535},
    {"lblAddAerante2", 1440, 12480, 2535, false, "+ aria inglobata"},
    {"lblClasseEsposizione", 1800, 360, 3135, false, "Classe di esposizione   :"},
    {"lblClasseEsposizioneVal", 1800, 3600, 6015},
    {"lblACClasEspo", 1800, 9720, 2535},
    {"lblAddAerante", 1800, 12480, 2535, false, "+ aria inglobata"},
    {"lblImperm", 2280, 360, 8655, false, "E' richiesto un CLS impermeabile secondo norma EN 206"},
    {"lblACImperm", 2280, 9720, 2535},
    {"lblFlesTrazNote", 2760, 360, 3495, false, "Richiesta di resistenza alla"},
    {"lblFlesTrazTpo", 2760, 3840, 1335},
    {"lblFlesTrazNote2", 2760, 5160, 1335, false, " a  28gg :  "},
    {"lblFlesTrazVal", 2760, 6600, 615},
    {"lblFlesTrazNote3", 2760, 7320, 975, false, "N/mm²"},
    {"lblACFlesTraz", 2760, 9720, 2535},
    {"lblVapore1", 3240, 360, 1335},
    {"lblVapore2", 3240, 1800, 1695},
    {"lblVapore3", 3240, 3600, 1935},
    {"lblVapore4", 3240, 5640, 1935},
    {"lblTestoScassero", 3240, 360, 5895, false, "Richiesta di resistenza alla compressione a  "},
    {"lblGiorniScassero", 3240, 5760, 615, false, "", forms::nero},
    {"lblTemperaturaScassero", 3240, 6600, 1815, false, "", forms::nero},
    {"lblRcmScassero", 3240, 8160, 1455, false, "", forms::nero},
    {"lblACVapore", 3240, 9720, 2655},
    {"lblAccelerante", 3240, 12480, 1935, false, "+ accelerante"},
    {"lblAcqua", 3720, 360, 2535},
    {"lblVolCemento", 3720, 3000, 2775},
    {"lblCV", 3720, 5880, 2175, true, "", forms::nero},
    {"lblRckFinale", 3720, 8160, 2175, true, "", forms::rosso},
    {"lblACMin", 3720, 10320, 4215, true, "", forms::rosso},
    {"lblSlumpSel", 4200, 360, 3615},
    {"lblSlumpCmGetto", 4200, 4680, 2535},
    {"lblSlumpCmMiscelazione", 4200, 7560, 3615},
    {"lblRitardante", 4200, 11280, 3855},
    {"lblAggregato", 4680, 360, 3375},
    {"lblQtAggregato", 4680, 3840, 2055},
    {"lblVolAggregato", 4680, 6240, 1695},
    {"lblMassaVolumica", 4680, 8160, 3255},
    {"lblDmaxA", 4680, 11640, 2055},
    {"lblAria", 5160, 240, 4215},
    {"lblAdditiviFlu", 5160, 7560, 4455},
};

// The labels that show the finished mix in the highlight colour.
const char* const risultati[] = {"lblTpoCemento",  "lblAcqua", "lblVolCemento",           "lblAggregato",
                                 "lblAdditiviFlu", "lblCV",    "lblClasseEsposizioneVal", "lblQtAggregato",
                                 "lblDmaxA"};

// Lower case of ASCII and of the Latin-1 capitals in UTF-8.
std::string lower(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            auto next = static_cast<unsigned char>(out[i + 1]);
            // After 0xC3, the bytes 0x80 to 0x9E are the capitals À to Þ, and adding 0x20 gives
            // their small letters; 0x97 is the multiplication sign and stays.
            if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
            // The continuation byte is skipped so it is never read as a lead byte; other
            // multi-byte characters pass unchanged, their bytes lying above Z.
            ++i;
        }
    }
    return out;
}

// Decimals go through basic::numberText, whole numbers through std::to_string.
std::string numero(double value) { return basic::numberText(value); }
std::string numero(Integer value) { return std::to_string(value); }

// The texts are a part of the current session; impostaTestiPannello overwrites that part by copy.
TestiPannello& testiInUso() { return shell::Session::current().parte<TestiPannello>(); }

}  // namespace

void impostaTestiPannello(const TestiPannello& testi) { testiInUso() = testi; }
const TestiPannello& testiPannello() { return testiInUso(); }

frmSfondo::frmSfondo() : forms::Window("frmSfondo") {
    ofDesign = true;
    caption = "Sfondo";
    borderless = true;
    backColor = forms::grigio;
    // Every label gets height 375, the form's grey background and one font; the rest comes from
    // its layout row.
    for (const auto& l : layout) {
        auto& c = add(forms::ControlKind::Label, l.name);
        c.top = l.top;
        c.left = l.left;
        c.width = l.width;
        c.height = 375;
        c.visible = l.visible;
        c.caption = l.caption;
        c.foreColor = l.color;
        c.backColor = forms::grigio;
        c.font = forms::Font{"MS Sans Serif", 13.5};
    }
}

void frmSfondo::onLoad() {
    const forms::Window* principale = forms::app().loaded("frmMDI");
    top = 0;
    left = 0;
    // Sized to the main window frmMDI less 200 across and 800 down, e.g. 15055 − 200 = 14855 wide
    // when it is not loaded.
    width = (principale ? principale->width : larghezzaPrincipale) - 200;
    height = (principale ? principale->height : altezzaPrincipale) - 800;
}

// mostraRiga and svuotaRiga are the two states of a row: visible with a caption, or hidden with
// the caption cleared.
void frmSfondo::mostraRiga(const char* name, const std::string& caption) {
    auto& l = label(name);
    l.visible = true;
    l.caption = caption;
}

void frmSfondo::svuotaRiga(const char* name) {
    auto& l = label(name);
    l.visible = false;
    l.caption.clear();
}

void frmSfondo::getTipoNorma(Integer sel) {
    // 0 hides the row; 1 and 2 name the standard; any other value shows the row with an empty
    // caption.
    if (sel == 0) return svuotaRiga("lblTipoNorma");
    mostraRiga("lblTipoNorma", sel == 1 ? "UNI 11104" : sel == 2 ? "UNI EN 206" : "");
}

void frmSfondo::getArm(const std::string& arm) { label("lblArmata").caption = basic::upper(arm); }

void frmSfondo::getTpoCemento(const std::string& cem) {
    // The cement is kept so that getCodCemento can rebuild the caption when its code is cleared.
    tipoCemento_ = cem;
    label("lblTpoCemento").caption = cem.empty() ? "" : "Cemento selezionato : " + cem;
}

void frmSfondo::getCodCemento(const std::string& cod) {
    if (cod.empty()) return getTpoCemento(tipoCemento_);
    // The code is appended to whatever caption is there: without a getTpoCemento call in between,
    // it lands after an older code or on an empty caption.
    label("lblTpoCemento").caption += testiPannello().separatoreCemento + cod;
}

void frmSfondo::getCeneriOpolveri(Integer Num) {
    auto& l = label("lblCenereFumo");
    // 3 and 4 both show silica fume; a value above 4 leaves the caption as it was.
    if (Num <= 0) l.caption.clear();
    else if (Num == 1) l.caption = " CV 10-15%";
    else if (Num == 2) l.caption = " CV 20-25%";
    else if (Num <= 4) l.caption = " SF 10% (Il contenuto d'acqua d'impasto aumenterà del 5%)";
}

void frmSfondo::getControlloQ(const std::string& cq) {
    label("lblControlloQ").caption = cq.empty() ? "" : "Controllo di qualita' di tipo :" + cq;
}

void frmSfondo::getControlloQVal(double cqv) {
    label("lblControlloQVal").caption = cqv == 0 ? "" : "K·s: " + numero(cqv) + "N/mm²";
}

void frmSfondo::getCubici(const std::string& cub) {
    label("lblCubici").caption = cub.empty() ? "" : "Provini : " + cub;
}

void frmSfondo::getRck(Integer rck) {
    // The prefix follows the specimens of the design state at call time.
    label("lblRck").caption = rck == 0 ? ""
                                       : (shell::provini(designState()) == shell::Provini::cubi ? "Rck : " : "fck : ") +
                                             numero(rck) + "N/mm²";
}

void frmSfondo::getAcRck28(double sel) {
    auto& state = designState();
    // Clearing the required strength also puts ACRcksel back to 2, the value calcolaAc falls back
    // to; a non-zero sel is only shown, not stored.
    if (sel == 0) {
        label("lblACRck28").caption.clear();
        label("lblRck28").caption.clear();
        state.ACRcksel = 2;
        return;
    }
    label("lblACRck28").caption = testiPannello().ac1 + numero(sel);
    // For cylinders the mean is rckSel + kDelta made whole by toInteger; for cubes the stored
    // rck28.
    label("lblRck28").caption = shell::provini(state) == shell::Provini::cubi
                                    ? "Rcm28: " + numero(state.rck28) + "N/mm²"
                                    : "fcm28: " + numero(basic::toInteger(state.rckSel + state.kDelta)) + "N/mm²";
}

void frmSfondo::getClasseEsp(const std::string& cEsposizione, double valCEsposizione) {
    // No class: the whole row and both air notes are hidden.
    if (cEsposizione.empty()) {
        label("lblClasseEsposizione").visible = false;
        label("lblClasseEsposizioneVal").caption.clear();
        label("lblACClasEspo").caption.clear();
        label("lblAddAerante").visible = false;
        label("lblAddAerante2").visible = false;
        return;
    }
    const auto& state = designState();
    label("lblClasseEsposizione").visible = true;
    // A ratio limit is shown only for a value below 2 other than 0.
    const bool limiteDato = valCEsposizione < 2 && valCEsposizione != 0;
    const double rapporto = acDaClasse(cEsposizione, state.TipoNorma);
    if (rapporto > 0) {
        // The class's minimum is a cube strength; cylinders show it converted
        // where the edition does so.
        const bool rck = shell::provini(state) == shell::Provini::cubi || !testiPannello().fckPerCilindri;
        // E.g. rckCE 37 shown for cylinders: 29.6 + 0.5 floors to 30.
        std::string resistenza = rck ? " ; Rck >= " + numero(state.rckCE)
                                     : " ; fck >= " + numero(std::floor(state.rckCE * kFattoreCilindroCubo + 0.5));
        label("lblClasseEsposizioneVal").caption =
            cEsposizione + " ( a/c <= " + numero(rapporto) + resistenza + " MPa )";
        label("lblACClasEspo").caption = limiteDato ? testiPannello().ac2 + numero(valCEsposizione) : "";
    } else {
        label("lblClasseEsposizioneVal").caption = cEsposizione;
        // A class without a tabulated ratio shows its name alone, and a given limit is shown as 2.
        label("lblACClasEspo").caption = limiteDato ? testiPannello().ac2 + "2" : "";
    }
    // The air notes are only switched on here; an empty class is what hides them.
    if (state.additivoAerante) {
        label("lblAddAerante").visible = true;
        label("lblAddAerante2").visible = true;
    }
}

void frmSfondo::getImperm(bool imper) {
    label("lblImperm").visible = imper;
    label("lblACImperm").caption = imper ? testiPannello().ac3 : "";
    // Without the requirement its limit goes back to 2; with it only the fixed text ac3 is shown.
    if (!imper) designState().ACImpermeabile = 2;
}

void frmSfondo::getFlesTraz(const std::string& fttp, double ftva) {
    const bool richiesta = !fttp.empty();
    // The three fixed parts of the sentence follow whether a type is given; the type shows in
    // lower case.
    for (const char* fisso : {"lblFlesTrazNote", "lblFlesTrazNote2", "lblFlesTrazNote3"})
        label(fisso).visible = richiesta;
    label("lblFlesTrazTpo").caption = lower(fttp);
    label("lblFlesTrazVal").caption = richiesta ? numero(ftva) : "";
}

void frmSfondo::getACFlesTraz(double aft) {
    // 0 clears the row and puts ACFlesTraz back to 2.
    if (aft == 0) {
        label("lblACFlesTraz").caption.clear();
        designState().ACFlesTraz = 2;
        return;
    }
    label("lblACFlesTraz").caption = testiPannello().ac4 + numero(aft);
}

void frmSfondo::getVap(const std::string& vap) { label("lblVapore1").caption = vap; }
void frmSfondo::getVap2(const std::string& vap2) { label("lblVapore2").caption = vap2; }
void frmSfondo::getVap3(const std::string& vap3) { label("lblVapore3").caption = vap3; }
void frmSfondo::getVap4(const std::string& vap4) { label("lblVapore4").caption = vap4; }

void frmSfondo::getDatiScassero(Integer ggScas, const std::string& tempScas) {
    const bool richiesta = ggScas != 0;
    for (const char* name : {"lblGiorniScassero", "lblTestoScassero", "lblTemperaturaScassero"}) {
        label(name).visible = richiesta;
    }
    if (!richiesta) return;  // the captions stay for the next time
    label("lblGiorniScassero").caption = numero(ggScas) + "gg";
    label("lblTemperaturaScassero").caption = "(T " + tempScas + "°C)";
}

void frmSfondo::getRcmScassero(double rcs) {
    // 0 hides the strength at removal; getDatiScassero does not touch this label.
    if (rcs == 0) return svuotaRiga("lblRcmScassero");
    // Built left to right: GCC 12 warns falsely on a one-character prefix.
    std::string riga = ":";
    riga += numero(rcs) + "N/mm²";
    mostraRiga("lblRcmScassero", riga);
}

void frmSfondo::getACVapore(double sel) {
    auto& state = designState();
    // One zero clears two limits: the steam ratio and the removal ratio both go back to 2, and the
    // accelerator note is hidden.
    if (sel == 0) {
        label("lblACVapore").caption.clear();
        label("lblAccelerante").visible = false;
        state.ACRiferimentoVap = 2;
        state.rapACScassero = 2;
        return;
    }
    label("lblACVapore").caption = testiPannello().ac5 + numero(sel);
    // The accelerator note follows additivoScassero of the state at call time.
    label("lblAccelerante").visible = state.additivoScassero;
}

// From here on each row is hidden on an empty string or 0 and otherwise shown with its unit.
void frmSfondo::getQtAcqua(const std::string& acq) {
    if (acq.empty()) return svuotaRiga("lblAcqua");
    mostraRiga("lblAcqua", "Acqua : " + acq + " kg/mc");
}

void frmSfondo::getQtCemento(const std::string& qcm) {
    if (qcm.empty()) return svuotaRiga("lblVolCemento");
    mostraRiga("lblVolCemento", "Cemento : " + qcm + " kg/mc");
}

void frmSfondo::getMassaCV(Integer qta, const std::string& tipo) {
    if (qta == 0) return svuotaRiga("lblCV");
    mostraRiga("lblCV", tipo + " = " + numero(qta) + " kg/mc");
}

void frmSfondo::getRckFinale(Integer rfin) {
    if (rfin <= 0) return svuotaRiga("lblRckFinale");
    // Only cylinders get fck*; any other specimen type shows Rck*.
    const char* prefisso = shell::provini(designState()) == shell::Provini::cilindri ? "fck*: " : "Rck*: ";
    mostraRiga("lblRckFinale", prefisso + numero(rfin) + " N/mm²");
}

void frmSfondo::getACMin(double acm) {
    label("lblACMin").caption = acm == 0 ? "" : testiPannello().acMin + numero(acm);
}

void frmSfondo::getClasseConsistenza(const std::string& qcs) {
    if (qcs.empty()) return svuotaRiga("lblSlumpSel");
    // With numeric classes, a class whose value reaches kClasseAutocompattante shows
    // kSiglaAutocompattante alone; otherwise kSiglaConsistenza precedes the class.
    const bool autocompattante = testiPannello().consistenzaNumerica && basic::val(qcs) >= kClasseAutocompattante;
    mostraRiga("lblSlumpSel", "Classe Consistenza : " +
                                  (autocompattante ? std::string(kSiglaAutocompattante) : kSiglaConsistenza + qcs));
}

void frmSfondo::getClasseGetto(const std::string& qcg) {
    if (qcg.empty()) return svuotaRiga("lblSlumpCmGetto");
    mostraRiga("lblSlumpCmGetto", "Slump Getto : " + qcg + " cm");
}

void frmSfondo::getClasseMiscela(const std::string& qcm) {
    if (qcm.empty()) return svuotaRiga("lblSlumpCmMiscelazione");
    mostraRiga("lblSlumpCmMiscelazione", "Slump Miscelazione : " + qcm + " cm");
}

void frmSfondo::getAddRitardante(const std::string& ari) {
    if (ari.empty()) return svuotaRiga("lblRitardante");
    // R is shown with its fixed 0.36 %; any other value is shown as a percentage.
    mostraRiga("lblRitardante", ari == "R" ? "additivo : R 0.36%" : "additivo : " + ari + "%");
}

void frmSfondo::getTipoAggregato(const std::string& tpa) {
    if (tpa.empty()) return svuotaRiga("lblAggregato");
    mostraRiga("lblAggregato", "Aggregato " + tpa + ":");
}

void frmSfondo::getMassaAggregato(Integer qta) {
    if (qta == 0) return svuotaRiga("lblQtAggregato");
    mostraRiga("lblQtAggregato", numero(qta) + " kg/mc");
}

void frmSfondo::getVolAggregato(Integer vla) {
    if (vla == 0) return svuotaRiga("lblVolAggregato");
    mostraRiga("lblVolAggregato", numero(vla) + " l/mc");
}

void frmSfondo::getMassaVolumica(double mav) {
    if (mav == 0) return svuotaRiga("lblMassaVolumica");
    mostraRiga("lblMassaVolumica", "Massa Volumica " + numero(mav) + " kg/l");
}

void frmSfondo::getDiametroMax(double dmx) {
    if (dmx == 0) return svuotaRiga("lblDmaxA");
    mostraRiga("lblDmaxA", "Dmax " + numero(dmx) + " mm");
}

void frmSfondo::getAriaInglIntr(Integer aii) {
    if (aii == 0) return svuotaRiga("lblAria");
    // Up to 20 l/mc the air is called intrappolata, above it inglobata: 20 gives intrappolata, 21
    // inglobata.
    mostraRiga("lblAria", (aii <= 20 ? "Aria intrappolata " : "Aria inglobata ") + numero(aii) + " l/mc");
}

void frmSfondo::getAddFluidificante(const std::string& afl) {
    if (afl.empty()) return svuotaRiga("lblAdditiviFlu");
    mostraRiga("lblAdditiviFlu", "riduttore acqua : " + afl + "%");
}

void frmSfondo::getFine(bool fin) {
    // Only the labels of risultati change colour; true highlights them, false puts back the button
    // text colour.
    for (const char* name : risultati)
        label(name).foreColor = fin ? forms::coloreTestoEvidenziato : forms::coloreTestoPulsante;
}

void registerSummaryPanel() {
    // The form is made on demand by the factory registered under its name.
    forms::app().registerForm("frmSfondo", [] { return std::make_unique<frmSfondo>(); });
}

// Looks the form up by the same name registerSummaryPanel registers.
frmSfondo& sfondo() { return forms::form<frmSfondo>("frmSfondo"); }

}  // namespace rules
