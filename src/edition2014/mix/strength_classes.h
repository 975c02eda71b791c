#pragma once
// Strength classes of the earlier edition: its class lists (UNI 11104
// without class 37), its cube/cylinder table (with cube 70 and 90), the
// air scaling by the design's own reduction, and the limit of the required
// strength with a margin scaled for air in cube units.

#include "platform/basic/numbers.h"
#include "rules/exposure_requirements.h"
#include "rules/reference_lookup.h"
#include "rules/strength_classes.h"
#include "session/design_state.h"

namespace edition2014 {

// The strength loss that entrained air costs in this edition, in % (the
// current edition counts 20).
inline constexpr basic::Integer kRiduzioneAerante2014 = 15;

// The class list of the standard (TipoNorma 2 UNI EN 206, else UNI 11104),
// with class 115 for rounding up, without it for rounding down. UNI EN
// 206's is the current edition's; this edition's UNI 11104 list lacks 37.
const char* listaClassi(basic::Integer norma, bool con115);

// tipo 1: cube class to cylinder class; tipo 2: cylinder to cube; 0 for a
// value that is no class of the table or another tipo.
double ConvRFck(double valore, basic::Integer tipo);

// A strength of the other specimen: the class paired with it in this
// edition's table, else the strength converted by the cylinder factor
// (halves upward); never 0 for a strength above 0.
double fckDiClasse(double rck);
double rckDiClasse(double fck);

// This edition's class lists and cube/cylinder classes.
inline constexpr rules::ClassiEdizione kClassi2014{listaClassi, ConvRFck};

// ACRcksel for the required strength, and ACRiferimentoVap restored from
// the steam limit of the design, with that limit: below 2 a limit to show,
// 0 none, after which both steam limits hold 2.
rules::LimitiRipristinati RipristinaAcRckSel(const rules::TabelleRiferimento& tabelle,
                                             const session::DesignState& stato);
// The final data rounded: rckFinale snapped to a class plus the margin; the
// ratio becomes the ratio of that class unless the required strength or
// the exposure class governs; without a curve point the class below is
// taken.
rules::DatiFinali CorreggiDatiFinali(const rules::TabelleRiferimento& tabelle, const session::DesignState& stato,
                                     rules::DatiFinali dati);
// The design's rckFinale snapped up again to a class of the list without
// 115 (for cylinders the cylinder strength of that class).
basic::Integer arrotondaConcem(const session::DesignState& stato);

}  // namespace edition2014
