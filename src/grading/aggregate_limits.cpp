/*
 * Tests a value against an inclusive range and words that range with basic::numberText.
 */
#include "grading/aggregate_limits.h"

#include "platform/basic/numbers.h"

namespace grading {

bool entroLimiti(const LimitiValore& limiti, double valore) {
    // A NaN fails both comparisons, so it counts as outside the limits.
    return valore >= limiti.minimo && valore <= limiti.massimo;
}

std::string testoLimiti(const LimitiValore& limiti) {
    return "ammessi da " + basic::numberText(limiti.minimo) + " a " + basic::numberText(limiti.massimo) + " " +
           limiti.unita;
}

}  // namespace grading
