/*
 * Builds and paints the summary panel, a borderless grey backdrop whose labels sit on a fixed
 * grid. The panel_lines setters write the design's RighePannello. mostra turns that record and the
 * session's panel texts into captions, visibility and colours, and aggiornaPannello calls it
 * whenever the panel is loaded. Each paint first resets every label to its layout state and then
 * applies the record. A paint is skipped when the record and the texts equal those of the last
 * paint. Unloading the panel empties the record.
 */
#include "panel/summary_panel.h"

#include <memory>

#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "platform/forms/frame_size.h"
#include "rules/consistency_classes.h"
#include "session/session.h"

namespace panel {

namespace {

using forms::Color;
using session::designState;

// One label's place and starting state. Unless given otherwise, a label starts visible, empty and
// in the button text colour.
struct LabelLayout {
    const char* name;
    int top;
    int left;
    int width;
    bool visible = true;
    const char* caption = "";
    Color color = forms::coloreTestoPulsante;
};

// Labels on one row share their top. The steam labels and the removal labels both sit on the 3240
// row from the same left edge, so which set shows depends on the steps that wrote them.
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

// The labels that show the finished mix in a colour of their own.
const char* const risultati[] = {"lblTpoCemento",  "lblAcqua", "lblVolCemento",           "lblAggregato",
                                 "lblAdditiviFlu", "lblCV",    "lblClasseEsposizioneVal", "lblQtAggregato",
                                 "lblDmaxA"};

// Dark blue: apart from the black of a design in progress, and legible on
// the panel's grey, as the highlight text's white is not.
constexpr Color coloreRisultati = forms::bluScuro;

// Lower case of ASCII and of the Latin-1 capitals in UTF-8.
std::string lower(std::string_view s) {
    std::string out(s);
    // ASCII capitals move down by 32. A 0xC3 lead byte followed by a second byte from 0x80 to
    // 0x9E, except 0x97, has that second byte raised by 0x20. All other bytes pass unchanged.
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
            // The byte after 0xC3 is always skipped, changed or not, so it is never read as a lead
            // byte itself.
            ++i;
        }
    }
    return out;
}

// Integers print through std::to_string, other numbers through basic::numberText.
std::string numero(double value) { return basic::numberText(value); }
std::string numero(Integer value) { return std::to_string(value); }

// The panel texts are a part of the current session, so each session keeps its own set.
TestiPannello& testiInUso() { return session::Session::current().parte<TestiPannello>(); }

}  // namespace

// Replaces the whole set. The loaded panel shows the new texts at its next paint, since mostra
// compares the texts too.
void impostaTestiPannello(const TestiPannello& testi) { testiInUso() = testi; }
const TestiPannello& testiPannello() { return testiInUso(); }

frmSfondo::frmSfondo() : forms::Window("frmSfondo") {
    ofDesign = true;
    backdrop = true;
    caption = "Sfondo";
    borderless = true;
    backColor = forms::grigio;
    // Each layout entry becomes a label 375 high on the grey background, starting in its layout
    // state.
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
    // The panel fills the main window frmMDI, less 200 in width and 800 in height. Without a
    // loaded main window, the default main size is used.
    width = (principale ? principale->width : forms::kLarghezzaPrincipale) - 200;
    height = (principale ? principale->height : forms::kAltezzaPrincipale) - 800;
    // The first paint comes from the design state as it is at load time.
    mostra(designState());
}

// Emptying the record means that when the panel loads again, its first paint starts from a blank
// panel.
void frmSfondo::onUnload() { designState().righePannello = {}; }

void frmSfondo::riga(const char* name, const std::optional<std::string>& caption) {
    auto& l = label(name);
    // No caption keeps the label visible and blank, an empty caption hides it, and any other text
    // shows it.
    l.visible = !caption || !caption->empty();
    l.caption = caption.value_or("");
}

namespace {

// The caption of a line that a step shows or hides: empty when cleared,
// nothing when no step wrote it yet.
template <class T, class Testo>
std::optional<std::string> testoRiga(const std::optional<T>& valore, bool vuoto, Testo testo) {
    // A line that no step has written yet gives no caption, which riga shows as a visible, blank
    // label.
    if (!valore) return std::nullopt;
    // A line cleared by a zero or empty value gives an empty text, which riga hides.
    if (vuoto) return std::string();
    return testo(*valore);
}

}  // namespace

