#pragma once
// The earlier edition's final proportioning, run on the answer of the
// aggregate-density question (code "21").

#include "edition2014/mix/mix_water.h"
#include "edition2014/mix/strength_classes.h"
#include "rules/mix_design.h"

namespace edition2014 {

// This edition's ways in the proportioning: its water (as on the panel),
// the curve's strength only with entrained air or with silica fume and
// 52.5 R (otherwise the final strength held stands), and its own class
// lists and pairs.
inline constexpr rules::RegoleMiscela kRegoleMiscela2014{
    kRigaAcqua2014,
    rules::ResistenzaDellaMiscela::dallaCurvaConAriaOFumo,
    kClassi2014,
};

}  // namespace edition2014
