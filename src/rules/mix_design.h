#pragma once
// The final proportioning of a design, run on the aggregate-density answer:
// governing ratio, quantities, final and early strengths, flexural and
// tensile strength, shrinkage, temperature rise and strength development.

#include <functional>
#include <string>

#include "rules/final_strength.h"
#include "session/design_state.h"

namespace rules {

// The type key of the temperature-rise table: "CEM I", or the type up to
// and including the letter after "/" ("CEM II/A-L" gives "CEM II/A").
std::string chiaveTipoCemento(const std::string& tpoCemento);

// Kf, the flexural strength per root of the cube strength, by the
// aggregate type.
inline constexpr double kKfNaturale = 0.7;
inline constexpr double kKfFrantumato = 0.8;
// kt, the tensile per flexural strength: the higher value above a cube
// strength of 20.
inline constexpr double kKtAlto = 0.6;
inline constexpr double kKtBasso = 0.5;
inline double coefficienteKt(double resistenza) { return resistenza > 20 ? kKtAlto : kKtBasso; }

// Kf from the aggregate type, then the flexural and tensile strength of
// rckFinale (two decimals, cut) and kt.
void resistenzeFlessioneTrazione(session::DesignState& s);
// ritiroStandard, interpolated between the columns of the two whole
// aggregate/binder ratios around the mix's own; outside 3 to 10 (or
// without binder) it keeps its value.
void calcolaRitiro(session::DesignState& s);
// maxRiscaldamento from the cement's heat of hydration at 7 days.
void calcolaRiscaldamento(session::DesignState& s);
// rck1, rck3, rck7: the curve of the design at the governing ratio.
void resistenzeIniziali(session::DesignState& s);
// modTemp..5 and modTemp..35: strength development at 5-9 and 31-37 °C.
void sviluppoTemperature(session::DesignState& s);

// The proportioning from the quantities on: `quantita` works out the
// quantities at the governing ratio; then the final strength from the curve
// (by the edition's variant) and its class (the edition's rounding); when
// the class moved the ratio, the quantities again at the final ratio; then
// the early, flexural and tensile strengths, shrinkage, heat and strength
// development.
void proporziona(const std::function<void()>& quantita, VarianteFinale variante, Correzione correggiDatiFinali);

}  // namespace rules
