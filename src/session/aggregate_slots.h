#pragma once
// The aggregate slots: the chosen aggregates, their order and what the last
// combinations made of them. They live for the whole run and are never
// cleared as a whole: each step overwrites what it computes. The codes
// answer writes codiciAggregati; the combination writes the names and the
// figures of the archive rows it read, and what it made of them; the chart
// rows, the two after-mix sheets and the batch sheet, given the slots, read
// the rest.

#include <array>
#include <string>

#include "platform/basic/numbers.h"

namespace session {

// Columns of vetAggregati beyond the six aggregate slots.
inline constexpr int slotCombinato = 6;  // automatic combination; also "empty" in ordineAggregati
inline constexpr int slotPersonale = 7;  // custom combination
// Rows of a column beyond the twenty sieve positions.
inline constexpr int rigaDMax = 20;
inline constexpr int rigaModuloFinezza = 21;
inline constexpr int rigaMassaVolumica = 22;
inline constexpr int rigaAssorbimento = 23;

struct SlotAggregati {
    // vetAggregati[row][column]: rows 0..19 cumulative % retained per sieve
    // position, then Dmax, fineness modulus, density (kg/l), absorption (%).
    std::array<std::array<double, 9>, 25> vetAggregati{};
    std::array<std::string, 7> codiciAggregati{};     // by slot 0..5
    std::array<std::string, 7> nomiAggregati{};       // by slot: the archive's names the combination read
    std::array<basic::Integer, 8> ordineAggregati{};  // position -> slot, finest first; 6 empty
    std::array<double, 8> quotaAggregati{};           // share 0..1 in its combination step, by slot
    std::array<basic::Integer, 8> percVolume{};       // by slot
    std::array<basic::Integer, 8> percPeso{};         // by slot
    std::array<double, 8> percPersonale{};            // typed custom weight %, by slot
    std::array<double, 22> vetIdeale{};               // ideal passing % per position (last step)
    std::array<double, 25> vetMiscela{};              // working grading of one step
    basic::Integer passoCorrente = 0;
    basic::Integer primoPasso = 0;  // first step that combined, -1 none
    basic::Integer ultimoPasso = 0;
    double sommaVolDensita = 0;

    bool operator==(const SlotAggregati&) const = default;
};

// The slots of the session in use.
SlotAggregati& slotAggregati();

}  // namespace session
