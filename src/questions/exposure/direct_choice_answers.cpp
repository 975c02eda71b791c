/*
 * Handles the answers of the direct-choice exposure windows. Each metodo runs wizard::prologo for
 * its window and reads FormResponse. It then either opens the next window (family, class,
 * freeze-thaw) or settles classeEsposizione and its limit and ends through chiudiClasse. The
 * freeze-thaw step joins its XF answer to the class chosen earlier and turns air entrainment on.
 */
#include "questions/exposure/direct_choice_answers.h"

#include <array>
#include <string_view>

#include "panel/panel_steps.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "rules/exposure_limits.h"
#include "session/design_state.h"
#include "wizard/dispatcher.h"

namespace questions {

namespace {

// Classes after which the freeze-thaw class is asked.
constexpr std::array<std::string_view, 6> kClassiConGelo{"XC2", "XC4", "XS1", "XS3", "XA3", "XD2"};

// The class of the class window, without a freeze-thaw class joined to it
// (or being it) on an earlier pass that Indietro took back.
std::string classeSenzaGelo(const std::string& classe) {
    // A class that starts with XF is wholly freeze-thaw, so nothing of it remains: "XF2" gives "".
    if (classe.rfind("XF", 0) == 0) return "";
    auto gelo = classe.find("+XF");
    // For example, "XC2+XF1" gives "XC2", while "XA3" comes back unchanged.
    return gelo == std::string::npos ? classe : classe.substr(0, gelo);
}

}  // namespace

// For example, "XC2" gives 'C', "X0" gives '0', and "N" gives '\0'.
char letteraFamiglia(const std::string& risposta) { return risposta.size() > 1 ? risposta[1] : '\0'; }

void chiudiClasse(const EdizioneEsposizione& edizione) {
    forms::form("frmQuery13").show();
    // frmQuery13 is shown before the requirements are derived. The panel then receives the steam
    // limit returned by calcolaDatiClasseEsp.
    panel::mostraRequisitiClasse(calcolaDatiClasseEsp(edizione));
}

double limiteClasse(const session::DesignState& s) {
    double limite = rules::acDaClasse(s.classeEsposizione, s.TipoNorma);
    // A result of zero or below becomes 2, the same value that X0 receives in metodo1b.
    return limite > 0 ? limite : 2;
}

void metodo0_5() {
    wizard::prologo("frmQuery0_5");
    forms::form(session::designState().FormResponse == "S" ? "frmQuery1B" : "frmQuery1").show();
}

void metodo1b() {
    wizard::prologo("frmQuery1B");
    session::DesignState& s = session::designState();
    const std::string risposta = s.FormResponse;
    char lettera = letteraFamiglia(risposta);
    // X0 settles at once with the value 2, using kEsposizione rather than an edition passed in.
    if (lettera == '0') {
        s.classeEsposizione = risposta;
        s.valClasseEsposizione = 2;
        chiudiClasse(kEsposizione);
    } else if (lettera == 'F') {
        s.classeEsposizione.clear();
        forms::form("frmQuery1B_X_F").show();
        forms::form("frmQuery1B_X_F").control("optScelta1").visible = false;
    } else if (!finestraFamiglia(lettera).empty()) {
        forms::form(finestraFamiglia(lettera)).show();
    }
}

void metodo1b_x(const EdizioneEsposizione& edizione) {
    session::DesignState& s = session::designState();
    const std::string risposta = s.FormResponse;
    std::string finestra = finestraFamiglia(letteraFamiglia(risposta));
    // prologo runs only when the answer's family maps to a window.
    if (!finestra.empty()) wizard::prologo(finestra);
    s.classeEsposizione = risposta;
    bool conGelo = false;
    // This is an exact match against the list: "XC2" asks the freeze-thaw question, while "XC1"
    // goes straight on to close the class.
    for (std::string_view classe : kClassiConGelo) conGelo = conGelo || classe == risposta;
    if (conGelo) {
        forms::form("frmQuery1B_X_F").show();
        return;
    }
    s.valClasseEsposizione = limiteClasse(s);
    chiudiClasse(edizione);
}

void metodo1b_x_f() {
    wizard::prologo("frmQuery1B_X_F");
    session::DesignState& s = session::designState();
    const std::string risposta = s.FormResponse;
    // With "N", the class and the air settings stay as the window's caricaGelo left them.
    if (risposta != "N") {
        std::string base = classeSenzaGelo(s.classeEsposizione);
        // For example, class "XC2" with answer "XF1" becomes "XC2+XF1". A blank base keeps only
        // the answer.
        s.classeEsposizione = basic::trim(base).empty() ? risposta : base + "+" + risposta;
        s.additivoAerante = true;
        s.valRiduzioneAerante = kEsposizione.riduzioneAerante;
    }
    s.valClasseEsposizione = limiteClasse(s);
    chiudiClasse(kEsposizione);
}

void metodo0_3() {}

std::string finestraFamiglia(char lettera) {
    switch (lettera) {
    case 'A': return "frmQuery1B_A";
    case 'C': return "frmQuery1B_C";
    case 'D': return "frmQuery1B_D";
    case 'S': return "frmQuery1B_S";
    default: return "";
    }
}

}  // namespace questions
