#pragma once
// Formwork removal: the accelerator's factor by the removal age, the
// largest strength the concrete reaches at removal (the bound its question
// offers), and for the strength required at removal the strength the
// standard curve must show and the limit rapACScassero that sets.

#include "platform/basic/numbers.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace rules {

// valGiornAddiScassero: an accelerating admixture raises the strength at
// removal 1,4 times at 1 day, 1,2 times at 3 days and 1,1 times at 7 days;
// without one, or at another age, the factor is 1.
double fattoreAccelerante(bool additivo, basic::Integer giorni);

// rckMaxScassero in the warm bands, where no accelerator is asked: the
// strength of the curve at the ratio 0,30 and the removal age ggScassero
// (rckAlRapportoMinimo), times the band's percentage varTempScassero and
// the factor valGiornAddiScassero, cut to one decimal, then lowered for
// entrained air to the nearest whole; for cylinders 0,8 of it.
double MaxScassero(const TabelleRiferimento& tabelle, const session::DesignState& stato);
// rckMaxScassero in the cooler bands, after the accelerator question: as
// MaxScassero, with the one decimal cut to the whole before the air lowers
// it.
double MaxScasseroConAccelerante(const TabelleRiferimento& tabelle, const session::DesignState& stato);

// The strength the standard curve must show at the removal age so that the
// concrete, cured in its band with its air and accelerator, reaches
// rckScassero (a cube strength): 100 / varTempScassero × rckScassero raised
// for air / valGiornAddiScassero, cut to a whole number. A band without
// strength development, or a factor of 0, is missing data.
double resistenzaCurvaScassero(const session::DesignState& stato);
// The strength required at removal, typed in the figures of the design's
// specimens, as a cube strength: a cylinder strength (anything but cubes)
// divided by 0,8.
double rckScasseroInCubi(double digitata, session::Provini provini);
// rapACScassero: the ratio whose curve at the removal age ggScassero shows
// the strength required of the standard curve (with silica fume and
// 52.5 R, that strength less its 1.3 factor).
double calcolaRapACScassero(const TabelleRiferimento& tabelle, const session::DesignState& stato, double richiesta);

}  // namespace rules
