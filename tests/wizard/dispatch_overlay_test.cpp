// Another edition's codes overlay the dispatcher's table.

#include <gtest/gtest.h>

#include <array>

#include "questions/question_families.h"
#include "support/headless_application.h"
#include "wizard/dispatch_table.h"

namespace {

// gestoreProva only serves as a handler address the overlay entries can be compared against.
int gestiti = 0;
void gestoreProva() { ++gestiti; }

TEST(DispatchOverlay, ReplacesAddsAndRemovesCodes) {
    const testing_support::FreshSession session;
    // The families are registered first so that the base table holds "2" and "3" with their own
    // handlers.
    questions::registraFamiglie();
    const wizard::Codice* base = wizard::cercaCodice("2");
    ASSERT_NE(base, nullptr);
    // One overlay replaces "2", adds "99_prova", and gives "3" a null handler. "3" is still found
    // afterwards, only without a handler.
    static constexpr std::array sovrapposti{
        wizard::Codice{"2", gestoreProva},
        wizard::Codice{"99_prova", gestoreProva},
        wizard::Codice{"3", nullptr},
    };
    wizard::sovrapponiCodici(sovrapposti);
    EXPECT_EQ(wizard::cercaCodice("2")->gestore, gestoreProva);
    EXPECT_NE(wizard::cercaCodice("99_prova"), nullptr);
    EXPECT_EQ(wizard::cercaCodice("3")->gestore, nullptr);
    // Removing the overlay brings back the very base entry for "2", drops the added code and
    // returns "3" to its handler.
    wizard::rimuoviSovrapposizione();
    EXPECT_EQ(wizard::cercaCodice("2"), base);
    EXPECT_EQ(wizard::cercaCodice("99_prova"), nullptr);
    EXPECT_NE(wizard::cercaCodice("3")->gestore, nullptr);
}

}  // namespace
