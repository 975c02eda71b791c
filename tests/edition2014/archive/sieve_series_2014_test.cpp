// The earlier edition's 20-sieve series: the sizes the grading works on, the
// labels the sheet shows and the columns of the record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition2014/archive/sieve_series_2014.h"
#include "grading/combination_sieves.h"

namespace {

using edition2014::serieSetacci2014;

// The series must line up with the grading's sieves one for one: the same count as
// grading::numeroVagli, and each size equal to dimensioneVaglio(i) under serieUNIEN.
TEST(SieveSeries2014, SheetSievesAreThePositionsTheGradingWorksOn) {
    // ASSERT, not EXPECT, so the indexed loop below never reads past a series of the wrong length.
    ASSERT_EQ(serieSetacci2014().size(), static_cast<std::size_t>(grading::numeroVagli));
    for (int i = 0; i < grading::numeroVagli; ++i)
        EXPECT_EQ(serieSetacci2014()[static_cast<std::size_t>(i)].dimensione,
                  grading::dimensioneVaglio(i, grading::serieUNIEN))
            << i;
}

TEST(SieveSeries2014, LabelsColumnsAndFinenessSieves) {
    std::vector<std::string> labels, cumulative, passing;
    std::vector<int> fineness;
    for (std::size_t i = 0; i < serieSetacci2014().size(); ++i) {
        const grading::Setaccio& s = serieSetacci2014()[i];
        labels.emplace_back(s.etichetta);
        cumulative.push_back(grading::colonna('c', s));
        // The passing column need not follow the label: the 125 sieve's passing column is i120.
        passing.push_back(grading::colonna('i', s));
        // Collects indices, not sizes: the expected 4, 7, 10, 12…18 are the sieves 63, 32, 16, 8,
        // 4, 2, 1, 0.500, 0.250 and 0.125.
        if (s.moduloFinezza) fineness.push_back(static_cast<int>(i));
        EXPECT_FALSE(s.base);
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"160", "125", "100", "80", "63", "50", "40",    "32",    "25",    "20",
                                        "16",  "12",  "8",   "4",  "2",  "1",  "0.500", "0.250", "0.125", "0.063"}));
    // Each column drops the decimal point from its label, except the last: label 0.063 gives
    // c0075.
    EXPECT_EQ(cumulative, (std::vector<std::string>{"c160", "c125", "c100",  "c80",   "c63",   "c50",  "c40",
                                                    "c32",  "c25",  "c20",   "c16",   "c12",   "c8",   "c4",
                                                    "c2",   "c1",   "c0500", "c0250", "c0125", "c0075"}));
    EXPECT_EQ(passing.at(1), "i120");
    EXPECT_EQ(fineness, (std::vector<int>{4, 7, 10, 12, 13, 14, 15, 16, 17, 18}));
}

}  // namespace
