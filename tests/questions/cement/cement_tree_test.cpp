// The road through the cement questions: every leaf of the tree, the way
// back, Esci, and the end of the road before the specimen question exists.

#include <string>
#include <vector>

#include "cement_fixture.h"
#include "questions/cement/cement_family.h"
#include "wizard/engine.h"

namespace {

using Names = std::vector<std::string>;

// A designation and the answers that reach it from the cement type; the
// strength-class window of a path is named after its answers.
struct Designation {
    const char* path;
    const char* tpoCemento;
};

constexpr Designation designations[] = {
    {"1", "CEM I"},        {"211", "CEM II/A-S"}, {"212", "CEM II/B-S"}, {"22", "CEM II/A-D"},  {"231", "CEM II/A-P"},
    {"232", "CEM II/B-P"}, {"233", "CEM II/A-Q"}, {"234", "CEM II/B-Q"}, {"241", "CEM II/A-V"}, {"242", "CEM II/B-V"},
    {"243", "CEM II/A-W"}, {"244", "CEM II/B-W"}, {"251", "CEM II/A-T"}, {"252", "CEM II/B-T"}, {"261", "CEM II/A-L"},
    {"262", "CEM II/B-L"}, {"271", "CEM II/A-M"}, {"272", "CEM II/B-M"}, {"31", "CEM III/A"},   {"32", "CEM III/B"},
    {"33", "CEM III/C"},   {"41", "CEM IV/A"},    {"42", "CEM IV/B"},    {"51", "CEM V/A"},     {"52", "CEM V/B"},
};

struct StrengthClass {
    const char* answer;
    const char* codCemento;
    int convCemento;  // -1: left as it was
};

constexpr StrengthClass classes[] = {
    {"1", "32.5 N", -1},  {"2", "32.5 R", -1},  {"3", "42.5 N", 425},
    {"4", "42.5 R", 425}, {"5", "52.5 N", 525}, {"6", "52.5 R", 525},
};

class CementTreeTest : public CementTest {
protected:
    // Walks the answers from frmQuery4 with Enter and returns the leaf's code.
    static std::string walk(const std::string& path) {
        std::string code = "4";
        for (char c : path) {
            const std::string answerText(1, c);
            answer(window(code), answerText);
            code += "_" + answerText;
        }
        return code;
    }
    // The specimen question stands in as a plain window: it closes itself
    // as a question window would on Back or a new design.
    static void leaveSpecimenQuestion() {
        if (forms::Window* w = loaded("frmQuery5")) forms::app().runEvent([w] { w->unload(); });
    }
    static void backFromSpecimenQuestion() {
        dispatch("IND");
        leaveSpecimenQuestion();
    }
};

TEST_F(CementTreeTest, EveryLeafRecordsItsTypeAndClass) {
    sayYes();  // the hard-to-find choices are asked elsewhere
    constexpr basic::Integer before = 7;
    for (const Designation& d : designations) {
        for (const StrengthClass& k : classes) {
            SCOPED_TRACE(std::string(d.tpoCemento) + " class " + k.answer);
            leaveSpecimenQuestion();
            toCementType();
            const std::string leaf = walk(d.path);
            ASSERT_EQ(openQuestions(), Names{window(leaf)});
            EXPECT_EQ(state().TabForm, leaf);
            EXPECT_EQ(state().tpoCemento, d.tpoCemento);
            EXPECT_EQ(panel("lblTpoCemento"), std::string("Cemento selezionato : ") + d.tpoCemento);

            state().convCemento = before;
            answer(window(leaf), k.answer);
            EXPECT_EQ(state().tpoCemento, d.tpoCemento);
            EXPECT_EQ(state().codCemento, k.codCemento);
            EXPECT_EQ(state().convCemento, k.convCemento < 0 ? before : k.convCemento);
            EXPECT_EQ(panel("lblTpoCemento"),
                      std::string("Cemento selezionato : ") + d.tpoCemento + "  " + k.codCemento);
            EXPECT_EQ(openQuestions(), Names{"frmQuery5"});
            EXPECT_TRUE(shown("frmQuery5"));
        }
    }
}

TEST_F(CementTreeTest, TypesAndAdditionsWithoutADesignationRecordNothing) {
    toCementType();
    state().tpoCemento = "CEM I";
    answer("frmQuery4", "3");
    EXPECT_EQ(state().tpoCemento, "CEM I");
    EXPECT_EQ(openQuestions(), Names{"frmQuery4_3"});
    EXPECT_EQ(panel("lblTpoCemento"), "");
}

TEST_F(CementTreeTest, BackWalksUpTheTreeAndPutsEachStepBack) {
    sayYes();
    toCementType();
    walk("26");
    ASSERT_TRUE(shown("frmQuery4_2_6"));
    answer("frmQuery4_2_6", "1");
    answer("frmQuery4_2_6_1", "5");
    EXPECT_EQ(state().convCemento, 525);

    // From the specimen question back to the class: the type chosen, the class not yet.
    backFromSpecimenQuestion();
    EXPECT_EQ(openQuestions(), Names{"frmQuery4_2_6_1"});
    EXPECT_EQ(state().TabForm, "4_2_6_1");
    EXPECT_EQ(panel("lblTpoCemento"), "Cemento selezionato : CEM II/A-L");
    EXPECT_EQ(state().codCemento, "");
    EXPECT_EQ(state().convCemento, 0);
    // A 32.5 class leaves the steam class code as a straight answer does.
    answer("frmQuery4_2_6_1", "2");
    EXPECT_EQ(state().codCemento, "32.5 R");
    EXPECT_EQ(state().convCemento, 0);

    backFromSpecimenQuestion();
    back("frmQuery4_2_6_1");
    EXPECT_EQ(openQuestions(), Names{"frmQuery4_2_6"});
    EXPECT_EQ(state().TabForm, "4_2_6");
    EXPECT_EQ(panel("lblTpoCemento"), "");
    EXPECT_EQ(state().tpoCemento, "");

    back("frmQuery4_2_6");
    EXPECT_EQ(openQuestions(), Names{"frmQuery4_2"});
    back("frmQuery4_2");
    EXPECT_EQ(openQuestions(), Names{"frmQuery4"});
    EXPECT_EQ(state().TabForm, "4");

    back("frmQuery4");
    EXPECT_EQ(openQuestions(), Names{"frmQuery3_5"});
    EXPECT_EQ(state().tpoCemento, "");
    EXPECT_EQ(state().codCemento, "");
    EXPECT_EQ(state().convCemento, 0);
}

TEST_F(CementTreeTest, BackGoesEvenWithARefusedTextInTheBox) {
    toCementType();
    answer("frmQuery4", "4");
    type("frmQuery4_4", "9");
    back("frmQuery4_4");
    EXPECT_EQ(openQuestions(), Names{"frmQuery4"});
    EXPECT_EQ(control("frmQuery4", "txtResponse").text(), "");
}

TEST_F(CementTreeTest, EsciLeavesStateAndStackAsTheyAre) {
    toCementType();
    answer("frmQuery4", "1");
    const auto depth = wizard::contaForm();
    type("frmQuery4_1", "4");
    click("frmQuery4_1", "cdmEsc");
    EXPECT_TRUE(openQuestions().empty());
    EXPECT_EQ(loaded("frmSfondo"), nullptr);
    EXPECT_EQ(state().TabForm, "4_1");
    EXPECT_EQ(state().tpoCemento, "CEM I");
    EXPECT_EQ(state().codCemento, "");
    EXPECT_EQ(wizard::contaForm(), depth);
}

TEST_F(CementTreeTest, WithoutTheSpecimenQuestionTheRoadStopsAtTheCement) {
    session_.emplace();
    port_ = session_->port();
    panel::registerSummaryPanel();
    wizard::avviaMotore({});
    questions::registraFamigliaCemento();
    ASSERT_FALSE(forms::app().isRegistered("frmQuery5"));

    open("4");
    answer("frmQuery4", "5");
    answer("frmQuery4_5", "1");
    answer("frmQuery4_5_1", "3");
    EXPECT_EQ(state().tpoCemento, "CEM V/A");
    EXPECT_EQ(state().codCemento, "42.5 N");
    EXPECT_EQ(state().convCemento, 425);
    EXPECT_TRUE(openQuestions().empty());
    EXPECT_TRUE(port_->shown().empty());
}

}  // namespace
