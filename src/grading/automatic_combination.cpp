#include "grading/automatic_combination.h"

#include <vector>

#include "grading/aggregate_slots.h"
#include "grading/whole_shares.h"

namespace grading {

namespace {

using session::rigaMassaVolumica;
using session::SlotAggregati;
using session::slotCombinato;

constexpr std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Each combining step's coarse member takes its share of what the coarser
// ones left, rounded down; the fine member of the first combining step
// takes the rest, so a run that combined adds up to 100.
void percentualiVolume(SlotAggregati& slot, int n) {
    basic::Integer resto = 100;
    for (int p = n - 1; p >= 0; --p) {
        const int s = slot.ordineAggregati[u(p)];
        const double q = slot.quotaAggregati[u(s)];
        basic::Integer& volume = slot.percVolume[u(s)];
        if (p >= slot.primoPasso && q > 0) {
            volume = basic::toInteger(basic::intFloor(resto * q));
            resto = static_cast<basic::Integer>(resto - volume);
        } else if (p == slot.primoPasso - 1) {
            volume = resto;
        } else {
            volume = 0;
        }
    }
}

// Each weight percentage rounded by itself, halves to even; the largest
// remainders of the exact shares then make them add up to 100.
void percentualiPeso(SlotAggregati& slot, int n) {
    slot.sommaVolDensita = 0;
    for (int p = 0; p < n; ++p) {
        const int s = slot.ordineAggregati[u(p)];
        slot.sommaVolDensita += slot.percVolume[u(s)] * slot.vetAggregati[rigaMassaVolumica][u(s)];
    }
    std::vector<double> esatte;
    for (int p = 0; p < n; ++p) {
        const int s = slot.ordineAggregati[u(p)];
        const basic::Integer volume = slot.percVolume[u(s)];
        // With no densities in the records there is nothing to weigh by.
        esatte.push_back(volume <= 0 || !(slot.sommaVolDensita > 0)
                             ? 0
                             : volume * slot.vetAggregati[rigaMassaVolumica][u(s)] / slot.sommaVolDensita * 100);
    }
    const std::vector<long long> pesi = quoteIntere(esatte, basic::roundHalfEven);
    for (int p = 0; p < n; ++p) slot.percPeso[u(slot.ordineAggregati[u(p)])] = basic::toInteger(pesi[u(p)]);
}

}  // namespace

basic::Integer costanteBolomey(basic::Integer slumpGet, const std::string& Aggregato) {
    const bool naturale = Aggregato == "Naturale";
    if (slumpGet == 1) return naturale ? 8 : 10;
    if (slumpGet == 2 || slumpGet == 3) return naturale ? 10 : 12;
    return naturale ? 12 : 14;
}

std::optional<CurvaIdeale> curvaDelDesign(const session::DesignState& state) {
    const double totale = static_cast<double>(state.qtCemento) + state.qtAggregato;
    const double C = state.dosaggioCemento && totale != 0 ? 100.0 * state.qtCemento / totale : 0;
    if (state.grafico == "Fuller") return CurvaIdeale{0, C, 1.0 / 2};
    if (state.grafico == "Bolomey")
        return CurvaIdeale{double(costanteBolomey(state.slumpGet, state.Aggregato)), C, 1.0 / 2};
    if (state.grafico == "Cubica") return CurvaIdeale{0, C, 1.0 / 3};
    return std::nullopt;
}

SlotAggregati combinazioneAutomatica(const session::DesignState& state, SlotAggregati slot,
                                     std::span<const AggregatoInArchivio> aggregati) {
    const int n = static_cast<int>(aggregati.size());
    caricaSlot(slot, aggregati);
    ordinaVettori(slot, n);

    bool trovato = false;
    slot.passoCorrente = 1;
    slot.ultimoPasso = 1;
    slot.primoPasso = -1;
    if (const std::optional<CurvaIdeale> curva = curvaDelDesign(state)) {
        for (int k = 1; k < n; ++k) {
            slot.passoCorrente = static_cast<basic::Integer>(k);
            const int fine = k == 1 ? slot.ordineAggregati[0] : slotCombinato;
            vettoreCombinato(slot, state.TipoVagli, slot.ordineAggregati[u(k)], fine, *curva, trovato);
        }
    }

    percentualiVolume(slot, n);
    percentualiPeso(slot, n);
    return slot;
}

}  // namespace grading
