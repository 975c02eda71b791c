/*
 * Checks the two sieve tables, UNI EN with 23 rows and ASTM with 20, each ordered coarsest first
 * with ten rows flagged for the fineness modulus. The other tests cover size lookup by row index,
 * the record column names built from a letter and a row's suffix, and the lists of maximum sizes
 * each series offers, all of which must be sizes of that series.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "grading/sieve_series.h"

namespace {

using grading::Setaccio;

int righeModulo(std::span<const Setaccio> serie) {
    return static_cast<int>(std::ranges::count_if(serie, [](const Setaccio& s) { return s.moduloFinezza; }));
}

TEST(SieveSeries, BothSeriesCoarsestFirstWithTenFinenessRows) {
    for (auto serie : {grading::serieSetacciEN(), grading::serieSetacciASTM()}) {
        // Strictly by size, largest first.
        EXPECT_TRUE(std::ranges::is_sorted(serie, std::ranges::greater{}, &Setaccio::dimensione));
        EXPECT_EQ(righeModulo(serie), 10);
    }
    EXPECT_EQ(grading::serieSetacciEN().size(), 23u);
    EXPECT_EQ(grading::serieSetacciASTM().size(), 20u);
}

TEST(SieveSeries, RowSizeByIndexIsZeroOutsideTheSeries) {
    const auto en = grading::serieSetacciEN();
    const auto astm = grading::serieSetacciASTM();
    // The label and the size of a row can differ: row 7 reads 31.5 but sizes 32.
    EXPECT_EQ(en[7].etichetta, "31.5");
    EXPECT_EQ(grading::dimensioneRiga(en, 7), 32);
    EXPECT_EQ(grading::dimensioneRiga(en, 22), 0.063);
    EXPECT_EQ(grading::dimensioneRiga(astm, 19), 0.075);
    // Indices outside the table give 0 instead of failing.
    for (int fuori : {-1, 23}) EXPECT_EQ(grading::dimensioneRiga(en, fuori), 0) << fuori;
    for (int fuori : {-1, 20}) EXPECT_EQ(grading::dimensioneRiga(astm, fuori), 0) << fuori;
}

TEST(SieveSeries, RecordColumns) {
    const auto en = grading::serieSetacciEN();
    const auto astm = grading::serieSetacciASTM();
    EXPECT_EQ(grading::colonna('i', en[1]), "i120");
    // The suffix can depend on the letter: en[1] gives i120 but c125.
    EXPECT_EQ(grading::colonna('c', en[1]), "c125");
    EXPECT_EQ(grading::colonna('i', astm[1]), "i120");
    EXPECT_EQ(grading::colonna('g', en[15]), "g6p3");
    EXPECT_EQ(grading::colonna('p', en[22]), "p0075");
    EXPECT_EQ(grading::colonna('g', astm[0]), "g160");

    // ASTM rows take the UNI EN columns by position, skipping 14, 10 and 6.3,
    // and no two rows of a series share a column.
    std::set<std::string_view> suffissiEN, suffissiASTM;
    for (const Setaccio& s : en) suffissiEN.insert(s.suffisso);
    for (const Setaccio& s : astm) suffissiASTM.insert(s.suffisso);
    // As many suffixes as rows, so no two rows share a column.
    EXPECT_EQ(suffissiEN.size(), 23u);
    EXPECT_EQ(suffissiASTM.size(), 20u);
    for (const char* saltato : {"14", "10", "6p3"}) EXPECT_FALSE(suffissiASTM.contains(saltato)) << saltato;
    // Every ASTM suffix is also a UNI EN suffix.
    EXPECT_TRUE(std::ranges::includes(suffissiEN, suffissiASTM));
}

TEST(SieveSeries, MaximumSizesAreSievesOfTheirSeries) {
    EXPECT_EQ(grading::diametriMassimi(grading::serieUNIEN).size(), 13u);
    EXPECT_EQ(grading::diametriMassimi(grading::serieASTM).size(), 12u);
    // Any series other than UNI EN offers the ASTM sizes.
    EXPECT_EQ(grading::diametriMassimi(0).size(), 12u);
    const struct {
        basic::Integer tipo;
        std::span<const Setaccio> serie;
    } perTipo[] = {{grading::serieUNIEN, grading::serieSetacciEN()}, {grading::serieASTM, grading::serieSetacciASTM()}};
    for (const auto& [tipo, serie] : perTipo) {
        for (std::string_view d : grading::diametriMassimi(tipo)) {
            // Each label is read as a number and must equal a row's size exactly.
            const double mm = std::stod(std::string(d));
            EXPECT_TRUE(std::ranges::any_of(serie, [mm](const Setaccio& s) { return s.dimensione == mm; })) << d;
        }
    }
}

}  // namespace
