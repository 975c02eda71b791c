/*
 * Covers the 2014 design row on its way back into the program. It checks reloading a saved design
 * by name, the summary sheet and stored chart that follow, the aggregate-code question caso_27,
 * and the 2014 main-window caption and menus. Reload2014::save writes one fixed design to MIXFILE
 * under "Ponte", varying only the fly-ash or silica-fume choice. Codes2014 seeds five aggregates
 * whose sieve figures are all 0 and answers the code question as typed text.
 */
#include "edition2014/mix/design_row.h"

#include "edition2014/mix/aggregate_codes.h"
#include "mix_2014_fixture.h"
#include "platform/forms/application.h"
#include "questions/completion/sheet_steps.h"
#include "session/connection.h"
#include "shell/design_opening.h"
#include "support/open_window.h"

namespace {

class Reload2014 : public Mix2014Test {
protected:
    // Starts from the current design state, so fields not set here keep the fixture's values.
    static void save(basic::Integer cenereOFumo) {
        session::DesignState s = state();
        s.nomeFile = "Ponte";
        s.rckSel = 35;
        s.kDelta = 3.5;
        s.rckFinale = 39;
        s.rck28 = 39;
        s.slumpGet = 3;
        s.slumpCent = 12;
        s.dMax = 32;
        s.mvAggregato = 2.65;
        s.ACRiferimento = 0.51;
        s.qtAggregato = 1800;
        s.qtCemento = 350;
        s.qtAcqua = 180;
        s.ariaIntIng = 15;
        s.CenereOFumo = cenereOFumo;
        s.tpoAdditivo = "";
        s.TipoNorma = 1;
        // Clearing MIXFILE first leaves exactly one row named "Ponte" for caricaDati to find.
        sql("DELETE FROM MIXFILE");
        edition2014::rigaMix2014().inserisci(session::cnn1(), "MIXFILE", s, storage::Scopo::salvataggio);
    }
};

// The 350 kg of binder splits into 306+44 with choice 1, 271+79 with choice 2 and 315+35 FS with
// choice 4. Choice 0 leaves lblCV untouched, so its expected "FS = 35" depends on running after
// the case with 4.
TEST_F(Reload2014, ShowsTheDesignAndPrintsItAgain) {
    struct Case {
        basic::Integer cenereOFumo;
        const char* cemento;
        const char* aggiunta;
    } cases[] = {{1, "Cemento : 306 kg/mc", "CV = 44 kg/mc"},
                 {2, "Cemento : 271 kg/mc", "CV = 79 kg/mc"},
                 {4, "Cemento : 315 kg/mc", "FS = 35 kg/mc"},
                 {0, "Cemento : 350 kg/mc", "FS = 35 kg/mc"}};  // the addition line is left as it was
    for (const Case& c : cases) {
        save(c.cenereOFumo);
        // frmElenco is shown first so the test can see that loading closes it.
        forms::form("frmElenco").show();
        shell::caricaDati("Ponte", edition2014::rigaMix2014());
        EXPECT_FALSE(shown("frmElenco"));
        EXPECT_EQ(state().rckFinale, 39);
        EXPECT_TRUE(state().dettagliAggregati);
        EXPECT_EQ(caption("lblVolCemento"), c.cemento) << c.cenereOFumo;
        EXPECT_EQ(caption("lblCV"), c.aggiunta) << c.cenereOFumo;
        EXPECT_EQ(value("SELECT count(*) FROM stampa"), "1");
        // The print row holds 39 less intM(3.5) = 4, which is 35.
        EXPECT_EQ(value("SELECT rckFinale FROM stampa"), "35");
        EXPECT_TRUE(shown("frmStampaVapore"));
        // Unloading the summary sheet before the next pass keeps each case starting from the same
        // windows.
        testing_support::aperta("frmStampaVapore").unload();
    }
}

// An empty name returns NessunaScelta and an unknown name returns NonPiuSalvato. Between them they
// show only the one message, and neither touches the design or the stampa table.
TEST_F(Reload2014, AnUnknownNameChangesNothing) {
    save(0);
    state().rckFinale = 12;
    EXPECT_EQ(shell::caricaDati("", edition2014::rigaMix2014()), shell::Caricamento::NessunaScelta);
    EXPECT_EQ(shell::caricaDati("Altro", edition2014::rigaMix2014()), shell::Caricamento::NonPiuSalvato);
    EXPECT_EQ(messages(), std::vector<std::string>{"Selezionare il Mix da aprire"});
    EXPECT_EQ(state().rckFinale, 12);
    EXPECT_EQ(value("SELECT count(*) FROM stampa"), "0");
}

// Closing the summary sheet with the details wanted shows the chart stored
// under the design's name, "momentaneo" too, or else the curve question.
TEST_F(Reload2014, SummarySheetGoesOnToTheStoredChart) {
    // With no MisceleSalvate row for "momentaneo", closing the sheet falls back to frmQuery24 and
    // never loads frmStampaFat.
    state().dettagliAggregati = true;
    state().nomeFile = "momentaneo";
    forms::form("frmStampaVapore").show();
    testing_support::aperta("frmStampaVapore").unload();
    EXPECT_TRUE(shown("frmQuery24"));
    EXPECT_EQ(forms::app().loaded("frmStampaFat"), nullptr);

    testing_support::aperta("frmQuery24").unload();
    // Once a chart is stored under the design's name, recalling it loads frmStampaFat instead of
    // showing the question.
    sql("INSERT INTO MisceleSalvate (Nome, Ordine) VALUES ('momentaneo', 1)");
    questions::richiamaMiscela(true);
    EXPECT_NE(forms::app().loaded("frmStampaFat"), nullptr);
    EXPECT_FALSE(shown("frmQuery24"));
}

class Codes2014 : public Mix2014Test {
protected:
    void SetUp() override {
        Mix2014Test::SetUp();
        // E has no dMax, which the code question must refuse like a coarser aggregate.
        sql("INSERT INTO aggregati (codice, dMax, massaVolumica) VALUES ('A8', 8, 2.65), ('D16', 16, 2.65), "
            "('B20', 20, 2.65), ('C25', 25, 2.65), ('E', NULL, 2.65)");
        // A cumulative figure on each of the earlier series' sieves.
        sql("UPDATE aggregati SET c160 = 0, c125 = 0, c100 = 0, c80 = 0, c63 = 0, c50 = 0, c40 = 0, c32 = 0, c25 = 0, "
            "c20 = 0, c16 = 0, c12 = 0, c8 = 0, c4 = 0, c2 = 0, c1 = 0, c0500 = 0, c0250 = 0, c0125 = 0, c0075 = 0");
        state().dMax = 20;
        // Two aggregates are expected; contaAggregati counts how many have been accepted so far.
        state().numeroDiAggregati = 2;
    }
    static void answer(const std::string& text) {
        state().FormResponse = text;
        edition2014::caso_27();
    }
};

TEST_F(Codes2014, RefusesUnknownAndCoarserCodes) {
    // "l" opens the aggregate list, and an empty answer shows the question again.
    answer("l");
    EXPECT_TRUE(shown("frmElencoAggregatiSel"));
    answer("");
    EXPECT_TRUE(shown("frmQuery27"));
    answer("ZZ");
    answer("C25");
    answer("E");
    const std::string troppoGrande =
        "Il valore della dimensione massima dell'aggregato selezionato\r non può superare 20mm\rRinserire un il codice "
        "corretto";
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"Non esiste alcun aggregato con questo codice", troppoGrande, troppoGrande}));
    // None of ZZ, C25 or E was accepted, so the count never moves.
    EXPECT_EQ(state().contaAggregati, 1);
}

