/*
 * Handlers for the first questions of a design. Each reads designState().FormResponse, updates the
 * design and the panel, and then shows the next window by name.
 */
#include "questions/setup/setup_answers.h"

#include <span>
#include <string>

#include "panel/panel_lines.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "session/design_state.h"

namespace questions {

namespace {

using session::designState;

void mostra(const char* finestra) { forms::form(finestra).show(); }

using RigaPannello = void (*)(const std::string&);

// For each step whose risposta equals the response, the function writes the key and the text and
// puts mostrato on the panel line. If no step matches, nothing changes.
void registraPasso(std::span<const PassoVapore> passi, std::string& chiave, std::string& testo, RigaPannello riga) {
    for (const PassoVapore& p : passi) {
        if (designState().FormResponse != p.risposta) continue;
        chiave = p.chiave;
        testo = p.testo;
        riga(p.mostrato);
    }
}

// Fixed steady-temperature steps, used by risposta3VXX.
constexpr PassoVapore regime[] = {
    {"1", "50", "T: 40 - 55 ", "T: 40 - 55 "},
    {"2", "65", "T: 56 - 70 ", "T: 56 - 70 "},
    {"3", "80", "T: 71 - 85", "T: 71 - 85"},
};

}  // namespace

void risposta2(const char* armata, const char* precompressa) {
    auto& s = designState();
    // An exposure-class value above 0.3 replaces the reference ratio.
    if (s.valClasseEsposizione > 0.3) s.ACRiferimento = s.valClasseEsposizione;
    // Responses other than 1 and 2 leave Armatura and the panel unchanged, but frmQuery3 is still
    // shown.
    if (s.FormResponse == "1") {
        s.Armatura = true;
        panel::getArm(armata);
    } else if (s.FormResponse == "2") {
        s.Armatura = false;
        panel::getArm(precompressa);
    }
    s.dimeCopriferro = 0;
    mostra("frmQuery3");
}

void risposta3() {
    auto& s = designState();
    if (s.FormResponse == "1") {
        s.Vapore = false;
        mostra("frmQuery3_5");
    } else if (s.FormResponse == "2") {
        s.Vapore = true;
        panel::getVap("Vapore : ");
        mostra("frmQuery3_v");
    }
}

void risposta3V(std::span<const PassoVapore> passi) {
    auto& s = designState();
    registraPasso(passi, s.vaporePres, s.deVaporePres, &panel::getVap2);
    mostra("frmQuery3_v_x");
}

void risposta3VX(std::span<const PassoVapore> passi) {
    auto& s = designState();
    registraPasso(passi, s.vaporeVelo, s.deVaporeVelo, &panel::getVap3);
    mostra("frmQuery3_v_x_x");
}

void risposta3VXX() {
    auto& s = designState();
    registraPasso(regime, s.vaporeTemp, s.deVaporeTemp, &panel::getVap4);
    mostra("frmQuery3_5");
}

void Caso3_5() {
    auto& s = designState();
    // For example, the response "3" gives CenereOFumo 2.
    s.CenereOFumo = basic::toInteger(basic::val(s.FormResponse) - 1);
    panel::getCeneriOpolveri(s.CenereOFumo);
    const std::string& r = s.FormResponse;
    // Responses 2 to 4 set CEM I 42.5 R (425) and response 5 sets 52.5 R (525); both then show
    // frmQuery5. Any other response leaves the cement untouched and shows frmQuery4.
    const bool classe425 = r == "2" || r == "3" || r == "4";
    if (!classe425 && r != "5") {
        mostra("frmQuery4");
        return;
    }
    s.tpoCemento = "CEM I";
    panel::getTpoCemento(s.tpoCemento);
    s.codCemento = classe425 ? "42.5 R" : "52.5 R";
    s.convCemento = classe425 ? 425 : 525;
    panel::getCodCemento(s.codCemento);
    mostra("frmQuery5");
}

}  // namespace questions
