// The earlier edition's 20-sieve series: index and size both ways, the
// labels the sheet shows and the columns of the record.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "edition2014/archive/sieve_series_2014.h"
#include "grading/combination_sieves.h"

namespace {

using edition2014::dimensioneVaglio;
using edition2014::dimensioniNum;
using edition2014::serieSetacci2014;

TEST(SieveSeries2014, IndexAndSizeConvertBothWays) {
    for (basic::Integer i = 0; i < 20; ++i) {
        EXPECT_EQ(dimensioniNum(dimensioneVaglio(i)), i) << i;
        // The combination works on the current edition's UNI EN positions.
        EXPECT_EQ(dimensioneVaglio(i), grading::dimensioneVaglio(i, grading::serieUNIEN)) << i;
    }
    const struct {
        basic::Integer index;
        double size;
    } sizes[] = {{-1, 0}, {20, 0}, {0, 160}, {7, 32}, {16, 0.5}, {19, 0.075}};
    for (const auto& c : sizes) EXPECT_EQ(dimensioneVaglio(c.index), c.size) << c.index;

    const struct {
        double size;
        basic::Integer index;
    } indexes[] = {{160, 0},
                   {32, 7},
                   {0.075, 19},
                   {31.5, 0},
                   {12.5, 0},
                   {0.063, 0},
                   {std::nextafter(0.075, 1.0), 0}};  // exact comparison, no tolerance
    for (const auto& c : indexes) EXPECT_EQ(dimensioniNum(c.size), c.index) << c.size;
}

TEST(SieveSeries2014, LabelsColumnsAndFinenessSieves) {
    std::vector<std::string> labels, cumulative, passing;
    std::vector<int> fineness;
    for (std::size_t i = 0; i < serieSetacci2014().size(); ++i) {
        const grading::Setaccio& s = serieSetacci2014()[i];
        labels.emplace_back(s.etichetta);
        cumulative.push_back(grading::colonna('c', s));
        passing.push_back(grading::colonna('i', s));
        if (s.moduloFinezza) fineness.push_back(static_cast<int>(i));
        EXPECT_FALSE(s.base);
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"160", "125", "100", "80", "63", "50", "40",    "32",    "25",    "20",
                                        "16",  "12",  "8",   "4",  "2",  "1",  "0.500", "0.250", "0.125", "0.063"}));
    EXPECT_EQ(cumulative, (std::vector<std::string>{"c160", "c125", "c100",  "c80",   "c63",   "c50",  "c40",
                                                    "c32",  "c25",  "c20",   "c16",   "c12",   "c8",   "c4",
                                                    "c2",   "c1",   "c0500", "c0250", "c0125", "c0075"}));
    EXPECT_EQ(passing.at(1), "i120");
    EXPECT_EQ(fineness, (std::vector<int>{4, 7, 10, 12, 13, 14, 15, 16, 17, 18}));
}

}  // namespace
