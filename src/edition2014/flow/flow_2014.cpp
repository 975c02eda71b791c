// The earlier edition's question flow over the current one: each family's
// windows and codes of this edition, and its panel texts. Where an answer
// both editions share works something out this edition's way (its
// strength loss for entrained air, its own rules), the family's codes hand
// it this edition's.

#include "edition2014/flow/flow_2014.h"
#include "edition2014/questions/completion/completion_family_2014.h"
#include "edition2014/questions/exposure/exposure_family_2014.h"
#include "edition2014/questions/setup/setup_family_2014.h"
#include "edition2014/questions/strength/strength_family_2014.h"
#include "edition2014/questions/workability/workability_family_2014.h"
#include "panel/summary_panel.h"

namespace edition2014 {

namespace {

panel::TestiPannello testiPannello2014() {
    return panel::TestiPannello{
        .separatoreCemento = " ",
        .ac1 = "==> (a/c)1   = ",
        .ac2 = "==> (a/c)2   = ",
        .ac3 = "==> (a/c)3   = 0.55",
        .ac4 = "==> (a/c)4   = ",
        .ac5 = "==> (a/c)5   = ",
        .acMin = "<== (a/c)min = ",
        .fckPerCilindri = false,
        .consistenzaNumerica = true,
    };
}

}  // namespace

void registraFlusso2014() {
    registraFamigliaEsposizione2014();
    registraFamigliaImpostazione2014();
    registraFamigliaResistenza2014();
    registraFamigliaLavorabilita2014();
    registraFamigliaCompletamento2014();
    panel::impostaTestiPannello(testiPannello2014());
}

}  // namespace edition2014
