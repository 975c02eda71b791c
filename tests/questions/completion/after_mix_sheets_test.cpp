// The two sheets of the after-mix menu: the moisture-correction sheet and
// its arithmetic, and the custom combination with its chart.

#include "grading/grading_fixture.h"
#include "platform/forms/user_actions.h"
#include "questions/completion/completion_answers.h"
#include "questions/completion/custom_combination.h"
#include "questions/completion/moisture_sheet.h"
#include "rules/mix_quantities.h"
#include "support/open_window.h"
#include "support/special_numbers.h"

using namespace grading;
using namespace session;

namespace {

// Two aggregates after a combination: the sand (slot 1, 2,65 kg/l) first in
// the order, 35 % and 65 % by weight; the gravel 2,75 kg/l.
void dueAggregati() {
    // Both helpers write straight into the fixture's aggregate slot and design state. The tests
    // call them after archivia and before building a sheet, which then reads these values.
    SlotAggregati& slot = slotAggregati();
    session::designState().numeroDiAggregati = 2;
    slot.codiciAggregati[0] = "G1";
    slot.codiciAggregati[1] = "S1";
    // Slot 1 comes first in the order, so row 1 of each sheet (lblCodAggregato1, txtPercMod1) is
    // the sand and row 2 is the gravel.
    slot.ordineAggregati = {1, 0, 6, 6, 6, 6, 6, 6};
    // The volume shares follow from the weights and densities. 65 / 2,75 = 23,64 l and 35 / 2,65 =
    // 13,21 l, so the gravel is 64,2 % and the sand 35,8 % of the 36,85 l, whole 64 and 36.
    slot.percVolume[0] = 64;
    slot.percVolume[1] = 36;
    slot.percPeso[0] = 65;
    slot.percPeso[1] = 35;
    slot.vetAggregati[rigaMassaVolumica][0] = 2.75;
    slot.vetAggregati[rigaMassaVolumica][1] = 2.65;
    // Every sieve row takes the values of the shared gravel and sand curves, with the gravel in
    // column 0 and the sand in column 1.
    for (std::size_t s = 0; s < numeroVagli; ++s) {
        slot.vetAggregati[s][0] = ghiaia[s];
        slot.vetAggregati[s][1] = sabbia[s];
    }
}

// Three aggregates after a combination, finest first: the sand S1 (slot 2)
// and the gravel G2 (slot 1) of 2,6 kg/l, the gravel G1 (slot 0) of 2,4.
void treAggregati() {
    SlotAggregati& slot = slotAggregati();
    session::designState().numeroDiAggregati = 3;
    slot.codiciAggregati[0] = "G1";
    slot.codiciAggregati[1] = "G2";
    slot.codiciAggregati[2] = "S1";
    // The order is slot 2, then 1, then 0, so txtPercMod1 to 3 are the sand, G2 and G1, as the
    // halves-to-even test types them.
    slot.ordineAggregati = {2, 1, 0, 6, 6, 6, 6, 6};
    slot.percVolume = {40, 40, 20};
    slot.percPeso = {40, 40, 20};
    slot.vetAggregati[rigaMassaVolumica][0] = 2.4;
    slot.vetAggregati[rigaMassaVolumica][1] = 2.6;
    slot.vetAggregati[rigaMassaVolumica][2] = 2.6;
    for (std::size_t s = 0; s < numeroVagli; ++s) {
        slot.vetAggregati[s][0] = ghiaia[s];
        slot.vetAggregati[s][1] = ghiaia[s];
        slot.vetAggregati[s][2] = sabbia[s];
    }
}

forms::Window& finestra(const char* nome) { return testing_support::aperta(nome); }
forms::Control& controllo(const char* finestraNome, const std::string& nome) {
    return finestra(finestraNome).control(nome);
}
// This only checks that the window is loaded, so a hidden but loaded window still counts as open.
bool aperta(const char* nome) { return forms::app().loaded(nome) != nullptr; }

}  // namespace

