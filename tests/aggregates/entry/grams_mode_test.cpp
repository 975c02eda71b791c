// Grams retained: the derived columns, the checks against the total and
// the completion.

#include "sheet_fixture.h"

namespace {

using aggregates::SchedaAnalisi;

const char* const firstRowMessage = "Il valore che inserito non può essere superiore\r al peso totale dell'aggregato";
const char* const laterRowMessage = "Il valore che si inserisce non può far superare\r il peso totale dell'aggregato";

SchedaAnalisi& gramsSheet(SchedaAnalisi& s, const std::string& total) {
    SheetTest::header(s, "Trattenuto Grammi", total);
    return s;
}

TEST_F(SheetTest, EachRowShowsPartialCumulativeAndPassingRoundedDown) {
    SchedaAnalisi& s = gramsSheet(en(), "300");
    struct Step {
        const char* typed;
        const char* grams;
        const char* partial;
        const char* cumulative;
        const char* passing;
    };
    const Step steps[] = {
        {"200", "200", "66,6", "66,6", "33,4"},  {"", "0", "0", "66,6", "33,4"},  // Enter on an empty box enters 0
        {"12.5", "12,5", "4,1", "70,8", "29,2"}, {"7 g", "7", "2,3", "73,1", "26,9"},
        {"12,5", "12,5", "4,1", "77,3", "22,7"},  // a decimal comma is a decimal
    };
    int row = 1;
    for (const Step& st : steps) {
        typeEnter(*focused(), st.typed);
        EXPECT_EQ(s.txtGrammi(row).text(), st.grams) << "row " << row;
        EXPECT_EQ(s.lblParziale(row).caption, st.partial) << "row " << row;
        EXPECT_EQ(s.txtCumulativo(row).text(), st.cumulative) << "row " << row;
        EXPECT_EQ(s.txtParziale(row).text(), st.passing) << "row " << row;
        EXPECT_TRUE(s.lblParziale(row).visible);
        EXPECT_TRUE(s.txtCumulativo(row).locked && s.txtParziale(row).locked);
        EXPECT_EQ(s.txtParziale(row).backColor, forms::coloreFacciaPulsante);
        EXPECT_FALSE(s.txtGrammi(row).locked);
        ++row;
        EXPECT_EQ(s.rigaCorrente(), row);
        EXPECT_EQ(focused(), &s.txtGrammi(row));
        EXPECT_FALSE(s.txtGrammi(row + 1).visible);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(SheetTest, ValuesBeyondTheTotalAreRefusedWithTheirMessage) {
    SchedaAnalisi& s = gramsSheet(en(), "1000");
    typeEnter(s.txtGrammi(1), "1001");
    EXPECT_EQ(lastMessage(), firstRowMessage);
    EXPECT_EQ(s.txtGrammi(1).text(), "");
    EXPECT_EQ(s.rigaCorrente(), 1);

    enterAll({"100", "100", "100", "100", "100", "200"});  // rows 1 to 6: 700
    typeEnter(s.txtGrammi(7), "301");
    EXPECT_EQ(lastMessage(), laterRowMessage);
    EXPECT_EQ(s.txtGrammi(7).text(), "");
    EXPECT_EQ(s.txtCumulativo(7).text(), "");
    EXPECT_EQ(s.rigaCorrente(), 7);
    // A number too long for any total is beyond it too.
    typeEnter(s.txtGrammi(7), std::string(400, '9'));
    EXPECT_EQ(lastMessage(), laterRowMessage);
    EXPECT_EQ(s.txtGrammi(7).text(), "");
    EXPECT_EQ(messages().size(), 3u);

    // Refused silently: the box is emptied and keeps the focus.
    const std::vector<std::string> silent{" ", "-5", "0.0", "00", "abc", "-" + std::string(400, '9')};
    for (const std::string& text : silent) {
        typeEnter(s.txtGrammi(7), text);
        EXPECT_EQ(s.txtGrammi(7).text(), "") << text;
        EXPECT_EQ(focused(), &s.txtGrammi(7));
        EXPECT_EQ(s.rigaCorrente(), 7);
    }
    EXPECT_EQ(messages().size(), 3u);
}

TEST_F(SheetTest, ReachingTheTotalCompletesTheGrid) {
    SchedaAnalisi& s = gramsSheet(en(), "1000");
    enterAll({"100", "100", "100", "100", "100", "200", "300"});
    EXPECT_EQ(s.rigaCorrente(), 7);
    EXPECT_EQ(s.txtCumulativo(7).text(), "100");
    EXPECT_EQ(s.txtParziale(7).text(), "0");
    EXPECT_EQ(s.lblParziale(7).caption, "30");
    for (int r = 8; r <= 23; ++r) {
        EXPECT_EQ(s.txtGrammi(r).text(), "0");
        EXPECT_EQ(s.lblParziale(r).caption, "0");
        EXPECT_EQ(s.txtCumulativo(r).text(), "100");
        EXPECT_EQ(s.txtParziale(r).text(), "0");
        EXPECT_TRUE(s.txtGrammi(r).visible && s.txtCumulativo(r).visible && s.txtParziale(r).visible);
    }
    // Row 1 already retains 10 %: the maximum size is 0.
    EXPECT_EQ(s.control("lblDmaxVal").caption, "0");
    // Rows 5, 8, 11, 15, 17-22: 50 + 100 * 9 = 950.
    EXPECT_EQ(s.control("lblModuloFinezzaVal").caption, "9,5");
    for (const char* n :
         {"lblDmax", "lblDmaxVal", "lblModuloFinezza", "lblModuloFinezzaVal", "lblAssorbimento", "txtAssorbimentoVal"})
        EXPECT_TRUE(s.control(n).visible) << n;
    EXPECT_FALSE(s.control("txtMassaVolumicaVal").visible);
    EXPECT_EQ(focused(), &s.control("txtAssorbimentoVal"));
}

TEST_F(SheetTest, TheTotalReachedAtRowOneCompletesAtTheNextZero) {
    SchedaAnalisi& s = gramsSheet(astm(), "500");
    typeEnter(s.txtGrammi(1), "500");
    EXPECT_EQ(s.rigaCorrente(), 2);
    EXPECT_FALSE(s.control("lblDmaxVal").visible);
    typeEnter(s.txtGrammi(2), "");
    EXPECT_EQ(s.txtGrammi(2).text(), "0");  // the empty box holds the 0 it entered
    EXPECT_EQ(cumulative(s), std::vector<std::string>(20, "100"));
    EXPECT_EQ(s.control("lblDmaxVal").caption, "0");
    EXPECT_EQ(s.control("lblModuloFinezzaVal").caption, "10");
}

TEST_F(SheetTest, DecimalGramsMeetADecimalTotalExactly) {
    SchedaAnalisi& s = gramsSheet(en(), "100,3");
    enterAll({"50,1", "50,2"});
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s.txtCumulativo(2).text(), "100");
    EXPECT_EQ(focused(), &s.control("txtAssorbimentoVal"));
}

TEST_F(SheetTest, TheGridEndsAfterTheLastRowWithTheSampleStillShort) {
    // 20 sieves, 2 g each of 1000: row k retains 0.2 k %.
    SchedaAnalisi& s = gramsSheet(astm(), "1000");
    enterAll(std::vector<std::string>(20, "2"));
    EXPECT_EQ(s.rigaCorrente(), 21);
    EXPECT_EQ(s.txtCumulativo(20).text(), "4");
    EXPECT_EQ(s.txtParziale(20).text(), "96");
    // No row reaches 5 %: the search stops at the last row, the size is row 19's.
    EXPECT_EQ(s.control("lblDmaxVal").caption, "0,149");
    // Rows 2, 5, 8, 11, 14-19: 0.2 * 125 = 25, cut to 0.2.
    EXPECT_EQ(s.control("lblModuloFinezzaVal").caption, "0,2");
    // Past the last row the engine has no row to fill.
    typeEnter(s.txtGrammi(20), "1");
    EXPECT_EQ(s.txtGrammi(20).text(), "1");
    EXPECT_EQ(s.txtCumulativo(20).text(), "4");
    EXPECT_EQ(focused(), &s.control("txtAssorbimentoVal"));
}

TEST_F(SheetTest, AFirstRowAtFivePercentOrMoreGivesTheSizeAboveIt) {
    SchedaAnalisi& s = gramsSheet(en(), "1000");
    enterAll({"0", "0", "0", "0", "0", "0", "0", "49", "1", "950"});
    // Row 9 (25 mm) is the first at 5 %: the sieve above, labelled 31.5, is 32.
    EXPECT_EQ(s.control("lblDmaxVal").caption, "32");
}

TEST_F(SheetTest, TheEngineWorksOnTheCurrentRowWhateverBoxSentTheValue) {
    SchedaAnalisi& s = gramsSheet(en(), "1000");
    enterAll({"100", "100", "100", "100", "100", "100"});
    ASSERT_EQ(s.rigaCorrente(), 7);
    // A value confirmed in row 2's box fills row 7; row 2 keeps its edit.
    typeEnter(s.txtGrammi(2), "50");
    EXPECT_EQ(s.txtGrammi(7).text(), "50");
    EXPECT_EQ(s.txtGrammi(2).text(), "50");
    EXPECT_EQ(s.txtCumulativo(2).text(), "20");
    // The sum above row 8 takes row 2 as it now stands: 550 + 50.
    typeEnter(*focused(), "10");
    EXPECT_EQ(s.txtCumulativo(8).text(), "61");

    // Focus on row 3's passing box makes row 3 current.
    forms::userFocus(s.txtParziale(3));
    EXPECT_EQ(s.rigaCorrente(), 3);
    typeEnter(s.txtGrammi(9), "5");
    EXPECT_EQ(s.txtGrammi(3).text(), "5");
    EXPECT_EQ(s.rigaCorrente(), 4);
}

TEST_F(SheetTest, WithoutATotalOnlyZeroIsTaken) {
    SchedaAnalisi& s = gramsSheet(en(), "x");  // reads 0
    typeEnter(s.txtGrammi(1), "5");
    EXPECT_EQ(lastMessage(), firstRowMessage);
    typeEnter(s.txtGrammi(1), "0");
    EXPECT_EQ(s.rigaCorrente(), 2);
    // A negative value edited into row 1 must not let grams through a 0 total.
    type(s.txtGrammi(1), "-10");
    typeEnter(s.txtGrammi(2), "5");
    EXPECT_EQ(lastMessage(), laterRowMessage);
    EXPECT_EQ(s.rigaCorrente(), 2);
    type(s.txtGrammi(1), "0");
    typeEnter(s.txtGrammi(2), "0");  // 0 of 0: complete
    EXPECT_TRUE(s.control("txtAssorbimentoVal").visible);
}

}  // namespace
