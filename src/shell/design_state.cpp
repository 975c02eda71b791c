#include "shell/design_state.h"

#include "platform/basic/text.h"
#include "shell/session.h"

namespace shell {

void DesignState::azzeraDatiMix() {
    // The fields carried over to the next design are taken from this
    // state; every other one goes to its new-design value.
    DesignState fresh;
    fresh.accValCE = accValCE;
    fresh.dimeCopriferro = dimeCopriferro;
    fresh.CenereOFumo = CenereOFumo;
    fresh.deVaporePres = deVaporePres;
    fresh.deVaporeVelo = deVaporeVelo;
    fresh.acVapOri = acVapOri;
    fresh.CemGen = CemGen;
    fresh.rckMaxScassero = rckMaxScassero;
    fresh.Inte2 = Inte2;
    fresh.slumpCentText = slumpCentText;
    fresh.valClasseEspRck = valClasseEspRck;
    // Left to the second half of the step.
    fresh.TipoNorma = TipoNorma;
    fresh.comStr3 = comStr3;
    fresh.contaAggregati = contaAggregati;
    // Working texts of the exposure questions are not part of this reset.
    fresh.classeFuoriTerra = classeFuoriTerra;
    fresh.valClasseFuoriTerra = valClasseFuoriTerra;
    fresh.classeAgente = classeAgente;

    // Values that differ from the start-up ones.
    fresh.ACImpermeabile = 2;
    fresh.ACRiferimentoPrec = 2;
    for (Integer* percent : {&fresh.modRck18h, &fresh.modRck1gg, &fresh.modRck3gg, &fresh.modRck7gg, &fresh.modRck28gg,
                             &fresh.modTemp1gg5, &fresh.modTemp3gg5, &fresh.modTemp7gg5, &fresh.modTemp28gg5,
                             &fresh.modTemp1gg35, &fresh.modTemp3gg35, &fresh.modTemp7gg35, &fresh.modTemp28gg35}) {
        *percent = 100;
    }
    *this = std::move(fresh);
}

void DesignState::riordinaValoriIniziali() {
    TipoNorma = 1;
    ACRiferimento = 2;
    ACRiferimentoVap = 2;
    ACFlesTraz = 2;
    rapACScassero = 2;
    valClasseEsposizione = 2;
    ACRcksel = 2;
    additivoAerante = false;
    valRiduzioneAerante = 0;
    Aggregato.clear();
    valAdditivo = 0;
    rckFlessioneSel = 0;
    rckTrazioneSel = 0;
    convCemento = 0;
    contaAggregati = 1;
    classeFuoriTerra.clear();
    classeAgente.clear();
    comStr3.clear();
    tpoAdditivo.clear();
    fluidificanti.clear();
    rckMinimoVapore = 0;
    ritardante.clear();
    valRidPRitardante = 0;
    acVap18h = acVap1gg = acVap3gg = acVap7gg = acVap28gg = 2;
    ggScassero = 0;
}

DesignState& designState() { return Session::current().parte<DesignState>(); }

Provini provini(const DesignState& state) {
    const std::string testo = basic::upper(state.Cubici);
    if (testo == "CUBICI") return Provini::cubi;
    if (testo == "CILINDRICI" || testo == "CYLINDER") return Provini::cilindri;
    return Provini::nonIndicati;
}

}  // namespace shell
