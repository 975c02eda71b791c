#include "storage/elastic_moduli.h"

#include <cmath>

#include "platform/basic/numbers.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "storage/design_record.h"

namespace storage {

namespace {

// The root of a negative number has no value; the strengths of a finished
// design never are negative.
double radice(double value, double grado) {
    if (value < 0) throw basic::RuntimeError("Chiamata di routine o argomento non validi");
    return grado == 2 ? std::sqrt(value) : std::cbrt(value);
}

// A modulus given in hundreds of N/mm², cut to the hundred.
long long centinaia(double modulo) { return static_cast<long long>(rules::tronca(modulo) * 100); }

}  // namespace

long long moduloElasticoSecante(const session::DesignState& s, RckDiClasse rckDiClasse) {
    const double rck = cilindrici(s) ? rckDiClasse(resistenzaNetta(s)) : rules::tronca(s.rckFinale - s.kDelta);
    return centinaia(radice(rck, 2) * 5700 / 100);
}

long long moduloElastico28(const session::DesignState& s) {
    // 16-bit difference, as the strengths are Integers.
    const basic::Integer netta28 = basic::toInteger(static_cast<long long>(s.rck28) - rules::intM(s.kDelta));
    const double fck = cilindrici(s) ? netta28 : netta28 * rules::kFattoreCilindroCubo;
    return centinaia(radice(fck + 8, 3) * 9.5 * 10);
}

}  // namespace storage
