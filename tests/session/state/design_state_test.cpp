/*
 * Checks what a newly built DesignState holds, read through the text of its fields, and how
 * session::provini classifies the specimen text that the windows store.
 */
#include "session/design_state.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "session/design_fields.h"

namespace {

using session::DesignState;

// A missing field is reported as a failure and yields an empty string, so the caller's loop still
// checks the other names.
std::string valueOf(const DesignState& state, const char* name) {
    const auto* field = session::findField(name);
    EXPECT_NE(field, nullptr) << name;
    return field ? field->get(state) : std::string();
}

TEST(DesignStateStart, SomeLimitsAndPercentagesStayZeroUntilTheFirstDesign) {
    const DesignState state;
    // Several A/C limits start at 2 while the other limits and per cents start at 0, contaggregati
    // starts at 1 and CemGen starts as "GEN".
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

// The specimen texts the windows store, in any letter case, and what the
// rules and the record make of the rest.
TEST(DesignStateSpecimens, TextsReadAsCubesCylindersOrNotGiven) {
    // Only the whole words Cubici, Cilindrici or Cylinder match, in any letter case; the empty
    // text, a shortened word or a leading blank all read as not given.
    const std::pair<const char*, session::Provini> cases[] = {
        {"Cubici", session::Provini::cubi},         {"CUBICI", session::Provini::cubi},
        {"Cilindrici", session::Provini::cilindri}, {"cilindrici", session::Provini::cilindri},
        {"Cylinder", session::Provini::cilindri},   {"CYLINDER", session::Provini::cilindri},
        {"", session::Provini::nonIndicati},        {"Cubi", session::Provini::nonIndicati},
        {" Cubici", session::Provini::nonIndicati},
    };
    for (const auto& [text, expected] : cases) {
        // A fresh state for each case, so no earlier text carries over.
        DesignState state;
        state.Cubici = text;
        EXPECT_EQ(session::provini(state), expected) << '"' << text << '"';
    }
}

}  // namespace