// The edition knows the UNI sieves only: an ASTM aggregate of the current
// edition is refused saying so, and a row without a figure of its 20
// sieves naming the sieve, never read as 0.
TEST_F(Codes2014, AnAstmCodeOrAnEmptySieveIsRefusedInWords) {
    sql("UPDATE aggregati SET TipoVaglio = 1 WHERE codice = 'B20'");
    // D16 is on a series this edition accepts, but its 12 mm figure is NULL, so it is refused by
    // naming that sieve.
    sql("UPDATE aggregati SET TipoVaglio = 2, c12 = NULL WHERE codice = 'D16'");
    answer("B20");
    answer("D16");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "L'aggregato con questo codice è in archivio sulla serie di vagli ASTM:\rquesto "
                              "programma usa solo i vagli UNI",
                              "L'aggregato D16 non ha in archivio il vaglio 12 mm:\rcompletarne l'analisi dal menu "
                              "Aggregati oppure inserire un altro codice"}));
    EXPECT_EQ(state().contaAggregati, 1);
}

TEST_F(Codes2014, AListWithoutTheMixSizeStartsAgain) {
    // A8 is accepted and raises the count to 2, the number asked for.
    answer("A8");
    EXPECT_EQ(state().contaAggregati, 2);
    // When the list is full with no 20 mm aggregate, it is thrown away: the count returns to 1 and
    // the question reopens.
    answer("d16");  // codes compare without regard to case
    EXPECT_EQ(messages(), std::vector<std::string>{"Nell'elenco di aggregati inseriti non è presente nessun aggregato "
                                                   "\r che abbia il diametro massimo uguale a 20mm\rRiprovare con un "
                                                   "nuovo elenco"});
    EXPECT_EQ(state().contaAggregati, 1);
    EXPECT_TRUE(shown("frmQuery27"));
}

}  // namespace

#include "edition2014/mix/main_window_2014.h"
#include "shell/main_window.h"

namespace {

// Adapts a bare main window to this edition and checks its caption, picture and menus.
TEST(MainWindow2014, CaptionPictureAndCommandsOfTheEarlierEdition) {
    shell::frmMDI principale;
    edition2014::adattaFinestraPrincipale(principale);
    EXPECT_EQ(principale.caption, "  ------- @@ Tessa 2014 - MIX DESIGN@@ -------- Windows 7 Ready ");
    EXPECT_EQ(principale.picture, ".\\ImmTessa.bmp");
    std::vector<std::string> comandi;
    // Flattens the menus as each caption followed by its items' captions, so "-" is the separator
    // under File. Aggregati and ? have no items.
    for (const forms::Menu& menu : principale.menus) {
        comandi.push_back(menu.caption);
        for (const forms::Menu& voce : menu.items) comandi.push_back(voce.caption);
        EXPECT_TRUE(menu.visible);
    }
    EXPECT_EQ(comandi, (std::vector<std::string>{"&File", "&Nuovo", "&Carica", "-", "&Esci", "&Aggregati", "&?"}));
}

}  // namespace
