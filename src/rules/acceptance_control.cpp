#include "rules/acceptance_control.h"

#include "rules/strength_classes.h"

namespace rules {

double margineControlloB(double scarto, session::Provini provini) {
    return provini == session::Provini::cubi ? scarto * 1.4 : scarto * 1.4 * kFattoreCilindroCubo;
}

}  // namespace rules
