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
        // A tie leaves the unit with the earlier share, whichever way the
        // rounding went. 34 + 34 + 33 = 101: of the two halves rounded up,
        // the later gives.
        {{33.5, 33.5, 33}, {34, 33, 33}},
        // 12 + 12 + 75 = 99: of the two halves rounded down, the earlier
        // takes.
        {{12.5, 12.5, 75}, {13, 12, 75}},
        // 26 × 3 + 24 = 102: the four halves all rounded up, the last two
        // give.
        {{25.5, 25.5, 25.5, 23.5}, {26, 26, 25, 23}},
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
        // 899,5 + 899,5: the half is a half (900 each), and the later gives
        // the kg that makes 1799.
        {1799, {0, 50, 50}, {0, 900, 899}},
        // 658,8 + 219,6 + 951,6: 659 + 220 + 952 = 1831; the two remainders
        // of 0,4 tie, and the later, 951,6, gives.
        {1830, {52, 36, 12}, {951, 659, 220}},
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

TEST(WholeShares, VolumesOfACombinationByWeightFollowTheDensities) {
    // By position, finest first; the positions are slots 3, 1, 0 and 2.
    struct CasoVolumi {
        std::vector<double> densita;
        std::vector<double> pesi;
        std::vector<basic::Integer> attese;
    };
    const CasoVolumi casi[] = {
        // 25 / 2,65 + 10 / 2,66 + 15 / 2,68 + 50 / 2,70 = 37,309 l: 25,29,
        // 10,08, 15,00 and 49,64 %.
        {{2.65, 2.66, 2.68, 2.70}, {25, 10, 15, 50}, {25, 10, 15, 50}},
        // 25 + 16,67 l: 60 and 40 %.
        {{2.0, 3.0}, {50, 50}, {60, 40}},
        // Typed decimals: 12,264 + 24,545 l, 33,32 and 66,68 %.
        {{2.65, 2.75}, {32.5, 67.5}, {33, 67}},
        // 34 + 34 + 33 = 101: of the two halves rounded up, the coarser
        // gives; 12 + 12 + 75 = 99: of the two halves rounded down, the
        // finer takes. Either way the unit goes to the finer aggregate.
        {{2.65, 2.65, 2.65}, {33.5, 33.5, 33}, {34, 33, 33}},
        {{2.65, 2.65, 2.65}, {12.5, 12.5, 75}, {13, 12, 75}},
        // 5 + 15 + 20 l: 12,5, 37,5 and 50 %, halves to even 12, 38 and 50
        // (halves up: 13 + 38 + 50 = 101, then 13, 37 and 50).
        {{2.6, 2.6, 2.4}, {13, 39, 48}, {12, 38, 50}},
        // No densities, or volumes that add up to none: nothing to share.
        {{0, 0}, {40, 60}, {0, 0}},
        {{4.0, 2.0}, {200, -100}, {0, 0}},
    };
    const std::array<basic::Integer, 8> ordine{3, 1, 0, 2, 6, 6, 6, 6};
    for (const CasoVolumi& c : casi) {
        session::SlotAggregati slot;
        slot.ordineAggregati = ordine;
        const int n = static_cast<int>(c.pesi.size());
        std::array<basic::Integer, 8> attese{};
        for (std::size_t p = 0; p < c.pesi.size(); ++p) {
            const auto s = static_cast<std::size_t>(ordine[p]);
            slot.vetAggregati[session::rigaMassaVolumica][s] = c.densita[p];
            attese[s] = c.attese[p];
        }
        EXPECT_EQ(percentualiVolumeDaPeso(slot, n, c.pesi), attese) << c.pesi[0] << " " << c.densita[0];
    }
}

}  // namespace