TEST(MoistureArithmetic, AsIsMassRoundsHalvesToEven) {
    struct Caso {
        basic::Integer m;
        double umidita, assorbimento;
        basic::Integer atteso;
    };
    // Each case is m x (100 + moisture) / (100 + absorption). 666 x 103,5 / 101,2 = 681,1 gives
    // 681. 35 at 10 % is 38,5 and goes down to the even 38, while 25 at 2 % is 25,5 and goes up to
    // the even 26. 500 / 1,02 = 490,2 gives 490.
    for (const Caso& c : {Caso{666, 3.5, 1.2, 681}, Caso{35, 10, 0, 38}, Caso{25, 2, 0, 26}, Caso{500, 1.5, 1.5, 500},
                          Caso{500, 0, 2, 490}}) {
        EXPECT_EQ(questions::massaTalQuale(c.m, c.umidita, c.assorbimento), c.atteso) << c.m << " " << c.umidita;
    }
    // An absorption of -100 % makes the divisor 100 + absorption zero, and the call is expected to
    // throw rather than return a mass.
    EXPECT_THROW(questions::massaTalQuale(500, 1, -100), basic::RuntimeError);
    // Beyond the 16-bit range of the batch sheet: no mass at all.
    EXPECT_EQ(questions::massaTalQuale(2000, 1700, 0), std::nullopt);
    // 2000 at 1700 % is 36000 kg and at -1800 % is -34000 kg, outside -32768 to 32767 on either
    // side.
    EXPECT_EQ(questions::massaTalQuale(2000, -1800, 0), std::nullopt);
}

