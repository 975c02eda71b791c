// The reference figures behave as concrete does: a test per table of the
// trends every design relies on.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/reference_keys.h"
#include "data/test_database.h"

namespace {

using namespace testdata;

// These are the eight tables the design look-ups read.
const std::vector<std::string> kReferenceTables = {"tpCemento",      "acquaSlumpDmax",   "ClasEspCopriferro",
                                                   "ritiroStandard", "maxRiscaldamento", "vapCemento",
                                                   "tempScassero",   "perditaLavor"};

// The single row of the query, as numbers.
std::vector<double> numbersOf(const std::string& sql, const std::vector<Value>& parameters = {}) {
    // Unlike the database's numbers(), this throws unless the query returns exactly one row, so a
    // missing or duplicated key fails the test.
    const auto rows = templateDatabase().rows(sql, parameters);
    if (rows.size() != 1) throw std::runtime_error(sql + ": expected one row");
    std::vector<double> values;
    for (const auto& value : rows[0]) values.push_back(asNumber(value));
    return values;
}

TEST(ReferenceSoundness, EveryNumericFieldHoldsANumberAndEveryKeyAText) {
    for (const auto& table : kReferenceTables) {
        for (const auto& column : templateDatabase().rows("SELECT name, type FROM pragma_table_info(?)", {table})) {
            const auto& name = std::get<std::string>(column[0]);
            const auto& type = std::get<std::string>(column[1]);
            const std::string allowed = type == "TEXT" ? "('text')" : "('integer', 'real')";
            // Table and column names are quoted in double quotes, because they are spliced into
            // the SQL rather than bound.
            const auto wrong = templateDatabase().numbers("SELECT count(*) FROM \"" + table + "\" WHERE typeof(\"" +
                                                          name + "\") NOT IN " + allowed);
            EXPECT_EQ(wrong.at(0), 0) << table << '.' << name;
        }
        // Every table must also have at least one row.
        EXPECT_GT(templateDatabase().numbers("SELECT count(*) FROM \"" + table + "\"").at(0), 0) << table;
    }
}

TEST(ReferenceSoundness, StrengthFallsWithWaterCementRatio) {
    for (const auto& cementClass : kCementClasses)
        for (const long long age : kCurveAges) {
            const auto strengths = templateDatabase().numbers(
                "SELECT vaRck FROM tpCemento WHERE deCemento = 'GEN' AND ccCemento = ? AND ggStagionatura = ? "
                "ORDER BY coAcquaCemento",
                {cementClass, age});
            // Along each curve, ordered by ratio, strength must fall strictly.
            for (std::size_t i = 1; i < strengths.size(); ++i)
                EXPECT_LT(strengths[i], strengths[i - 1]) << cementClass << " at " << age << " days, point " << i;
        }
}

TEST(ReferenceSoundness, StrengthRisesWithAge) {
    for (const auto& cementClass : kCementClasses)
        for (const auto& ratio : templateDatabase().numbers(
                 "SELECT DISTINCT coAcquaCemento FROM tpCemento WHERE deCemento = 'GEN' AND ccCemento = ?",
                 {cementClass})) {
            const auto strengths = templateDatabase().numbers(
                "SELECT vaRck FROM tpCemento WHERE deCemento = 'GEN' AND ccCemento = ? AND coAcquaCemento = ? "
                "ORDER BY ggStagionatura",
                {cementClass, ratio});
            // Every ratio used for a class must appear at all four ages, or the strict rise below
            // could pass on a shorter curve.
            ASSERT_EQ(strengths.size(), kCurveAges.size()) << cementClass << " at " << ratio;
            for (std::size_t i = 1; i < strengths.size(); ++i)
                EXPECT_GT(strengths[i], strengths[i - 1]) << cementClass << " at " << ratio;
        }
}

// A stronger class never gives less at 28 days; a rapid (R) class never
// less than the ordinary (N) one of its strength at any age.
TEST(ReferenceSoundness, StrongerAndRapidClassesNeverGiveLess) {
    // The lookup uses .at(0), which throws if that point of the curve is missing.
    const auto strength = [](const std::string& cementClass, long long age, double ratio) {
        return templateDatabase()
            .numbers("SELECT vaRck FROM tpCemento WHERE deCemento = 'GEN' AND ccCemento = ? AND ggStagionatura = ? "
                     "AND coAcquaCemento = ?",
                     {cementClass, age, ratio})
            .at(0);
    };
    for (const double ratio : {0.30, 0.45, 0.60, 0.80}) {
        // At 28 days the N grades must rise strictly from 32.5 to 42.5 to 52.5.
        EXPECT_LT(strength("32.5 N", 28, ratio), strength("42.5 N", 28, ratio)) << ratio;
        EXPECT_LT(strength("42.5 N", 28, ratio), strength("52.5 N", 28, ratio)) << ratio;
        for (const long long age : kCurveAges)
            for (const char* grade : {"32.5", "42.5", "52.5"})
                EXPECT_GE(strength(std::string(grade) + " R", age, ratio),
                          strength(std::string(grade) + " N", age, ratio))
                    << grade << " at " << age << " days, " << ratio;
    }
}

TEST(ReferenceSoundness, WaterFallsWithSizeAndRisesWithSlump) {
    // Rows are ordered by Dmax. Columns 0 to 4 are the slumps, 5 is entrained air and 6 is trapped
    // air.
    const auto rows = templateDatabase().rows(
        "SELECT slump1, slump2, slump3, slump4, slump5, AriaIngl, Ariaint FROM acquaSlumpDmax ORDER BY Dmax");
    ASSERT_GE(rows.size(), 2u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Within a row, water rises strictly from slump1 to slump5.
        for (std::size_t c = 1; c < 5; ++c) EXPECT_GT(asNumber(rows[r][c]), asNumber(rows[r][c - 1])) << "row " << r;
        EXPECT_GT(asNumber(rows[r][5]), asNumber(rows[r][6])) << "entrained above trapped air, row " << r;
        EXPECT_GT(asNumber(rows[r][6]), 0) << "row " << r;
        if (r > 0) {
            // Each row must be no higher than the one before, in all seven columns.
            for (std::size_t c = 0; c < 7; ++c)
                EXPECT_LE(asNumber(rows[r][c]), asNumber(rows[r - 1][c])) << "row " << r;
        }
    }
    // From the smallest size to the largest, water must fall strictly for every slump.
    for (std::size_t c = 0; c < 5; ++c) EXPECT_LT(asNumber(rows.back()[c]), asNumber(rows.front()[c]));
}

TEST(ReferenceSoundness, PrestressedCoverIsNeverThinner) {
    for (const auto& row : templateDatabase().rows("SELECT ClassEsp, ca, cap FROM ClasEspCopriferro")) {
        EXPECT_GT(asNumber(row[1]), 0) << std::get<std::string>(row[0]);
        // The cap value must be at least ca for every class.
        EXPECT_GE(asNumber(row[2]), asNumber(row[1])) << std::get<std::string>(row[0]);
    }
}

TEST(ReferenceSoundness, ShrinkageRisesWithWaterAndFallsWithAggregate) {
    // Rows are ordered by the ratio AC, and the columns run r3 to r10.
    const auto rows = templateDatabase().rows("SELECT r3, r4, r5, r6, r7, r8, r9, r10 FROM ritiroStandard ORDER BY AC");
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            EXPECT_GT(asNumber(rows[r][c]), 0);
            if (c > 0) {
                // Across a row, each column must be strictly below the one to its left.
                EXPECT_LT(asNumber(rows[r][c]), asNumber(rows[r][c - 1])) << "row " << r << " column " << c;
            }
            if (r > 0) {
                // Down a column, each value must be strictly above the row before it.
                EXPECT_GT(asNumber(rows[r][c]), asNumber(rows[r - 1][c])) << "row " << r << " column " << c;
            }
        }
}

