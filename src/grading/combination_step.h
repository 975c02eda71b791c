#pragma once
// One step of the automatic combination: a coarse and a fine member are
// mixed so that the fineness modulus of the mixture equals that of the
// ideal curve at the coarse member's maximum size. The result goes to the
// combined slot (column 6), which is the fine member of the next step.

#include "platform/basic/numbers.h"
#include "session/aggregate_slots.h"

namespace grading {

// The constants of the ideal curve:
// P(d) = max(((d/D)^n (100 - A) + A - C) / (100 - C) x 100, 0).
struct CurvaIdeale {
    double AbP = 0;      // A, Bolomey constant in %, 0 for Fuller and Cubica
    double CbP = 0;      // C, cement share in %, 0 without cement dosage
    double elevato = 0;  // n, 1/2 or 1/3
};

// Ideal passing % at size d for maximum size D.
double passanteIdeale(double d, double D, const CurvaIdeale& curva);

// The step passoCorrente of the run on the sieves of the series tipoVagli:
// vetGhiaia the coarse slot, vetSabbia the fine one (6 from step 2 on).
// Writes vetIdeale, the shares, column 6, ultimoPasso and primoPasso;
// Trovato turns true at the first combination.
void vettoreCombinato(session::SlotAggregati& slot, basic::Integer tipoVagli, int vetGhiaia, int vetSabbia,
                      const CurvaIdeale& curva, bool& Trovato);

}  // namespace grading
