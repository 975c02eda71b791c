// Cumulative % retained and % passing: complements, checks against the row
// above, the fill at the end of the curve and the UNI EN base series.

#include "sheet_fixture.h"

#include "aggregates/entry/analysis_math.h"

namespace {

using aggregates::SchedaAnalisi;

// The messages are compared by exact text, including the trailing space of passingRises, so any
// change to the sheet's wording has to be matched here.
const char* const cumulativeOver100 = "Il valore del cumulativo non puo' superare 100";
const char* const cumulativeFalls = "Il valore del cumulativo non puo' essere inferiore a quello della riga superiore";
const char* const passingRange = "Il valore del passante deve essere compreso tra 0 e 100 con gli estremi inclusi";
const char* const passingRises = "Il valore del passante è un valore decrescente ";

TEST_F(SheetTest, CumulativeModeDerivesThePassingAndChecksTheCurve) {
    SchedaAnalisi& s = en();
    header(s, "Trattenuto Cumulativo");
    // The empty box at row 2 is taken as 0, so its passing shows 100. "33.3" with a point is read
    // the same as "33,3".
    enterAll({"0", "", "2,5", "2,5", "33.3"});
    EXPECT_EQ(cumulative(s)[4], "33,3");
    // In cumulative mode the derived passing is exactly 100 - v, unlike grams mode, where
    // percentages are cut.
    EXPECT_EQ(passing(s)[4], "66,7");  // exactly 100 - v, not cut
    EXPECT_EQ(passing(s)[1], "100");
    EXPECT_TRUE(s.txtParziale(5).locked);
    EXPECT_FALSE(s.txtCumulativo(5).locked);
    EXPECT_EQ(s.rigaCorrente(), 6);

    struct Refusal {
        std::string typed;
        const char* message;
    };
    // Refused cases: a value above 100, a 400-digit number counted as above 100, a value below row
    // 5's 33.3, and an empty box, which reads 0 and so falls below. Each refusal empties both
    // boxes of row 6 and keeps it current.
    const Refusal refusals[] = {{"100.5", cumulativeOver100},
                                {std::string(400, '9'), cumulativeOver100},
                                {"33.2", cumulativeFalls},
                                {"", cumulativeFalls}};
    for (const Refusal& r : refusals) {
        typeEnter(s.txtCumulativo(6), r.typed);
        EXPECT_EQ(lastMessage(), r.message) << r.typed;
        EXPECT_EQ(s.txtCumulativo(6).text(), "");
        EXPECT_EQ(s.txtParziale(6).text(), "");
        EXPECT_EQ(s.rigaCorrente(), 6);
    }
    // 100 at row 7 of the full series fills every later row and completes.
    enterAll({"40", "100"});
    EXPECT_EQ(s.rigaCorrente(), 8);
    for (int r = 8; r <= 23; ++r) {
        EXPECT_EQ(s.txtCumulativo(r).text(), "100");
        EXPECT_EQ(s.txtParziale(r).text(), "0");
        EXPECT_TRUE(s.txtCumulativo(r).visible && !s.txtCumulativo(r).locked);
        EXPECT_TRUE(s.txtParziale(r).visible && s.txtParziale(r).locked);
        EXPECT_FALSE(s.txtGrammi(r).visible || s.lblParziale(r).visible);
    }
    // Row 5 (63 mm) is the first at 5 % or more: 80 mm.
    EXPECT_EQ(s.control("lblDmaxVal").caption, "80");
    // 33.3 + 100 * 9 = 933.3: 9.3.
    EXPECT_EQ(s.control("lblModuloFinezzaVal").caption, "9,3");
    EXPECT_EQ(focused(), &s.control("txtAssorbimentoVal"));
}

// In ASTM, 100 at row 1 is accepted without filling: row 2 becomes current and no result is shown
// yet. Only the next accepted 100 fills all 20 rows and shows the size.
TEST_F(SheetTest, CumulativeOneHundredAtRowOneIsTakenWithoutAFill) {
    SchedaAnalisi& s = astm();
    header(s, "Trattenuto Cumulativo");
    typeEnter(s.txtCumulativo(1), "101");
    EXPECT_EQ(lastMessage(), cumulativeOver100);
    typeEnter(s.txtCumulativo(1), "100");
    EXPECT_EQ(s.txtParziale(1).text(), "0");
    EXPECT_EQ(s.rigaCorrente(), 2);
    EXPECT_FALSE(s.control("lblDmaxVal").visible);
    // 99 falls below row 1's 100 and is refused.
    typeEnter(s.txtCumulativo(2), "99");
    EXPECT_EQ(lastMessage(), cumulativeFalls);
    typeEnter(s.txtCumulativo(2), "100");
    EXPECT_EQ(cumulative(s), std::vector<std::string>(20, "100"));
    EXPECT_EQ(s.rigaCorrente(), 3);
    EXPECT_EQ(s.control("lblDmaxVal").caption, "0");
}

TEST_F(SheetTest, PassingModeDerivesTheCumulativeAndChecksTheCurve) {
    SchedaAnalisi& s = en();
    header(s, "Passante Percentuale");
    // 100,5 is outside 0 to 100, so it is refused and row 1 stays current.
    typeEnter(s.txtParziale(1), "100,5");
    EXPECT_EQ(lastMessage(), passingRange);
    EXPECT_EQ(s.rigaCorrente(), 1);
    enterAll({"", "", "", "95"});  // an empty passing box enters 100
    EXPECT_EQ(passing(s)[0], "100");
    EXPECT_EQ(cumulative(s)[0], "0");
    // Row 4's cumulative is 100 - 95 = 5.
    EXPECT_EQ(cumulative(s)[3], "5");
    EXPECT_TRUE(s.txtCumulativo(4).locked);
    EXPECT_EQ(s.rigaCorrente(), 5);
    // The typed passing boxes stay open to the keys, so the user can go
    // back to a row; the derived cumulative ones are locked.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_FALSE(s.txtParziale(r).locked) << r;
        if (r < 5) {
            EXPECT_TRUE(s.txtCumulativo(r).locked) << r;
        }
    }

