/*
 * Checks that starting a new design closes the open question window, opens and shows the structure
 * question frmQuery2, puts each design field back to its new-design value and leaves the panel's
 * exposure class label hidden, with an empty value in coloreTestoPulsante.
 */
#include <memory>

#include "panel_fixture.h"
#include "rules/new_design.h"

namespace {

using shell::designState;

TEST_F(PanelTest, NewDesignClearsTheClassAndOpensTheStructureQuestion) {
    for (const char* name : {"frmQuery1", "frmQuery2"}) {
        forms::app().registerForm(name, [name] { return std::make_unique<forms::Window>(name); });
    }
    forms::form("frmQuery1").show();
    auto& state = designState();
    // Each field below starts away from its new-design value, so every expectation after the call
    // shows a reset.
    state.TipoNorma = 2;
    state.ACRcksel = 0.45;
    state.acVap3gg = 0.5;
    state.ggScassero = 3;
    state.contaAggregati = 4;
    state.classeAgente = "XA2";
    rules::sfondo().getClasseEsp("XC4", 0.5);
    rules::sfondo().getFine(true);

    rules::riordinadatiIniziali();

    EXPECT_EQ(forms::app().loaded("frmQuery1"), nullptr);
    ASSERT_NE(forms::app().loaded("frmQuery2"), nullptr);
    EXPECT_TRUE(forms::app().loaded("frmQuery2")->visible());
    EXPECT_EQ(state.TipoNorma, 1);
    EXPECT_EQ(state.ACRcksel, 2);
    EXPECT_EQ(state.acVap3gg, 2);
    EXPECT_EQ(state.ggScassero, 0);
    EXPECT_EQ(state.contaAggregati, 1);
    EXPECT_EQ(state.classeAgente, "");
    EXPECT_FALSE(label("lblClasseEsposizione").visible);
    EXPECT_EQ(caption("lblClasseEsposizioneVal"), "");
    EXPECT_EQ(label("lblClasseEsposizioneVal").foreColor, forms::coloreTestoPulsante);
}

}  // namespace
