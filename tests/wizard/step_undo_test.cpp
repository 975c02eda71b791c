// The undo of a step that fails, as the program installs it: what the user
// sees is the design as it was before the step.

#include <string>
#include <vector>

#include "panel/panel_lines.h"
#include "support/open_window.h"
#include "wizard/question_registry.h"
#include "wizard/step_undo.h"
#include "wizard/wizard_fixture.h"

namespace {

class StepUndo : public WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        wizard::installaAnnullamento();
    }
};

// The summary sheet's answer closes the panel before it writes the sheet's
// row; when the row cannot be written, the panel that the undo opens again
// shows the design's lines, not the empty panel of the failed moment. Read
// as shown, without painting it here.
TEST_F(StepUndo, APanelTheFailedStepClosedShowsTheDesignAgain) {
    forms::app().runEvent([] {
        panel::sfondo().show();
        state().Cubici = "Cubici";
        panel::getCubici("Cubici");
        panel::getRck(30);
    });
    forms::app().runEvent([pannello = &testing_support::aperta("frmSfondo")] {
        pannello->unload();
        throw basic::RuntimeError("riga non scritta");
    });
    const forms::Window* pannello = loaded("frmSfondo");
    ASSERT_NE(pannello, nullptr);
    EXPECT_TRUE(pannello->visible());
    EXPECT_EQ(pannello->control("lblCubici").caption, "Provini : Cubici");
    EXPECT_EQ(pannello->control("lblRck").caption, "Rck : 30N/mm²");
}

// A step that fails after an answer: a menu (an option's number, S or N, a
// letter code) is back with its box empty and no option chosen, so the
// answer typed next is the whole answer, not one written after the refused
// one; a typed value is back as the user typed it, to be mended. On screen
// a double click's first click is an event of its own, which the failure
// of its DblClick does not undo.
TEST_F(StepUndo, AFailedStepEmptiesTheBoxOfAMenuAndKeepsATypedValue) {
    using wizard::Verifica;
    auto riga = [](const char* codice, Verifica verifica) {
        wizard::QuestionRow r{.codice = codice, .nome = std::string("frmQuery") + codice, .verifica = verifica};
        r.opzioni = {{"1 = uno", "A"}, {"2 = due", "B"}};
        if (verifica == Verifica::CodiceLettere) r.codici = {"A", "B"};
        if (verifica == Verifica::NumeroInRange) r.massimo = {10, ""};
        return r;
    };
    wizard::registraDomande({riga("T_NO", Verifica::NumeroOpzione), riga("T_SN", Verifica::SiNo),
                             riga("T_LC", Verifica::CodiceLettere), riga("T_RG", Verifica::NumeroInRange),
                             riga("T_TX", Verifica::TestoLibero)});
    static constexpr auto fallisce = [] { throw basic::RuntimeError("passo non riuscito"); };
    static const wizard::Codice codici[] = {
        {"T_NO", fallisce}, {"T_SN", fallisce}, {"T_LC", fallisce}, {"T_RG", fallisce}, {"T_TX", fallisce}};
    wizard::registraCodici(codici);

    enum class Via { Invio, Conferma, DoppioClick, DoppioClickSulloSchermo, OpzionePoiInvio };
    struct Case {
        const char* finestra;
        Via via;
        const char* digitata;
        const char* poi;  // the box once the failure is told
    };
    for (const Case& c :
         {Case{"frmQueryT_NO", Via::Invio, "2", ""}, Case{"frmQueryT_NO", Via::DoppioClick, "", ""},
          Case{"frmQueryT_NO", Via::DoppioClickSulloSchermo, "", ""},
          Case{"frmQueryT_SN", Via::OpzionePoiInvio, "n", ""}, Case{"frmQueryT_SN", Via::Conferma, "s", ""},
          Case{"frmQueryT_LC", Via::Invio, "b", ""}, Case{"frmQueryT_RG", Via::Invio, "7,5", "7,5"},
          Case{"frmQueryT_TX", Via::Conferma, "ponte", "ponte"}}) {
        SCOPED_TRACE(c.finestra + std::string(" ") + c.digitata);
        forms::app().runEvent([&] { forms::form(c.finestra).show(); });
        port_->clear();
        switch (c.via) {
        case Via::Invio: answer(c.finestra, c.digitata); break;
        case Via::Conferma: confirm(c.finestra, c.digitata); break;
        case Via::DoppioClick: dblClick(c.finestra, "optScelta2"); break;
        case Via::DoppioClickSulloSchermo:
            click(c.finestra, "optScelta2");
            forms::app().runEvent([&] { control(c.finestra, "optScelta2").fireDblClick(); });
            break;
        case Via::OpzionePoiInvio:
            click(c.finestra, "optScelta1");
            answer(c.finestra, c.digitata);
            break;
        }
        ASSERT_EQ(port_->shown().size(), 1u);
        EXPECT_TRUE(shown(c.finestra));
        EXPECT_EQ(control(c.finestra, "txtResponse").text(), c.poi);
        EXPECT_FALSE(control(c.finestra, "optScelta1").value());
        EXPECT_FALSE(control(c.finestra, "optScelta2").value());
        EXPECT_EQ(forms::app().focusedControl(), &control(c.finestra, "txtResponse"));
        forms::app().runEvent([&] { forms::app().unloadNamed({c.finestra}); });
    }
}

}  // namespace