    // "96" rises above row 4's 95. The empty box enters 100, which rises too. Both are refused and
    // the box is emptied.
    for (const char* typed : {"96", ""}) {
        typeEnter(s.txtParziale(5), typed);
        EXPECT_EQ(lastMessage(), passingRises) << typed;
        EXPECT_EQ(s.txtParziale(5).text(), "");
    }
    // 150 is both out of range and above 95, and the range message is the one shown.
    typeEnter(s.txtParziale(5), "150");
    EXPECT_EQ(lastMessage(), passingRange);
    // Four messages so far: 100,5, 96, the empty box, and 150.
    EXPECT_EQ(messages().size(), 4u);

    // 0 fills the rest: passing 0 typed look, cumulative 100 computed.
    enterAll({"95", "0"});
    // 95 equals row 5's value and is accepted. 0 at row 6 fills rows 7 to 23, leaving row 7
    // current.
    EXPECT_EQ(s.rigaCorrente(), 7);
    for (int r = 7; r <= 23; ++r) {
        EXPECT_EQ(s.txtParziale(r).text(), "0");
        EXPECT_EQ(s.txtCumulativo(r).text(), "100");
        EXPECT_TRUE(s.txtParziale(r).visible && !s.txtParziale(r).locked);
        EXPECT_TRUE(s.txtCumulativo(r).locked);
    }
    // Row 4 is the first retaining 5 %: 100 mm.
    EXPECT_EQ(s.control("lblDmaxVal").caption, "100");
    EXPECT_EQ(focused(), &s.control("txtAssorbimentoVal"));
}

