#pragma once
// Acceptance control of the concrete's strength: the margin k·s between
// the mean and the characteristic strength that each type of control asks
// for, the target mean strength rck28 it gives, the limit (a/c)1 of that
// target, and the largest class a cement lets the user ask for.

#include "platform/basic/numbers.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace rules {

// Control A fixes the margin: 3,5 N/mm² on cubes, 2,8 on cylinders
// (anything but cubes); to the nearest whole, 4 and 3.
inline constexpr double kMargineControlloACubi = 3.5;
inline constexpr double kMargineControlloACilindri = 2.8;
inline constexpr basic::Integer kMargineInteroControlloACubi = 4;
inline constexpr basic::Integer kMargineInteroControlloACilindri = 3;
double margineControlloA(session::Provini provini);
// rck28 under control A, a cube strength: a cube class plus 4, or a
// cylinder class plus 3 taken to cubes, intM((fck + 3) / 0,8).
basic::Integer rck28ControlloA(basic::Integer rckSel, session::Provini provini);

// Control B: 1,4 times the producer's standard deviation s, taken as 0,8
// of that for cylinders.
inline constexpr double kFattoreScartoControlloB = 1.4;
double margineControlloB(double scarto, session::Provini provini);
// How an edition adds control B's margin to the class for rck28: rounded
// half up first, Int(kDelta + 0,5) (this edition), or as it is, the sum
// cut to a whole number (the earlier edition).
enum class SommaMargine { margineArrotondato, sommaTroncata };
basic::Integer rck28ControlloB(basic::Integer rckSel, double kDelta, SommaMargine somma);
// The mean strength Rcm28 = Rck + k·s that the deviation's window holds
// against rckMax: the class in cube figures (a cylinder class divided by
// 0,8) plus the margin as the window rounds it, which for cylinders is the
// cylinder margin, added as it is.
double rcm28ControlloB(basic::Integer rckSel, double margine, session::Provini provini);
// rckMax, the cube strength the cement reaches at the ratio 0,30, in the
// figures of the design's specimens, as the deviation's window names it
// when the mean strength lies above it: 0,8 of it for cylinders (anything
// but cubes).
double rckMaxNeiProvini(basic::Integer rckMax, session::Provini provini);
// The mean strength Rcm28 the summary panel shows, in the figures of the
// design's specimens: rck28 for cubes; for cylinders (anything but cubes),
// whose rck28 is a cube strength, the class plus the margin kDelta to the
// nearest whole (halves to even).
basic::Integer rcm28NeiProvini(const session::DesignState& stato);

// The largest class that may be asked of a cement reaching `raggiungibile`
// (rckMax, its curve at the ratio 0,30): that strength less the least
// margin, control A's on cubes (4); for cylinders 0,8 of it.
double resistenzaRichiestaMassima(double raggiungibile, session::Provini provini);

enum class TipoControllo { A, B };
// ACRcksel, the limit (a/c)1 of the target strength: with an addition
// (CenereOFumo 1 to 3) the curve scegliCurva gives, at rckSel with the
// margin kDelta (control A on cylinders: at rck28, already a cube strength,
// without one); with silica fume of type 4 the 52.5 R curve at rck28 / 1,3;
// otherwise the chosen cement's curve at rck28, raised for entrained air
// (rck28 × 100 formed as a 16-bit whole number).
double acResistenzaRichiesta(const TabelleRiferimento& tabelle, const session::DesignState& stato,
                             TipoControllo controllo);

}  // namespace rules
