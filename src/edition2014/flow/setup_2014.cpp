#include "edition2014/flow/setup_2014.h"

#include <span>
#include <string>

#include "platform/forms/application.h"
#include "rules/summary_panel.h"
#include "shell/design_state.h"
#include "wizard/steam_strength_answers.h"

namespace edition2014 {

namespace {

using shell::designState;

// One answer of a steam-cycle question: the key of the steam table, the
// text stored with the design and the text the panel shows.
struct PassoVapore {
    const char* risposta;
    const char* chiave;
    const char* testo;
    const char* mostrato;
};

constexpr PassoVapore prestagionatura[] = {
    {"1", "1", "t: meno di 1 ", "t: meno di 1 "},
    {"2", "2", "t: 1 - 2 ", "t: 1 - 2 "},
    {"3", "3", "t: più di 2 ", "t: più di 2 "},
};

// The stored text of the rate 16 - 25 has one blank more than the panel's.
constexpr PassoVapore riscaldamento[] = {
    {"1", "10", "v:  6 - 15 ", "v:  6 - 15 "},
    {"2", "20", "v:  16 - 25 ", "v: 16 - 25 "},
    {"3", "30", "v: 26 - 35 ", "v: 26 - 35 "},
};

using RigaPannello = void (rules::frmSfondo::*)(const std::string&);

void registraPasso(std::span<const PassoVapore> passi, std::string& chiave, std::string& testo, RigaPannello riga) {
    for (const PassoVapore& p : passi) {
        if (designState().FormResponse != p.risposta) continue;
        chiave = p.chiave;
        testo = p.testo;
        (rules::sfondo().*riga)(p.mostrato);
    }
}

} // namespace

void risposta2() {
    shell::DesignState& s = designState();
    if (s.valClasseEsposizione > 0.3) s.ACRiferimento = s.valClasseEsposizione;
    if (s.FormResponse == "1") {
        s.Armatura = true;
        rules::sfondo().getArm("Struttura Armata");
    } else if (s.FormResponse == "2") {
        s.Armatura = false;
        rules::sfondo().getArm("Struttura Precompressa");
    }
    s.dimeCopriferro = 0;
    forms::form("frmQuery3").show();
}

void risposta3V() {
    shell::DesignState& s = designState();
    registraPasso(prestagionatura, s.vaporePres, s.deVaporePres, &rules::frmSfondo::getVap2);
    forms::form("frmQuery3_v_x").show();
}

void risposta3VX() {
    shell::DesignState& s = designState();
    registraPasso(riscaldamento, s.vaporeVelo, s.deVaporeVelo, &rules::frmSfondo::getVap3);
    forms::form("frmQuery3_v_x_x").show();
}

void risposta5() {
    // The current answer, with the word the earlier edition stores for
    // cylinders: every rule after it tells cubes by "Cubici" alone, so the
    // windows it opens see the same specimens.
    wizard::risposta5();
    shell::DesignState& s = designState();
    if (s.FormResponse != "2") return;
    s.Cubici = "Cylinder";
    rules::sfondo().getCubici(s.Cubici);
}

} // namespace edition2014
