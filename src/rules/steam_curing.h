#pragma once
// Steam curing: the strengths asked after the cycle at 18 hours, 1, 3, 7
// and 28 days, each against the percentage p of the 28-day strength that
// the cycle gives at that age. The largest strength a question accepts,
// and what an answer sets: the 28-day strength it needs and that age's
// limit on the chosen cement's curve.

#include "platform/basic/numbers.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace rules {

// The largest strength asked at an age: p % of rckMax (lowered for
// entrained air, rckMaxConAria), to the nearest whole; for cylinders 0,8
// of it, to the nearest whole again.
basic::Integer massimoVapore(const session::DesignState& stato, basic::Integer percentuale);

// What a strength asked at an age sets. rckVapore: the largest asked so
// far, in cube figures (a cylinder strength divided by 0,8), to the
// nearest whole. rckrif: the 28-day strength it needs, rckVapore × 100 / p.
// The age's limit: the largest ratio of the chosen cement's 28-day curve
// reaching that strength, raised for air with entrained air, but never
// above rckMax.
struct LimiteVapore {
    basic::Integer rckVapore = 0;
    basic::Integer rckrif = 0;
    double limite = 2;
};
LimiteVapore limiteVapore(const TabelleRiferimento& tabelle, const session::DesignState& stato, double richiesta,
                          basic::Integer percentuale);

}  // namespace rules
