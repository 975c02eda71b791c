#include <functional>
#include <string>

#include "panel/panel_lines.h"
#include "panel_fixture.h"
#include "session/design_fields.h"
#include "support/field_values.h"

namespace {

using session::designState;

// Every limit and every other field set to something no method writes.
void fillState() {
    for (const auto& field : session::designFields())
        testing_support::scriviCampo(designState(), field.member,
                                     {.intero = 7, .reale = 0.45, .testo = "x", .flag = true});
}

// The names of the fields whose text differs from the snapshot.
std::string changedFields(const session::DesignState& before) {
    std::string changed;
    for (const auto& field : session::designFields()) {
        if (field.get(designState()) != field.get(before)) changed += std::string(field.name) + " ";
    }
    return changed;
}

struct Reset {
    const char* method;
    std::function<void()> clear;
    std::function<void()> show;
    const char* changed;
};

TEST_F(PanelTest, FourLinesGiveTheirLimitBackWhenCleared) {
    const Reset resets[] = {
        {"getAcRck28", [] { panel::getAcRck28(0); }, [] { panel::getAcRck28(0.5); }, "ACRcksel "},
        {"getImperm", [] { panel::getImperm(false); }, [] { panel::getImperm(true); }, "ACImpermeabile "},
        {"getACFlesTraz", [] { panel::getACFlesTraz(0); }, [] { panel::getACFlesTraz(0.5); }, "ACFlesTraz "},
        {"getACVapore", [] { panel::getACVapore(0); }, [] { panel::getACVapore(0.5); },
         "ACRiferimentoVap rapACScassero "},
    };
    for (const auto& reset : resets) {
        fresh();
        fillState();
        const session::DesignState before = designState();
        reset.show();
        EXPECT_EQ(changedFields(before), "") << reset.method;
        reset.clear();
        EXPECT_EQ(changedFields(before), reset.changed) << reset.method;
    }
    EXPECT_EQ(designState().ACRiferimentoVap, 2);
    EXPECT_EQ(designState().rapACScassero, 2);
}

TEST_F(PanelTest, NoOtherLineWritesTheState) {
    fillState();
    const session::DesignState before = designState();
    panel::getArm("");
    panel::getTpoCemento("");
    panel::getCodCemento("");
    panel::getCeneriOpolveri(0);
    panel::getControlloQ("");
    panel::getControlloQVal(0);
    panel::getCubici("");
    panel::getRck(0);
    panel::getClasseEsp("", 0);
    panel::getClasseEsp("XC4", 0);
    panel::getFlesTraz("", 0);
    panel::getVap("");
    panel::getVap2("");
    panel::getVap3("");
    panel::getVap4("");
    panel::getDatiScassero(0, "");
    panel::getRcmScassero(0);
    panel::getQtAcqua("");
    panel::getQtCemento("");
    panel::getMassaCV(0, "");
    panel::getRckFinale(0);
    panel::getACMin(0);
    panel::getClasseConsistenza("");
    panel::getClasseGetto("");
    panel::getClasseMiscela("");
    panel::getAddRitardante("");
    panel::getTipoAggregato("");
    panel::getMassaAggregato(0);
    panel::getVolAggregato(0);
    panel::getMassaVolumica(0);
    panel::getDiametroMax(0);
    panel::getAriaInglIntr(0);
    panel::getAddFluidificante("");
    panel::getFine(false);
    EXPECT_EQ(changedFields(before), "");
}

}  // namespace
