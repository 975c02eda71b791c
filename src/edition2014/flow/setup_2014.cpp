#include "edition2014/flow/setup_2014.h"

#include "rules/summary_panel.h"
#include "shell/design_state.h"
#include "wizard/setup_answers.h"
#include "wizard/steam_strength_answers.h"

namespace edition2014 {

namespace {

using shell::designState;

using wizard::PassoVapore;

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

} // namespace

void risposta2() { wizard::risposta2Con("Struttura Armata", "Struttura Precompressa"); }

void risposta3V() { wizard::risposta3VCon(prestagionatura); }

void risposta3VX() { wizard::risposta3VXCon(riscaldamento); }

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
