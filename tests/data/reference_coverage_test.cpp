// Every reference look-up a design can make finds its row in the supplied
// database.

#include <gtest/gtest.h>

#include <string>

#include "data/reference_keys.h"
#include "data/test_database.h"

namespace {

using namespace testdata;

// For each class and age, the GEN curve must run from a ratio of 0.30 or less to 0.80 or more,
// with no gap wider than 0.05. The 1e-9 margins absorb floating-point storage.
TEST(ReferenceCoverage, StrengthCurvesSpanTheRatiosForEveryClassAndAge) {
    for (const auto& cementClass : kCementClasses) {
        for (const long long age : kCurveAges) {
            const auto ratios = templateDatabase().numbers(
                "SELECT coAcquaCemento FROM tpCemento WHERE deCemento = 'GEN' AND ccCemento = ? "
                "AND ggStagionatura = ? ORDER BY coAcquaCemento",
                {cementClass, age});
            ASSERT_FALSE(ratios.empty()) << cementClass << " at " << age << " days";
            EXPECT_LE(ratios.front(), 0.30 + 1e-9) << cementClass << " at " << age << " days";
            EXPECT_GE(ratios.back(), 0.80 - 1e-9) << cementClass << " at " << age << " days";
            // The look-ups take the nearest point without interpolating.
            for (std::size_t i = 1; i < ratios.size(); ++i)
                EXPECT_LE(ratios[i] - ratios[i - 1], 0.05 + 1e-9) << cementClass << " at " << age << " days";
        }
    }
}

// The current edition reads the first row at or above the size; for every
// offered size that is the row of the size itself.
TEST(ReferenceCoverage, WaterRowForEverySizeOfBothSieveSeries) {
    // Both series are checked. The first row at or above each size must be the size itself, so an
    // ASTM size such as 9.52 needs its own row rather than falling onto 12.
    for (const auto* sizes : {&kUniEnSizes, &kAstmSizes}) {
        for (const double size : *sizes) {
            const auto found = templateDatabase().numbers(
                "SELECT Dmax FROM acquaSlumpDmax WHERE Dmax >= ? ORDER BY Dmax LIMIT 1", {size});
            ASSERT_EQ(found.size(), 1u) << size;
            // The comparison is exact, so the stored Dmax must equal the listed size as a double.
            EXPECT_EQ(found[0], size);
        }
    }
}

// The earlier edition asks for the exact size.
TEST(ReferenceCoverage, ExactWaterRowForEverySizeOfTheEarlierEdition) {
    // The earlier edition offers only the UNI EN sizes, and each must match exactly one row.
    for (const double size : kUniEnSizes)
        EXPECT_EQ(templateDatabase().rows("SELECT * FROM acquaSlumpDmax WHERE Dmax = ?", {size}).size(), 1u) << size;
}

TEST(ReferenceCoverage, CoverForEveryExposureClass) {
    // Each of the 18 exposure classes must have exactly one cover row.
    for (const auto& exposureClass : kExposureClasses)
        EXPECT_EQ(templateDatabase().rows("SELECT * FROM ClasEspCopriferro WHERE ClassEsp = ?", {exposureClass}).size(),
                  1u)
            << exposureClass;
}

// "XA3 + protezione antiacidi" is cut at "+" into "XA3 " and the rest.
TEST(ReferenceCoverage, CoverKeyIgnoresTrailingBlanks) {
    // The key with a trailing blank must find exactly one row, with the same ca as the plain key.
    const auto withBlank =
        templateDatabase().numbers("SELECT ca FROM ClasEspCopriferro WHERE ClassEsp = ?", {std::string("XA3 ")});
    const auto plain =
        templateDatabase().numbers("SELECT ca FROM ClasEspCopriferro WHERE ClassEsp = ?", {std::string("XA3")});
    ASSERT_EQ(withBlank.size(), 1u);
    EXPECT_EQ(withBlank, plain);
}

// The governing ratio lies on the curves (0.30 to 0.80); the shrinkage
// look-up rounds it to one decimal.
TEST(ReferenceCoverage, ShrinkageRowForEveryOneDecimalRatio) {
    // The loop covers 0.3 through 0.8 in steps of 0.1. tenths / 10.0 gives the same double as the
    // literal, for example 3 / 10.0 == 0.3, so each ratio must be stored exactly.
    for (int tenths = 3; tenths <= 8; ++tenths) {
        const double ratio = tenths / 10.0;
        EXPECT_EQ(templateDatabase().rows("SELECT * FROM ritiroStandard WHERE AC = ?", {ratio}).size(), 1u) << ratio;
    }
}

TEST(ReferenceCoverage, HeatRowForEveryCementTypeAndClass) {
    // This needs one heat row for each of the 10 type keys paired with each of the 6 classes, 60
    // pairs in all.
    for (const auto& type : kCementTypeKeys)
        for (const auto& cementClass : kCementClasses)
            EXPECT_EQ(templateDatabase()
                          .rows("SELECT Q7 FROM maxRiscaldamento WHERE tpoCemento = ? AND codCemento = ?",
                                {type, cementClass})
                          .size(),
                      1u)
                << type << ' ' << cementClass;
}

// Each of the six curing bands must match one row by its text.
TEST(ReferenceCoverage, EveryCuringBand) {
    for (const auto& band : kCuringBands)
        EXPECT_EQ(templateDatabase().rows("SELECT * FROM tempScassero WHERE Temp = ?", {band}).size(), 1u) << band;
}

// This needs one row for each of 2 x 3 x 3 x 3 = 54 combinations of cement code, temperature,
// heating rate and pre-curing code.
TEST(ReferenceCoverage, EverySteamCycleOfBothCementCodes) {
    for (const auto& code : kSteamCementCodes)
        for (const long long temperature : kSteamTemperatures)
            for (const long long rate : kHeatingRates)
                for (const long long preCuring : kPreCuringCodes)
                    EXPECT_EQ(templateDatabase()
                                  .rows("SELECT * FROM vapCemento WHERE tpoCemento = ? AND tvMax = ? AND v = ? "
                                        "AND tv = ?",
                                        {code, temperature, rate, preCuring})
                                  .size(),
                              1u)
                        << code << ' ' << temperature << ' ' << rate << ' ' << preCuring;
}

// Each transport band key, including "<15", must match one row.
TEST(ReferenceCoverage, EveryTransportBand) {
    for (const auto& band : kTransportBands)
        EXPECT_EQ(templateDatabase().rows("SELECT * FROM perditaLavor WHERE tempTrasporto = ?", {band}).size(), 1u)
            << band;
}

}  // namespace
