// Nuovo: the start window closes, the structure question opens, the
// standard, counters and limits are back at their start and the panel's
// class line is cleared in the normal colour.

#include <map>
#include <set>
#include <string>

#include "panel/panel_lines.h"
#include "session/design_fields.h"
#include "support/field_values.h"
#include "support/painted_panel.h"
#include "wizard/wizard_fixture.h"

namespace {

class NewDesign : public WizardTest {
protected:
    // Every field as Nuovo leaves it, by name.
    static std::map<std::string, std::string> fieldsAfterNuovo(const session::DesignState& before) {
        state() = before;
        nuovo();
        std::map<std::string, std::string> after;
        for (const auto& field : session::designFields()) after[std::string(field.name)] = field.get(state());
        return after;
    }
};

// The fields a new design leaves as the previous one left them: the design
// state's fields marked kept, and the exposure working value the guided
// tree writes only when it asks for it.
const std::set<std::string> kCarriedOver = {
    "accValCE", "dimeCopriferro", "CenereOFumo", "deVaporePres",  "deVaporeVelo",    "acVapOri",
    "CemGen",   "rckMaxScassero", "Inte2",       "slumpCentText", "valClasseEspRck", "valClasseFuoriTerra",
};

// Nuovo on a design where every field holds something else than a new
// design gives it: the fields a design carries over keep their values,
// every other field is as Nuovo leaves a program just started.
TEST_F(NewDesign, CarriesOverItsFieldsAndStartsEveryOtherAfresh) {
    const auto fresh = fieldsAfterNuovo(session::DesignState{});
    session::DesignState before;
    for (const auto& field : session::designFields()) {
        const std::string& now = fresh.at(std::string(field.name));
        testing_support::scriviCampo(before, field.member,
                                     {.intero = static_cast<basic::Integer>(now == "7" ? 8 : 7),
                                      .reale = now == "0.45" ? 0.46 : 0.45,
                                      .testo = now + "old",
                                      .flag = now != "True"});
    }
    const auto after = fieldsAfterNuovo(before);
    for (const auto& field : session::designFields()) {
        const std::string name(field.name);
        EXPECT_EQ(after.at(name), kCarriedOver.contains(name) ? field.get(before) : fresh.at(name)) << name;
    }
    for (const std::string& name : kCarriedOver) EXPECT_TRUE(after.contains(name)) << name << " is no field";
}

// A new design starts from the program's start values but for the
// standard, two limits, the strength percentages and the window asking.
TEST_F(NewDesign, StartsFromTheStartValuesWithItsOwnStandardLimitsAndPercentages) {
    const session::DesignState start;
    const auto fresh = fieldsAfterNuovo(start);
    const std::map<std::string, std::string> ownValues = {
        {"TabForm", "2"},        {"TipoNorma", "1"},      {"ACImpermeabile", "2"}, {"ACRiferimentoPrec", "2"},
        {"modRck18h", "100"},    {"modRck1gg", "100"},    {"modRck3gg", "100"},    {"modRck7gg", "100"},
        {"modRck28gg", "100"},   {"modTemp1gg5", "100"},  {"modTemp3gg5", "100"},  {"modTemp7gg5", "100"},
        {"modTemp28gg5", "100"}, {"modTemp1gg35", "100"}, {"modTemp3gg35", "100"}, {"modTemp7gg35", "100"},
        {"modTemp28gg35", "100"}};
    for (const auto& field : session::designFields()) {
        const std::string name(field.name);
        EXPECT_EQ(fresh.at(name), ownValues.contains(name) ? ownValues.at(name) : field.get(start)) << name;
    }
}

TEST_F(NewDesign, ClearsTheClassAndOpensTheStructureQuestion) {
    forms::app().runEvent([] { forms::form("frmQuery1").show(); });
    auto& s = state();
    s.TipoNorma = 2;
    s.ACRcksel = 0.45;
    s.acVap3gg = 0.5;
    s.ggScassero = 3;
    s.contaAggregati = 4;
    s.classeAgente = "XA2";
    panel::getClasseEsp("XC4", 0.5);
    panel::getFine(true);

    nuovo();

    EXPECT_EQ(loaded("frmQuery1"), nullptr);
    EXPECT_TRUE(shown("frmQuery2"));
    EXPECT_EQ(s.TipoNorma, 1);
    EXPECT_EQ(s.ACRcksel, 2);
    EXPECT_EQ(s.acVap3gg, 2);
    EXPECT_EQ(s.ggScassero, 0);
    EXPECT_EQ(s.contaAggregati, 1);
    EXPECT_EQ(s.classeAgente, "");
    EXPECT_FALSE(testing_support::pannelloDipinto().control("lblClasseEsposizione").visible);
    EXPECT_EQ(panel("lblClasseEsposizioneVal"), "");
    EXPECT_EQ(testing_support::pannelloDipinto().control("lblClasseEsposizioneVal").foreColor,
              forms::coloreTestoPulsante);
}

}  // namespace
