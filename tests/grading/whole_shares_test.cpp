// Whole weight percentages and masses that add up as their exact shares do.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "grading/aggregate_slots.h"
#include "grading/whole_shares.h"
#include "platform/basic/numbers.h"

using namespace grading;

namespace {

struct Caso {
    std::vector<double> esatte;
    std::vector<long long> attese;
};

TEST(WholeShares, PercentagesAddUpTo100ByTheLargestRemainders) {
    const Caso casi[] = {
        // Already 100 after rounding halves to even: kept.
        {{12.5, 13.5, 74}, {12, 14, 74}},
        {{40, 60}, {40, 60}},
        // 34 + 34 + 33 = 101: of the two halves rounded up, the first gives.
        {{33.5, 33.5, 33}, {33, 34, 33}},
        // 26 × 3 + 24 = 102: two of the four halves give.
        {{25.5, 25.5, 25.5, 23.5}, {25, 25, 26, 24}},
        // 33 × 3 = 99: the largest decimal takes.
        {{33.3, 33.3, 33.4}, {33, 33, 34}},
        // 52 + 36 + 13 = 101: the share rounded up the most gives.
        {{51.69, 35.78, 12.53}, {52, 36, 12}},
        // An aggregate left out stays out.
        {{0, 49.5, 50.5}, {0, 50, 50}},
        {{0, 0}, {0, 0}},
    };
    for (const Caso& c : casi) EXPECT_EQ(quoteIntere(c.esatte, basic::roundHalfEven), c.attese) << c.esatte[1];
}

TEST(WholeShares, MassesAddUpToTheAggregateMass) {
    struct CasoMasse {
        basic::Integer qtAggregato;
        std::array<basic::Integer, 8> percPeso;  // by slot
        std::array<basic::Integer, 8> attese;    // by slot
    };
    // Slot 1 first in the order, then 2, then 0.
    const CasoMasse casi[] = {
        // 1800 × 37 % = 666 exactly; 1800 × 63 % = 1134.
        {1800, {0, 37, 63}, {0, 666, 1134}},
        // 899,5 + 899,5: the half is a half (900 each), and the first gives
        // the kg that makes 1799.
        {1799, {0, 50, 50}, {0, 899, 900}},
        // 658,8 + 219,6 + 951,6: 659 + 220 + 952 = 1831, the first of the
        // two remainders of 0,4 gives.
        {1830, {52, 36, 12}, {952, 659, 219}},
        // 594,33 × 2 + 612,34: 594 + 594 + 612 = 1800, the largest decimal
        // takes.
        {1801, {34, 33, 33}, {613, 594, 594}},
    };
    for (const CasoMasse& c : casi) {
        session::SlotAggregati slot;
        slot.ordineAggregati = {1, 2, 0, 6, 6, 6, 6, 6};
        slot.percPeso = c.percPeso;
        EXPECT_EQ(masseSSA(slot, 3, c.qtAggregato), c.attese) << c.qtAggregato;
    }
}

}  // namespace
