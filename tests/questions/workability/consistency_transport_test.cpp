/*
 * Tests the consistency-class (frmQuery16), transport-time (frmQuery17) and temperature
 * (frmQuery18) questions. It also tests the transport loss that sends the wizard on to frmQuery19
 * or to the remedy question frmQuery18_ec. Option questions take only an exact digit in range.
 * Where a loop opens the same window again, it unloads the window the answer opened so that every
 * pass starts from one open question.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "questions/workability/workability_fixture.h"

namespace {

using Names = std::vector<std::string>;

TEST_F(WorkabilityTest, ConsistencyClassSetsSlumpAtCastingAndPanelLine) {
    struct Case {
        const char* answer;
        int slumpCent;
        const char* text;
    };
    // Classes 1, 3 and 5 map to slumps 3, 12 and 22 with the digit as text. Class 6 gives slump 60
    // and the text "CC".
    for (const Case& c : {Case{"1", 3, "1"}, Case{"3", 12, "3"}, Case{"5", 22, "5"}, Case{"6", 60, "CC"}}) {
        SCOPED_TRACE(c.answer);
        open("frmQuery16");
        EXPECT_EQ(panel("lblSlumpSel"), "");
        answer("frmQuery16", c.answer);
        EXPECT_EQ(state().slumpGet, std::stoi(c.answer));
        EXPECT_EQ(state().slumpCent, c.slumpCent);
        EXPECT_EQ(state().slumpCentText, c.text);
        EXPECT_EQ(panel("lblSlumpSel"), std::string("Classe Consistenza : S") + c.text);
        EXPECT_EQ(panel("lblSlumpCmGetto"), "");
        EXPECT_EQ(openQuestions(), Names{"frmQuery17"});
        back("frmQuery17");
        // Back on the consistency question: its panel lines are cleared.
        EXPECT_EQ(panel("lblSlumpSel"), "");
        // Unloading frmQuery16 lets the next case open it fresh.
        forms::form("frmQuery16").unload();
    }
}

TEST_F(WorkabilityTest, OptionQuestionsTakeOnlyTheExactDigits) {
    open("frmQuery16");
    // The empty reply, padded or leading-zero digits, a decimal and an out-of-range 7 are all
    // refused, and each refusal empties the box.
    for (const char* refused : {"", " 3", "3 ", "03", "3.0", "7"}) {
        answer("frmQuery16", refused);
        EXPECT_TRUE(shown("frmQuery16")) << refused;
        EXPECT_EQ(boxText("frmQuery16"), "") << refused;
    }
    confirm("frmQuery16", "4");
    // Zero is refused on the transport question as well.
    answer("frmQuery17", "0");
    EXPECT_TRUE(shown("frmQuery17"));
    // A double click answers whatever the box holds.
    forms::userType(control("frmQuery17", "txtResponse"), "9");
    dblClick("frmQuery17", "optScelta6");
    EXPECT_EQ(state().timeSlump, "106-120");
    EXPECT_EQ(openQuestions(), Names{"frmQuery18"});
}

TEST_F(WorkabilityTest, TransportTimeBands) {
    const std::vector<std::pair<const char*, const char*>> bands{{"1", "<15"},   {"2", "16-30"},  {"3", "31-45"},
                                                                 {"4", "46-75"}, {"5", "76-105"}, {"6", "106-120"}};
    for (const auto& [reply, band] : bands) {
        open("frmQuery17");
        answer("frmQuery17", reply);
        EXPECT_EQ(state().timeSlump, band);
        EXPECT_EQ(openQuestions(), Names{"frmQuery18"});
        forms::form("frmQuery18").unload();
    }
}

TEST_F(WorkabilityTest, TransportLossDecidesBetweenAggregatesAndRemedy) {
    struct Case {
        const char* what;
        const char* classe;
        const char* tempo;
        const char* temperatura;
        const char* tipo;
        const char* classeCemento;
        int perdita;
        const char* mixing;
        const char* next;
    };
    // The mixing slump is the class slump plus the loss. For class 5, 22 + 4 = 26 goes on, while
    // 22 + 5 = 27 opens the remedy question. The CEM III row shows a base loss of 3, so 52.5 R
    // gives 3 + 4 = 7 and a mixing slump of 12 + 7 = 19. The self-compacting case goes on at 60 +
    // 10 = 70.
    const Case cases[] = {
        {"26 goes on", "5", "3", "5", "CEM I", "32.5 R", 4, "26", "frmQuery19"},
        {"27 needs a remedy", "5", "3", "6", "CEM I", "32.5 R", 5, "27", "frmQuery18_ec"},
        {"52.5 R loses 4 more", "3", "3", "4", "CEM I", "52.5 R", 7, "19", "frmQuery19"},
        {"42.5 N loses 1 more", "5", "3", "5", "CEM II/A-LL", "42.5 N", 5, "27", "frmQuery18_ec"},
        {"no extra for CEM III", "3", "3", "4", "CEM III/A", "52.5 R", 3, "15", "frmQuery19"},
        // Self-compacting concrete is specified by its flow: it goes on.
        {"self-compacting", "6", "6", "6", "CEM I", "32.5 R", 10, "70", "frmQuery19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        state().tpoCemento = c.tipo;
        state().codCemento = c.classeCemento;
        // transport answers the class, time and temperature questions in order.
        transport(c.classe, c.tempo, c.temperatura);
        EXPECT_EQ(state().tempSlump, std::stoi(c.temperatura));
        EXPECT_EQ(state().perdLavSlump, c.perdita);
        EXPECT_EQ(panel("lblSlumpCmMiscelazione"), std::string("Slump Miscelazione : ") + c.mixing + " cm");
        EXPECT_EQ(openQuestions(), Names{c.next});
    }
}

// At slump 3 and 106-120 minutes, temperature option k gives the k-th band and its loss, from 3 up
// to 10.
TEST_F(WorkabilityTest, TemperatureBandsAndTheirLossColumn) {
    const char* bands[] = {"0 - 4", "5 - 9", "10 - 16", "17 - 23", "24 - 30", "31 - 37"};
    const int losses[] = {3, 4, 5, 6, 8, 10};
    for (int k = 1; k <= 6; ++k) {
        state().slumpCent = 3;
        state().timeSlump = "106-120";
        open("frmQuery18");
        answer("frmQuery18", std::to_string(k));
        EXPECT_EQ(state().deTempSlump, bands[k - 1]);
        EXPECT_EQ(state().perdLavSlump, losses[k - 1]);
        forms::form("frmQuery19").unload();
    }
}

// A stripping temperature offers two adjacent options, and 31-37 offers the same pair as 24-30. An
// empty value or the spaced "0 - 4" matches no band, so all six are offered. Each hidden option is
// refused when typed.
TEST_F(WorkabilityTest, StrippingTemperatureOffersTwoBands) {
    struct Case {
        const char* tempScassero;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {"0-4", {1, 2}},   {"5-9", {2, 3}},   {"10-16", {3, 4}},        {"17-23", {4, 5}},
        {"24-30", {5, 6}}, {"31-37", {5, 6}}, {"", {1, 2, 3, 4, 5, 6}}, {"0 - 4", {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempScassero);
        state().tempScassero = c.tempScassero;
        state().timeSlump = "<15";
        state().slumpCent = 3;
        open("frmQuery18");
        for (int k = 1; k <= 6; ++k) {
            const bool offered = std::ranges::find(c.offered, k) != c.offered.end();
            EXPECT_EQ(control("frmQuery18", "optScelta" + std::to_string(k)).visible, offered) << k;
            if (offered) continue;
            answer("frmQuery18", std::to_string(k));
            EXPECT_TRUE(shown("frmQuery18")) << k;
            EXPECT_EQ(boxText("frmQuery18"), "") << k;
        }
        // The last offered option is accepted and becomes tempSlump.
        answer("frmQuery18", std::to_string(c.offered.back()));
        EXPECT_EQ(state().tempSlump, c.offered.back());
        EXPECT_EQ(openQuestions(), Names{"frmQuery19"});
        forms::form("frmQuery19").unload();
    }
}

// With slump 12, 76-105 minutes and option 3, no loss row exists: one message names perditaLavor,
// and the temperature and loss stay unset.
TEST_F(WorkabilityTest, MissingLossRowIsReportedAndChangesNothing) {
    state().slumpCent = 12;
    state().timeSlump = "76-105";
    open("frmQuery18");
    answer("frmQuery18", "3");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("perditaLavor"), std::string::npos) << messages()[0];
    EXPECT_EQ(state().tempSlump, 0);
    EXPECT_EQ(state().deTempSlump, "");
    EXPECT_EQ(state().perdLavSlump, 0);
}

}  // namespace
