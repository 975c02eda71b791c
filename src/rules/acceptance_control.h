#pragma once
// The margin k·s between the mean and the characteristic strength that an
// acceptance control of type B asks for: 1.4 times the standard deviation
// s, taken as 0.8 of that for cylinder strengths (anything but cubes).

#include "session/design_state.h"

namespace rules {

double margineControlloB(double scarto, session::Provini provini);

}  // namespace rules
