#pragma once
// The aggregate slots: the chosen aggregates, their order and what the last
// combinations made of them. They belong to the grading, live for the whole
// run and are never cleared as a whole: each step overwrites what it
// computes. The codes entry writes codiciAggregati; the combination, the
// chart rows, the two after-mix sheets and the batch sheet read the rest.

#include <array>
#include <string>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"

namespace grading {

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

// The slots of this run.
SlotAggregati& slotAggregati();

// The archive record of an aggregate code. A code no longer in the archive
// is a run-time error that names it.
db::Recordset leggiAggregato(db::Connection& connection, const std::string& codice);

// What keeps an archive record out of a combination, as the words that
// follow "ha in archivio": its first number that is none (an infinity, or
// no density at all, as an older program stored "inf" and "nan" typed on
// the sheet: "un valore non numerico per Massa volumica"), else an
// absorption or a density out of its limits, with the value and the
// limits; "" when the combination can use every number it reads.
std::string difettoInArchivio(const db::Recordset& record);

// Loads slots 0..numeroDiAggregati-1 from their records on the connection.
// A record without a maximum size is refused naming its code (the ideal
// curve divides by it).
void caricaSlot(db::Connection& connection);
// Fills ordineAggregati, finest first, from the Dmax and fineness modulus
// of slots 0..numeroDiAggregati-1.
void ordinaVettori();

// Each aggregate's saturated surface-dry mass per cubic metre, by slot, the
// same on the chart, the sheets and the batch sheet: its weight percentage
// of qtAggregato, rounded half up, the masses of the first n positions
// adding up to qtAggregato (to their percentages' share of it) by the
// largest remainders.
std::array<basic::Integer, 8> masseSSA(const SlotAggregati& slot, int n, basic::Integer qtAggregato);

}  // namespace grading
