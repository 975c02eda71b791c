#pragma once
// The requirements that follow from the exposure class: its minimum
// strength, its water/cement limit on the curve of the design, and the two
// limits that depend on entrained air.

#include <optional>

#include "platform/basic/numbers.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace rules {

// What the exposure class requires of the design.
struct DatiClasse {
    basic::Integer rckCE = 0;            // the class's minimum cube strength
    basic::Integer valClasseEspRck = 0;  // that strength raised for entrained air
    double accValCE = 0;                 // the class's limit as it stood before
    // The limit on the design's curve (its lowest ratio for a class strength
    // above the curve), never above the class's own.
    double valClasseEsposizione = 2;
};
DatiClasse calcolaDatiClasseEsp(const TabelleRiferimento& tabelle, const session::DesignState& stato);

// The limits restored after the exposure class (RipristinaAcRckSel):
// ACRcksel and ACRiferimentoVap for the present air reduction.
struct LimitiRipristinati {
    double ACRcksel = 2;
    double ACRiferimentoVap = 2;
    // The steam limit restored: below 2 a limit to show, 0 none, after
    // which both steam limits hold 2 (rapACScassero as well).
    double limiteVapore = 0;
    std::optional<double> rapACScassero;
};
LimitiRipristinati RipristinaAcRckSel(const TabelleRiferimento& tabelle, const session::DesignState& stato);
// The limits restored from the strength limit and the steam limit worked
// out, whichever edition's way.
LimitiRipristinati limitiRipristinati(double ACRcksel, double ACRiferimentoVap);

}  // namespace rules
