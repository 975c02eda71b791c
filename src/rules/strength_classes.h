#pragma once
// Strength classes: the final strength snapped to a class plus the margin,
// and cube/cylinder conversion. The class rounding is one for both
// editions; each edition hands over its classes, pairs and numbers as a
// ClassiEdizione.

#include <array>
#include <optional>
#include <span>

#include "platform/basic/numbers.h"
#include "rules/reference_lookup.h"
#include "session/air_entrainment.h"
#include "session/design_state.h"

namespace rules {

// The cylinder strength of a concrete per its cube strength: fck = 0.8 Rck.
// A cube value comes from a cylinder one by dividing by it, except where a
// rule multiplies by the inverse (1.25, exact in binary, unlike 0.8): the
// two differ in the last bit.
inline constexpr double kFattoreCilindroCubo = 0.8;
inline constexpr double kFattoreCuboCilindro = 1 / kFattoreCilindroCubo;

// A cube strength class and the cylinder class paired with it.
struct CoppiaClassi {
    basic::Integer cubo;
    basic::Integer cilindro;
};

// Where a cylinder design's cube class without a cylinder pair moves to,
// up when rounding up and down when rounding down: converting it would
// leave the margin alone as the final strength.
enum class ClasseSenzaCoppia {
    cuboDelleCoppie,   // the nearest cube class of the pairs (one the list may lack)
    classeDellaLista,  // the nearest class of the list rounded over that has a pair
};

// What an edition's class rounding works with.
struct ClassiEdizione {
    // The classes of each standard, ascending, each list ending with 115:
    // rounding up counts it, rounding down and arrotondaConcem do not.
    std::span<const basic::Integer> uni11104;
    std::span<const basic::Integer> uniEn206;
    // Ascending by cube class; read backwards the first pair wins.
    std::span<const CoppiaClassi> coppie;
    // The share of strength that entrained air leaves, by which the class
    // and its margin are divided before the curve is asked for them: a
    // fixed share, or none for the design's own (quotaAria).
    std::optional<double> quotaAriaFissa;
    ClasseSenzaCoppia senzaCoppia;
};

// This edition's classes and pairs.
inline constexpr std::array<basic::Integer, 21> kClassiUni11104{15, 20, 25, 30, 35, 37, 40, 45,  50,  55, 60,
                                                                65, 70, 75, 80, 85, 90, 95, 100, 105, 115};
inline constexpr std::array<basic::Integer, 15> kClassiUniEn206{15, 20, 25, 30, 37, 45,  50, 55,
                                                                60, 67, 75, 85, 95, 105, 115};
inline constexpr std::array<CoppiaClassi, 18> kCoppieClassi{{
    {10, 8},
    {15, 12},
    {20, 16},
    {25, 20},
    {30, 25},
    {35, 28},
    {37, 30},
    {40, 32},
    {45, 35},
    {50, 40},
    {55, 45},
    {60, 50},
    {67, 55},
    {75, 60},
    {85, 70},
    {95, 80},
    {105, 90},
    {115, 100},
}};
inline constexpr ClassiEdizione kClassi{
    .uni11104 = kClassiUni11104,
    .uniEn206 = kClassiUniEn206,
    .coppie = kCoppieClassi,
    .quotaAriaFissa = session::kQuotaResistenzaAerante,
    .senzaCoppia = ClasseSenzaCoppia::cuboDelleCoppie,
};

// The share of strength the design's entrained air leaves,
// (100 − valRiduzioneAerante) / 100; a loss of 100 % or more is refused.
double quotaAria(const session::DesignState& stato);

// The classes of the standard norma (2 UNI EN 206, any other UNI 11104),
// with class 115 or without it.
std::span<const basic::Integer> listaClassi(const ClassiEdizione& classi, basic::Integer norma, bool con115);

enum class Verso { su, giu };
// The class of the ascending list for valore. Upward: the first class from
// the second on that is at or above valore; downward: the class before the
// first class from the second on that is above valore (the first class
// when the second is). Beyond them all, the last class. Rounding up thus
// never gives the first class of a list of two or more (15 up is 20).
// A valore at or below 0, or an empty list, gives valore unchanged.
basic::Integer arrotondaClasse(basic::Integer valore, std::span<const basic::Integer> lista, Verso verso);

// tipo 1: cube class to cylinder class; tipo 2: the way back; 0 when the
// value is no class of the pairs or tipo is neither.
double ConvRFck(double valore, basic::Integer tipo, const ClassiEdizione& classi);
// A strength of the other specimen (tipo as ConvRFck's): the class paired
// with it, else the strength converted by the cylinder factor (halves
// upward).
double altraSpecie(double valore, basic::Integer tipo, const ClassiEdizione& classi);
// The same each way, by the edition's pairs or by this edition's.
double fckDiClasse(double rck, const ClassiEdizione& classi);
double rckDiClasse(double fck, const ClassiEdizione& classi);
double fckDiClasse(double rck);
double rckDiClasse(double fck);
// The final strength of the cube class classe in the design's figures: the
// class for cubes, the cylinder class paired with it for cylinders, plus
// the margin intM(kDelta).
basic::Integer resistenzaDiClasse(const session::DesignState& stato, basic::Integer classe,
                                  const ClassiEdizione& classi);

// The final strength of a design and the governing ratio it goes with.
struct DatiFinali {
    basic::Integer rckFinale = 0;
    double ACRiferimento = 2;
};

// The final data rounded: rckFinale less the margin (in cube figures) up to
// a class, plus the margin, in the figures of the design's specimens; the
// ratio becomes the ratio of that class unless the required strength or
// the exposure class governs. Without a curve point for the class (and
// no limit) the class below it is taken and the ratio stays.
DatiFinali CorreggiDatiFinali(const TabelleRiferimento& tabelle, const session::DesignState& stato, DatiFinali dati,
                              const ClassiEdizione& classi);
// The design's rckFinale as margin + the class at or above rckFinale −
// margin, over the list without 115 (for cylinders the cylinder strength
// of that class).
basic::Integer arrotondaConcem(const session::DesignState& stato, const ClassiEdizione& classi);

}  // namespace rules
