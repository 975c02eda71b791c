#pragma once
// The values an aggregate's particle density and water absorption can
// take, whichever sheet typed them: a sheet refuses any other at SALVA, and
// the aggregate codes question refuses an archive row that holds one.

#include <string>

namespace grading {

struct LimitiValore {
    double minimo;
    double massimo;
    const char* unita;
};

// Particle density in kg/l, as the sheets ask it: from light expanded
// aggregates (expanded clay, pumice) to the steel shot of shielding
// concrete. A density outside cannot be an aggregate's: a slip of the
// unit (2650 for 2,65) or of the exponent.
inline constexpr LimitiValore limitiMassaVolumica{0.5, 8, "kg/l"};
// Water absorption in % of the dry mass.
inline constexpr LimitiValore limitiAssorbimento{0, 100, "%"};

// Whether the value lies within the limits, both included.
bool entroLimiti(const LimitiValore& limiti, double valore);
// The limits in words, numbers with the locale's separator:
// "ammessi da 0,5 a 8 kg/l".
std::string testoLimiti(const LimitiValore& limiti);

}  // namespace grading