// More clinker and a stronger, faster class give more heat.
TEST(ReferenceSoundness, HeatFollowsClinkerAndClass) {
    // numbersOf throws if the type and class pair has no single row.
    const auto heat = [](const std::string& type, const std::string& cementClass) {
        return numbersOf("SELECT Q7 FROM maxRiscaldamento WHERE tpoCemento = ? AND codCemento = ?", {type, cementClass})
            .at(0);
    };
    // Within each chain, each later type must give strictly less heat than the one before it.
    const std::vector<std::vector<std::string>> lessClinker = {{"CEM I", "CEM II/A", "CEM II/B"},
                                                               {"CEM III/A", "CEM III/B", "CEM III/C"},
                                                               {"CEM IV/A", "CEM IV/B"},
                                                               {"CEM V/A", "CEM V/B"}};
    for (const auto& cementClass : kCementClasses) {
        for (const auto& chain : lessClinker)
            for (std::size_t i = 1; i < chain.size(); ++i)
                EXPECT_LT(heat(chain[i], cementClass), heat(chain[i - 1], cementClass))
                    << chain[i] << ' ' << cementClass;
        for (const auto& type : kCementTypeKeys) EXPECT_LE(heat(type, cementClass), heat("CEM I", cementClass)) << type;
    }
    // Heat must rise strictly in list order, 32.5 N < 32.5 R < 42.5 N and so on up to 52.5 R.
    for (const auto& type : kCementTypeKeys)
        for (std::size_t i = 1; i < kCementClasses.size(); ++i)
            EXPECT_GT(heat(type, kCementClasses[i]), heat(type, kCementClasses[i - 1]))
                << type << ' ' << kCementClasses[i];
}

