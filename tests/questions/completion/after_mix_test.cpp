// The after-mix menu (28) and the batch of the moisture sheet (29).

#include "completion_fixture.h"
#include "platform/forms/user_actions.h"
#include "support/open_window.h"
#include "support/special_numbers.h"
#include "wizard/form_stack.h"

namespace completiontest {
namespace {

// Each test starts at the after-mix menu over a two-aggregate combination of G20 and S4, with a
// design named PONTE on the Fuller curve. SECCO is stored with no absorption for the refusal test.
class AfterMixTest : public CompletionTest {
protected:
    void SetUp() override {
        CompletionTest::SetUp();
        // The moisture corrections divide by S4's 1,2 % absorption. G20 has 0, so its mass moves
        // only by its own moisture.
        store({.codice = "S4", .dMax = 4, .assorbimento = 1.2, .trattenuti = sabbia()});
        store({.codice = "G20", .dMax = 20, .assorbimento = 0, .trattenuti = ghiaia20()});
        store({.codice = "SECCO", .dMax = 8, .assorbimento = std::nullopt, .trattenuti = ghiaietto()});
        // The sand first, though typed second.
        combination({"G20", "S4"}, {63, 37}, {1, 0});
        state().nomeFile = "PONTE";
        state().grafico = "Fuller";
        show("frmQuery28");
    }
    static void moisture(int row, const std::string& text) {
        // Rows are 1-based on the sheet: row 1 is the sand and row 2 the gravel.
        forms::userType(control("frmQuery29", "txtUmiditaMod" + std::to_string(row)), text);
    }
    static void confirmSheet() { click("frmQuery29", "cmdConferm"); }
    // Every row of dosaggi, its fields joined by "|".
    std::vector<std::string> batch(const std::string& fields) {
        std::vector<std::string> rows;
        // Rows are ordered by ID, so they come in the order the batch wrote them.
        const db::Recordset rs = database().query("SELECT " + fields + " FROM dosaggi ORDER BY ID");
        for (const auto& row : rs.rows()) {
            std::string text;
            // A separator goes before every field but the first, so an empty field still keeps its
            // place between the bars.
            for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "|" : "") + row[i].toText();
            rows.push_back(text);
        }
        return rows;
    }
};

TEST_F(AfterMixTest, TheMenuSitsHigherAndTakesOnlyTheFourDigits) {
    // The menu opens at a top of 5530 and has no Back button.
    EXPECT_EQ(testing_support::aperta("frmQuery28").top, 5530);
    EXPECT_EQ(state().TabForm, "28");
    EXPECT_EQ(testing_support::aperta("frmQuery28").find("cmdBack"), nullptr);
    // A number out of range, padding on either side, a letter or nothing leaves the menu shown
    // with an emptied box.
    for (const char* refused : {"5", " 4", "4 ", "a", ""}) {
        answer("frmQuery28", refused);
        EXPECT_TRUE(shown("frmQuery28")) << refused;
        EXPECT_EQ(control("frmQuery28", "txtResponse").text(), "") << refused;
    }
}

TEST_F(AfterMixTest, OneStartsANewDesign) {
    state().TipoVagli = 2;
    // Answer 1 clears the file name, sieve type and aggregate count and restarts the counter at 1.
    // It then shows question 2 over the background panel.
    answer("frmQuery28", "1");
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery2"});
    EXPECT_EQ(state().TabForm, "2");
    EXPECT_EQ(state().nomeFile, "");
    EXPECT_EQ(state().TipoVagli, 0);
    EXPECT_EQ(state().numeroDiAggregati, 0);
    EXPECT_EQ(state().contaAggregati, 1);
    EXPECT_TRUE(shown("frmSfondo"));
}

TEST_F(AfterMixTest, TwoAsksTheCurveAgainForANewList) {
    // Double-clicking option 2 gives answer 2: the list and counter are reset.
    dblClick("frmQuery28", "optScelta2");
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery24"});
    EXPECT_EQ(state().numeroDiAggregati, 0);
    EXPECT_EQ(state().contaAggregati, 1);
    // The rest of the design stays until the next combination.
    EXPECT_EQ(state().nomeFile, "PONTE");
    EXPECT_EQ(state().grafico, "Fuller");
    EXPECT_EQ(wizard::contaForm(), 0);  // the menu is never stacked
    // Going through 24 and 26 again reaches the codes question with no codes carried over from the
    // old combination.
    answer("frmQuery24", "2");
    answer("frmQuery26", "2");
    EXPECT_EQ(control("frmQuery27", "lblCodAggregati").caption, "");
}

TEST_F(AfterMixTest, ThreeAndFourOpenTheirSheets) {
    confirm("frmQuery28", "3");
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery30"});
    EXPECT_EQ(state().contaAggregati, 3);
    // The custom sheet is unloaded inside an event, then the menu is shown again for answer 4.
    forms::app().runEvent([w = &testing_support::aperta("frmQuery30")] { w->unload(); });

    show("frmQuery28");
    answer("frmQuery28", "4");
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery29"});
    EXPECT_EQ(control("frmQuery29", "lblCodAggregato1").caption, "S4");
    // 666 is S4's 37 % of the 1800 kg of aggregate.
    EXPECT_EQ(control("frmQuery29", "lblqtAggregato1").caption, "666");
}

TEST_F(AfterMixTest, EsciLeavesNeitherMenuNorPanel) {
    // Esci closes the menu and the background panel but keeps the design's name.
    click("frmQuery28", "cdmEsc");
    EXPECT_TRUE(openQuestions().empty());
    EXPECT_EQ(loaded("frmSfondo"), nullptr);
    EXPECT_EQ(state().nomeFile, "PONTE");
}

TEST_F(AfterMixTest, WithoutMoistureTheBatchIsSaturatedSurfaceDry) {
    state().tpoAdditivo = "PL 0.36";
    state().ritardante = "R";
    // With no moisture typed, both rows keep their saturated surface-dry masses and no water is
    // moved.
    answer("frmQuery28", "4");
    confirmSheet();
    EXPECT_EQ(loaded("frmQuery29"), nullptr);
    EXPECT_TRUE(shown("frmStampaUmidita"));
    EXPECT_EQ(state().difAcqua, 0);
    EXPECT_EQ(state().qtAggregatoUmiditaTot, 666 + 1134);
    // The batch has six rows: the title; water, cement and admixtures; the headings; one row per
    // aggregate in sheet order; and the total. "PL 0.36" puts its number as 0,36 in
    // valFluidificante.
    EXPECT_EQ(batch("Titolo,Acqua,Cemento,aerante,ritardante,fluidificante,valFluidificante,accelerante,tpoCemento,"
                    "codAggregato,deAggregato,DosaggioA,Assorbimento,Umidita,titoloAgg,qtAggreatoTot"),
              (std::vector<std::string>{
                  "Composizione con aggregati in S.S.A. del Mix PONTE|||||||||||||||",
                  "|190|350| |ritardante|PL 0.36|0,36| |CEM I42.5 R|||||||",
                  "|||||||||Codice|Nome|Dosaggio|Assorbimento %|Umidità %|Aggregati in s.s.a|",
                  "|||||||||S4|Aggregato S4|666|1,2|||",
                  "|||||||||G20|Aggregato G20|1134|0|||",
                  "|||||||||||||||1800",
              }));
    // Closing the batch sheet brings the menu back.
    forms::userClose(*loaded("frmStampaUmidita"));
    EXPECT_TRUE(shown("frmQuery28"));
}

TEST_F(AfterMixTest, TypedMoistureCorrectsMassesAndWater) {
    struct Case {
        const char* sabbia;
        const char* ghiaia;
        int massaSabbia;
        int massaGhiaia;
        int difAcqua;
    };
    // 666 x 103,5 / 101,2 = 681,1; a moisture equal to the absorption keeps
    // the mass; 1134 x 102 / 100 = 1156,68; a dry sand weighs less.
    for (const Case& c :
         {Case{"3.5", "", 681, 1134, 15}, Case{"3,5", "", 681, 1134, 15}, Case{"1.2", "2", 666, 1157, 23},
          Case{"0", "", 658, 1134, -8}, Case{"umido", "", 658, 1134, -8}}) {
        SCOPED_TRACE(std::string(c.sabbia) + " / " + c.ghiaia);
        // Each round opens the menu again, since the batch sheet is unloaded at its end.
        show("frmQuery28");
        answer("frmQuery28", "4");
        moisture(1, c.sabbia);
        moisture(2, c.ghiaia);
        confirmSheet();
        // difAcqua is the water the aggregates bring. For example 681 - 666 = 15, 1157 - 1134 =
        // 23, and 658 - 666 = -8 for a sand drier than saturated surface-dry.
        EXPECT_EQ(state().difAcqua, c.difAcqua);
        EXPECT_EQ(state().qtAggregatoUmiditaTot, c.massaSabbia + c.massaGhiaia);
        EXPECT_EQ(batch("Titolo").front(), "Composizione con aggregati tal-quali  del Mix PONTE");
        // The mix water drops by that amount: 190 - 15 = 175, or 198 when the sand is dry.
        EXPECT_EQ(batch("Acqua").at(1), std::to_string(190 - c.difAcqua));
        EXPECT_EQ(batch("titoloAgg").at(2), "Aggregati tal-quali");
        // The moisture column keeps the text as typed, so "3.5", "3,5" and "umido" each come back
        // unchanged.
        EXPECT_EQ(batch("DosaggioA || '|' || Umidita").at(3), std::to_string(c.massaSabbia) + "|" + c.sabbia);
        EXPECT_EQ(batch("DosaggioA").at(4), std::to_string(c.massaGhiaia));
        EXPECT_EQ(batch("qtAggreatoTot").back(), std::to_string(c.massaSabbia + c.massaGhiaia));
        EXPECT_EQ(batch("ID").size(), 6u);  // the last sheet's rows are gone
        forms::app().runEvent([w = &testing_support::aperta("frmStampaUmidita")] { w->unload(); });
    }
}

TEST_F(AfterMixTest, SpecialValuesAreMoistureTextsThatAreNoNumber) {
    // As "umido": no leading number, 0 % moisture, the sand dry.
    for (const char* word : testing_support::paroleSpeciali) {
        SCOPED_TRACE(word);
        show("frmQuery28");
        answer("frmQuery28", "4");
        // Only row 1 is typed. The gravel row stays blank, so only the sand's mass moves.
        moisture(1, word);
        confirmSheet();
        // -8 and 658 match the "umido" case of the test above.
        EXPECT_EQ(state().difAcqua, -8);
        EXPECT_EQ(state().qtAggregatoUmiditaTot, 658 + 1134);
        EXPECT_EQ(batch("DosaggioA").at(3), "658");
        forms::app().runEvent([w = &testing_support::aperta("frmStampaUmidita")] { w->unload(); });
    }
    EXPECT_TRUE(messages().empty());
}

// No absorption in the archive, or a text there (read as 0 % it would
// correct the moisture against a saturated surface-dry state of no water):
// no moisture can be corrected for, and the sheets show no absorption.
TEST_F(AfterMixTest, AMoistureForAnAggregateWithoutAbsorptionIsRefused) {
    // Here row 1 is SECCO and G20 is second; 40 % of the 1800 kg is SECCO's 720.
    combination({"G20", "SECCO"}, {60, 40}, {1, 0});
    // A null absorption, an empty text and a text without a leading number are each tried.
    for (const char* assorbimento : {"NULL", "''", "'circa 1'"}) {
        SCOPED_TRACE(assorbimento);
        database().execute(std::string("UPDATE aggregati SET assorbimento = ") + assorbimento +
                           " WHERE codice = 'SECCO'");
        // A marker row stands for the previous batch, so a refusal can be seen to leave it in
        // place.
        database().execute("DELETE FROM dosaggi");
        database().execute("INSERT INTO dosaggi (Titolo) VALUES ('foglio precedente')");
        port().clear();
        show("frmQuery28");
        answer("frmQuery28", "4");
        // The sheet shows no absorption for SECCO.
        EXPECT_EQ(control("frmQuery29", "lblUmAggregato1").caption, "");
        moisture(1, "2");
        confirmSheet();
        EXPECT_EQ(lastMessage(), "L'aggregato SECCO non ha l'assorbimento in archivio:\rlasciare vuota la sua umidità");
        EXPECT_TRUE(shown("frmQuery29"));
        EXPECT_EQ(batch("Titolo"), std::vector<std::string>{"foglio precedente"});

        // With its moisture cleared the sheet is accepted. SECCO's row then shows its saturated
        // surface-dry 720 kg with an empty absorption.
        moisture(1, "");
        confirmSheet();
        EXPECT_EQ(batch("DosaggioA || '|' || Assorbimento").at(3), "720|");
        forms::app().runEvent([w = &testing_support::aperta("frmStampaUmidita")] { w->unload(); });
    }
}

TEST_F(AfterMixTest, AMoistureThatWouldLeaveNegativeWaterOrMassIsRefusedByAggregate) {
    const std::string negativa = "L'umidità dell'aggregato S4 non può essere negativa:\rcorreggere il valore e "
                                 "confermare di nuovo.";
    auto eccessiva = [](const char* codice) {
        return std::string("Con l'umidità indicata per l'aggregato ") + codice +
               "\rl'acqua da aggiungere all'impasto risulterebbe negativa:\rcorreggere il valore e confermare di "
               "nuovo.";
    };
    struct Case {
        std::string sabbia;
        std::string ghiaia;
        std::string message;
    };
    const std::string huge(400, '9');
    // 20 % in the sand brings 124 kg of water and 6 % in the gravel 68, 25 %
    // in the gravel 284: more than the 190 of the mix. The aggregate that
    // brings the most is named.
    for (const Case& c :
         {Case{"-101", "", negativa}, Case{"-0,5", "1", negativa}, Case{"-" + huge, "", negativa},
          Case{"9999", "", eccessiva("S4")}, Case{"32768", "", eccessiva("S4")}, Case{huge, "", eccessiva("S4")},
          Case{"20", "6", eccessiva("S4")}, Case{"2", "25", eccessiva("G20")}}) {
        SCOPED_TRACE(c.sabbia.substr(0, 12) + " / " + c.ghiaia);
        // A negative moisture is refused whatever its size, even -0,5, which would leave a
        // positive mass of 654,8 kg. 9999, 32768 and 400 nines bring more water than the mix has
        // and name the sand.
        database().execute("DELETE FROM dosaggi");
        database().execute("INSERT INTO dosaggi (Titolo) VALUES ('foglio precedente')");
        show("frmQuery28");
        answer("frmQuery28", "4");
        moisture(1, c.sabbia);
        moisture(2, c.ghiaia);
        confirmSheet();
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_TRUE(shown("frmQuery29"));
        // The refused sheet stays with the typed text, the previous batch stays and no water is
        // moved.
        EXPECT_EQ(control("frmQuery29", "txtUmiditaMod1").text(), c.sabbia);
        EXPECT_EQ(batch("Titolo"), std::vector<std::string>{"foglio precedente"});
        EXPECT_EQ(state().difAcqua, 0);
        // The sheet is unloaded so that the next round starts again from the menu.
        forms::app().runEvent([w = &testing_support::aperta("frmQuery29")] { w->unload(); });
    }
}

// Another program changes G20 after the codes question took it: the menu
// opening either sheet, and Conferma of the moisture sheet, tell it as a
// situation, naming the code and what its row no longer has, or the size
// for which the codes question would no longer take the list, with what to
// do from that window; the window stays as it was, and no batch is written.
// Both editions: the earlier one cannot show or mend a row on ASTM sieves.
class ChangedRowAfterMixTest : public AfterMixTest, public ::testing::WithParamInterface<session::Edition> {
protected:
    // Each case runs once per edition, taken from the test parameter.
    session::Edition edizione() const override { return GetParam(); }
};

TEST_P(ChangedRowAfterMixTest, AChangedRowIsASituationToldWithWhatToDoFromTheWindow) {
    const bool precedente = GetParam() == session::Edition::Earlier;
    const std::string dalMenu = ":\rcorreggerlo o ripristinarlo dal menu Aggregati e ripetere la scelta, oppure "
                                "scegliere di nuovo gli aggregati con la risposta 2";
    const std::string dalFoglio =
        ":\rcorreggerlo o ripristinarlo dal menu Aggregati e premere di nuovo Conferma, oppure uscire con Esci";
    const std::string fuoriSerie = "L'aggregato G20 non è più in archivio sulla serie di vagli del progetto";
    const std::string suASTM = "L'aggregato G20 è ora in archivio sulla serie di vagli ASTM, che questo programma "
                               "non può mostrare né correggere:\r";
    const std::string piuGrande = "L'aggregato G20 ha in archivio un diametro massimo superiore a 20mm";
    const std::string senzaDiametro = "Nessuno degli aggregati G20, S4 ha più in archivio il diametro massimo del "
                                      "progetto (20mm):\rripristinarne uno dal menu Aggregati e ";
    struct Case {
        const char* change;
        const char* step;  // the menu's answer, or Conferma of the moisture sheet
        std::string message;
    };
    // The message's ending depends on where the change is met: from the menu it points to answer
    // 2, from the sheet to Esci. On the earlier edition an ASTM row gets its own ending.
    const Case cases[] = {
        {"UPDATE aggregati SET TipoVaglio = 1 WHERE codice = 'G20'", "4",
         precedente ? suASTM + "scegliere di nuovo gli aggregati con la risposta 2" : fuoriSerie + dalMenu},
        {"UPDATE aggregati SET c2 = NULL WHERE codice = 'G20'", "3",
         "L'aggregato G20 non ha in archivio il vaglio 2 mm" + dalMenu},
        // Of several changed rows, the first in the design's order is named.
        {"UPDATE aggregati SET c2 = NULL WHERE codice IN ('G20', 'S4')", "3",
         "L'aggregato G20 non ha in archivio il vaglio 2 mm" + dalMenu},
        {"UPDATE aggregati SET massaVolumica = 9 WHERE codice = 'G20'", "4",
         "L'aggregato G20 ha in archivio un valore non ammesso per Massa volumica (9; ammessi da 0,5 a 8 kg/l)" +
             dalMenu},
        {"DELETE FROM aggregati WHERE codice = 'G20'", "Conferma", "L'aggregato G20 non è più in archivio" + dalFoglio},
        {"UPDATE aggregati SET TipoVaglio = 1 WHERE codice = 'G20'", "Conferma",
         precedente ? suASTM + "uscire con Esci" : fuoriSerie + dalFoglio},
        {"UPDATE aggregati SET TipoVaglio = 2.5 WHERE codice = 'G20'", "Conferma", fuoriSerie + dalFoglio},
        {"UPDATE aggregati SET dMax = 25 WHERE codice = 'G20'", "3", piuGrande + dalMenu},
        {"UPDATE aggregati SET dMax = 10 WHERE codice = 'G20'", "4",
         senzaDiametro + "ripetere la scelta, oppure scegliere di nuovo gli aggregati con la risposta 2"},
        {"UPDATE aggregati SET dMax = 25 WHERE codice = 'G20'", "Conferma", piuGrande + dalFoglio},
        {"UPDATE aggregati SET dMax = 10 WHERE codice = 'G20'", "Conferma",
         senzaDiametro + "premere di nuovo Conferma, oppure uscire con Esci"},
    };
    // One marker row serves the whole loop and is checked after each case.
    database().execute("INSERT INTO dosaggi (Titolo) VALUES ('foglio precedente')");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + ": " + c.change);
        const bool conferma = std::string(c.step) == "Conferma";
        // For Conferma the sheet is opened and a moisture typed before the archive changes, so the
        // change is met only on confirming.
        if (conferma) {
            answer("frmQuery28", "4");
            moisture(1, "3");
        }
        database().execute(c.change);
        port().clear();
        if (conferma) confirmSheet();
        else answer("frmQuery28", c.step);
        // Each case raises exactly one message, with the exclamation icon.
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, c.message);
        EXPECT_EQ(messages()[0].icon, forms::MsgIcon::Exclamation);
        if (conferma) {
            EXPECT_TRUE(shown("frmQuery29"));
            EXPECT_EQ(control("frmQuery29", "txtUmiditaMod1").text(), "3");
            forms::app().runEvent([w = &testing_support::aperta("frmQuery29")] { w->unload(); });
            show("frmQuery28");
        } else {
            EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery28"});
        }
        EXPECT_EQ(batch("Titolo"), std::vector<std::string>{"foglio precedente"});
        // The archive rows are put back as the fixture stored them before the next case.
        database().execute("DELETE FROM aggregati WHERE codice IN ('G20', 'S4')");
        store({.codice = "S4", .dMax = 4, .assorbimento = 1.2, .trattenuti = sabbia()});
        store({.codice = "G20", .dMax = 20, .assorbimento = 0, .trattenuti = ghiaia20()});
    }
}

