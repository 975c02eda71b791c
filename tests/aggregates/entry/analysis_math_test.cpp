/*
 * Checks the plain arithmetic behind the sieve-analysis sheet, with no form involved: percentages
 * cut to one decimal, reading typed text into a number and deciding whether it is accepted, the
 * maximum size drawn from a cumulative column, and the fineness modulus summed over fixed sieve
 * rows. Each test walks a table of cases and tags any failure with its input, so a single bad row
 * is easy to spot.
 */
#include "aggregates/entry/analysis_math.h"

#include <gtest/gtest.h>

#include <vector>

#include "grading/sieve_series.h"

namespace {

using namespace aggregates;

TEST(AnalysisMath, PercentagesAreRoundedDownToOneDecimal) {
    struct Case {
        double part, total, expected;
    };
    // The expected values are cut, not rounded: 200/300 is 66.66…, which gives 66.6. The 30/100
    // case guards against the cut turning 30 into 29.9 through binary error.
    const Case cases[] = {
        {200, 300, 66.6},                 // two thirds: 66.66 cut, not rounded
        {100, 300, 33.3}, {30, 100, 30},  // 0.3 * 1000 must not fall to 29.9
        {7, 1000, 0.7},   {1, 3000, 0},  {500, 500, 100}, {100.3, 100.3, 100},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(percentualeTroncata(c.part, c.total), c.expected) << c.part << "/" << c.total;
}

TEST(AnalysisMath, ReadingTypedAndShownNumbers) {
    struct Case {
        const char* text;
        double value;
        bool accepted;
    };
    // "0" is accepted, but "0.0" and "00" read as 0 and are refused. "-3" reads as -3 and is
    // refused. "7 g" reads 7 from its leading digits and is accepted. A comma and a point both act
    // as the decimal separator. "1e-400" reads 0 and is refused.
    const Case cases[] = {
        {"0", 0, true},     {"12,5", 12.5, true}, {"12.5", 12.5, true}, {"7 g", 7, true},  {"0.0", 0, false},
        {"00", 0, false},   {" ", 0, false},      {"-3", -3, false},    {"abc", 0, false}, {"", 0, false},
        {"0,5", 0.5, true}, {"2,5e1", 25, true},  {"1e-400", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(leggiNumero(c.text), c.value) << c.text;
        EXPECT_EQ(valoreAccettato(c.text), c.accepted) << c.text;
    }
}

// Pads the given leading rows to the 23 EN rows with 100, so each case writes only the rows up to
// the one under test; resize leaves the given values untouched.
std::vector<double> enCumulatives(std::vector<double> firstRows) {
    firstRows.resize(23, 100);
    return firstRows;
}

TEST(AnalysisMath, MaximumSizeIsTheSieveAboveTheFirstReachingFivePercent) {
    const auto en = grading::serieSetacciEN();
    const auto astm = grading::serieSetacciASTM();
    struct Case {
        std::vector<double> cumulatives;
        std::span<const grading::Setaccio> series;
        double expected;
    };
    const std::vector<double> allBelow5EN(23, 4.9);
    const std::vector<double> allBelow5ASTM(20, 0);
    // The result is the size of the sieve one row above the first row reaching 5 %, or 0 when row
    // 1 already reaches it. When no row reaches it, the search ends at the last row and the row
    // above gives the size. In the last case row 5 is first, at 10, so row 4's 50 is returned.
    const Case cases[] = {
        // Row 9 (25 mm) first at 5 %: row 8 is labelled 31.5 and sized 32.
        {enCumulatives({0, 0, 0, 0, 0, 0, 0, 4.9, 5}), en, 32},
        {enCumulatives({5}), en, 0},  // the first row already holds 5 %
        {enCumulatives({0, 100}), en, 160},
        {allBelow5EN, en, 0.125},  // the search stops at the last row
        {allBelow5ASTM, astm, 0.149},
        {{0, 0, 0, 0, 10, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, astm, 50},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(diametroMassimo(c.cumulatives, c.series), c.expected);
}

TEST(AnalysisMath, FinenessModulusSumsTheTenSievesOfTheSeries) {
    // EN rows 5, 8, 11, 15 and 17 to 22 count; the others must not.
    std::vector<double> en(23, 50);
    // These ten values sum to 318.9, which becomes 3.189 and is cut to 3.1. Every other row holds
    // 50, so counting any wrong row would change the result.
    const double onFmRows[] = {0, 0, 0, 0, 2.5, 20.4, 45.1, 68.9, 85.3, 96.7};
    const int fmRowsEN[] = {5, 8, 11, 15, 17, 18, 19, 20, 21, 22};
    for (int i = 0; i < 10; ++i) en[static_cast<std::size_t>(fmRowsEN[i] - 1)] = onFmRows[i];
    EXPECT_DOUBLE_EQ(moduloFinezza(en, grading::serieSetacciEN()), 3.1);  // 318.9 / 100 cut to 3.1

    // Non-counted ASTM rows hold 1000, so any stray row would swamp the sum. The ten counted rows
    // of 30 give exactly 300, and the cut must yield 3, not 2.9.
    std::vector<double> astm(20, 1000);
    const int fmRowsASTM[] = {2, 5, 8, 11, 14, 15, 16, 17, 18, 19};
    for (int row : fmRowsASTM) astm[static_cast<std::size_t>(row - 1)] = 30;
    EXPECT_DOUBLE_EQ(moduloFinezza(astm, grading::serieSetacciASTM()), 3);  // 300 exactly, not 2.9

    // All 23 rows at 100 count ten rows of 100: 1000 / 100 = 10.
    EXPECT_DOUBLE_EQ(moduloFinezza(std::vector<double>(23, 100), grading::serieSetacciEN()), 10);
}

}  // namespace
