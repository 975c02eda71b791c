#pragma once
// The lines that several answers show together once a rule has settled
// them, read from the design state.

#include "platform/basic/numbers.h"

namespace panel {

// The binder: the cement, and the addition when there is one.
void mostraLegante(double qtCemento, basic::Integer CenereOFumo);
// The quantities of the mix: air, water, binder and aggregate volume.
void mostraQuantita();
// (a/c)min and the final strength: the class asked for when it governs
// (unless the design is certified a lower class, the one its mix reaches),
// else the final strength less its margin.
void mostraResistenzaFinale();
// The removal data (ratio, age and band, strength), then as
// mostraResistenzaFinale.
void mostraDatiScassero();
// The finished mix after mostraQuantita: density, aggregate mass and
// volume, the final strength, and the result lines in the colour of a
// finished mix.
void mostraMixFinito();
// The exposure class with the limits its requirements set: the class line,
// the steam limit the class requirements restored when below 2, and (a/c)1.
void mostraRequisitiClasse(double limiteVapore);
// A design reloaded: the panel shown, with the main quantities of the
// design; the other lines stay as they are.
void mostraDesignCaricato();

}  // namespace panel
