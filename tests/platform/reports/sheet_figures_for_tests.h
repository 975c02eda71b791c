#pragma once
// The figures the sheets take from the program, as the tests give them: fly
// ash (1) gives the cement 7/8 of the binder cut to whole kg and the rest
// to the ash, other codes leave it all cement; XC4+XF3 under UNI EN 206
// has limits, other classes none; three admixture products; a cylinder is
// 0.8 of a cube.

#include <cmath>
#include <string>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/reports/row_text.h"
#include "platform/reports/sheet_figures.h"
#include "platform/reports/summary_sheet.h"

namespace reporttest {

inline reports::DatiFogli datiDiProva() {
    static const reports::Prodotto prodotti[] = {{"PL 0.36", "Fluidificante", 7, 0},
                                                 {"SR 1.0", "Superfluidificante ritardante", 15, 45},
                                                 {"R", "Ritardante", 0, 50}};
    return {"05/03/2025", 0.8, prodotti};
}

inline reports::Legante leganteDiProva(double legante, int tipo) {
    const double cemento = std::floor(legante * 0.875);
    return tipo == 1 ? reports::Legante{cemento, legante - cemento, "CV"} : reports::Legante{legante, 0, ""};
}

inline reports::LimitiClasse limitiDiProva(const std::string& classe, const std::string& norma) {
    return classe == "XC4+XF3" && norma == "UNI EN 206" ? reports::LimitiClasse{0.5, 37} : reports::LimitiClasse{};
}

// The figures of each row of stampa: its binder (cemento, tipoCenere) and
// its class's limits (classeEsposizione, tipoNorma).
inline std::vector<reports::CifreRiepilogo> cifreDiProva(db::Recordset rows) {
    std::vector<reports::CifreRiepilogo> cifre;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        cifre.push_back(
            {leganteDiProva(reports::numero(rows, "cemento"), static_cast<int>(reports::numero(rows, "tipoCenere"))),
             limitiDiProva(reports::campo(rows, "classeEsposizione"), reports::campo(rows, "tipoNorma"))});
    return cifre;
}

}  // namespace reporttest