// The derived column is the complement as decimal arithmetic gives it,
// in every mode: 100 - 97,4 is 2,6.
TEST_F(SheetTest, ComplementsOfDecimalsCarryNoBinaryNoise) {
    // For each mode, the typed values and the expected other column from row 1 on. In grams mode
    // with a total of 1000, 26 g is 2.6 % retained, giving passing 97.4, and 26 + 67 = 93 gives
    // 90.7.
    struct Case {
        const char* mode;
        const char* total;
        std::vector<std::string> typed;
        std::vector<std::string> derived;  // the other column, rows 1 on
    };
    const Case cases[] = {
        {"Passante Percentuale", "", {"97,4", "90,7", "0,07"}, {"2,6", "9,3", "99,93"}},
        {"Trattenuto Cumulativo", "", {"2,6", "9,3", "99,93"}, {"97,4", "90,7", "0,07"}},
        {"Trattenuto Grammi", "1000", {"26", "67"}, {"97,4", "90,7"}},
    };
    // SetUp re-emplaces the session, so each case starts from a fresh sheet inside this one test.
    // The fixture's own SetUp and TearDown still run around the whole test.
    for (const Case& c : cases) {
        SetUp();
        SchedaAnalisi& s = en();
        header(s, c.mode, c.total);
        enterAll(c.typed);
        // Passing mode derives the cumulative column; the other two modes derive the passing
        // column.
        const auto derived = std::string(c.mode) == "Passante Percentuale" ? cumulative(s) : passing(s);
        for (std::size_t r = 0; r < c.derived.size(); ++r)
            EXPECT_EQ(derived[r], c.derived[r]) << c.mode << " row " << r + 1;
        TearDown();
    }
}

TEST_F(SheetTest, PassingZeroAtRowOneIsTakenAndOnlyZeroFollows) {
    SchedaAnalisi& s = en();
    header(s, "Passante Percentuale");
    // Passing 0 at row 1 is taken without a fill. Row 2 becomes current and row 3 stays hidden,
    // since any later value other than 0 would rise.
    typeEnter(s.txtParziale(1), "0");
    EXPECT_EQ(s.rigaCorrente(), 2);
    EXPECT_FALSE(s.txtParziale(3).visible);
    typeEnter(s.txtParziale(2), "1");
    EXPECT_EQ(lastMessage(), passingRises);
    typeEnter(s.txtParziale(2), "0");
    // The second 0 completes the sheet, and all 23 cumulative boxes show 100.
    EXPECT_EQ(cumulative(s), std::vector<std::string>(23, "100"));
}

TEST_F(SheetTest, AstmPassingEntryCompletesAfterRowTwenty) {
    SchedaAnalisi& s = astm();
    header(s, "Passante Percentuale");
    std::vector<std::string> values;
    // Passing 96 at row 1 gives cumulative 4, below 5 %. Row 2 gives 8, the first at 5 % or more.
    for (int r = 1; r <= 20; ++r) values.push_back(std::to_string(100 - 4 * r));  // 96 .. 20
    enterAll(values);
    EXPECT_EQ(s.rigaCorrente(), 21);
    EXPECT_EQ(cumulative(s)[19], "80");
    // Row 2 (76 mm) is the first at 5 % or more: 100 mm.
    EXPECT_EQ(s.control("lblDmaxVal").caption, "100");
    // Rows 2, 5, 8, 11, 14-19 retain 4 r: 4 * 125 = 500.
    EXPECT_EQ(s.control("lblModuloFinezzaVal").caption, "5");
    EXPECT_EQ(focused(), &s.control("txtAssorbimentoVal"));
}

