// What the earlier edition's sheet does otherwise than the current 20-row
// sheet: its rows, its maximum size and fineness modulus over the earlier
// series, and the wording of two refusals.

#include <string>
#include <vector>

#include "archive_2014_fixture.h"

namespace {

using aggregates::SchedaAnalisi;

const char* const over100 = "Il valore del cumulativo non puo' superare 100";

TEST_F(Archive2014Test, TheSheetShowsTheTwentySievesOfTheEarlierSeries) {
    SchedaAnalisi& s = sheet();
    EXPECT_EQ(s.caption, "Aggregati");
    EXPECT_EQ(s.righe(), 20);
    EXPECT_EQ(s.find("Label39"), nullptr);  // no heading naming a series
    EXPECT_EQ(s.control("Label8").caption, "32");
    EXPECT_EQ(s.control("Label20").caption, "0.063");
    EXPECT_EQ(s.control("cboColonna").items,
              (std::vector<std::string>{"Trattenuto Grammi", "Trattenuto Cumulativo", "Passante Percentuale"}));
    EXPECT_EQ(session::designState().TabForm, "IAG");
    EXPECT_TRUE(s.control("txtCodice").visible);
    EXPECT_FALSE(s.control("txtAggregato").visible);
    EXPECT_FALSE(s.txtCumulativo(1).visible);
}

TEST_F(Archive2014Test, MaximumSizeAndFinenessModulusFollowTheEarlierSeries) {
    const struct {
        std::vector<std::string> cumulative;  // typed from row 1; a 100 fills the rest
        const char* dMax;
        const char* modulus;
    } cases[] = {
        // First 5 % on row 8 (32 mm): the sieve above it, 40 mm. S = 740.
        {{"0", "0", "0", "0", "0", "0", "0", "10", "30", "45", "60", "70", "85", "92", "96", "98", "99", "100"},
         "40",
         "7,4"},
        {{"0", "0", "0", "0", "2", "8", "100"}, "63", "9"},
        // Nothing retains 5 % down to row 19: the 0.125 mm sieve.
        {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "4", "100"},
         "0,125",
         "0"},
        {{"5", "100"}, "0", "10"},
    };
    for (const auto& c : cases) {
        SchedaAnalisi& s = sheet();
        header(s, "S1", "Trattenuto Cumulativo");
        enterAll(c.cumulative);
        EXPECT_EQ(s.control("lblDmaxVal").caption, c.dMax);
        EXPECT_EQ(s.control("lblModuloFinezzaVal").caption, c.modulus);
        EXPECT_TRUE(s.control("txtAssorbimentoVal").visible);
        EXPECT_EQ(s.txtCumulativo(20).text(), "100");
        EXPECT_EQ(s.txtParziale(20).text(), "0");
        s.unload();
    }
}

TEST_F(Archive2014Test, RefusalsUseTheEarlierEditionsMessages) {
    SchedaAnalisi& s = sheet();
    header(s, "S1", "Trattenuto Cumulativo");
    enterAll({"10", "5"});  // below the row above
    EXPECT_EQ(lastMessage(), over100);
    EXPECT_EQ(s.txtCumulativo(2).text(), "");
    EXPECT_EQ(s.rigaCorrente(), 2);

    header(s, "S1", "Passante Percentuale");
    enterAll({"101"});
    EXPECT_EQ(lastMessage(), over100);
    EXPECT_EQ(s.rigaCorrente(), 1);
    enterAll({"90", "101"});
    EXPECT_EQ(lastMessage(), "Il valore del passante deve essere compreso tra 0 e 100 con gli estremi inclusi");
    enterAll({"95"});
    EXPECT_EQ(lastMessage(), "Il valore del passante è un valore decrescente ");
    EXPECT_EQ(s.rigaCorrente(), 2);
}

TEST_F(Archive2014Test, GramsRowsAreCutToOneDecimalOfTheTotal) {
    SchedaAnalisi& s = sheet();
    header(s, "G1", "Trattenuto Grammi", "1000");
    enterAll({"123,96"});
    EXPECT_EQ(s.lblParziale(1).caption, "12,3");
    EXPECT_EQ(s.txtCumulativo(1).text(), "12,3");
    EXPECT_EQ(s.txtParziale(1).text(), "87,7");
    // The rest of the sample on row 2 reaches the total and fills the grid.
    enterAll({"876,04"});
    EXPECT_EQ(s.txtCumulativo(2).text(), "100");
    EXPECT_EQ(s.txtGrammi(20).text(), "0");
    EXPECT_EQ(s.control("lblDmaxVal").caption, "0");  // row 1 already retains 5 %
}

}  // namespace
