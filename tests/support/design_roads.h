#pragma once
// The road the scenario scripts take through each edition, from Nuovo up
// to the question of the design's name: cubes, Rck 30 under control A,
// XC2 (with the freeze-thaw answers of the edition), S4, Dmax 20, natural
// aggregate of density 2,65. Tests that drive whole programs start here.

#include <string>

#include "session/session.h"

namespace testing_support {

// One action a line, as korvane-script reads them.
std::string stradaFinoAlNome(session::Edition edition);

// The statement that stores the two aggregates the roads' designs combine
// on UNI EN: S4, a sand of Dmax 4, and G20, a gravel of Dmax 20.
extern const char* const kAggregatiDellaStrada;

}  // namespace testing_support