TEST_F(SheetTest, BaseSeriesWalksTheBaseSievesAndFillsTheOthers) {
    SchedaAnalisi& s = en();
    header(s, "Trattenuto Cumulativo");
    // Picking "Base" and confirming the column combo again makes row 5, the first base sieve,
    // current.
    pick(s.control("cboTipoSerie"), "Base");
    enter(s.control("cboColonna"));
    ASSERT_EQ(s.rigaCorrente(), 5);

    const std::pair<int, const char*> entries[] = {{5, "0"},   {8, "10"},  {11, "30"}, {15, "50"}, {17, "60"},
                                                   {18, "70"}, {19, "80"}, {20, "85"}, {21, "90"}, {22, "95"}};
    // Each entry checks that the focus has moved straight to the next base row, skipping rows 6,
    // 7, 9, 10, 12 to 14 and 16.
    for (const auto& [row, value] : entries) {
        ASSERT_EQ(focused(), &s.txtCumulativo(row)) << row;
        typeEnter(s.txtCumulativo(row), value);
        if (row == 11) {
            // Row 15 may not fall below row 11.
            typeEnter(s.txtCumulativo(15), "29");
            EXPECT_EQ(lastMessage(), cumulativeFalls);
            EXPECT_EQ(s.rigaCorrente(), 15);
        }
    }
    // After row 22 the focus is on row 23, which is taken as 99.
    typeEnter(s.txtCumulativo(23), "99");
    EXPECT_EQ(shownRows(s, &SchedaAnalisi::txtCumulativo),
              (std::vector<int>{5, 8, 11, 15, 17, 18, 19, 20, 21, 22, 23}));
    // Rows before 5 get 0. Each skipped row copies the base row above it: rows 6 and 7 get row 5's
    // 0, rows 9 and 10 get 10, rows 12 to 14 get 30, and row 16 gets 50.
    const std::vector<std::string> expected{"0",  "0",  "0",  "0",  "0",  "0",  "0",  "10", "10", "10", "30", "30",
                                            "30", "30", "50", "50", "60", "70", "80", "85", "90", "95", "99"};
    EXPECT_EQ(cumulative(s), expected);
    // Passing is compared as numbers, as 100 minus the cumulative, so the check does not depend on
    // how the text is formatted.
    for (int r = 1; r <= 23; ++r)
        EXPECT_EQ(aggregates::leggiNumero(s.txtParziale(r).text()),
                  100 - aggregates::leggiNumero(expected[static_cast<std::size_t>(r - 1)]));
    // Row 8 is the first at 5 % or more, after the skipped rows 6 and 7.
    EXPECT_EQ(s.control("lblDmaxVal").caption, "40");
    // 0 + 10 + 30 + 50 + 60 + 70 + 80 + 85 + 90 + 95 = 570.
    EXPECT_EQ(s.control("lblModuloFinezzaVal").caption, "5,7");
}

TEST_F(SheetTest, BaseSeriesFillFromRowFiveShowsTheBaseRowsOnward) {
    SchedaAnalisi& s = en();
    header(s, "Trattenuto Cumulativo");
    pick(s.control("cboTipoSerie"), "Base");
    enter(s.control("cboColonna"));
    // 100 at row 5 fills rows 5 to 23 with 100, while rows 1 to 4 stay 0. Row 8, the next base
    // row, becomes current. Rows 6 and 7 stay hidden.
    typeEnter(s.txtCumulativo(5), "100");
    EXPECT_EQ(s.rigaCorrente(), 8);
    std::vector<std::string> expected(23, "100");
    for (int r = 0; r < 4; ++r) expected[static_cast<std::size_t>(r)] = "0";
    EXPECT_EQ(cumulative(s), expected);
    EXPECT_EQ(passing(s)[0], "100");
    std::vector<int> shown{5};
    for (int r = 8; r <= 23; ++r) shown.push_back(r);
    EXPECT_EQ(shownRows(s, &SchedaAnalisi::txtCumulativo), shown);
    // Row 5 is the first at 5 % or more, so the size comes from row 4: 80.
    EXPECT_EQ(s.control("lblDmaxVal").caption, "80");
}

TEST_F(SheetTest, BaseSeriesInPassingModeFollowsTheSameRows) {
    SchedaAnalisi& s = en();
    header(s, "Passante Percentuale");
    pick(s.control("cboTipoSerie"), "Base");
    enter(s.control("cboColonna"));
    enterAll({"100", "90", "70"});  // rows 5, 8, 11
    EXPECT_EQ(s.rigaCorrente(), 15);
    // 71 is compared with row 11's 70, not with the filled row 14, and refused as rising.
    typeEnter(s.txtParziale(15), "71");
    EXPECT_EQ(lastMessage(), passingRises);  // compared with row 11
    // 0 at row 15 fills the remaining rows with 0. Skipped rows copy the base row above, as in
    // cumulative mode.
    typeEnter(s.txtParziale(15), "0");
    std::vector<std::string> expected{"100", "100", "100", "100", "100", "100", "100",
                                      "90",  "90",  "90",  "70",  "70",  "70",  "70"};
    expected.resize(23, "0");
    EXPECT_EQ(passing(s), expected);
    // Row 8 has cumulative 10, the first at 5 % or more, so the size comes from row 7: 40.
    EXPECT_EQ(s.control("lblDmaxVal").caption, "40");
    EXPECT_EQ(focused(), &s.control("txtAssorbimentoVal"));
}

}  // namespace