// The curves hold for standard curing at 20 degC: the middle band applies
// them unchanged, colder bands give less, warmer more.
TEST(ReferenceSoundness, CuringTemperatureScalesTheSameAgeStrength) {
    // The bands are read in kCuringBands order, so index 3 is "17-23".
    std::vector<std::vector<double>> bands;
    for (const auto& band : kCuringBands)
        bands.push_back(numbersOf("SELECT gg1, gg3, gg7, gg28 FROM tempScassero WHERE Temp = ?", {band}));
    // The "17-23" band must hold 100 at every age.
    EXPECT_EQ(bands[3], (std::vector<double>{100, 100, 100, 100}));
    for (std::size_t b = 0; b < bands.size(); ++b)
        for (std::size_t age = 0; age < 4; ++age) {
            EXPECT_GT(bands[b][age], 0) << kCuringBands[b];
            if (b > 0) {
                // Factors must not fall from one band to the next warmer one.
                EXPECT_GE(bands[b][age], bands[b - 1][age]) << kCuringBands[b] << " age " << age;
            }
        }
}

TEST(ReferenceSoundness, SteamCuredStrengthRisesWithAgeAndStaysBelowStandardCuring) {
    // The columns run from 18 hours to 28 days. Values must be positive, must not fall with age,
    // and the 28-day value must not exceed 100.
    for (const auto& row : templateDatabase().rows("SELECT v18h, v1gg, v3gg, v7gg, v28gg FROM vapCemento")) {
        EXPECT_GT(asNumber(row[0]), 0);
        for (std::size_t age = 1; age < row.size(); ++age) EXPECT_GE(asNumber(row[age]), asNumber(row[age - 1]));
        EXPECT_LE(asNumber(row[4]), 100);
    }
}

TEST(ReferenceSoundness, SlumpLossGrowsWithTimeAndTemperature) {
    std::vector<std::vector<double>> bands;
    for (const auto& band : kTransportBands)
        bands.push_back(numbersOf(
            "SELECT temp1, temp2, temp3, temp4, temp5, temp6 FROM perditaLavor WHERE tempTrasporto = ?", {band}));
    for (std::size_t t = 0; t < bands.size(); ++t)
        for (std::size_t temperature = 0; temperature < 6; ++temperature) {
            // Every factor must be at least 1. Factors must not fall with temperature across a
            // row, or with transport time down the bands.
            EXPECT_GE(bands[t][temperature], 1) << kTransportBands[t];
            if (temperature > 0) {
                EXPECT_GE(bands[t][temperature], bands[t][temperature - 1]) << kTransportBands[t];
            }
            if (t > 0) {
                EXPECT_GE(bands[t][temperature], bands[t - 1][temperature]) << kTransportBands[t];
            }
        }
}

}  // namespace
