/*
 * Checks calcolaCopriferro against the rules fixture's tables. For each exposure class joined by
 * "+", it takes the largest cover for the structure type and never goes below the held
 * dimeCopriferro. A class without a row adds a warning, a wrong type adds one warning per class,
 * and a class whose cover field is empty throws DatoMancante.
 */
#include "rules/cover.h"
#include "rules/reference_lookup.h"
#include "rules/rules_fixture.h"

using namespace rules;

namespace {

using Cover = RulesTest;

const char* kNoRow =
    "Si è verificato un errore sull'estrazione del copriferro relativo alla classe di esposizione selezionata";
const char* kWrongType = "Errore nell'inserimento della tipologia di truttura per la estrazione del copriferro";

TEST_F(Cover, LargestCoverOfTheClassesOfTheDesign) {
    struct Case {
        const char* cls;
        basic::Integer type;
        basic::Integer held;
        basic::Integer cover;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"XC4+XF3", 1, 0, 30, {}},
        {"XC4+XF3", 2, 0, 40, {}},
        {"XA2+XC4+XF3", 1, 0, 40, {}},
        {"XC4", 1, 50, 50, {}},  // never lowered
        {"", 1, 0, 0, {}},
        // The acid-protected class looks up XA3 and nothing else.
        {"XA3 + protezione antiacidi", 1, 0, 45, {}},
        {"XF3+XA3 + protezione antiacidi", 2, 0, 50, {}},
        // A class without a row: its warning, and the others still count.
        {"XC4+XZ9", 1, 0, 30, {kNoRow}},
        {"XC4+XF3", 3, 10, 10, {kWrongType, kWrongType}},
    };
    // fresh() is called before each case so that the state and messages of one case do not reach
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls + std::string(" type ") + std::to_string(c.type));
        fresh();
        state().classeEsposizione = c.cls;
        state().dimeCopriferro = c.held;
        const Copriferro copriferro = calcolaCopriferro(tables(), state(), c.type);
        // With type 3, each of the two classes warns once, and the held 10 is returned unchanged.
        EXPECT_EQ(copriferro.avvisi, c.messages);
        EXPECT_EQ(copriferro.dimeCopriferro, c.cover);
    }
}

TEST_F(Cover, EmptyCoverFieldStopsTheStep) {
    state().classeEsposizione = "XC4+XD9";
    state().dimeCopriferro = 20;
    // A class with no row only warns, but XD9 must stop the step with DatoMancante. Reaching FAIL
    // means no exception was thrown.
    try {
        calcolaCopriferro(tables(), state(), 1);
        FAIL() << "no error";
    } catch (const DatoMancante& e) {
        // The message must name both the ClasEspCopriferro field and the class that was being
        // looked up.
        EXPECT_NE(std::string(e.what()).find("ClasEspCopriferro"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("XD9"), std::string::npos) << e.what();
    }
}

}  // namespace
