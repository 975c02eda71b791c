#include <functional>
#include <string>

#include "panel_fixture.h"
#include "shell/design_fields.h"

namespace {

using panel::sfondo;
using shell::designState;

// Every limit and every other field set to something no method writes.
void fillState() {
    for (const auto& field : shell::designFields()) {
        switch (field.kind()) {
        case shell::FieldKind::Integer: field.set(designState(), "7"); break;
        case shell::FieldKind::Double: field.set(designState(), "0.45"); break;
        case shell::FieldKind::String: field.set(designState(), "x"); break;
        case shell::FieldKind::Boolean: field.set(designState(), "True"); break;
        }
    }
}

// The names of the fields whose text differs from the snapshot.
std::string changedFields(const shell::DesignState& before) {
    std::string changed;
    for (const auto& field : shell::designFields()) {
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
        {"getAcRck28", [] { sfondo().getAcRck28(0); }, [] { sfondo().getAcRck28(0.5); }, "ACRcksel "},
        {"getImperm", [] { sfondo().getImperm(false); }, [] { sfondo().getImperm(true); }, "ACImpermeabile "},
        {"getACFlesTraz", [] { sfondo().getACFlesTraz(0); }, [] { sfondo().getACFlesTraz(0.5); }, "ACFlesTraz "},
        {"getACVapore", [] { sfondo().getACVapore(0); }, [] { sfondo().getACVapore(0.5); },
         "ACRiferimentoVap rapACScassero "},
    };
    for (const auto& reset : resets) {
        fresh();
        fillState();
        const shell::DesignState before = designState();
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
    const shell::DesignState before = designState();
    auto& p = sfondo();
    p.getTipoNorma(0);
    p.getArm("");
    p.getTpoCemento("");
    p.getCodCemento("");
    p.getCeneriOpolveri(0);
    p.getControlloQ("");
    p.getControlloQVal(0);
    p.getCubici("");
    p.getRck(0);
    p.getClasseEsp("", 0);
    p.getClasseEsp("XC4", 0);
    p.getFlesTraz("", 0);
    p.getVap("");
    p.getVap2("");
    p.getVap3("");
    p.getVap4("");
    p.getDatiScassero(0, "");
    p.getRcmScassero(0);
    p.getQtAcqua("");
    p.getQtCemento("");
    p.getMassaCV(0, "");
    p.getRckFinale(0);
    p.getACMin(0);
    p.getClasseConsistenza("");
    p.getClasseGetto("");
    p.getClasseMiscela("");
    p.getAddRitardante("");
    p.getTipoAggregato("");
    p.getMassaAggregato(0);
    p.getVolAggregato(0);
    p.getMassaVolumica(0);
    p.getDiametroMax(0);
    p.getAriaInglIntr(0);
    p.getAddFluidificante("");
    p.getFine(false);
    EXPECT_EQ(changedFields(before), "");
}

}  // namespace
