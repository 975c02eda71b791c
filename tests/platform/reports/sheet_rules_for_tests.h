#pragma once
// The rules the sheets take from the program, as the tests give them: fly
// ash (1) gives the cement 7/8 of the binder cut to whole kg and the rest
// to the ash, other codes leave it all cement; XC4+XF3 under UNI EN 206
// has limits, other classes none; three admixture products; a cylinder is
// 0.8 of a cube.

#include <cmath>

#include "platform/reports/sheet_rules.h"

namespace reporttest {

inline reports::RegoleFogli regoleDiProva() {
    reports::RegoleFogli regole;
    regole.data = "05/03/2025";
    regole.fattoreCilindroCubo = 0.8;
    regole.legante = [](double legante, int tipo) {
        const double cemento = std::floor(legante * 0.875);
        return tipo == 1 ? reports::Legante{cemento, legante - cemento, "CV"} : reports::Legante{legante, 0, ""};
    };
    regole.limiti = [](const std::string& classe, const std::string& norma) {
        return classe == "XC4+XF3" && norma == "UNI EN 206" ? reports::LimitiClasse{0.5, 37} : reports::LimitiClasse{};
    };
    regole.prodotto = [](const std::string& codice) -> std::optional<reports::Prodotto> {
        if (codice == "PL 0.36") return reports::Prodotto{"Fluidificante", 7, 0};
        if (codice == "SR 1.0") return reports::Prodotto{"Superfluidificante ritardante", 15, 45};
        if (codice == "R") return reports::Prodotto{"Ritardante", 0, 50};
        return std::nullopt;
    };
    return regole;
}

}  // namespace reporttest
