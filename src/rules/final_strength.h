#pragma once
// The final strength of a design read off the curve of the design at the
// governing ratio, and the two answers that settle it before the mix:
// no flexural requirement under steam curing, and the flexural strength.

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

// The final strength under steam curing without flexural or tensile
// requirement; shows (a/c)min and the final strength.
void calcolaRckFinale();
// The edition's rounding of the final strength to a class
// (CorreggiDatiFinali in this edition).
using Correzione = void (*)();
void calcolaRckFinaleCon(Correzione correggiDatiFinali);
// The flexural answer (FormResponse): the limit (a/c)4 and, under steam
// curing, the final strength; opens the next question.
void calcolaFlessionedashell();
void calcolaFlessionedashellCon(Correzione correggiDatiFinali);

// Shows (a/c)min and the final strength: the class asked for when it
// governs, else the final strength less its margin.
void mostraResistenzaFinale();
// Shows the removal data (ratio, age and band, strength), then as
// mostraResistenzaFinale.
void mostraDatiScassero();

}  // namespace rules
