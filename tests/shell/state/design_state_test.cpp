/*
 * Tests the design state the shell keeps between windows. The first three tests read and write
 * fields by name through the design_fields table, always as text. A default-built state gives the
 * start values. azzeraDatiMix is the first half of the reset for a new design, and
 * riordinaValoriIniziali is the second half, called after it. The last test stores texts in Cubici
 * and checks what shell::provini reads from them.
 */
#include "shell/design_state.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "shell/design_fields.h"

namespace {

using shell::DesignState;
using shell::FieldKind;

std::string valueOf(const DesignState& state, const char* name) {
    // An unknown name fails the test here but yields an empty string instead of dereferencing
    // null, so the caller's loop goes on to the remaining names.
    const auto* field = shell::findField(name);
    EXPECT_NE(field, nullptr) << name;
    return field ? field->get(state) : std::string();
}

// A state in which every field holds something no reset would write.
DesignState everyFieldSet() {
    DesignState state;
    for (const auto& field : shell::designFields()) {
        switch (field.kind()) {
        // These texts come back unchanged from fields that the reset keeps: CenereOFumo later
        // reads 7 and rckMaxScassero reads 0.45.
        case FieldKind::Integer: field.set(state, "7"); break;
        case FieldKind::Double: field.set(state, "0.45"); break;
        case FieldKind::String: field.set(state, "old"); break;
        case FieldKind::Boolean: field.set(state, "True"); break;
        }
    }
    return state;
}

TEST(DesignStateStart, SomeLimitsAndPercentagesStayZeroUntilTheFirstDesign) {
    const DesignState state;
    // Start values in text form: integers as digits, booleans as False, and an empty string for
    // TabForm.
    const std::map<std::string, std::string> expected = {
        {"ACRiferimento", "2"},  {"valClasseEsposizione", "2"}, {"ACRcksel", "2"},  {"ACFlesTraz", "2"},
        {"rapACScassero", "2"},  {"ACRiferimentoVap", "2"},     {"acVap18h", "2"},  {"acVap28gg", "2"},
        {"ACImpermeabile", "0"}, {"ACRiferimentoPrec", "0"},    {"modRck18h", "0"}, {"modRck28gg", "0"},
        {"modTemp1gg5", "0"},    {"modTemp28gg35", "0"},        {"TipoNorma", "0"}, {"contaAggregati", "1"},
        {"CemGen", "GEN"},       {"additivoAerante", "False"},  {"TabForm", ""},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(valueOf(state, name.c_str()), value) << name;
    }
}

TEST(DesignStateNewDesign, ResetsAllButTheCarriedOverFields) {
    const std::set<std::string> keptByReset = {// carried over from the previous design
                                               "accValCE", "dimeCopriferro", "CenereOFumo", "deVaporePres",
                                               "deVaporeVelo", "acVapOri", "CemGen", "rckMaxScassero", "Inte2",
                                               "slumpCentText", "valClasseEspRck",
                                               // left to the second half of the step
                                               "TipoNorma", "comStr3", "contaAggregati",
                                               // working texts of the exposure questions
                                               "classeFuoriTerra", "valClasseFuoriTerra", "classeAgente"};
    const std::map<std::string, std::string> newValue = {
        {"ACImpermeabile", "2"}, {"ACRiferimentoPrec", "2"}, {"modRck18h", "100"},    {"modRck1gg", "100"},
        {"modRck3gg", "100"},    {"modRck7gg", "100"},       {"modRck28gg", "100"},   {"modTemp1gg5", "100"},
        {"modTemp3gg5", "100"},  {"modTemp7gg5", "100"},     {"modTemp28gg5", "100"}, {"modTemp1gg35", "100"},
        {"modTemp3gg35", "100"}, {"modTemp7gg35", "100"},    {"modTemp28gg35", "100"}};

    const DesignState before = everyFieldSet();
    // A copy, so that before keeps the set values to compare the kept fields against after the
    // reset.
    DesignState state = before;
    state.azzeraDatiMix();

    // A default-built state gives the expected value of every field the reset neither keeps nor
    // sets anew.
    const DesignState start;
    for (const auto& field : shell::designFields()) {
        std::string name(field.name);
        // Kept fields come first, then the listed new values, then the start value. For example,
        // TipoNorma is kept and reads 7, and modRck18h reads 100.
        std::string expected = keptByReset.contains(name) ? field.get(before)
                               : newValue.contains(name)  ? newValue.at(name)
                                                          : field.get(start);
        EXPECT_EQ(field.get(state), expected) << name;
    }
}

TEST(DesignStateNewDesign, SecondHalfSetsStandardCountersAndLimits) {
    DesignState state = everyFieldSet();
    state.azzeraDatiMix();
    // Runs on the half-reset state, where kept fields such as TipoNorma and comStr3 still hold 7
    // and old.
    state.riordinaValoriIniziali();

    // TipoNorma goes from the kept 7 to 1 and comStr3 from old to empty. CenereOFumo keeps 7 and
    // rckMaxScassero keeps 0.45.
    const std::map<std::string, std::string> expected = {
        {"TipoNorma", "1"},
        {"contaAggregati", "1"},
        {"comStr3", ""},
        {"classeFuoriTerra", ""},
        {"classeAgente", ""},
        {"ggScassero", "0"},
        {"ACRiferimento", "2"},
        {"ACImpermeabile", "2"},
        {"acVap7gg", "2"},
        {"ACRiferimentoPrec", "2"},
        // still as the previous design left them until their questions come
        {"deVaporePres", "old"},
        {"deVaporeVelo", "old"},
        {"deVaporeTemp", ""},
        {"CenereOFumo", "7"},
        {"dimeCopriferro", "7"},
        {"slumpCentText", "old"},
        {"rckMaxScassero", "0.45"}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(valueOf(state, name.c_str()), value) << name;
    }
}

// The specimen texts the windows store, in any letter case, and what the
// rules and the record make of the rest.
TEST(DesignStateSpecimens, TextsReadAsCubesCylindersOrNotGiven) {
    // Letter case is ignored but spaces and shortened words are not: Cubi and " Cubici" both read
    // as not given, while Cylinder reads as cylinders.
    const std::pair<const char*, shell::Provini> cases[] = {
        {"Cubici", shell::Provini::cubi},         {"CUBICI", shell::Provini::cubi},
        {"Cilindrici", shell::Provini::cilindri}, {"cilindrici", shell::Provini::cilindri},
        {"Cylinder", shell::Provini::cilindri},   {"CYLINDER", shell::Provini::cilindri},
        {"", shell::Provini::nonIndicati},        {"Cubi", shell::Provini::nonIndicati},
        {" Cubici", shell::Provini::nonIndicati},
    };
    for (const auto& [text, expected] : cases) {
        // A new state for each case, so that no earlier text is left in Cubici.
        DesignState state;
        state.Cubici = text;
        EXPECT_EQ(shell::provini(state), expected) << '"' << text << '"';
    }
}

}  // namespace
