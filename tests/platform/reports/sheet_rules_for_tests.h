#pragma once
// The rules the sheets take from the program, as the tests give them: fly
// ash (1) splits the binder 7 : 1 cut to whole kg, other codes leave it
// all cement; XC4+XF3 under UNI EN 206 has limits, other classes none.

#include <cmath>

#include "platform/reports/sheet_rules.h"

namespace reporttest {

inline reports::RegoleFogli regoleDiProva() {
    reports::RegoleFogli regole;
    regole.data = "05/03/2025";
    regole.legante = [](double legante, int tipo) {
        return tipo == 1 ? reports::Legante{std::floor(legante * 0.875), std::floor(legante * 0.125), "CV"}
                         : reports::Legante{legante, 0, ""};
    };
    regole.limiti = [](const std::string& classe, const std::string& norma) {
        return classe == "XC4+XF3" && norma == "UNI EN 206" ? reports::LimitiClasse{0.5, 37} : reports::LimitiClasse{};
    };
    return regole;
}

}  // namespace reporttest
