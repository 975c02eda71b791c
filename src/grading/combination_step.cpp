#include "grading/combination_step.h"

#include <algorithm>
#include <cmath>

#include "grading/combination_sieves.h"

namespace grading {

namespace {

using session::rigaDMax;
using session::rigaMassaVolumica;
using session::rigaModuloFinezza;
using session::SlotAggregati;
using session::slotCombinato;

constexpr std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The coarse member cannot reach the ideal modulus: it is dropped. Before
// any combination of the run it stands alone in the combined slot.
void scartaGrosso(SlotAggregati& slot, int g, int f, bool trovato) {
    slot.quotaAggregati[u(g)] = 0;
    if (trovato) return;
    slot.quotaAggregati[u(f)] = 0;
    for (std::size_t j = 0; j <= rigaMassaVolumica; ++j)
        slot.vetAggregati[j][slotCombinato] = slot.vetAggregati[j][u(g)];
    slot.ultimoPasso = slot.passoCorrente;
}

}  // namespace

double passanteIdeale(double d, double D, const CurvaIdeale& c) {
    const double p = (std::pow(d / D, c.elevato) * (100 - c.AbP) + c.AbP - c.CbP) / (100 - c.CbP) * 100;
    return std::max(p, 0.0);
}

void vettoreCombinato(SlotAggregati& slot, basic::Integer tipoVagli, int vetGhiaia, int vetSabbia,
                      const CurvaIdeale& curva, bool& Trovato) {
    auto& v = slot.vetAggregati;
    const int g = vetGhiaia;
    const int f = vetSabbia;
    const double D = v[rigaDMax][u(g)];
    const double Fg = v[rigaModuloFinezza][u(g)];
    const double Fs = v[rigaModuloFinezza][u(f)];
    // Both are guaranteed by the loading and by a completed design; checked
    // here so that a bad record cannot turn into infinities on the chart.
    if (!(D > 0)) throw basic::RuntimeError("diametro massimo nullo dell'aggregato " + slot.codiciAggregati.at(u(g)));
    if (!(curva.CbP < 100)) throw basic::RuntimeError("dosaggio degli aggregati nullo");

    const int a = dimensioniNum(D, tipoVagli);

    double F = 0;
    for (int s = numeroVagli - 1; s >= a; --s) {
        const double P = passanteIdeale(dimensioneVaglio(s, tipoVagli), D, curva);
        slot.vetIdeale[u(s)] = P;
        if (vaglioModuloFinezza(s, tipoVagli)) F += std::min(100 - P, 100.0);
    }
    F /= 100;

    if (F >= Fg || !(Fs < F)) {
        scartaGrosso(slot, g, f, Trovato);
        return;
    }

    const double qf = (Fg - F) / (Fg - Fs);
    const double qg = 1 - qf;
    slot.quotaAggregati[u(f)] = qf;
    slot.quotaAggregati[u(g)] = qg;
    // The aggregate an earlier step left alone in the combined slot is the
    // fine member now: it takes the fine share.
    double& quotaSola = slot.quotaAggregati[u(slot.ordineAggregati.at(u(slot.ultimoPasso)))];
    if (quotaSola == 0 && slot.passoCorrente > 1) quotaSola = qf;

    for (int s = numeroVagli - 1; s >= a; --s) slot.vetMiscela[u(s)] = v[u(s)][u(g)] * qg + v[u(s)][u(f)] * qf;
    slot.vetMiscela[rigaDMax] = D;
    slot.vetMiscela[rigaModuloFinezza] = F;
    slot.vetMiscela[rigaMassaVolumica] = v[rigaMassaVolumica][u(g)] * qg + v[rigaMassaVolumica][u(f)] * qf;
    for (int j = 0; j <= rigaMassaVolumica; ++j) v[u(j)][slotCombinato] = j < a ? 0 : slot.vetMiscela[u(j)];

    Trovato = true;
    slot.ultimoPasso = slot.passoCorrente;
    if (slot.primoPasso < 0) slot.primoPasso = slot.passoCorrente;
}

}  // namespace grading
