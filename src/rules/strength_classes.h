#pragma once
// Strength classes: the final strength snapped to a class plus the margin,
// cube/cylinder conversion, and the strength reachable at formwork removal.

#include "platform/basic/numbers.h"

namespace rules {

// The cylinder strength of a concrete per its cube strength: fck = 0.8 Rck.
// A cube value comes from a cylinder one by dividing by it, except where a
// rule multiplies by the inverse (1.25, exact in binary, unlike 0.8): the
// two differ in the last bit.
inline constexpr double kFattoreCilindroCubo = 0.8;
inline constexpr double kFattoreCuboCilindro = 1 / kFattoreCilindroCubo;

// Class lists of the standard (TipoNorma), with and without the class 115.
const char* listaClassi(basic::Integer norma, bool con115);

// rckFinale rounded up to a class plus the margin, in the figures of the
// design's specimens; ACRiferimento becomes the ratio of that class unless
// the required strength or the exposure class governs.
void CorreggiDatiFinali();
// rckFinale = margin + the class at or above rckFinale − margin (for
// cylinders the cylinder strength of that class).
void arrotondaConcem();
// tipo 1: cube class to cylinder class; tipo 2: the way back; 0 when the
// value is no class of the table or tipo is neither.
double ConvRFck(double valore, basic::Integer tipo);
// A strength of the other specimen: the class paired with it, else the
// strength converted by the cylinder factor (halves upward).
double fckDiClasse(double rck);
double rckDiClasse(double fck);
// rckMaxScassero: the strength reachable at the removal age.
void MaxScassero();
// rapACScassero: the ratio whose curve at the removal age shows the
// strength required of the standard curve (with silica fume and 52.5 R,
// that strength less its 1.3 factor); ACRiferimento falls to it when lower.
void calcolaRapACScassero(double richiesta);

}  // namespace rules
