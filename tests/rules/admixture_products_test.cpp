// The dose an admixture's code carries, and the kg of an admixture: its
// dose in % of the cement, to the hundredth of a kilogram, a half
// hundredth upward.

#include <gtest/gtest.h>

#include <string>

#include "rules/admixture_products.h"

namespace {

TEST(AdmixtureDose, TheNumberAfterTheProductsLetters) {
    struct Case {
        const char* codice;
        double dose;
    };
    const Case cases[] = {
        {"PL 0.36", 0.36}, {"SR 0.8", 0.8}, {"SF 2.5", 2.5}, {"PL", 0}, {"", 0}, {"R", 0}, {"PL x", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(rules::doseDelCodice(c.codice), c.dose) << c.codice;
}

TEST(AdmixtureKg, TheDoseOfTheCementToTheHundredthHalvesUp) {
    struct Case {
        double dose, cemento;
        double kg;
    };
    const Case cases[] = {
        {1.5, 303, 4.55},   // 4,545: the half goes up, not to the even 4,54
        {2.5, 301, 7.53},   // 7,525
        {0.36, 375, 1.35},  // 1,35 exactly
        {0.8, 333, 2.66},   // 2,664
        {1.2, 337, 4.04},   // 4,044
        // 0,7 × 325 = 227,5 hundredths, which the binary product puts a hair
        // below the half: judged on its decimal figure, it goes up.
        {0.7, 325, 2.28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dose) + " % of " + std::to_string(c.cemento));
        EXPECT_EQ(rules::chiliAdditivo(c.dose, c.cemento), c.kg);
    }
}

}  // namespace
