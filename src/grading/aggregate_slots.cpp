/*
 * Copies archive figures into the slot columns, orders the slots by Dmax and fineness modulus, and
 * turns percentages into whole masses and whole volume percentages. The calls depend on each other
 * in order: caricaSlot fills the columns that ordinaVettori compares, and masseSSA and
 * percentualiVolumeDaPeso reach slots only through the positions in ordineAggregati.
 */
#include "grading/aggregate_slots.h"

#include <algorithm>
#include <vector>

#include "grading/combination_sieves.h"
#include "grading/whole_shares.h"

namespace grading {

using session::rigaAssorbimento;
using session::rigaDMax;
using session::rigaMassaVolumica;
using session::rigaModuloFinezza;
using session::SlotAggregati;
using session::slotCombinato;

void caricaSlot(SlotAggregati& slot, std::span<const AggregatoInArchivio> aggregati) {
    for (std::size_t s = 0; s < aggregati.size(); ++s) {
        const AggregatoInArchivio& a = aggregati[s];
        // Addresses column s of one row. The column is bounds-checked with at, so more aggregates
        // than slot columns throws std::out_of_range.
        auto colonna = [&](int riga) -> double& { return slot.vetAggregati[static_cast<std::size_t>(riga)].at(s); };
        for (int i = 0; i < numeroVagli; ++i) colonna(i) = a.trattenuti[static_cast<std::size_t>(i)];
        colonna(rigaDMax) = a.dMax;
        colonna(rigaModuloFinezza) = a.moduloFinezza;
        colonna(rigaMassaVolumica) = a.massaVolumica;
        // An aggregate with no absorption figure loads as 0.
        colonna(rigaAssorbimento) = a.assorbimento.value_or(0);
        slot.nomiAggregati.at(s) = a.nome;
    }
}

void ordinaVettori(SlotAggregati& slot, int n) {
    auto& ordine = slot.ordineAggregati;
    const auto& v = slot.vetAggregati;
    // Every entry, the seventh included, starts as the empty marker slotCombinato. The sort only
    // rewrites the first six.
    for (int j = 0; j <= 6; ++j) ordine[static_cast<std::size_t>(j)] = slotCombinato;

    for (int i = 0; i < n; ++i) {
        // Slot i goes before the first entry that is empty or has a larger
        // Dmax or a larger fineness modulus.
        std::array<basic::Integer, 7> nuovo{};
        std::size_t posto = 0;
        bool collocato = false;
        const auto si = static_cast<std::size_t>(i);
        // Each existing entry is copied into nuovo, and i is inserted before the first entry it
        // does not follow. Example: ordine is [0, empty…]. If slot 1 has Dmax 16 and modulus 3
        // against slot 0's 8 and 2, it follows 0 and lands before the empty entry, giving [0, 1,
        // …]. If its modulus were 1, it would land first, giving [1, 0, …].
        for (std::size_t j = 0; j < 6; ++j) {
            const basic::Integer b = ordine[j];
            const auto sb = static_cast<std::size_t>(b);
            const bool precede = b != slotCombinato && v[rigaDMax][si] >= v[rigaDMax][sb] &&
                                 v[rigaModuloFinezza][si] >= v[rigaModuloFinezza][sb];
            if (!collocato && !precede) {
                nuovo[posto++] = static_cast<basic::Integer>(i);
                collocato = true;
            }
            nuovo[posto++] = b;
        }
        // Only six entries are copied back, so nuovo[6] is dropped. With at most six slots sorted,
        // that dropped entry is an empty marker.
        for (std::size_t j = 0; j < 6; ++j) ordine[j] = nuovo[j];
    }
}

std::array<basic::Integer, 8> masseSSA(const SlotAggregati& slot, int n, basic::Integer qtAggregato) {
    auto posto = [&](int p) { return static_cast<std::size_t>(slot.ordineAggregati.at(static_cast<std::size_t>(p))); };
    std::vector<double> esatte;
    esatte.reserve(static_cast<std::size_t>(std::max(n, 0)));
    // The exact mass is qtAggregato times the weight percentage over 100; for example, 1800 at 35
    // % gives 630.
    for (int p = 0; p < n; ++p) esatte.push_back(qtAggregato * static_cast<double>(slot.percPeso.at(posto(p))) / 100);
    const std::vector<long long> masse = quoteIntere(esatte, basic::roundHalfUp);
    // Slots that are not among the first n positions stay at 0.
    std::array<basic::Integer, 8> perSlot{};
    for (int p = 0; p < n; ++p) perSlot.at(posto(p)) = basic::toInteger(masse[static_cast<std::size_t>(p)]);
    return perSlot;
}

std::array<basic::Integer, 8> percentualiVolumeDaPeso(const SlotAggregati& slot, int n,
                                                      const std::vector<double>& pesi) {
    auto posto = [&](int p) { return static_cast<std::size_t>(slot.ordineAggregati.at(static_cast<std::size_t>(p))); };
    std::vector<double> volumi;
    double somma = 0;
    for (int p = 0; p < n; ++p) {
        const double densita = slot.vetAggregati[rigaMassaVolumica].at(posto(p));
        // A slot with no positive density gets zero volume instead of a division by zero.
        volumi.push_back(densita > 0 ? pesi.at(static_cast<std::size_t>(p)) / densita : 0);
        somma += volumi.back();
    }
    // Example: weights 60 and 40 with densities 2.5 and 2.0 give volumes 24 and 20, which are
    // about 54.5 % and 45.5 % of their sum of 44.
    for (double& v : volumi) v = somma > 0 ? v / somma * 100 : 0;
    const std::vector<long long> intere = quoteIntere(volumi, basic::roundHalfEven);
    std::array<basic::Integer, 8> perSlot{};
    for (int p = 0; p < n; ++p) perSlot.at(posto(p)) = basic::toInteger(intere[static_cast<std::size_t>(p)]);
    return perSlot;
}

std::vector<basic::Integer> masseSSAInOrdine(const SlotAggregati& slot, int n, basic::Integer qtAggregato) {
    const std::array<basic::Integer, 8> perSlot = masseSSA(slot, n, qtAggregato);
    std::vector<basic::Integer> masse;
    masse.reserve(static_cast<std::size_t>(n));
    // Entry p belongs to the slot at position p of ordineAggregati, not to slot p.
    for (int p = 0; p < n; ++p)
        masse.push_back(perSlot.at(static_cast<std::size_t>(slot.ordineAggregati.at(static_cast<std::size_t>(p)))));
    return masse;
}

}  // namespace grading
