// The grading chart of a design: shown from Grafico, stored into
// MisceleSalvate when its window closes, shown again after the summary.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "panel/summary_panel.h"
#include "platform/forms/user_actions.h"
#include "questions/completion/sheet_steps.h"
#include "session/config.h"
#include "session/connection.h"
#include "sheets/report_windows.h"
#include "storage/chart_table.h"
#include "storage/saved_designs.h"
#include "storage/storage_fixture.h"
#include "support/open_window.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace storagetest {
namespace {

class SavedCurves : public StorageTest {
protected:
    // The chart rows of a design: header, detail, titles, two sieves with a
    // point between them.
    void grafico(const std::string& nome, double reale = 40) {
        db::Connection& c = session::cnn1();
        const std::string insert =
            "INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,Peso,descrizione,"
            "TitoloIdeale,TitoloReale,TitoloScarto,TitoloVagli,diametro,Ideale,Reale,NomeGrafico,rigaVagli,"
            "RealeVero,IdealeVero) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
        const db::Value n;
        c.execute(insert, {nome, 1, "0,45", "185 ", "380", "1820", n, n, n, n, n, n, n, n, n, n, n, n});
        c.execute(insert, {nome, 2, n, n, n, n, "DETTAGLIO DEGLI AGGREGATI", n, n, n, n, n, n, n, n, n, n, n});
        c.execute(insert, {nome, 2, "Codice Aggregati", "% in volume", "% in peso", "Peso in ", n, n, n, n, n, n, n, n,
                           n, n, n, n});
        c.execute(insert, {nome, 2, "SAB01", "45", "44", "800", n, n, n, n, n, n, n, n, n, n, n, n});
        c.execute(insert,
                  {nome, 3, n, n, n, n, n, "Ideale", "Combinata", "Scarto %", "Vagli(mm)", n, n, n, n, n, n, n});
        c.execute(insert, {nome, 3, n, n, n, n, n, n, n, n, n, 2.0, 30.0, reale, "Fuller", 1, reale, 30.0});
        c.execute(insert, {nome, 3, n, n, n, n, n, n, n, n, n, 2.5, 33.0, reale + 3, n, n, n, n});
        c.execute(insert, {nome, 3, n, n, n, n, n, n, n, n, n, 4.0, 45.0, reale + 10, "Fuller", 1, reale + 10, 45.0});
    }
    void chiudi(const std::string& window) { forms::userClose(testing_support::aperta(window)); }
    // Stores the chart rows of that name as its stored chart.
    void conserva(const std::string& nome) {
        storage::MixSalvati(session::cnn1())
            .salvaGrafico(nome, storage::TabellaGrafico(session::cnn1()).righe(nome),
                          storage::SeGiaSalvato::Sostituisci);
    }
};

TEST_F(SavedCurves, ChartOfTheDesignOpensInASeriesOfItsOwn) {
    grafico("PONTE");
    session::designState().nomeFile = "PONTE";
    session::designState().TipoVagli = 1;
    sheets::richiamaGrafico();
    ASSERT_TRUE(open("frmStampaGrafico"));
    EXPECT_EQ(session::designState().TabForm, "PRTG3");
    EXPECT_NE(reportText("frmStampaGrafico").find("Serie di vagli ASTM"), std::string::npos);

    session::designState().TipoVagli = 0;
    sheets::richiamaGrafico();  // a second chart window beside the first
    ASSERT_TRUE(open("frmStampaGrafico2"));
    EXPECT_NE(reportText("frmStampaGrafico2").find("Serie di vagli UNI EN"), std::string::npos);
}

TEST_F(SavedCurves, NoChartRowsShowNothing) {
    session::designState().nomeFile = "PONTE";
    sheets::richiamaGrafico();
    EXPECT_TRUE(forms::app().loadedWindows().empty());
}

TEST_F(SavedCurves, ClosingTheChartStoresItUnderTheDesignName) {
    grafico("PONTE");
    grafico("ALTRO");
    session::designState().nomeFile = "PONTE";
    sheets::richiamaGrafico();
    chiudi("frmStampaGrafico");
    EXPECT_TRUE(messages().shown().empty());  // nothing stored yet: no question
    EXPECT_TRUE(open("frmQuery28"));
    EXPECT_EQ(count("SELECT * FROM MisceleSalvate"), 8);
    // Value for value, in the order of the chart rows, with counters of their own.
    const std::string fields =
        "Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,Peso,descrizione,TitoloIdeale,TitoloReale,"
        "TitoloScarto,TitoloVagli,diametro,Ideale,Reale,NomeGrafico,rigaVagli,RealeVero,IdealeVero,IdealeGrafico,"
        "RealeGrafico";
    EXPECT_EQ(count("SELECT " + fields + " FROM Grafico WHERE Nome = 'PONTE' EXCEPT SELECT " + fields +
                    " FROM MisceleSalvate"),
              0);
    EXPECT_EQ(sql("SELECT group_concat(Ordine, '') FROM (SELECT Ordine FROM MisceleSalvate ORDER BY ID)"), "12223333");
}

TEST_F(SavedCurves, StoredChartIsReplacedOnlyWhenConfirmed) {
    grafico("PONTE", 40);
    session::designState().nomeFile = "PONTE";
    conserva("PONTE");
    session::cnn1().execute("DELETE FROM Grafico");
    grafico("PONTE", 50);

    sheets::richiamaGrafico();
    messages().queue(forms::MsgResult::No);
    chiudi("frmStampaGrafico");
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().shown()[0].text, "E' già presente un mix in memoria, lo si vuole sostituire ?");
    EXPECT_EQ(sql("SELECT Reale FROM MisceleSalvate WHERE rigaVagli = 1 ORDER BY ID"), "40");
    EXPECT_TRUE(open("frmQuery28"));

