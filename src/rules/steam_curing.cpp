/*
 * Steam-curing answers are taken to cube figures, scaled by the age's percentage p to a 28-day
 * strength, and looked up on the chosen cement's curve.
 */
#include "rules/steam_curing.h"

#include <algorithm>

#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"

namespace rules {

basic::Integer massimoVapore(const session::DesignState& s, basic::Integer p) {
    const basic::Integer massimo = intM(rckMaxConAria(s) / 100.0 * p);
    return session::provini(s) == session::Provini::cubi ? massimo : intM(massimo * kFattoreCilindroCubo);
}

LimiteVapore limiteVapore(const TabelleRiferimento& tabelle, const session::DesignState& s, double richiesta,
                          basic::Integer p) {
    LimiteVapore limite;
    const double cubo = session::provini(s) == session::Provini::cubi ? richiesta : richiesta * kFattoreCuboCilindro;
    // Never below the rckVapore already recorded in the state.
    limite.rckVapore = intM(std::max<double>(s.rckVapore, cubo));
    const basic::Integer centuplo = basic::toInteger(static_cast<long long>(limite.rckVapore) * 100);
    // E.g. rckVapore 30 at p 60: 3000 / 60 gives rckrif 50.
    limite.rckrif = intM(static_cast<double>(centuplo) / p);
    // With a 20 % air loss: 50 × 100 / 80 = 62.5, which arrotonda takes to 62.
    const double conAria = arrotonda(perAria(limite.rckVapore * 100.0 / p, s.valRiduzioneAerante));
    const double cercata = std::min<double>(s.additivoAerante ? conAria : limite.rckrif, s.rckMax);
    limite.limite = acCementoScelto(tabelle, s, cercata);
    return limite;
}

}  // namespace rules
