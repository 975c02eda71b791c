// The summary panel under the earlier edition's texts.

#include "edition2014/flow/flow_fixture.h"
#include "panel/panel_lines.h"
#include "support/painted_panel.h"

namespace {

using PanelTexts2014Test = Flow2014Test;

// The limit lines use the earlier spacing "(a/c)n   =" with comma decimals. The impermeability
// setter takes true, not a value, and shows 0.55 with a dot.
TEST_F(PanelTexts2014Test, LimitLinesCarryTheEarlierSpacing) {
    panel::getAcRck28(0.5);
    panel::getImperm(true);
    panel::getACFlesTraz(0.48);
    panel::getACVapore(0.42);
    panel::getACMin(0.4);
    panel::getTpoCemento("CEM I");
    panel::getCodCemento("42.5 R");
    EXPECT_EQ(panel("lblACRck28"), "==> (a/c)1   = 0,5");
    EXPECT_EQ(panel("lblACImperm"), "==> (a/c)3   = 0.55");
    EXPECT_EQ(panel("lblACFlesTraz"), "==> (a/c)4   = 0,48");
    EXPECT_EQ(panel("lblACVapore"), "==> (a/c)5   = 0,42");
    EXPECT_EQ(panel("lblACMin"), "<== (a/c)min = 0,4");
    EXPECT_EQ(panel("lblTpoCemento"), "Cemento selezionato : CEM I 42.5 R");
}

TEST_F(PanelTexts2014Test, ClassLines) {
    struct Case {
        const char* specimens;
        const char* cls;
        double value;
        const char* line;
        const char* limit;
    };
    // The class line takes its limit and its Rck 37 (from rckCE) whatever the specimens. The
    // (a/c)2 line is blank at 2 for XC4, shows 2 for X0 given 0.45, and is blank for X0 given 0.
    const Case cases[] = {
        // The class strength stays the cube strength under "Rck" for cylinders.
        {"Cylinder", "XC4", 0.45, "XC4 ( a/c <= 0,5 ; Rck >= 37 MPa )", "==> (a/c)2   = 0,45"},
        {"Cubici", "XC4", 1.99, "XC4 ( a/c <= 0,5 ; Rck >= 37 MPa )", "==> (a/c)2   = 1,99"},
        {"Cubici", "XC4", 2, "XC4 ( a/c <= 0,5 ; Rck >= 37 MPa )", ""},
        {"Cubici", "X0", 0.45, "X0", "==> (a/c)2   = 2"},
        {"Cubici", "X0", 0, "X0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.specimens);
        state().Cubici = c.specimens;
        // Both fields are set before each call because the class line reads them.
        state().TipoNorma = 1;
        state().rckCE = 37;
        panel::getClasseEsp(c.cls, c.value);
        EXPECT_EQ(panel("lblClasseEsposizioneVal"), c.line);
        EXPECT_EQ(panel("lblACClasEspo"), c.limit);
    }
}

TEST_F(PanelTexts2014Test, ConsistencyClassByNumber) {
    const std::pair<const char*, const char*> cases[] = {{"1", "Classe Consistenza : S1"},
                                                         {"5", "Classe Consistenza : S5"},
                                                         {"6", "Classe Consistenza : SCC"},
                                                         {"7", "Classe Consistenza : SCC"}};
    for (const auto& [number, line] : cases) {
        // Numbers 1–5 give S1–S5, and both 6 and 7 give SCC.
        panel::getClasseConsistenza(number);
        EXPECT_EQ(panel("lblSlumpSel"), line);
    }
    // An empty number hides the line instead of writing it.
    panel::getClasseConsistenza("");
    EXPECT_FALSE(testing_support::pannelloDipinto().control("lblSlumpSel").visible);
}

}  // namespace