    sheets::richiamaGrafico();
    messages().queue(forms::MsgResult::Yes);
    chiudi("frmStampaGrafico");
    EXPECT_EQ(count("SELECT * FROM MisceleSalvate"), 8);
    EXPECT_EQ(sql("SELECT Reale FROM MisceleSalvate WHERE rigaVagli = 1 ORDER BY ID"), "50");
}

// A chart window closed when no chart rows stand under the name stores
// nothing and asks nothing: the stored chart stays.
TEST_F(SavedCurves, AStoredChartIsNotReplacedByNoRows) {
    grafico("PONTE");
    conserva("PONTE");
    session::designState().nomeFile = "PONTE";
    sheets::richiamaGrafico();
    session::cnn1().execute("DELETE FROM Grafico");
    chiudi("frmStampaGrafico");
    EXPECT_TRUE(messages().shown().empty());
    EXPECT_EQ(count("SELECT * FROM MisceleSalvate WHERE Nome = 'PONTE'"), 8);
    EXPECT_TRUE(open("frmQuery28"));
}

TEST_F(SavedCurves, StoredChartIsShownAfterTheSummaryUnlessUnsaved) {
    grafico("momentaneo");
    grafico("PONTE");
    conserva("momentaneo");
    conserva("PONTE");
    session::designState().dettagliAggregati = true;

    session::designState().nomeFile = "momentaneo";
    questions::richiamaMiscela(false);
    EXPECT_TRUE(open("frmQuery24"));
    EXPECT_FALSE(open("frmStampaFat"));
    forms::form("frmQuery24").unload();

    session::designState().nomeFile = "ponte";
    questions::richiamaMiscela(false);
    ASSERT_TRUE(open("frmStampaFat"));
    EXPECT_EQ(session::designState().TabForm, "PRTG1");
    EXPECT_FALSE(open("frmQuery24"));
    chiudi("frmStampaFat");
    EXPECT_TRUE(open("frmQuery24"));

    // Without the details the stored chart's closing ends the design.
    panel::sfondo().show();
    session::designState().dettagliAggregati = false;
    questions::richiamaMiscela(false);
    chiudi("frmStampaFat");
    EXPECT_FALSE(open("frmSfondo"));
}

// A design loaded under a name stored with blanks (an older build saved
// names as typed) writes, shows and stores its charts under that name, not
// under the design whose name is the same without them.
TEST_F(SavedCurves, ChartsGoUnderTheNameAsItStands) {
    grafico("VIADOTTO", 20);
    conserva("VIADOTTO");
    session::cnn1().execute("DELETE FROM Grafico");
    grafico("   VIADOTTO", 40);
    session::designState().nomeFile = "   VIADOTTO";
    sheets::richiamaGrafico();
    chiudi("frmStampaGrafico");
    EXPECT_TRUE(messages().shown().empty());  // nothing stored under this name yet
    EXPECT_EQ(
        sql("SELECT group_concat(Nome || '/' || Reale, ',') FROM (SELECT * FROM MisceleSalvate WHERE diametro = 2 "
            "ORDER BY ID)"),
        "VIADOTTO/20.0,   VIADOTTO/40.0");

    session::designState().dettagliAggregati = true;
    questions::richiamaMiscela(false);
    ASSERT_TRUE(open("frmStampaFat"));
    EXPECT_EQ(count("SELECT * FROM MisceleSalvate"), 16);
}

