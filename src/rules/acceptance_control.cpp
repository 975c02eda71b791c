#include "rules/acceptance_control.h"

namespace rules {

double margineControlloB(double scarto, shell::Provini provini) {
    return provini == shell::Provini::cubi ? scarto * 1.4 : scarto * 1.4 * 0.8;
}

}  // namespace rules
