/*
 * Maps each field of the design state to a pointer to its member, so callers can find a field by
 * its text name or by its member and read its value as text. The table at namespace scope holds
 * one row per field. designFields exposes the whole table in its order. Both findField overloads
 * scan it from the top and return a pointer into it. Because the array is static and its names are
 * string literals, those pointers and name views stay valid for the whole run. FieldRef::get turns
 * a value into text according to which of the four member types the row holds.
 */
#include "session/design_fields.h"

#include "platform/basic/text.h"

namespace session {

namespace {

// A DesignState field with no row here cannot be found by name or member, nor read through get.
// Each scan stops at its first match, so a second row with the same name would be reachable only
// by member, and a second row with the same member only by name.
const FieldRef fields[] = {
    {"TabForm", &DesignState::TabForm},
    {"FormResponse", &DesignState::FormResponse},
    {"comStr3", &DesignState::comStr3},
    {"nomeFile", &DesignState::nomeFile},
    {"classeEsposizione", &DesignState::classeEsposizione},
    {"valClasseEsposizione", &DesignState::valClasseEsposizione},
    {"CodCompAgg", &DesignState::CodCompAgg},
    {"additivoAerante", &DesignState::additivoAerante},
    {"valRiduzioneAerante", &DesignState::valRiduzioneAerante},
    {"rckCE", &DesignState::rckCE},
    {"accValCE", &DesignState::accValCE},
    {"dimeCopriferro", &DesignState::dimeCopriferro},
    {"TipoNorma", &DesignState::TipoNorma},
    {"Armatura", &DesignState::Armatura},
    {"Vapore", &DesignState::Vapore},
    {"CenereOFumo", &DesignState::CenereOFumo},
    {"vaporePres", &DesignState::vaporePres},
    {"deVaporePres", &DesignState::deVaporePres},
    {"vaporeVelo", &DesignState::vaporeVelo},
    {"deVaporeVelo", &DesignState::deVaporeVelo},
    {"vaporeTemp", &DesignState::vaporeTemp},
    {"deVaporeTemp", &DesignState::deVaporeTemp},
    {"modRck18h", &DesignState::modRck18h},
    {"modRck1gg", &DesignState::modRck1gg},
    {"modRck3gg", &DesignState::modRck3gg},
    {"modRck7gg", &DesignState::modRck7gg},
    {"modRck28gg", &DesignState::modRck28gg},
    {"rck18hSel", &DesignState::rck18hSel},
    {"rck1ggSel", &DesignState::rck1ggSel},
    {"rck3ggSel", &DesignState::rck3ggSel},
    {"rck7ggSel", &DesignState::rck7ggSel},
    {"rck28ggSel", &DesignState::rck28ggSel},
    {"rckMinimoVapore", &DesignState::rckMinimoVapore},
    {"rckVapore", &DesignState::rckVapore},
    {"acVap18h", &DesignState::acVap18h},
    {"acVap1gg", &DesignState::acVap1gg},
    {"acVap3gg", &DesignState::acVap3gg},
    {"acVap7gg", &DesignState::acVap7gg},
    {"acVap28gg", &DesignState::acVap28gg},
    {"ACRiferimentoVap", &DesignState::ACRiferimentoVap},
    {"acVapOri", &DesignState::acVapOri},
    {"tpoCemento", &DesignState::tpoCemento},
    {"codCemento", &DesignState::codCemento},
    {"convCemento", &DesignState::convCemento},
    {"CemGen", &DesignState::CemGen},
    {"Cubici", &DesignState::Cubici},
    {"rckSel", &DesignState::rckSel},
    {"rckMax", &DesignState::rckMax},
    {"tpoControllo", &DesignState::tpoControllo},
    {"kDelta", &DesignState::kDelta},
    {"rck28", &DesignState::rck28},
    {"rckrif", &DesignState::rckrif},
    {"ACRcksel", &DesignState::ACRcksel},
    {"Impermeabile", &DesignState::Impermeabile},
    {"ACImpermeabile", &DesignState::ACImpermeabile},
    {"ACRiferimento", &DesignState::ACRiferimento},
    {"ACRiferimentoPrec", &DesignState::ACRiferimentoPrec},
    {"rFlesTraz", &DesignState::rFlesTraz},
    {"rckFlessioneSelMax", &DesignState::rckFlessioneSelMax},
    {"rckTrazioneSelMax", &DesignState::rckTrazioneSelMax},
    {"rckFlessioneSel", &DesignState::rckFlessioneSel},
    {"rckTrazioneSel", &DesignState::rckTrazioneSel},
    {"ACFlesTraz", &DesignState::ACFlesTraz},
    {"Kf", &DesignState::Kf},
    {"kt", &DesignState::kt},
    {"rckFlessioneFinale", &DesignState::rckFlessioneFinale},
    {"rckTrazioneFinale", &DesignState::rckTrazioneFinale},
    {"ggScassero", &DesignState::ggScassero},
    {"tempScassero", &DesignState::tempScassero},
    {"additivoScassero", &DesignState::additivoScassero},
    {"valGiornAddiScassero", &DesignState::valGiornAddiScassero},
    {"varTempScassero", &DesignState::varTempScassero},
    {"rckScassero", &DesignState::rckScassero},
    {"rckMaxScassero", &DesignState::rckMaxScassero},
    {"rapACScassero", &DesignState::rapACScassero},
    {"Inte2", &DesignState::Inte2},
    {"modTemp1gg5", &DesignState::modTemp1gg5},
    {"modTemp3gg5", &DesignState::modTemp3gg5},
    {"modTemp7gg5", &DesignState::modTemp7gg5},
    {"modTemp28gg5", &DesignState::modTemp28gg5},
    {"modTemp1gg35", &DesignState::modTemp1gg35},
    {"modTemp3gg35", &DesignState::modTemp3gg35},
    {"modTemp7gg35", &DesignState::modTemp7gg35},
    {"modTemp28gg35", &DesignState::modTemp28gg35},
    {"slumpGet", &DesignState::slumpGet},
    {"slumpCent", &DesignState::slumpCent},
    {"slumpCentText", &DesignState::slumpCentText},
    {"timeSlump", &DesignState::timeSlump},
    {"deTempSlump", &DesignState::deTempSlump},
    {"perdLavSlump", &DesignState::perdLavSlump},
    {"Aggregato", &DesignState::Aggregato},
    {"dMax", &DesignState::dMax},
    {"varANatFrant", &DesignState::varANatFrant},
    {"mvAggregato", &DesignState::mvAggregato},
    {"TipoVagli", &DesignState::TipoVagli},
    {"numeroDiAggregati", &DesignState::numeroDiAggregati},
    {"contaAggregati", &DesignState::contaAggregati},
    {"numAggregato", &DesignState::numAggregato},
    {"grafico", &DesignState::grafico},
    {"dosaggioCemento", &DesignState::dosaggioCemento},
    {"dettagliAggregati", &DesignState::dettagliAggregati},
    {"difAcqua", &DesignState::difAcqua},
    {"qtAggregatoUmiditaTot", &DesignState::qtAggregatoUmiditaTot},
    {"tpoAdditivo", &DesignState::tpoAdditivo},
    {"valAdditivo", &DesignState::valAdditivo},
    {"ritardante", &DesignState::ritardante},
    {"valRitardantePerc", &DesignState::valRitardantePerc},
    {"valRidPRitardante", &DesignState::valRidPRitardante},
    {"qtAcquaIde", &DesignState::qtAcquaIde},
    {"qtAcqua", &DesignState::qtAcqua},
    {"qtCemento", &DesignState::qtCemento},
    {"qtLitAggregato", &DesignState::qtLitAggregato},
    {"qtAggregato", &DesignState::qtAggregato},
    {"ariaIntIng", &DesignState::ariaIntIng},
    {"rckFinale", &DesignState::rckFinale},
    {"rck1", &DesignState::rck1},
    {"rck3", &DesignState::rck3},
    {"rck7", &DesignState::rck7},
    {"ritiroStandard", &DesignState::ritiroStandard},
    {"maxRiscaldamento", &DesignState::maxRiscaldamento},
    {"valClasseEspRck", &DesignState::valClasseEspRck},
    {"rckSelPrec", &DesignState::rckSelPrec},
    {"rFlesTrazVal", &DesignState::rFlesTrazVal},
    {"Scassero", &DesignState::Scassero},
    {"tempSlump", &DesignState::tempSlump},
    {"fluidificanti", &DesignState::fluidificanti},
    {"valFluidificanti", &DesignState::valFluidificanti},
    {"valRidFLuidificante", &DesignState::valRidFLuidificante},
    {"RckArrot", &DesignState::RckArrot},
    {"classeFuoriTerra", &DesignState::classeFuoriTerra},
    {"valClasseFuoriTerra", &DesignState::valClasseFuoriTerra},
    {"classeAgente", &DesignState::classeAgente},
    {"CloruroVal", &DesignState::CloruroVal},
};

}  // namespace

// Text has one call operator for each alternative of the member variant. std::visit calls the one
// that matches the row's member type and applies the pointer to the given state. An alternative
// added to CampoDesign with no matching operator here fails to compile.
std::string FieldRef::get(const DesignState& state) const {
    struct Text {
        const DesignState& s;
        // An Integer of 30 gives "30", and a negative value keeps its minus sign.
        std::string operator()(Integer DesignState::*m) const { return std::to_string(s.*m); }
        // std::to_string would print a double with six decimals, giving "0.500000" for 0.5, so
        // doubles go through basic::numberTextPoint instead.
        std::string operator()(double DesignState::*m) const { return basic::numberTextPoint(s.*m); }
        std::string operator()(std::string DesignState::*m) const { return s.*m; }
        std::string operator()(bool DesignState::*m) const { return s.*m ? "True" : "False"; }
    };
    // Text holds only a reference to the state, so the state is not copied for the visit.
    return std::visit(Text{state}, member);
}

// The span views the static array itself, so callers walk the rows in table order and may keep the
// addresses of the elements.
std::span<const FieldRef> designFields() { return fields; }

// "rckSel" is found in the exact pass. "RCKSEL" and "rcksel" fail that pass and match in the
// second one, where both sides are upper-cased. A name that is not in the table is scanned twice
// and gives nullptr.
const FieldRef* findField(std::string_view name) {
    for (const auto& field : fields) {
        if (field.name == name) return &field;
    }
    // No two names differ only in letter case, so the first match is the one.
    auto wanted = basic::upper(name);
    // The wanted name is upper-cased once before this loop, but each row's name is upper-cased
    // again at every comparison.
    for (const auto& field : fields) {
        if (basic::upper(field.name) == wanted) return &field;
    }
    return nullptr;
}

// Two variants compare equal only when they hold the same alternative and equal member pointers.
// So &DesignState::rckSel, an Integer member, finds the row "rckSel" and can never match a double,
// text or bool row.
const FieldRef* findField(const FieldRef::Member& member) {
    for (const auto& field : fields) {
        if (field.member == member) return &field;
    }
    return nullptr;
}

}  // namespace session
