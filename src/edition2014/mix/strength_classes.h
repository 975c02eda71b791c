#pragma once
// Strength classes of the earlier edition: the data its class rounding
// works with (UNI 11104 without class 37, cube/cylinder pairs with cube 70
// and 90, the air scaling by the design's own loss, a class without a
// cylinder pair moving along the list), and the limit of the required
// strength with a margin scaled for air in cube units.

#include <array>
#include <optional>

#include "platform/basic/numbers.h"
#include "rules/exposure_requirements.h"
#include "rules/reference_lookup.h"
#include "rules/strength_classes.h"
#include "session/design_state.h"

namespace edition2014 {

// The strength loss that entrained air costs in this edition, in % (the
// current edition counts 20).
inline constexpr basic::Integer kRiduzioneAerante2014 = 15;
// The share of the strength that loss leaves (0,85).
inline constexpr double kQuotaAerante2014 = (100 - kRiduzioneAerante2014) / 100.0;

// This edition's UNI 11104 classes lack 37; its UNI EN 206 classes are the
// current edition's.
inline constexpr std::array<basic::Integer, 20> kClassiUni11104{15, 20, 25, 30, 35, 40, 45, 50,  55,  60,
                                                                65, 70, 75, 80, 85, 90, 95, 100, 105, 115};
// The current edition's pairs and cube 70 to cylinder 55, cube 90 to
// cylinder 75; cylinder 55 still gives cube 67.
inline constexpr std::array<rules::CoppiaClassi, 20> kCoppieClassi{{
    {10, 8},  {15, 12}, {20, 16}, {25, 20}, {30, 25}, {35, 28}, {37, 30}, {40, 32}, {45, 35},  {50, 40},
    {55, 45}, {60, 50}, {67, 55}, {70, 55}, {75, 60}, {85, 70}, {90, 75}, {95, 80}, {105, 90}, {115, 100},
}};
inline constexpr rules::ClassiEdizione kClassi2014{
    .uni11104 = kClassiUni11104,
    .uniEn206 = rules::kClassiUniEn206,
    .coppie = kCoppieClassi,
    .quotaAriaFissa = std::nullopt,
    .senzaCoppia = rules::ClasseSenzaCoppia::classeDellaLista,
};

// ACRcksel for the required strength, and ACRiferimentoVap restored from
// the steam limit of the design, with that limit: below 2 a limit to show,
// 0 none, after which both steam limits hold 2.
rules::LimitiRipristinati RipristinaAcRckSel(const rules::TabelleRiferimento& tabelle,
                                             const session::DesignState& stato);

}  // namespace edition2014
