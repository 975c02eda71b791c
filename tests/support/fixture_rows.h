#pragma once
// Reference rows and a design state that several fixtures reckon with.

#include <span>

#include "platform/db/connection.h"
#include "session/design_state.h"

namespace testing_support {

// The tables of the small reference databases, without NOT NULL so that
// fixtures can leave a field empty.
inline constexpr const char* tpCementoTable =
    "CREATE TABLE tpCemento (deCemento TEXT, ccCemento TEXT, ggStagionatura INTEGER, coAcquaCemento REAL, "
    "vaRck REAL);\n";
inline constexpr const char* acquaSlumpDmaxTable =
    "CREATE TABLE acquaSlumpDmax (Dmax REAL, slump1 REAL, slump2 REAL, slump3 REAL, slump4 REAL, slump5 REAL, "
    "AriaIngl REAL, Ariaint REAL);\n";
inline constexpr const char* clasEspCopriferroTable =
    "CREATE TABLE ClasEspCopriferro (ClassEsp TEXT, ca REAL, cap REAL);\n";
inline constexpr const char* tempScasseroTable =
    "CREATE TABLE tempScassero (Temp TEXT, gg1 REAL, gg3 REAL, gg7 REAL, gg28 REAL);\n";

// A strength curve of tpCemento that is a straight line: strength =
// offset − slope × ratio, so on a slope of 100 the largest ratio whose
// strength reaches t is (offset − t) / 100.
struct LinearCurve {
    const char* cementClass;
    int days;
    double offset;
    double slope;
};

// Writes each curve at the ratios 0.20 to 0.80 in steps of 0.01 (cement
// type "GEN", strengths to three decimals), in one transaction.
void writeLinearCurves(db::Connection& conn, std::span<const LinearCurve> curves);

// The offsets of the 28-day curves of four classes that the small reference
// databases share, on a slope of 100: the largest ratio whose strength
// reaches t is (offset − t) / 100; at 0.30 "42.5 R" gives 70.
inline constexpr double kOffset425R = 100;  // "42.5 R", the chosen cement
inline constexpr double kOffset425N = 95;
inline constexpr double kOffset325N = 90;
inline constexpr double kOffset525R = 110;

// Writes the 28-day curves of "42.5 R", "42.5 N", "32.5 N" and "52.5 R",
// then the fixture's own curves (early ages, other classes), as
// writeLinearCurves does.
void writeStrengthCurves(db::Connection& conn, std::span<const LinearCurve> ownCurves);

// The design state of a new design: every field cleared, the mix data
// zeroed and the initial values in place; cubes of CEM I 42.5 R.
session::DesignState& newCubesDesign();

}  // namespace testing_support
