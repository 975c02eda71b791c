#pragma once
// The summary sheet of a design, laid out as a design report: one page per
// row of table `stampa` (summary_row.h), every figure with its unit.

#include <array>
#include <vector>

#include "platform/reports/admixture_rows.h"
#include "platform/reports/document.h"
#include "platform/reports/sheet_figures.h"
#include "platform/reports/summary_row.h"

namespace reports {

// The mean strengths at 1, 3, 7 and 28 days, at 20 °C and in the bands
// 5-9 °C and 31-37 °C, in the design's kind of strength.
struct ResistenzeMedie {
    std::array<double, 4> a20{};
    std::array<double, 4> a5{};
    std::array<double, 4> a35{};
};

// What the program's rules give one row: its binder (cemento) split by its
// addition (tipoCenere), the limits of its exposure class under its
// standard (none without a class), whether its strengths are of cylinders
// (provini), its admixtures with their kg, its mean strengths in time, and
// which classes asked its certified strength falls short of: the exposure
// class's minimum, the strength asked (rckRichiesta).
struct CifreRiepilogo {
    Legante legante;
    LimitiClasse limiti;
    bool cilindrici = false;
    std::vector<Additivo> additivi;
    ResistenzeMedie resistenze;
    bool minimaNonRaggiunta = false;
    bool richiestaNonRaggiunta = false;
};

// One page per row; cifre holds the figures of each row, in the same order.
Document summarySheet(const std::vector<RigaRiepilogo>& righe, const DatiFogli& dati,
                      const std::vector<CifreRiepilogo>& cifre);

}  // namespace reports
