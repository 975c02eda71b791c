// The strength class, acceptance control (A and B) and impermeability:
// their checks, the limit (a/c)1, the panel lines and the next window.

#include <gmock/gmock.h>

#include "questions/strength/strength_fixture.h"
#include "session/connection.h"
#include "support/silent_dispatch.h"
#include "wizard/form_stack.h"

namespace {

using ::testing::ElementsAre;
using Names = std::vector<std::string>;

// Uses the strength fixture unchanged.
class StrengthClassTest : public StrengthTest {};

TEST_F(StrengthClassTest, ClassWindowChecksListAndReach) {
    struct Case {
        const char* shape;
        bool armata;
        int rckMax;
        bool confirm;
        const char* text;
        bool accepted;
        const char* message;  // "" none
    };
    // The largest class accepted: 60 − 4, for cylinders × 0,8.
    const char* cubes =
        "La resistenza richiesta è troppo alta per il cemento scelto.\rScegliere una resistenza non superiore a "
        "56 N/mm².";
    const char* cylinders =
        "La resistenza richiesta è troppo alta per il cemento scelto.\rScegliere una resistenza non superiore a "
        "44,8 N/mm².";
    for (const Case& c : {
             // Reinforced cubes accept 55 and 15. 60 and 200 exceed the largest class and show the
             // message, while 36, absent from the class lists, is refused silently. Without
             // reinforcement 15 is refused and 30 accepted. At reach 69 the class 65 passes by
             // Invio but not by Conferma, and cylinders refuse 37 by Conferma.
             Case{"Cubici", true, 60, false, "55", true, ""},
             Case{"Cubici", true, 60, false, "60", false, cubes},
             Case{"Cubici", true, 60, false, "36", false, ""},
             Case{"Cubici", true, 60, false, "200", false, cubes},
             Case{"Cubici", true, 60, false, "15", true, ""},
             Case{"Cubici", false, 60, false, "15", false, ""},
             Case{"Cubici", false, 60, false, "30", true, ""},
             Case{"Cubici", true, 69, false, "65", true, ""},
             Case{"Cubici", true, 69, true, "65", false, ""},
             Case{"Cubici", true, 60, false, " 30", false, ""},
             Case{"Cubici", true, 60, true, "", false, ""},
             Case{"Cubici", true, 60, false, "abc", false, ""},
             Case{"Cilindrici", true, 60, false, "45", false, cylinders},
             Case{"Cilindrici", true, 60, false, "40", true, ""},
             Case{"Cilindrici", false, 60, true, "16", true, ""},
             Case{"Cilindrici", true, 60, true, "37", false, ""},
         }) {
        SCOPED_TRACE(std::string(c.shape) + (c.confirm ? " Conferma " : " Invio ") + c.text);
        baseDesign();
        clearMessages();
        state().Cubici = c.shape;
        state().Armatura = c.armata;
        state().rckMax = static_cast<basic::Integer>(c.rckMax);
        open("frmQuery11");
        // Conferma clicks the confirm button, while Invio answers through the helper; the cases
        // show the two paths can treat the same text differently.
        if (c.confirm) {
            confirm("frmQuery11", c.text);
        } else {
            answer("frmQuery11", c.text);
        }
        // An accepted class is stored as its number and opens the control question; a refused one
        // empties the box and keeps the window.
        if (c.accepted) {
            EXPECT_EQ(state().rckSel, static_cast<basic::Integer>(basic::val(c.text)));
            EXPECT_EQ(openQuestions(), Names{"frmQuery12"});
        } else {
            EXPECT_EQ(control("frmQuery11", "txtResponse").text(), "");
            EXPECT_TRUE(shown("frmQuery11"));
        }
        // Exactly the expected message, or none, must have been raised.
        EXPECT_EQ(messages(),
                  std::string(c.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        // Whichever of the two windows is still loaded gets closed, so the next case starts clean.
        forms::app().runEvent([] {
            for (const char* w : {"frmQuery11", "frmQuery12"})
                if (forms::Window* open = forms::app().loaded(w)) open->unload();
        });
    }
}

TEST_F(StrengthClassTest, ClassWindowShowsTheClassesOfShapeStructureAndStandard) {
    struct Case {
        const char* shape;
        bool armata;
        int norma;
        bool cubeQuestion;
        const char* classes;
    };
    // Norma 1 and 2 list different cube classes. Without reinforcement the smallest classes are
    // blanked but their spaces kept. Cylinders show their own list and question text.
    for (const Case& c : {
             Case{"Cubici", true, 1, true,
                  " 20  25  30  35  37  40  45  50  55  60  65  70  75  80  85  90  95  100 105 110 115"},
             Case{"Cubici", true, 2, true, " 20  25  30  37  45  50  55  60  67  75  85  95  105 115"},
             Case{"Cubici", false, 2, true, "        37  45  50  55  60  67  75  85  95  105 115"},
             Case{"Cilindrici", false, 1, false, "        28  30  32  35  40  50  55  60  70  80  85 "},
         }) {
        SCOPED_TRACE(std::string(c.shape) + std::to_string(c.norma));
        state().Cubici = c.shape;
        state().Armatura = c.armata;
        state().TipoNorma = static_cast<basic::Integer>(c.norma);
        state().rckSel = 30;
        forms::Window& w = open("frmQuery11");
        EXPECT_EQ(w.control("lblDesc").caption, c.classes);
        EXPECT_EQ(w.control("lblTesto1").visible, c.cubeQuestion);
        EXPECT_EQ(w.control("lblTestoCilindri1").visible, !c.cubeQuestion);
        forms::app().runEvent([&] { w.unload(); });
    }
}

// The answer is checked again as the window checks it: with rckMax 45 the
// largest class is 45 − 4 = 41, for cylinders 41 × 0,8 = 32,8.
TEST_F(StrengthClassTest, ClassBeyondTheReachIsAskedAgain) {
    struct Case {
        const char* shape;
        const char *refused, *accepted;
        const char* largest;
    };
    // Reach 45 refuses 42 for cubes and 35 for cylinders with the largest-class message. The
    // accepted answer then stores its number and moves on.
    for (const Case& c : {Case{"Cubici", "42", "41", "41"}, Case{"Cilindrici", "35", "32", "32,8"}}) {
        SCOPED_TRACE(c.shape);
        baseDesign();
        clearMessages();
        state().Cubici = c.shape;
        state().rckMax = 45;
        give("11", c.refused);
        EXPECT_THAT(messages(), ElementsAre(std::string("La resistenza richiesta è troppo alta per il cemento scelto."
                                                        "\rScegliere una resistenza non superiore a ") +
                                            c.largest + " N/mm²."));
        // A refused class stores nothing and leaves the class question open to be answered again.
        EXPECT_EQ(state().rckSel, 0);
        EXPECT_EQ(openQuestions(), Names{"frmQuery11"});

        give("11", c.accepted);
        EXPECT_EQ(state().rckSel, basic::val(c.accepted));
        EXPECT_EQ(openQuestions(), Names{"frmQuery12"});
        forms::app().runEvent([] { forms::form("frmQuery12").unload(); });
    }
    // The panel keeps the last accepted class, the cylinders' 32, under the label fck.
    EXPECT_EQ(panel("lblRck"), "fck : 32N/mm²");
}

TEST_F(StrengthClassTest, ControlASetsMarginTargetAndLimit) {
    struct Case {
        const char* shape;
        int addition;
        bool air;
        int rckSel;
        double kDelta;
        int rck28;
        double limit;
    };
    // Control A uses margin 3.5 for cubes and 3.5 × 0.8 = 2.8 for cylinders. The 28-day strength
    // is a whole number before the curve is read.
    for (const Case& c : {
             // 30 + 4 = 34 on the chosen cement's curve: 0.66.
             Case{"Cubici", 0, false, 30, 3.5, 34, 0.66},
             // (25 + 3) / 0.8 = 35.
             Case{"Cilindrici", 0, false, 25, 2.8, 35, 0.65},
             // 34 raised for air: 42.5 rounds to 42.
             Case{"Cubici", 0, true, 30, 3.5, 34, 0.58},
             // The 42.5 N curve: 30 + 4 on offset 95.
             Case{"Cubici", 1, false, 30, 3.5, 34, 0.61},
             Case{"Cilindrici", 1, false, 25, 2.8, 35, 0.6},
             // 44 / 1.3 = 33.8, rounded 34, on the 52.5 R curve.
             Case{"Cubici", 4, false, 40, 3.5, 44, 0.76},
         }) {
        SCOPED_TRACE(std::string(c.shape) + " addition " + std::to_string(c.addition));
        baseDesign();
        state().Cubici = c.shape;
        state().CenereOFumo = static_cast<basic::Integer>(c.addition);
        state().additivoAerante = c.air;
        state().valRiduzioneAerante = c.air ? 20 : 0;
        state().rckSel = static_cast<basic::Integer>(c.rckSel);
        // A governing limit of 2 is none, so each case's new (a/c)1 replaces it, and the old value
        // 2 is saved as the previous one.
        state().ACRiferimento = 2;
        open("frmQuery12");
        answer("frmQuery12", "a");
        EXPECT_EQ(state().tpoControllo, "A");
        EXPECT_DOUBLE_EQ(state().kDelta, c.kDelta);
        EXPECT_EQ(state().rck28, c.rck28);
        // Under control A, the previous class kept is the class itself.
        EXPECT_EQ(state().rckSelPrec, c.rckSel);
        EXPECT_DOUBLE_EQ(state().ACRcksel, c.limit);
        EXPECT_DOUBLE_EQ(state().ACRiferimento, c.limit);
        EXPECT_EQ(state().ACRiferimentoPrec, 2);
        EXPECT_EQ(panel("lblControlloQ"), "Controllo di qualita' di tipo :A");
        EXPECT_EQ(panel("lblControlloQVal"), "K·s: " + basic::numberText(c.kDelta) + "N/mm²");
        // The panel shows margin and limit in the same numberText formatting the expectation
        // builds.
        EXPECT_EQ(panel("lblACRck28"), "==> (a/c)1      = " + basic::numberText(c.limit));
        EXPECT_EQ(openQuestions(), Names{"frmQuery0_5"});
        forms::app().runEvent([] { forms::form("frmQuery0_5").unload(); });
    }
}

TEST_F(StrengthClassTest, AWeakerLimitLeavesTheGoverningRatio) {
    // The new limit 0.66 is looser than the 0.5 already governing, so the governing ratio stays
    // 0.5, and that is also what the previous value records.
    state().rckSel = 30;
    state().ACRiferimento = 0.5;
    give("12", "A");
    EXPECT_DOUBLE_EQ(state().ACRcksel, 0.66);
    EXPECT_DOUBLE_EQ(state().ACRiferimento, 0.5);
    EXPECT_DOUBLE_EQ(state().ACRiferimentoPrec, 0.5);
}

TEST_F(StrengthClassTest, ControlBAsksTheDeviation) {
    state().rckSel = 30;
    open("frmQuery12");
    // A letter other than A or B, two letters, or nothing empties the box; lower-case b is
    // accepted.
    for (const char* refused : {"C", "AB", ""}) {
        answer("frmQuery12", refused);
        EXPECT_EQ(control("frmQuery12", "txtResponse").text(), "") << refused;
    }
    answer("frmQuery12", "b");
    EXPECT_EQ(state().tpoControllo, "B");
    EXPECT_EQ(panel("lblControlloQ"), "Controllo di qualita' di tipo :B");
    EXPECT_EQ(openQuestions(), Names{"frmQuery12_B"});
}

TEST_F(StrengthClassTest, DeviationGivesTheMargin) {
    struct Case {
        const char* shape;
        const char* deviation;
        double kDelta;
        int rck28;
        double limit;
    };
    // The margin is the deviation × 1.4, so 5 gives 7 and 4,5 gives 6.3; cylinders take a further
    // 0.8, giving 5.6. Cubes then need 30 + 7 = 37 and 30 + 6.3 = 36.3, kept as 36.
    for (const Case& c : {Case{"Cubici", "5", 7, 37, 0.63}, Case{"Cubici", "4,5", 6.3, 36, 0.64},
                          Case{"Cilindrici", "5", 5.6, 36, 0.64}}) {
        SCOPED_TRACE(std::string(c.shape) + c.deviation);
        baseDesign();
        state().Cubici = c.shape;
        state().rckSel = 30;
        state().rckMax = 70;
        open("frmQuery12_B");
        answer("frmQuery12_B", c.deviation);
        // 4.5 × 1.4 in floating point may differ from 6.3 in its last digits, so the margin is
        // compared within a tolerance.
        EXPECT_NEAR(state().kDelta, c.kDelta, 1e-12);
        EXPECT_EQ(state().rck28, c.rck28);
        // Under control B, the previous class kept is the 28-day strength, not the class as under
        // A.
        EXPECT_EQ(state().rckSelPrec, c.rck28);
        EXPECT_DOUBLE_EQ(state().ACRcksel, c.limit);
        EXPECT_EQ(openQuestions(), Names{"frmQuery0_5"});
        forms::app().runEvent([] { forms::form("frmQuery0_5").unload(); });
    }
}

TEST_F(StrengthClassTest, DeviationWindowChecksRangeAndReach) {
    // With class 50 and reach 57, the message appears when class plus margin exceeds 57. A
    // deviation of 5 gives 50 + 7 = 57 and passes; 5.5 gives 57.7 and is refused with the message.
    const char* beyond = "In base all'Rck e al K·s selezionati la Rcm28=Rck+K·s \rdeve essere inferiore al valore 57 "
                         "raggiungibile con a/c=0.30 \r \r Abbassare il K·s oppure abbassare Rck oppure selezionare "
                         "\r un cemento più prestazionale.";
    struct Case {
        const char* text;
        const char* sent;  // nullptr: refused
        bool message;
        basic::Integer rckMax = 57;
    };
    // With 80 in reach every margin passes: only the range 2..10 refuses.
    for (const Case& c : {Case{"5", "5", false}, Case{"5.5", nullptr, true}, Case{"2", "2", false},
                          Case{"1.9", nullptr, false}, Case{"abc", nullptr, false}, Case{"20", nullptr, true},
                          Case{"4,5", "4,5", false}, Case{"5 N/mm2", "5", false}, Case{"10", "10", false, 80},
                          Case{"10.1", nullptr, false, 80}, Case{"20", nullptr, false, 80}}) {
        // Answers outside 2..10 are refused silently unless they also exceed the reach, as 20 does
        // at 57 but not at 80. A comma answer is sent as typed, and "5 N/mm2" sends 5.
        SCOPED_TRACE(c.text);
        baseDesign();
        clearMessages();
        state().rckSel = 50;
        state().rckMax = c.rckMax;
        open("frmQuery12_B");
        const testing_support::SilentDispatch silent;
        state().FormResponse = "unchanged";
        confirm("frmQuery12_B", c.text);
        // The marker survives only when the window refuses the answer.
        EXPECT_EQ(state().FormResponse, c.sent ? c.sent : "unchanged");
        EXPECT_EQ(messages(), c.message ? std::vector<std::string>{beyond} : std::vector<std::string>{});
        forms::app().runEvent([] { forms::form("frmQuery12_B").unload(); });
    }
}

// The reach is checked with the margin the design then keeps: for
// cylinders a deviation of 3,125 gives 3.5, which counts as 4 (3.125 × 1.4
// × 0.8 is 3.5 to the last digit, not a hair below it).
TEST_F(StrengthClassTest, ReachIsCheckedWithTheMarginTheDesignKeeps) {
    // Reach 41 is below the 41.5 that class 30 plus its margin asks on the cube scale, so the
    // answer is refused with one message; reach 42 lets it through.
    for (const basic::Integer rckMax : {41, 42}) {
        SCOPED_TRACE(rckMax);
        baseDesign();
        clearMessages();
        state().Cubici = "Cilindrici";
        state().rckSel = 30;  // 37.5 on the cube scale, 41.5 with the margin
        state().rckMax = rckMax;
        open("frmQuery12_B");
        const testing_support::SilentDispatch silent;
        state().FormResponse = "unchanged";
        confirm("frmQuery12_B", "3,125");
        EXPECT_EQ(state().FormResponse, rckMax == 41 ? "unchanged" : "3,125");
        EXPECT_EQ(messages().size(), rckMax == 41 ? 1u : 0u);
        forms::app().runEvent([] { forms::form("frmQuery12_B").unload(); });
    }
}

TEST_F(StrengthClassTest, SteppingBackIntoTheControlClearsItsLimit) {
    state().rckSel = 30;
    open("frmQuery12");
    answer("frmQuery12", "A");
    ASSERT_DOUBLE_EQ(state().ACRcksel, 0.66);
    // Stepping back with IND reopens the control question and frees its limit: both limits return
    // to 2 and the panel line is emptied.
    dispatch("IND");
    EXPECT_TRUE(shown("frmQuery12"));
    EXPECT_EQ(state().ACRcksel, 2);
    EXPECT_EQ(state().ACRiferimento, 2);
    EXPECT_EQ(panel("lblACRck28"), "");
}

TEST_F(StrengthClassTest, ImpermeabilitySetsItsLimitAndTheCover) {
    struct Case {
        const char* text;
        bool armata;
        bool impermeabile;
        double limit;
        int cover;
    };
    // Reinforced XC4 with impermeability gives limit 0.55 and cover 30. Unreinforced and not
    // impermeable, the limit stays 2 and the cover is 35.
    for (const Case& c : {Case{"s", true, true, 0.55, 30}, Case{"N", false, false, 2, 35}}) {
        SCOPED_TRACE(c.text);
        baseDesign();
        state().classeEsposizione = "XC4";
        state().Armatura = c.armata;
        state().ACImpermeabile = 0.4;
        open("frmQuery13");
        // Opening the question frees the earlier limit 0.4 before any answer is given.
        EXPECT_EQ(state().ACImpermeabile, 2);
        answer("frmQuery13", c.text);
        EXPECT_EQ(state().Impermeabile, c.impermeabile);
        EXPECT_DOUBLE_EQ(state().ACImpermeabile, c.limit);
        EXPECT_EQ(panel("lblACImperm"), c.impermeabile ? "==> (a/c)3      = 0.55" : "");
        EXPECT_EQ(state().dimeCopriferro, c.cover);
        EXPECT_EQ(openQuestions(), Names{"frmQuery14"});
        forms::app().runEvent([] { forms::form("frmQuery14").unload(); });
    }
}

// A cover the table lacks stops the answer: the design stays as it was and
// the question stays open with the message.
TEST_F(StrengthClassTest, ImpermeabilityWithoutACoverLeavesTheDesignAsItWas) {
    // The added XD9 row holds only nulls, so the cover for the combined class XC4+XD9 cannot be
    // found.
    session::cnn1().execute("INSERT INTO ClasEspCopriferro VALUES ('XD9', NULL, NULL)");
    state().classeEsposizione = "XC4+XD9";
    state().Armatura = true;
    state().dimeCopriferro = 20;
    open("frmQuery13");
    answer("frmQuery13", "S");
    // Cover, impermeability, limit and panel line all stay as before, and the question remains
    // open.
    EXPECT_EQ(state().dimeCopriferro, 20);
    EXPECT_FALSE(state().Impermeabile);
    EXPECT_DOUBLE_EQ(state().ACImpermeabile, 2);
    EXPECT_EQ(panel("lblACImperm"), "");
    EXPECT_EQ(openQuestions(), Names{"frmQuery13"});
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_THAT(messages()[0], ::testing::HasSubstr("ClasEspCopriferro"));
    EXPECT_THAT(messages()[0], ::testing::HasSubstr("XD9"));
}

}  // namespace
