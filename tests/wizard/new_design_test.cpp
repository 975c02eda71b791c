// Nuovo: the start window closes, the structure question opens, the
// standard, counters and limits are back at their start and the panel's
// class line is cleared in the normal colour.

#include "wizard/wizard_fixture.h"

namespace {

using NewDesign = WizardTest;

TEST_F(NewDesign, ClearsTheClassAndOpensTheStructureQuestion) {
    forms::app().runEvent([] { forms::form("frmQuery1").show(); });
    auto& s = state();
    s.TipoNorma = 2;
    s.ACRcksel = 0.45;
    s.acVap3gg = 0.5;
    s.ggScassero = 3;
    s.contaAggregati = 4;
    s.classeAgente = "XA2";
    panel::sfondo().getClasseEsp("XC4", 0.5);
    panel::sfondo().getFine(true);

    nuovo();

    EXPECT_EQ(loaded("frmQuery1"), nullptr);
    EXPECT_TRUE(shown("frmQuery2"));
    EXPECT_EQ(s.TipoNorma, 1);
    EXPECT_EQ(s.ACRcksel, 2);
    EXPECT_EQ(s.acVap3gg, 2);
    EXPECT_EQ(s.ggScassero, 0);
    EXPECT_EQ(s.contaAggregati, 1);
    EXPECT_EQ(s.classeAgente, "");
    EXPECT_FALSE(panel::sfondo().control("lblClasseEsposizione").visible);
    EXPECT_EQ(panel("lblClasseEsposizioneVal"), "");
    EXPECT_EQ(panel::sfondo().control("lblClasseEsposizioneVal").foreColor, forms::coloreTestoPulsante);
}

}  // namespace
