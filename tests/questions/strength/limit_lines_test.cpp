// The questions that ask for a water/cement limit free it when they open:
// the limit answered before is none (2) until the question is answered
// again, and the panel's line of it is emptied.

#include <string>

#include "panel/panel_lines.h"
#include "questions/strength/strength_fixture.h"

namespace {

using LimitLinesTest = StrengthTest;

struct Limite {
    const char* name;
    double session::DesignState::*field;
    const char* line;  // its line on the panel
};
const Limite limiti[] = {
    {"ACRcksel", &session::DesignState::ACRcksel, "lblACRck28"},
    {"ACImpermeabile", &session::DesignState::ACImpermeabile, "lblACImperm"},
    {"ACFlesTraz", &session::DesignState::ACFlesTraz, "lblACFlesTraz"},
    {"ACRiferimentoVap", &session::DesignState::ACRiferimentoVap, "lblACVapore"},
    {"rapACScassero", &session::DesignState::rapACScassero, "lblACVapore"},
};

struct Apertura {
    const char* window;
    bool steam;
    const char* freed;  // the limits back at 2, in the order above
};

TEST_F(LimitLinesTest, OpeningAQuestionFreesTheLimitsItAsksFor) {
    const Apertura aperture[] = {
        {"frmQuery12", false, "ACRcksel "},
        {"frmQuery12_B", false, "ACRcksel "},
        {"frmQuery13", false, "ACImpermeabile "},
        {"frmQuery14", false, "ACFlesTraz "},
        {"frmQuery14_1_1", true, "ACFlesTraz "},
        // Under natural curing the steam line has no limit to show either.
        {"frmQuery14_2_1", false, "ACFlesTraz ACRiferimentoVap rapACScassero "},
        {"frmQuery15_x_x_n", false, "ACRiferimentoVap rapACScassero "},
        {"frmQuery15_x_x_n", true, ""},
        {"frmQuery10", true, "ACRiferimentoVap rapACScassero "},
    };
    for (const Apertura& a : aperture) {
        SCOPED_TRACE(std::string(a.window) + (a.steam ? " steam" : ""));
        baseDesign();
        session::DesignState& s = state();
        s.Vapore = a.steam;
        for (const Limite& l : limiti) s.*l.field = 0.45;
        forms::app().runEvent([] {
            panel::getAcRck28(0.45);
            panel::getImperm(true);
            panel::getACFlesTraz(0.45);
            panel::getACVapore(0.45);
        });
        open(a.window);
        std::string freed;
        for (const Limite& l : limiti) {
            const bool libero = s.*l.field == 2;
            if (libero) freed += std::string(l.name) + " ";
            else EXPECT_EQ(s.*l.field, 0.45) << l.name;
            EXPECT_EQ(panel(l.line).empty(), libero) << l.name;
        }
        EXPECT_EQ(freed, a.freed);
        forms::app().runEvent([&] { forms::form(a.window).unload(); });
    }
}

}  // namespace
