#include "rules/acceptance_control.h"

#include "rules/strength_classes.h"

namespace rules {

double margineControlloB(double scarto, shell::Provini provini) {
    return provini == shell::Provini::cubi ? scarto * 1.4 : scarto * 1.4 * kFattoreCilindroCubo;
}

}  // namespace rules
