#pragma once
// Answers of the strength class, the acceptance control and impermeability.
// Each runs after the dispatcher's prologue and reads FormResponse.

#include "platform/basic/numbers.h"
#include "rules/acceptance_control.h"
#include "rules/cover.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace questions {

// An edition's way of working out the cover (rules::calcolaCopriferro in
// this one): the editions look up different pieces of the class.
using CalcoloCopriferro = rules::Copriferro (*)(const rules::TabelleRiferimento& tabelle,
                                                const session::DesignState& stato, basic::Integer tipStr);

// Whether the chosen cement lets the user ask for the strength class
// (Rck, or fck for cylinders); tells the user the largest one when not.
bool resistenzaRaggiungibile(double richiesta);
void risposta11();   // "11": the characteristic strength class
void risposta12();   // "12": acceptance control A or B
void risposta12B();  // "12_B": the producer's standard deviation
// "13": impermeable concrete, then the cover by the edition's rule (Tpo 1
// reinforced, 2 prestressed), whose warnings it shows.
void risposta13(CalcoloCopriferro calcolaCopriferro);
// The limit (a/c)1 of the target strength rck28 under the control given,
// the governing ratio lowered to it, and its panel line.
void limiteResistenzaRichiesta(rules::TipoControllo controllo);
// The exposure-class questions that follow the acceptance control.
inline constexpr const char* finestraEsposizione = "frmQuery0_5";

}  // namespace questions
