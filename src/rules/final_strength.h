#pragma once
// The final strength of a design read off the curve of the design at the
// governing ratio, and the two answers that settle it before the mix:
// no flexural requirement under steam curing, and the flexural strength.
// The rules write the design state only; the answers show the results.

namespace rules {

// Where the answers that settle the final strength differ from one another.
struct VarianteFinale {
    bool sovrappiuFumo = false;          // silica fume with 52.5 R: 1.3 more on top
    bool ariaArrotondata = false;        // with entrained air the strength is rounded, not cut
    bool cilindroDaClasse = false;       // cylinders governed by rckSel: its cube class + kDelta / 0.8
    bool curvaSoloConAriaOFumo = false;  // the curve counts only with entrained air or silica fume
                                         // with 52.5 R; otherwise rckFinale keeps its value
};

// rckFinale = the curve's strength at the governing ratio (lowered for air,
// times 1.3 for silica fume with 52.5 R), never below rckSel + kDelta;
// exactly that when the required strength governs. Reads the design
// connection.
void rckFinaleDallaCurva(VarianteFinale variante);
inline void rckFinaleDallaCurva(bool conSovrappiuFumo) {
    rckFinaleDallaCurva(VarianteFinale{.sovrappiuFumo = conSovrappiuFumo});
}

// The edition's rounding of the final strength to a class
// (CorreggiDatiFinali in this edition).
using Correzione = void (*)();

// The final strength under steam curing: the governing ratio of every
// limit, the curve's strength there and its class by the edition's
// rounding.
void calcolaRckFinale();
void calcolaRckFinaleCon(Correzione correggiDatiFinali);

// The class the finished design is certified never lies above the class
// its mix reaches: where the strength of the class in rckFinale plus the
// margin, in the design's own figures (cube, or cylinder as 0.8 of the
// cube), exceeds the curve's strength at the governing ratio by more than
// the look-ups' roundings (1 N/mm²), rckFinale takes the highest class of
// the edition's list the curve reaches there. A requirement or a rounded
// class above the top of the curve is thus not certified; the ratio stays.
void classeRaggiunta();

// The flexural strength required, in N/mm²: rckFlessioneSel, rckrif, the
// limit (a/c)4 and the governing ratio lowered to it.
void limiteFlessione(double richiesta);
// The final strength after the flexural limit under steam curing, as
// calcolaRckFinaleCon; where neither the required strength nor the class's
// own ratio settled it and the class's ratio governs, the class's minimum
// strength (for cylinders the cylinder strength of its class).
void rckFinaleFlessioneVapore(Correzione correggiDatiFinali);

}  // namespace rules