// Weighed at no moisture, an aggregate weighs its dry mass: the step and
// the printed row agree on every mass and absorption, halves included
// (68 kg at 8,8 % is 62,5: 62 both).
TEST(MoistureArithmetic, AtNoMoistureTheAsIsMassIsTheDryMass) {
    int mismatches = 0;
    // The loop covers 2500 masses by 151 absorptions from 0 to 15 % in tenths. A missing as-is
    // mass counts as a mismatch just as a different one does.
    for (basic::Integer m = 1; m <= 2500; ++m) {
        for (int decimi = 0; decimi <= 150; ++decimi) {
            const double assorbimento = decimi / 10.0;
            const auto talQuale = questions::massaTalQuale(m, 0, assorbimento);
            if (!talQuale || *talQuale != rules::massaSecca(m, assorbimento)) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(questions::massaTalQuale(68, 0, 8.8), 62);
}

using AfterMixSheets = GradingTest;

TEST_F(AfterMixSheets, MoistureSheetShowsTheRowsInOrder) {
    archivia({"G1", 32, 6.8, 2.65, 0.8});
    archivia({"S1", 4, 2.9, 2.65, 1.5, sabbia});
    dueAggregati();
    questions::creaFrmUmidita(questions::archivioDelProgetto);
    const char* f = questions::nomeFormUmidita;
    EXPECT_TRUE(finestra(f).visible());
    // Once the sheet is shown, the dispatcher code is 29.
    EXPECT_EQ(session::designState().TabForm, "29");
    EXPECT_EQ(controllo(f, "lblCodAggregato1").caption, "S1");
    EXPECT_EQ(controllo(f, "lblDeAggregato1").caption, "Aggregato S1");
    // 647,5 + 1202,5 make the design's 1850 kg: the gravel's half gives,
    // the finer sand keeps its kg.
    EXPECT_EQ(controllo(f, "lblqtAggregato1").caption, "648");
    EXPECT_EQ(controllo(f, "lblqtAggregato2").caption, "1202");
    EXPECT_EQ(controllo(f, "lblUmAggregato1").caption, "1,5");
    EXPECT_EQ(controllo(f, "lblqtAggregatoTot").caption, "1850");
    EXPECT_EQ(session::designState().qtAggregatoUmiditaTot, 1850);
    EXPECT_EQ(controllo(f, "lblQtAcqua").caption, "185");
    // With two aggregates only rows 1 and 2 and the total are visible; rows 3 and 6 are checked to
    // be hidden.
    for (const char* mostrato :
         {"txtUmiditaMod2", "lblUmiditaMod1", "lblUmiditaMod2", "lbldeQtAgg", "lblqtAggregatoTot"})
        EXPECT_TRUE(controllo(f, mostrato).visible) << mostrato;
    for (const char* nascosto : {"txtUmiditaMod3", "lblCodAggregato3", "lblUmiditaMod3", "txtUmiditaMod6"})
        EXPECT_FALSE(controllo(f, nascosto).visible) << nascosto;

    // Rows are numbered from 1 on the sheet, but testoUmidita takes a zero-based index. So row 2
    // is index 1, and row 1, never typed, stays empty.
    forms::userType(controllo(f, "txtUmiditaMod2"), "3,5");
    EXPECT_EQ(questions::testoUmidita(1), "3,5");
    EXPECT_EQ(questions::testoUmidita(0), "");

    // Esci unloads the sheet and also clears the kept moisture texts.
    forms::userClick(controllo(f, "cdmEsc"));
    EXPECT_FALSE(aperta(f));
    EXPECT_EQ(questions::testoUmidita(1), "");
}

TEST_F(AfterMixSheets, MissingRecordIsNamedAndNoSheetOpens) {
    archivia({"G1", 32, 6.8});
    dueAggregati();
    // The sheet is built inside runEvent, where the message for the missing S1 record is collected
    // and no sheet is loaded.
    forms::app().runEvent([] { questions::creaFrmUmidita(questions::archivioDelProgetto); });
    ASSERT_EQ(messaggi().size(), 1u);
    EXPECT_NE(messaggi()[0].text.find("S1"), std::string::npos) << messaggi()[0].text;
    EXPECT_FALSE(aperta(questions::nomeFormUmidita));
}

TEST_F(AfterMixSheets, CustomSheetTakesOnlyASumOf100) {
    archivia({"G1", 32, 6.8});
    archivia({"S1", 4, 2.9, 2.65, 1, sabbia});
    dueAggregati();
    const char* f = questions::nomeFormPersonalizza;
    struct Caso {
        const char* sabbia;
        const char* ghiaia;
        basic::Integer pesoSabbia;  // 0: refused
    };
    // 40 + 59,5 is 99,5 with either decimal sign, so both are refused. "30%" reads its leading 30.
    // 33,3 rounds to 33, and 1,5 rounds to the even 2.
    for (const Caso& c : {Caso{"40", "59.5", 0}, Caso{"40", "59,5", 0}, Caso{"30%", "70", 30}, Caso{"33,3", "66,7", 33},
                          Caso{"1,5", "98,5", 2}}) {
        // The sheet is built again for each case, since a confirmed sheet unloads itself.
        questions::creaFrmPersonalizza(questions::archivioDelProgetto);
        EXPECT_EQ(session::designState().TabForm, "30");
        const std::size_t prima = messaggi().size();
        forms::userType(controllo(f, "txtPercMod1"), c.sabbia);
        forms::userType(controllo(f, "txtPercMod2"), c.ghiaia);
        forms::userClick(controllo(f, "cmdConferm"));
        if (c.pesoSabbia == 0) {
            ASSERT_EQ(messaggi().size(), prima + 1) << c.sabbia << " + " << c.ghiaia;
            EXPECT_EQ(messaggi().back().text, "la somma del valore percentuale deve essere uguale a 100%");
            // A refused sheet stays open with the typed text in place.
            EXPECT_EQ(controllo(f, "txtPercMod2").text(), c.ghiaia);
        } else {
            // The dispatcher's code "30" grades the mixture and shows its chart.
            EXPECT_EQ(messaggi().size(), prima) << c.sabbia << " + " << c.ghiaia;
            EXPECT_FALSE(aperta(f));
            // Slot 1 is the sand, so its weight share is the typed value rounded.
            EXPECT_EQ(slotAggregati().percPeso[1], c.pesoSabbia);
            EXPECT_TRUE(aperta("frmStampaGrafico"));
        }
    }
}

TEST_F(AfterMixSheets, CustomSheetCountsSpecialValuesAsTextThatIsNoNumber) {
    archivia({"G1", 32, 6.8});
    archivia({"S1", 4, 2.9, 2.65, 1, sabbia});
    dueAggregati();
    const char* f = questions::nomeFormPersonalizza;
    // As any text without a leading number: 0 %, so the gravel's 100 % is the whole.
    for (const char* word : testing_support::paroleSpeciali) {
        SCOPED_TRACE(word);
        questions::creaFrmPersonalizza(questions::archivioDelProgetto);
        forms::userType(controllo(f, "txtPercMod1"), word);
        forms::userType(controllo(f, "txtPercMod2"), "100");
        forms::userClick(controllo(f, "cmdConferm"));
        EXPECT_FALSE(aperta(f));
        EXPECT_EQ(slotAggregati().percPeso[1], 0);
        // The gravel's 100 takes the whole, and the sand's custom share is 0 as well.
        EXPECT_EQ(slotAggregati().percPeso[0], 100);
        EXPECT_EQ(slotAggregati().percPersonale[1], 0);
    }
    EXPECT_TRUE(messaggi().empty());
}

TEST_F(AfterMixSheets, CustomSheetRefusesANegativeShareByAggregate) {
    archivia({"G1", 32, 6.8});
    archivia({"S1", 4, 2.9, 2.65, 1, sabbia});
    dueAggregati();
    const char* f = questions::nomeFormPersonalizza;
    // 400 nines, beyond the range of any integer and of a double.
    const std::string huge(400, '9');
    struct Caso {
        std::string sabbia, ghiaia;
        std::string messaggio;
    };
    const std::string somma = "la somma del valore percentuale deve essere uguale a 100%";
    auto negativa = [](const char* codice) {
        return std::string("La percentuale dell'aggregato ") + codice +
               " non può essere negativa:\rcorreggere il valore e confermare di nuovo.";
    };
    // Rows list the sand first.
    for (const Caso& c :
         {Caso{"-50", "150", negativa("S1")}, Caso{"150", "-50", negativa("G1")},
          Caso{"32768", "-32668", negativa("G1")}, Caso{"-" + huge, huge, negativa("S1")}, Caso{huge, "0", somma}}) {
        // Only the first 12 characters are traced, so the 400-digit cases stay readable.
        SCOPED_TRACE(c.sabbia.substr(0, 12) + " + " + c.ghiaia.substr(0, 12));
        // A negative share is named before the sum is checked. The sand's 32768 past 16 bits still
        // lets the gravel's -32668 be the one named, and huge with 0 fails only the sum.
        questions::creaFrmPersonalizza(questions::archivioDelProgetto);
        forms::userType(controllo(f, "txtPercMod1"), c.sabbia);
        forms::userType(controllo(f, "txtPercMod2"), c.ghiaia);
        forms::userClick(controllo(f, "cmdConferm"));
        ASSERT_FALSE(messaggi().empty());
        EXPECT_EQ(messaggi().back().text, c.messaggio);
        EXPECT_TRUE(aperta(f));
        // A refusal writes nothing: the sand keeps the 35 % set by dueAggregati and no chart
        // opens.
        EXPECT_EQ(slotAggregati().percPeso[1], 35);
        EXPECT_FALSE(aperta("frmStampaGrafico"));
    }
}

TEST_F(AfterMixSheets, CustomCombinationGradesAndChartsTheTypedPercentages) {
    archivia({"G1", 32, 6.8, 2.75});
    archivia({"S1", 4, 2.9, 2.65, 1, sabbia});
    dueAggregati();
    // Index 19 of the ideal curve is read back below as the Ideale of the 0,075 mm chart row.
    slotAggregati().vetIdeale[19] = 4.841;
    questions::creaFrmPersonalizza(questions::archivioDelProgetto);
    const char* f = questions::nomeFormPersonalizza;
    forms::userType(controllo(f, "txtPercMod1"), "32.5");  // the sand
    forms::userType(controllo(f, "txtPercMod2"), "67.5");
    // With response 3, calling the handler directly grades the typed shares. With 0 the same call
    // does nothing, as the last test checks.
    session::designState().FormResponse = "3";
    questions::graficoPersonalizzato();

    const SlotAggregati& slot = slotAggregati();
    // 32,5 and 67,5 are both halves and go to the even 32 and 68, which still add up to 100.
    EXPECT_EQ(slot.percPeso[1], 32);
    EXPECT_EQ(slot.percPeso[0], 68);
    // The custom curve mixes with the typed 67,5 and 32,5, not the rounded 68 and 32.
    EXPECT_DOUBLE_EQ(slot.vetAggregati[14][slotPersonale], ghiaia[14] * 0.675 + sabbia[14] * 0.325);
    EXPECT_EQ(slot.vetAggregati[4][slotPersonale], 0);  // above Dmax
    EXPECT_FALSE(aperta(f));
    EXPECT_TRUE(aperta("frmStampaGrafico"));

    db::Recordset fine = riga("SELECT Reale, Ideale FROM Grafico WHERE diametro=0.075");
    // Reale is 100 minus the combined value at this sieve, while Ideale is the value set above,
    // unchanged.
    EXPECT_DOUBLE_EQ(fine["Reale"].toDouble(), 100 - (100 * 0.675 + 98 * 0.325));
    EXPECT_EQ(fine["Ideale"].toDouble(), 4.841);
    EXPECT_EQ(riga("SELECT Reale FROM Grafico WHERE diametro=40")["Reale"].toDouble(), 100);
    db::Recordset sabbiaRiga = riga("SELECT * FROM Grafico WHERE CodiceAggregato='S1'");
    // 32,5 / 2,65 of 32,5 / 2,65 + 67,5 / 2,75: 33,32 % of the volume.
    EXPECT_EQ(sabbiaRiga["QtAggregato"].toText(), "33");
    EXPECT_EQ(sabbiaRiga["QtAggregatoPeso"].toText(), "32");
    // Peso is the rounded 32 % of the design's 1850 kg: 592.
    EXPECT_EQ(sabbiaRiga["Peso"].toText(), "592");

    // Opened again, the sheet shows the custom percentages.
    questions::creaFrmPersonalizza(questions::archivioDelProgetto);
    // The reopened sheet reads the slot's rounded 32 % and its 592 kg, not the starting 35 %.
    EXPECT_EQ(controllo(f, "lblDoAggregato1").caption, "32");
    EXPECT_EQ(controllo(f, "lblqtAggregato1").caption, "592");
}

// By weight 13, 39 and 48 % (the sand first) are 5, 15 and 20 l, volumes
// of 1 : 3 : 4: 12,5, 37,5 and 50 %, whole by halves to even 12, 38 and 50,
// which add up as they are (halves up would give 13 + 38 + 50 = 101, and
// then 13, 37 and 50).
TEST_F(AfterMixSheets, CustomCombinationVolumesRoundHalvesToEven) {
    archivia({"G1", 32, 6.8, 2.4});
    archivia({"G2", 16, 5.2, 2.6});
    archivia({"S1", 4, 2.9, 2.6, 1, sabbia});
    treAggregati();
    questions::creaFrmPersonalizza(questions::archivioDelProgetto);
    const char* f = questions::nomeFormPersonalizza;
    forms::userType(controllo(f, "txtPercMod1"), "13");
    forms::userType(controllo(f, "txtPercMod2"), "39");
    forms::userType(controllo(f, "txtPercMod3"), "48");
    forms::userClick(controllo(f, "cmdConferm"));
    EXPECT_TRUE(messaggi().empty());
    ASSERT_TRUE(aperta("frmStampaGrafico"));
    const std::pair<const char*, const char*> volumi[] = {{"S1", "12"}, {"G2", "38"}, {"G1", "50"}};
    for (const auto& [codice, volume] : volumi) {
        // Each code's row is read on its own, bound to the query's parameter.
        db::Recordset r = riga("SELECT QtAggregato FROM Grafico WHERE CodiceAggregato = ?", {codice});
        EXPECT_EQ(r["QtAggregato"].toText(), volume) << codice;
    }
}

TEST_F(AfterMixSheets, CustomCombinationDoesNothingAfterANewDesignAnswer) {
    archivia({"G1", 32, 6.8});
    archivia({"S1", 4, 2.9, 2.65, 1, sabbia});
    dueAggregati();
    questions::creaFrmPersonalizza(questions::archivioDelProgetto);
    forms::userType(controllo(questions::nomeFormPersonalizza, "txtPercMod1"), "50");
    session::designState().FormResponse = "0";
    // With response 0 the call writes no share, leaves the sheet open and adds no chart row.
    questions::graficoPersonalizzato();
    EXPECT_EQ(slotAggregati().percPeso[1], 35);
    EXPECT_TRUE(aperta(questions::nomeFormPersonalizza));
    EXPECT_EQ(conta("SELECT * FROM Grafico"), 0);
}
