#pragma once
// Strength classes: the final strength snapped to a class plus the margin,
// cube/cylinder conversion, and the strength reachable at formwork removal.

#include "platform/basic/numbers.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace rules {

// The cylinder strength of a concrete per its cube strength: fck = 0.8 Rck.
// A cube value comes from a cylinder one by dividing by it, except where a
// rule multiplies by the inverse (1.25, exact in binary, unlike 0.8): the
// two differ in the last bit.
inline constexpr double kFattoreCilindroCubo = 0.8;
inline constexpr double kFattoreCuboCilindro = 1 / kFattoreCilindroCubo;

// Class lists of the standard (TipoNorma), with and without the class 115.
const char* listaClassi(basic::Integer norma, bool con115);
// tipo 1: cube class to cylinder class; tipo 2: the way back; 0 when the
// value is no class of the table or tipo is neither.
double ConvRFck(double valore, basic::Integer tipo);
// An edition's table of cube/cylinder class pairs (ConvRFck in this one).
using CoppieClassi = double (*)(double valore, basic::Integer tipo);

// The class lists and the cube/cylinder classes of an edition.
struct ClassiEdizione {
    const char* (*listaClassi)(basic::Integer norma, bool con115);
    CoppieClassi convRFck;
};
inline constexpr ClassiEdizione kClassi{listaClassi, ConvRFck};

// The final strength of a design and the governing ratio it goes with.
struct DatiFinali {
    basic::Integer rckFinale = 0;
    double ACRiferimento = 2;
};

// The final data rounded: rckFinale up to a class plus the margin, in the
// figures of the design's specimens; the ratio becomes the ratio of that
// class unless the required strength or the exposure class governs.
DatiFinali CorreggiDatiFinali(const TabelleRiferimento& tabelle, const session::DesignState& stato, DatiFinali dati);
// An edition's rounding of the final data (CorreggiDatiFinali in this one).
using Correzione = DatiFinali (*)(const TabelleRiferimento& tabelle, const session::DesignState& stato,
                                  DatiFinali dati);
// The design's rckFinale as margin + the class at or above rckFinale −
// margin (for cylinders the cylinder strength of that class).
basic::Integer arrotondaConcem(const session::DesignState& stato);
// A strength of the other specimen (tipo as ConvRFck's): the class that
// convRFck pairs with it, else the strength converted by the cylinder
// factor (halves upward).
double altraSpecie(double valore, basic::Integer tipo, CoppieClassi convRFck);
// The same by this edition's pairs, each way.
double fckDiClasse(double rck);
double rckDiClasse(double fck);
// The final strength of a cube class with the margin, in the design's
// figures: class + margine for cubes; for cylinders the cylinder class
// convRFck pairs with it + the cylinder margin intM(kDelta).
basic::Integer resistenzaDiClasse(const session::DesignState& stato, basic::Integer classe, basic::Integer margine,
                                  CoppieClassi convRFck);
// The strength of the design's curve at the ratio 0.30 and the age giorni,
// lowered for entrained air; with silica fume the 52.5 R curve counts 1.3
// times, cut to a whole number.
double rckAlRapportoMinimo(const TabelleRiferimento& tabelle, const session::DesignState& stato, basic::Integer giorni);
// rckMaxScassero: the strength reachable at the removal age.
double MaxScassero(const TabelleRiferimento& tabelle, const session::DesignState& stato);
// rapACScassero: the ratio whose curve at the removal age ggScassero shows
// the strength required of the standard curve (with silica fume and
// 52.5 R, that strength less its 1.3 factor).
double calcolaRapACScassero(const TabelleRiferimento& tabelle, const session::DesignState& stato, double richiesta);

}  // namespace rules