// Leaving a chart with the design (Nuovo, Carica, the end of the program)
// when its store is refused for good: the chart closes, so the user can go
// on, and the text names the curve not stored and what to do, with no
// repeat, since no repeat stores the curve of a closed chart. Nothing is
// stored, and a chart stored before stays.
TEST_F(SavedCurves, AChartWhoseStoreIsRefusedForGoodClosesWithTheDesignAndSaysSo) {
    struct Case {
        const char* cause;
        bool storedBefore;  // under the design's name: the question answered Yes
        std::function<void()> refuse;
        sheets::FineDesign fine;
        std::string said;  // the text up to the Database line
        std::string closedWith;
        forms::MsgIcon icon;
    };
    const std::string refusedWrite = "Errore: Scrittura nel database non riuscita: ";
    const Case cases[] = {
        {"disco pieno", true,
         [this] {
             db::Connection& c = session::cnn1();
             // A row longer than the free space of the table's pages; the
             // pages the file may grow to stand for the free disk.
             c.execute("UPDATE Grafico SET descrizione = ? WHERE Ordine = 2 AND CodiceAggregato = 'SAB01'",
                       {std::string(100000, 'x')});
             c.executeScript("PRAGMA main.max_page_count = " + sql("PRAGMA main.page_count"));
         },
         sheets::FineDesign::NuovoMix, "Il disco è pieno.",
         "chiuso con il nuovo mix: liberare spazio sul disco prima di salvare altri dati.",
         forms::MsgIcon::Exclamation},
        {"sola lettura", false,
         [this] {
             testing_support::makeReadOnlyForTheEngine(session::databaseFile());
             session::cnn1().close();
             session::apriConnessioneDesign();
             grafico("PONTE");  // the chart rows go with the connection
         },
         sheets::FineDesign::FineProgramma, refusedWrite + "il file o la sua cartella sono in sola lettura.",
         "chiuso con il programma: rendere scrivibili il file e la sua cartella prima di salvare altri dati.",
         forms::MsgIcon::Critical},
        // Without the busy check in the chart's closing, this refusal too
        // would be told as a chart that stays open.
        {"tabella cancellata da un altro programma", false,
         [] {
             db::Connection other;
             other.open(session::databaseFile());
             other.executeScript("DROP TABLE MisceleSalvate");
         },
         sheets::FineDesign::NuovoMix, refusedWrite + "nel database manca la tabella MisceleSalvate.",
         "chiuso con il nuovo mix: indicare un altro database nelle righe PATH e DB di init.ini, poi riavviare "
         "il programma prima di salvare altri dati.",
         forms::MsgIcon::Critical},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        testing_support::copyTemplateDatabase(folder, "rifiuto" + std::to_string(++n));
        session::apriConnessioneDesign();
        session::designState().nomeFile = "PONTE";
        grafico("PONTE");
        if (c.storedBefore) conserva("PONTE");
        c.refuse();
        sheets::richiamaGrafico();
        ASSERT_TRUE(open("frmStampaGrafico"));
        if (c.storedBefore) messages().queue(forms::MsgResult::Yes);

        sheets::chiudiStampe(c.fine);
        EXPECT_FALSE(open("frmStampaGrafico"));
        ASSERT_FALSE(messages().shown().empty());
        EXPECT_EQ(messages().shown().back().text,
                  c.said + "\rDatabase: " + session::databaseFile() +
                      "\rLa curva del foglio \"Curva granulometrica - PONTE\" non è stata salvata e il foglio è "
                      "stato " +
                      c.closedWith);
        EXPECT_EQ(messages().shown().back().icon, c.icon);
        if (c.storedBefore) {
            EXPECT_EQ(messages().shown().front().text, "E' già presente un mix in memoria, lo si vuole sostituire ?");
            EXPECT_EQ(count("SELECT * FROM MisceleSalvate WHERE Nome = 'PONTE' AND length(descrizione) > 1000"), 0);
            EXPECT_EQ(count("SELECT * FROM MisceleSalvate WHERE Nome = 'PONTE'"), 8);
        }
        messages().clear();
    }
}

TEST_F(SavedCurves, NoStoredChartGoesToTheCurveQuestion) {
    session::designState().nomeFile = "PONTE";
    questions::richiamaMiscela(false);
    EXPECT_TRUE(open("frmQuery24"));
    EXPECT_FALSE(open("frmStampaFat"));
}

}  // namespace
}  // namespace storagetest
