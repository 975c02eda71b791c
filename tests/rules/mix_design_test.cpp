/*
 * Tests the mix-design rules against the shared rules fixture. It covers the standard shrinkage
 * from the aggregate/binder quotient and the water/cement ratio, the maximum temperature rise from
 * the cement type and its share of the binder, and the key a cement type is looked up by.
 * Shrinkage takes only a Quantita and a ratio and may give no value, while the rise also reads the
 * cement type, code and addition from the session state. A table row that is missing surfaces as
 * DatoMancante.
 */
#include "rules/mix_design.h"
#include "rules/reference_lookup.h"
#include "rules/rules_fixture.h"

using namespace rules;

namespace {

using MixDesign = RulesTest;

// Fixture rows r5, r6: AC 0.4: 400, 350; 0.5: 500, 450; 0.6: 600, 550.
TEST_F(MixDesign, StandardShrinkage) {
    struct Case {
        double ratio;
        basic::Integer aggregate, binder;
        basic::Integer shrinkage;
    };
    const Case cases[] = {
        {0.42, 1850, 350, 386},                          // q = 5.2857 between r5 and r6 of AC 0.4
        {0.45, 1850, 350, 386},                          // 4.5 rounds to the even 4
        {0.48, 1850, 350, 486}, {0.55, 1850, 350, 586},  // 5.5 rounds to 6
        {0.42, 1015, 350, 7},                            // q = 2.9: kept
        {0.42, 3500, 350, 7},                            // q = 10: kept
        {0.42, 1850, 0, 7},                              // no binder: kept
    };
    // The design's own value, 7, where none is worked out.
    for (const Case& c : cases) {
        // The quotient q is aggregate over binder, e.g. 1850 / 350 = 5.2857; only these two
        // quantities matter here.
        const Quantita q{.qtCemento = c.binder, .qtAggregato = c.aggregate};
        EXPECT_EQ(calcolaRitiro(tables(), q, c.ratio).value_or(7), c.shrinkage)
            << c.ratio << " " << c.aggregate << "/" << c.binder;
    }
    // A ratio of 0.3 has no fixture row, so the look-up throws rather than giving an empty value.
    EXPECT_THROW(calcolaRitiro(tables(), Quantita{.qtCemento = 350, .qtAggregato = 1850}, 0.3), DatoMancante);
}

TEST_F(MixDesign, MaximumTemperatureRise) {
    struct Case {
        const char* type;
        basic::Integer addition;
        basic::Integer rise;
    };
    const Case cases[] = {
        {"CEM I", 0, 40},       // 300 × 350 / (1.1 × 2380) = 40.11
        {"CEM I", 2, 31},       // cement 271 of the binder
        {"CEM II/A-L", 0, 37},  // key CEM II/A, 280
    };
    // The mix mass in the rise's divisor is water plus cement plus aggregate: 180 + 350 + 1850 =
    // 2380.
    const Quantita quantita{.qtAcqua = 180, .qtCemento = 350, .qtAggregato = 1850};
    for (const Case& c : cases) {
        session::DesignState& s = state();
        s.tpoCemento = c.type;
        s.codCemento = "42.5 R";
        s.CenereOFumo = c.addition;
        EXPECT_EQ(calcolaRiscaldamento(tables(), s, quantita), c.rise) << c.type << " " << c.addition;
    }
    // The fixture has no maxRiscaldamento row for this type's key, so the error names both the
    // table and the key.
    state().tpoCemento = "CEM III/A";
    try {
        calcolaRiscaldamento(tables(), state(), quantita);
        FAIL() << "no error";
    } catch (const DatoMancante& e) {
        EXPECT_NE(std::string(e.what()).find("maxRiscaldamento"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("CEM III/A"), std::string::npos) << e.what();
    }
}

// Any suffix after the letter that follows the slash is dropped, as in "-L"; a type without a
// slash stays whole.
TEST(CementTypeKey, UpToTheLetterAfterTheSlash) {
    EXPECT_EQ(chiaveTipoCemento("CEM I"), "CEM I");
    EXPECT_EQ(chiaveTipoCemento("CEM II/A-L"), "CEM II/A");
    EXPECT_EQ(chiaveTipoCemento("CEM II/B-S"), "CEM II/B");
    EXPECT_EQ(chiaveTipoCemento("CEM III/B"), "CEM III/B");
    EXPECT_EQ(chiaveTipoCemento("CEM V/A"), "CEM V/A");
}

}  // namespace
