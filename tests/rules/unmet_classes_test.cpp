// The classes asked of a finished design that its certified class does not
// reach, and what the user is told.

#include "rules/rules_fixture.h"
#include "rules/strength_classes.h"
#include "rules/unmet_classes.h"

using namespace rules;

namespace {

using UnmetClasses = RulesTest;

// Flattens each unmet class into an (origine, classe) pair, so a whole result can be compared with
// one EXPECT_EQ, order included.
std::vector<std::pair<OrigineClasse, basic::Integer>> elenco(const ClassiNonRaggiunte& mancate) {
    std::vector<std::pair<OrigineClasse, basic::Integer>> classi;
    for (const ClasseNonRaggiunta& c : mancate.classi) classi.emplace_back(c.origine, c.classe);
    return classi;
}

TEST_F(UnmetClasses, CertifiedClassAgainstTheExposureClassAndTheRequest) {
    using Classi = std::vector<std::pair<OrigineClasse, basic::Integer>>;
    const auto esposizione = OrigineClasse::esposizione;
    const auto richiesta = OrigineClasse::richiesta;
    // The three rck inputs go straight into the design state. certified is the certificata
    // expected back. expected lists the unmet classes with the exposure class before the request,
    // as in the "both" row.
    struct Case {
        const char* name;
        const char* specimens;
        double kDelta;
        basic::Integer rckFinale, rckCE, rckSel;
        basic::Integer certified;
        Classi expected;
    };
    // Cylinder rows state every class by its fck. In the "fck 32" row, the exposure class's Rck 45
    // is expected back as 35, while a request of 30 is met by 30 itself.
    const Case cases[] = {
        {"Rck 40 under the class's 45", "Cubici", 5.6, 46, 45, 30, 40, {{esposizione, 45}}},
        {"Rck 45 under the 55 asked", "Cubici", 3.5, 49, 35, 55, 45, {{richiesta, 55}}},
        {"both", "Cubici", 3.5, 44, 45, 55, 40, {{esposizione, 45}, {richiesta, 55}}},
        {"both reached", "Cubici", 3.5, 49, 45, 45, 45, {}},
        {"no class, nothing asked", "Cubici", 3.5, 24, 0, 0, 20, {}},
        // C32/40 under C35/45, named by its fck; the fck 30 asked is met.
        {"fck 32 under the class's Rck 45", "Cilindrici", 2.8, 35, 45, 30, 32, {{esposizione, 35}}},
        // C30/37 meets XC4 under UNI EN 206 (Rck 37) by its pair.
        {"fck 30 meets Rck 37", "Cilindrici", 2.8, 33, 37, 30, 30, {}},
        {"fck 28 under the 30 asked", "Cilindrici", 2.8, 31, 30, 30, 28, {{richiesta, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // fresh() resets the state for each row, so fields a row does not set cannot carry over
        // from the previous row.
        fresh();
        session::DesignState& s = state();
        s.Cubici = c.specimens;
        s.kDelta = c.kDelta;
        s.rckFinale = c.rckFinale;
        s.rckCE = c.rckCE;
        s.rckSel = c.rckSel;
        const ClassiNonRaggiunte mancate = classiNonRaggiunte(s, kClassi);
        EXPECT_EQ(mancate.certificata, c.certified);
        EXPECT_EQ(elenco(mancate), c.expected);
        // The message is empty exactly when no class is unmet, so a design that reaches every
        // class tells the user nothing.
        EXPECT_EQ(avvisoClassiNonRaggiunte(mancate, s).empty(), c.expected.empty());
    }
}

// The message joins its lines with \r. The exposure class is named from classeEsposizione, and
// with cylinder specimens all three classes appear as fck values.
TEST_F(UnmetClasses, TheMessageNamesEachClassWhereItComesFromAndTheWayOn) {
    session::DesignState& s = state();
    s.Cubici = "Cilindrici";
    s.classeEsposizione = "XD3";
    s.kDelta = 2.8;
    s.rckFinale = 31;
    s.rckCE = 45;
    s.rckSel = 30;
    EXPECT_EQ(avvisoClassiNonRaggiunte(classiNonRaggiunte(s, kClassi), s),
              "Il calcestruzzo non raggiunge la classe di resistenza richiesta: con il cemento scelto raggiunge la "
              "classe fck 28 N/mm².\rLa classe di esposizione XD3 richiede fck 35 N/mm².\rLa resistenza richiesta ai "
              "fini statici è fck 30 N/mm².\rCon Indietro si può scegliere un cemento di classe di resistenza "
              "superiore, una resistenza richiesta inferiore o una classe di esposizione meno severa, se l'ambiente "
              "lo consente.");
}

}  // namespace