// The menu refused its answer for a changed row: its box is empty, so the
// answer the refusal names, typed once with Enter where the caret stands
// (after what the box holds), does what it says once the row is mended,
// or chooses the aggregates again.
TEST_P(ChangedRowAfterMixTest, TheAnswerTheRefusalNamesWorksTypedOnce) {
    struct Case {
        const char* change;
        const char* answer;  // typed after the refusal; "4" once the row is whole again
        const char* opens;
    };
    const Case cases[] = {
        {"UPDATE aggregati SET c2 = NULL WHERE codice = 'G20'", "4", "frmQuery29"},
        {"DELETE FROM aggregati WHERE codice = 'G20'", "4", "frmQuery29"},
        {"UPDATE aggregati SET TipoVaglio = 1 WHERE codice = 'G20'", "2", "frmQuery24"},
    };
    // keys appends to what the box holds, as typing at the caret would, then presses Enter.
    const auto keys = [](const std::string& typed) {
        forms::Control& box = control("frmQuery28", "txtResponse");
        forms::userType(box, box.text() + typed);
        forms::userKey(box, forms::keyEnter);
    };
    const auto storeG20 = [this] {
        database().execute("DELETE FROM aggregati WHERE codice = 'G20'");
        store({.codice = "G20", .dMax = 20, .assorbimento = 0, .trattenuti = ghiaia20()});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        database().execute(c.change);
        port().clear();
        // The first 4 is refused for the changed row, leaving one message and an empty box.
        keys("4");
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(control("frmQuery28", "txtResponse").text(), "");
        // In the first two cases G20 is mended before 4 is typed again. The ASTM case is not
        // mended and answers 2 to choose the aggregates again.
        if (std::string(c.answer) == "4") storeG20();
        keys(c.answer);
        EXPECT_TRUE(shown(c.opens));
        // The retyped answer adds no message.
        EXPECT_EQ(messages().size(), 1u);
        // The menu again, over the design as it was.
        forms::app().runEvent([&c] { forms::app().unloadNamed({c.opens, "frmQuery28"}); });
        // G20 is stored again and the combination rebuilt, so the next case starts from the
        // fixture's design.
        storeG20();
        combination({"G20", "S4"}, {63, 37}, {1, 0});
        show("frmQuery28");
    }
}

// nomeEdizione gives each instance its name.
INSTANTIATE_TEST_SUITE_P(BothEditions, ChangedRowAfterMixTest,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier), nomeEdizione);

}  // namespace
}  // namespace completiontest