void frmSfondo::mostra(const session::DesignState& stato) {
    const session::RighePannello& r = stato.righePannello;
    const TestiPannello& testi = testiPannello();
    // Nothing is redrawn when the record and the texts equal those of the last paint, so a caption
    // a label got from elsewhere stays until one of them changes.
    if (dipinto_ && dipinto_->righe == r && dipinto_->testi == testi) return;
    dipinto_ = Dipinto{r, testi};
    // Every label starts from its layout state, so a line that the code below does not touch shows
    // its layout caption, visibility and colour.
    for (const auto& l : layout) {
        auto& c = label(l.name);
        c.visible = l.visible;
        c.caption = l.caption;
        c.foreColor = l.color;
    }

    label("lblArmata").caption = basic::upper(r.struttura);
    // The prefix appears only when there is a type; class codes appended by getCodCemento follow
    // either way.
    label("lblTpoCemento").caption =
        (r.tipoCemento.empty() ? "" : "Cemento selezionato : " + r.tipoCemento) + r.classiCemento;
    // 1 and 2 give the two CV bands, 3 or more the SF text, and 0 an empty caption.
    label("lblCenereFumo").caption = r.aggiunta == 1   ? " CV 10-15%"
                                     : r.aggiunta == 2 ? " CV 20-25%"
                                     : r.aggiunta >= 3 ? " SF 10% (Il contenuto d'acqua d'impasto aumenterà del 5%)"
                                                       : "";
    label("lblControlloQ").caption = r.controllo.empty() ? "" : "Controllo di qualita' di tipo :" + r.controllo;
    label("lblControlloQVal").caption = r.ks == 0 ? "" : "K·s: " + numero(r.ks) + "N/mm²";
    label("lblCubici").caption = r.provini.empty() ? "" : "Provini : " + r.provini;
    // The label reads Rck or fck according to the specimens at the time getRck stored the value.
    label("lblRck").caption = r.rck == 0 ? "" : (r.rckCubi ? "Rck : " : "fck : ") + numero(r.rck) + "N/mm²";
    // With a zero ratio, both labels keep their empty layout captions.
    if (r.acRck28 != 0) {
        label("lblACRck28").caption = testi.ac1 + numero(r.acRck28);
        label("lblRck28").caption = (r.rcm28Cubi ? "Rcm28: " : "fcm28: ") + numero(r.rcm28) + "N/mm²";
    }

    if (!r.classe.empty()) {
        label("lblClasseEsposizione").visible = true;
        // A value of 0, or of 2 or more, shows no ac2 line; 0.55, for example, shows it.
        const bool limiteDato = r.valoreClasse < 2 && r.valoreClasse != 0;
        if (r.rapportoClasse > 0) {
            // The class's minimum is a cube strength; cylinders show the
            // cylinder strength of its class where the edition does so.
            const bool rck = r.classeCubi || !testi.fckPerCilindri;
            // For example, cylinders with fckPerCilindri set show " ; fck >= " followed by the
            // class's fck.
            const std::string resistenza =
                rck ? " ; Rck >= " + numero(r.rckClasse) : " ; fck >= " + numero(r.fckClasse);
            label("lblClasseEsposizioneVal").caption =
                r.classe + " ( a/c <= " + numero(r.rapportoClasse) + resistenza + " MPa )";
            label("lblACClasEspo").caption = limiteDato ? testi.ac2 + numero(r.valoreClasse) : "";
        } else {
            label("lblClasseEsposizioneVal").caption = r.classe;
            label("lblACClasEspo").caption = limiteDato ? testi.ac2 + "2" : "";
        }
    }
    label("lblAddAerante").visible = r.ariaInglobata;
    label("lblAddAerante2").visible = r.ariaInglobata;

    label("lblImperm").visible = r.impermeabile;
    label("lblACImperm").caption = r.impermeabile ? testi.ac3 : "";
    const bool flesTraz = !r.flesTraz.empty();
    // The three fixed note labels show only when a test type is stored.
    for (const char* fisso : {"lblFlesTrazNote", "lblFlesTrazNote2", "lblFlesTrazNote3"})
        label(fisso).visible = flesTraz;
    // The type is shown lower-cased, so a capitalised type reads naturally inside the sentence.
    label("lblFlesTrazTpo").caption = lower(r.flesTraz);
    label("lblFlesTrazVal").caption = flesTraz ? numero(r.flesTrazValore) : "";
    label("lblACFlesTraz").caption = r.acFlesTraz == 0 ? "" : testi.ac4 + numero(r.acFlesTraz);

    label("lblVapore1").caption = r.vapore1;
    label("lblVapore2").caption = r.vapore2;
    label("lblVapore3").caption = r.vapore3;
    label("lblVapore4").caption = r.vapore4;
    for (const char* name : {"lblGiorniScassero", "lblTestoScassero", "lblTemperaturaScassero"})
        label(name).visible = r.scassero;
    // The day and temperature captions are written whenever days are stored, even while the flag
    // keeps them hidden.
    if (r.giorniScassero != 0) {
        label("lblGiorniScassero").caption = numero(r.giorniScassero) + "gg";
        label("lblTemperaturaScassero").caption = "(T " + r.tempScassero + "°C)";
    }
    // Built left to right: GCC 12 warns falsely on a one-character prefix.
    std::string rcm = ":";
    rcm += numero(r.rcmScassero) + "N/mm²";
    // A zero strength hides the line; 15 gives ":15N/mm²".
    riga("lblRcmScassero", r.rcmScassero == 0 ? "" : rcm);
    label("lblACVapore").caption = r.acVapore == 0 ? "" : testi.ac5 + numero(r.acVapore);
    // The accelerator note needs a nonzero steam ratio as well as the stored flag.
    label("lblAccelerante").visible = r.acVapore != 0 && r.accelerante;

    riga("lblAcqua", testoRiga(r.acqua, r.acqua && r.acqua->empty(),
                               [](const std::string& q) { return "Acqua : " + q + " kg/mc"; }));
    riga("lblVolCemento", testoRiga(r.cemento, r.cemento && r.cemento->empty(),
                                    [](const std::string& q) { return "Cemento : " + q + " kg/mc"; }));
    riga("lblCV", testoRiga(r.massaAggiunta, r.massaAggiunta && r.massaAggiunta->massa == 0,
                            [](const session::RighePannello::Aggiunta& a) {
                                return a.tipo + " = " + numero(a.massa) + " kg/mc";
                            }));
    // A final strength of 0 or below hides the line.
    riga("lblRckFinale", testoRiga(r.rckFinale, r.rckFinale && r.rckFinale->valore <= 0,
                                   [](const session::RighePannello::ResistenzaFinale& f) {
                                       return (f.cilindri ? "fck*: " : "Rck*: ") + numero(f.valore) + " N/mm²";
                                   }));
    label("lblACMin").caption = r.acMin == 0 ? "" : testi.acMin + numero(r.acMin);

    riga("lblSlumpSel",
         testoRiga(r.consistenza, r.consistenza && r.consistenza->empty(), [&](const std::string& classe) {
             // When the texts use numeric classes, a class at or above kClasseAutocompattante
             // shows the self-compacting code instead of kSiglaConsistenza followed by the class.
             const bool autocompattante =
                 testi.consistenzaNumerica && basic::val(classe) >= rules::kClasseAutocompattante;
             return "Classe Consistenza : " +
                    (autocompattante ? std::string(rules::kSiglaAutocompattante) : rules::kSiglaConsistenza + classe);
         }));
    riga("lblSlumpCmGetto", testoRiga(r.slumpGetto, r.slumpGetto && r.slumpGetto->empty(),
                                      [](const std::string& g) { return "Slump Getto : " + g + " cm"; }));
    riga("lblSlumpCmMiscelazione", testoRiga(r.slumpMiscelazione, r.slumpMiscelazione && r.slumpMiscelazione->empty(),
                                             [](const std::string& m) { return "Slump Miscelazione : " + m + " cm"; }));
    riga("lblRitardante", testoRiga(r.ritardante, r.ritardante && r.ritardante->empty(), [](const std::string& a) {
             // The retarder code "R" shows a fixed dosage text; any other value is shown as a
             // percentage.
             return a == "R" ? std::string("additivo : R 0.36%") : "additivo : " + a + "%";
         }));
    riga("lblAggregato", testoRiga(r.aggregato, r.aggregato && r.aggregato->empty(),
                                   [](const std::string& a) { return "Aggregato " + a + ":"; }));
    riga("lblQtAggregato", testoRiga(r.massaAggregato, r.massaAggregato && *r.massaAggregato == 0,
                                     [](Integer q) { return numero(q) + " kg/mc"; }));
    riga("lblVolAggregato", testoRiga(r.volAggregato, r.volAggregato && *r.volAggregato == 0,
                                      [](Integer v) { return numero(v) + " l/mc"; }));
    riga("lblMassaVolumica", testoRiga(r.massaVolumica, r.massaVolumica && *r.massaVolumica == 0,
                                       [](double m) { return "Massa Volumica " + numero(m) + " kg/l"; }));
    riga("lblDmaxA", testoRiga(r.dMax, r.dMax && *r.dMax == 0, [](double d) { return "Dmax " + numero(d) + " mm"; }));
    riga("lblAria", testoRiga(r.aria, r.aria && *r.aria == 0, [](Integer a) {
             // Up to 20 l/mc the air is labelled entrapped, above that entrained: 20 gives "Aria
             // intrappolata 20 l/mc", and 25 gives "Aria inglobata 25 l/mc".
             return (a <= 20 ? "Aria intrappolata " : "Aria inglobata ") + numero(a) + " l/mc";
         }));
    riga("lblAdditiviFlu", testoRiga(r.fluidificante, r.fluidificante && r.fluidificante->empty(),
                                     [](const std::string& f) { return "riduttore acqua : " + f + "%"; }));

    // Colours change only after getFine has been called: true sets the result labels to dark blue,
    // and false returns them to the button text colour.
    if (r.fine) {
        for (const char* name : risultati)
            label(name).foreColor = *r.fine ? coloreRisultati : forms::coloreTestoPulsante;
    }
}

void registerSummaryPanel() {
    // Registers how the application builds the panel under the name frmSfondo.
    forms::app().registerForm("frmSfondo", [] { return std::make_unique<frmSfondo>(); });
}

frmSfondo& sfondo() { return forms::form<frmSfondo>("frmSfondo"); }

void aggiornaPannello() {
    // Repaints only a loaded panel. When none is loaded, or the loaded window is not a frmSfondo,
    // the call does nothing.
    if (auto* pannello = dynamic_cast<frmSfondo*>(forms::app().loaded("frmSfondo"))) pannello->mostra(designState());
}

void chiudiSfondo() {
    // Does nothing when the panel is not loaded.
    if (forms::Window* pannello = forms::app().loaded("frmSfondo")) pannello->unload();
}

}  // namespace panel
