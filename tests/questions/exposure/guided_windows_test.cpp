// The guided exposure windows as the user meets them: their texts, the
// answers they refuse, their Loads.

#include <string>
#include <vector>

#include "exposure_fixture.h"
#include "panel/panel_lines.h"
#include "support/painted_panel.h"

namespace {

using Names = std::vector<std::string>;

// Looping tests call SetUp and TearDown around each case, so every case walks the tree from the
// fixture's fresh state rather than from where the previous case left off.
class GuidedWindowsTest : public ExposureTest {};

TEST_F(GuidedWindowsTest, WindowsShowTheirQuestions) {
    struct Case {
        std::vector<std::string> answers;  // from the type of structure to the window
        const char* window;
        const char* control;
        // Captions are compared exactly, so the expected texts keep the windows' own spacing,
        // doubled words and spelling.
        const char* caption;
    };
    const Case cases[] = {
        {{"1"},
         "frmQuery1_1",
         "optScelta4",
         "4)  Pavimenti e solai in calcestruzzo non rivestito di parcheggi coperti"},
        {{"1", "4"}, "frmQuery1_1_4", "lblNote", " Note: scegliere 1 o 2 a seconda del tipo di parcheggio interno"},
        {{"2"},
         "frmQuery1_2",
         "lblNote2",
         "* Per strutture esposte ad altri agenti chimici selezionare la tipologia  6) Opere "
         "idrauliche/sanitarie/industriali"},
        {{"3"}, "frmQuery1_3", "lblTitle", "Immissione dati rivestimenti strutture esterne fuori terra "},
        {{"3", "N", "S"},
         "frmQuery1_3_n_s",
         "lblTesto1",
         "Le strutture sono esposte a sali disgelanti nei periodi invernali? (S/N)"},
        {{"4"}, "frmQuery1_4", "lblTesto1", "Le strutture sono:"},
        {{"4", "1", "S"}, "frmQuery1_4_1_s", "optScelta3", "3) Il contenuto di solfato supera 1.2%"},
        {{"4", "1", "S", "3"},
         "frmQuery1_4_1_s_x",
         "lblTesto1",
         "Il terreno è di natura argillosa o comunque impermeabile (roccia non fessurata) ? "},
        {{"4", "1", "N"}, "frmQuery1_4_1_n", "lblTitle", "Immisione dati acidità terreno"},
        {{"5", "3"},
         "frmQuery1_5_3",
         "lblTesto1",
         "Le strutture sono esposte/destinate opere opere esposte a cicli di gelo-disgelo? (S/N)"},
        {{"6"},
         "frmQuery1_6",
         "lblNote2",
         "* Per tubazioni interrate (acquedotti) selezionare la tipologia strutturale  4) strutture interrate"},
        {{"6", "4"}, "frmQuery1_6_4", "lblNote", "Note : Selezionare gli agenti aggressivi  presenti nell'acqua."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        SetUp();
        guided(c.answers);
        EXPECT_EQ(openQuestions(), Names{c.window});
        // TabForm is the window name with its first eight characters removed: "frmQuery1_4_1_s"
        // gives "1_4_1_s".
        EXPECT_EQ(state().TabForm, std::string(c.window).substr(8));
        EXPECT_EQ(control(c.window, c.control).caption, c.caption);
        TearDown();
    }
}

TEST_F(GuidedWindowsTest, RefusedAnswersEmptyTheBoxAndStay) {
    struct Case {
        std::vector<std::string> answers;
        const char* window;
        std::vector<std::string> refused;
    };
    // The numeric windows refuse a digit past their last option, zero, a zero-padded digit, an
    // empty box and any digit with a space on either side. The yes/no window frmQuery1_3 refuses
    // words, "Y", an empty box and a letter with a leading space.
    const Case cases[] = {
        {{}, "frmQuery1", {"7", "0", "", " 4", "4 "}}, {{"1"}, "frmQuery1_1", {"5", "01"}},
        {{"5"}, "frmQuery1_5", {"4", "02"}},           {{"4"}, "frmQuery1_4", {"3", " 1"}},
        {{"6"}, "frmQuery1_6", {"5", "", "3 "}},       {{"3"}, "frmQuery1_3", {"si", "no", " S", "", "Y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        SetUp();
        guided(c.answers);
        for (const std::string& text : c.refused) {
            SCOPED_TRACE("[" + text + "]");
            // All refused texts go to the same window in turn, so each refusal must also leave the
            // window open for the next attempt.
            answer(c.window, text);
            EXPECT_EQ(openQuestions(), Names{c.window});
            EXPECT_EQ(control(c.window, "txtResponse").text(), "");
        }
        TearDown();
    }
}

TEST_F(GuidedWindowsTest, LowerCaseYesAndNoPassUpperCased) {
    // The lower-case "n" leads to frmQuery1_3_n, whose name carries the upper-cased answer.
    guided({"3", "n"});
    EXPECT_EQ(openQuestions(), Names{"frmQuery1_3_n"});
    EXPECT_EQ(state().FormResponse, "N");
}

TEST_F(GuidedWindowsTest, OptionsClickAndDoubleClick) {
    guided({"2"});
    // A double click answers with its option whatever the box holds.
    type("frmQuery1_2", "1");
    dblClick("frmQuery1_2", "optScelta3");
    EXPECT_EQ(state().classeEsposizione, "XD1");

    // The second half starts from a fresh SetUp. A single click only writes the option's number
    // into the box and leaves the window open; Conferma then sends it.
    SetUp();
    guided({"5"});
    click("frmQuery1_5", "optScelta2");
    EXPECT_EQ(control("frmQuery1_5", "txtResponse").text(), "2");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1_5"});
    click("frmQuery1_5", "cmdConferm");
    EXPECT_EQ(state().classeEsposizione, "XS2");
    EXPECT_FALSE(state().additivoAerante);
}

TEST_F(GuidedWindowsTest, IndietroShowsTheWindowBeforeWithTheClassLineCleared) {
    guided({"1", "4"});
    back("frmQuery1_1_4");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1_1"});
    EXPECT_EQ(state().TabForm, "1_1");
    // Two more steps back leave the exposure tree: from its first question, frmQuery1, Back shows
    // frmQuery0_5.
    back("frmQuery1_1");
    back("frmQuery1");
    EXPECT_EQ(openQuestions(), Names{"frmQuery0_5"});
}

TEST_F(GuidedWindowsTest, LoadsClearTheClassLineExceptWhereTheyShouldNot) {
    // The lambda paints the class line XC1 with limit 0.6 straight through the panel and reports
    // whether the line became visible, so each half starts with it shown.
    auto settleXC1 = [] {
        panel::getClasseEsp("XC1", 0.6);
        return testing_support::pannelloDipinto().control("lblClasseEsposizione").visible;
    };
    ASSERT_TRUE(settleXC1());
    open("frmQuery0_5");
    EXPECT_TRUE(testing_support::pannelloDipinto().control("lblClasseEsposizione").visible);
    answer("frmQuery0_5", "N");
    EXPECT_FALSE(testing_support::pannelloDipinto().control("lblClasseEsposizione").visible);

    ASSERT_TRUE(settleXC1());
    // Answering 4, a buried structure, at the first exposure question keeps the settled class line
    // visible.
    answer("frmQuery1", "4");
    EXPECT_TRUE(testing_support::pannelloDipinto().control("lblClasseEsposizione").visible);
}

TEST_F(GuidedWindowsTest, FrostQuestionsStartWithoutAir) {
    for (const auto& path : {std::vector<std::string>{"3", "N"}, std::vector<std::string>{"4", "2", "N"},
                             std::vector<std::string>{"6", "1"}}) {
        SCOPED_TRACE(path.front());
        SetUp();
        // Air is preset as if an earlier frost answer had set it. Reaching each frost question
        // clears the flag but leaves the 20 reduction as it was.
        state().additivoAerante = true;
        state().valRiduzioneAerante = 20;
        guided(path);
        EXPECT_FALSE(state().additivoAerante);
        EXPECT_EQ(state().valRiduzioneAerante, 20);
        TearDown();
    }
}

TEST_F(GuidedWindowsTest, PartAboveGroundWithFrostEntrainsAirBeforeTheSoil) {
    // With frost on the part above ground, air and its reduction of 20 are already set, and the
    // class is XC4, before any soil question is asked.
    guided({"4", "2", "N", "S"});
    EXPECT_EQ(openQuestions(), Names{"frmQuery1_4_2_n_s"});
    EXPECT_TRUE(state().additivoAerante);
    EXPECT_EQ(state().valRiduzioneAerante, 20);
    EXPECT_EQ(state().classeEsposizione, "XC4");
}

}  // namespace
