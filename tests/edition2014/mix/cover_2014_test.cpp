/*
 * Checks how edition2014::calcolaCopriferro picks the cover for a "+"-joined list of exposure
 * classes: tipo chooses the ClasEspCopriferro column, and a cover already held in the design
 * stands when it is larger. Each case also pins the exact list of warnings.
 */
#include "edition2014/mix/cover.h"

#include "mix_2014_fixture.h"

namespace {

class Cover2014 : public Mix2014Test {};

// This warning is expected both for an empty class and for a class with no row, such as XZ9.
const char* const kSenzaRiga =
    "Si è verificato un errore sull'estrazione del copriferro relativo alla classe di esposizione selezionata";

// With tipo 1, XC4 reads 30. With tipo 2, XF3's 40 beats XC4's 35. A prior 33 beats XC4's 30.
TEST_F(Cover2014, LooksUpTheFirstTwoClassesAndKeepsTheLargest) {
    struct Case {
        const char* classe;
        basic::Integer tipo;
        basic::Integer prima;
        basic::Integer attesa;
        std::vector<std::string> messaggi;
    } cases[] = {
        {"XC4", 1, 0, 30, {}},
        {"XC4", 1, 33, 33, {}},
        {"XC4+XF3", 2, 0, 40, {}},
        {"XC4+XF3+XA2", 1, 0, 30, {}},  // the third class is not looked up
        {"X0", 1, 7, 7, {}},            // X0 asks for no cover, though its row exists
        {"", 1, 0, 0, {kSenzaRiga}},
        {"XC4+XZ9", 1, 0, 30, {kSenzaRiga}},
        {"XC4", 3, 0, 0, {"Errore nell'inserimento della tipologia di truttura per la estrazione del copriferro"}},
        {"XS1", 1, 0, 12, {}},  // 12.5 to the even neighbour
        {"XS2", 1, 0, 14, {}},
    };
    for (const Case& c : cases) {
        state().classeEsposizione = c.classe;
        // The prior cover is seeded on each pass, so no case inherits the previous result.
        state().dimeCopriferro = c.prima;
        const rules::Copriferro copriferro = edition2014::calcolaCopriferro(tables(), state(), c.tipo);
        // The warnings are compared as a whole vector, so both their order and their count matter.
        EXPECT_EQ(copriferro.avvisi, c.messaggi) << c.classe;
        EXPECT_EQ(copriferro.dimeCopriferro, c.attesa) << c.classe;
    }
}

}  // namespace
