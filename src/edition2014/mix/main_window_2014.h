#pragma once
// What the earlier edition's main window and its start show otherwise: its
// caption, its background picture, the Aggregati command of its one-series
// archive and the one sieve series of its charts.

#include "platform/forms/window.h"

namespace edition2014 {

inline constexpr const char* kTitoloFinestraPrincipale =
    "  ------- @@ Tessa 2014 - MIX DESIGN@@ -------- Windows 7 Ready ";
// The picture beside the program's working folder; when it cannot be read
// the built-in backdrop stays.
inline constexpr const char* kImmagineFinestraPrincipale = ".\\ImmTessa.bmp";

// Gives the main window (built as the current edition builds it) the
// earlier edition's caption, picture and commands: Aggregati and Carica
// shown, Aggregati opening the earlier archive.
void adattaFinestraPrincipale(forms::Window& principale);

// Makes the earlier edition's one sieve series the series of every chart.
void registraMix2014();

}  // namespace edition2014
