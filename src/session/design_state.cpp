/*
 * Builds the state a new design starts from, and reads which specimens a design's strengths refer
 * to. nuovoProgetto default-constructs the state, copies in the carried-over fields, then sets the
 * fixed new-design values. designState returns the instance held by the current session.
 */
#include "session/design_state.h"

#include "platform/basic/text.h"
#include "session/session.h"

namespace session {

namespace {

// The fields a design carries over to the next one: a new design starts
// with the values the previous one left in them.
constexpr CampoDesign riportati[] = {
    &DesignState::accValCE,      &DesignState::dimeCopriferro,  &DesignState::CenereOFumo,
    &DesignState::deVaporePres,  &DesignState::deVaporeVelo,    &DesignState::acVapOri,
    &DesignState::CemGen,        &DesignState::rckMaxScassero,  &DesignState::Inte2,
    &DesignState::slumpCentText, &DesignState::valClasseEspRck, &DesignState::valClasseFuoriTerra,
};

}  // namespace

DesignState nuovoProgetto(const DesignState& precedente) {
    DesignState nuovo;
    for (const CampoDesign& campo : riportati)
        std::visit([&](auto membro) { nuovo.*membro = precedente.*membro; }, campo);
    nuovo.TipoNorma = 1;
    nuovo.ACImpermeabile = 2;
    nuovo.ACRiferimentoPrec = 2;
    // The pointers aim into the new state, so these thirteen percentages, five for the steam cycle
    // and eight for the temperature bands, become 100 there.
    for (Integer* percentuale :
         {&nuovo.modRck18h, &nuovo.modRck1gg, &nuovo.modRck3gg, &nuovo.modRck7gg, &nuovo.modRck28gg, &nuovo.modTemp1gg5,
          &nuovo.modTemp3gg5, &nuovo.modTemp7gg5, &nuovo.modTemp28gg5, &nuovo.modTemp1gg35, &nuovo.modTemp3gg35,
          &nuovo.modTemp7gg35, &nuovo.modTemp28gg35}) {
        *percentuale = 100;
    }
    return nuovo;
}

DesignState& designState() { return Session::current().parte<DesignState>(); }

Provini provini(const DesignState& state) { return provini(state.Cubici); }

// The text is upper-cased first, so "cubici" and "CUBICI" both give cubi. An empty or unknown text
// gives nonIndicati.
Provini provini(const std::string& testo) {
    const std::string parola = basic::upper(testo);
    if (parola == "CUBICI") return Provini::cubi;
    if (parola == "CILINDRICI" || parola == "CYLINDER") return Provini::cilindri;
    return Provini::nonIndicati;
}

}  // namespace session
