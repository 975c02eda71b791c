// Table Grafico through its storage unit: each field of a chart row in its
// column, one chart at a time, read back in the order a chart reads it, and
// a write that fails leaving the chart before it whole.

#include "storage/chart_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/db_error.h"
#include "support/chart_rows.h"
#include "support/schema_database.h"

namespace {

using grading::RigaGrafico;

// A row of Ordine 1 holding only the aggregate texts and the weight; the blank after "185" is
// passed to the table as it stands.
RigaGrafico testa() {
    RigaGrafico riga;
    riga.ordine = 1;
    riga.codiceAggregato = "0,5";
    riga.qtAggregato = "185 ";
    riga.qtAggregatoPeso = "350";
    riga.peso = "1850";
    return riga;
}

// A row of Ordine 3 with the given diameter and real value and an ideal value fixed at 30, so two
// such rows differ only in what the caller passes.
RigaGrafico vaglio(double diametro, double reale) {
    RigaGrafico riga;
    riga.ordine = 3;
    riga.diametro = diametro;
    riga.reale = reale;
    riga.ideale = 30;
    return riga;
}

class ChartTable : public ::testing::Test {
protected:
    // Every row of table Grafico with this Nome, read straight from the connection rather than
    // through the unit, each as "column=value " pairs with NULL for a missing value.
    std::vector<std::string> righe(const std::string& nome) {
        return testing_support::chartRows(database.connection(), "Grafico", nome);
    }
    // The Ordine of each row of that name as the unit reads them back.
    std::string ordini(const std::string& nome) {
        std::string testo;
        // The Ordine values are run together with no separator: rows of Ordine 1, 3, 3 give "133",
        // which reads unambiguously only while each Ordine has one digit.
        for (db::Recordset r = tabella.righe(nome); !r.eof(); r.moveNext()) testo += r["Ordine"].toText();
        return testo;
    }

    testing_support::SchemaDatabase database;
    storage::TabellaGrafico tabella{database.connection()};
};

// The full row sets every field of RigaGrafico, and the empty one only Ordine and a blank
// description. The empty description is stored as empty text, while each unset field is stored as
// NULL. IdealeGrafico and RealeGrafico stay NULL even in the full row.
TEST_F(ChartTable, EachFieldInItsColumnAndEmptyOnesWithoutAValue) {
    RigaGrafico piena;
    piena.ordine = 2;
    piena.codiceAggregato = "SAB01";
    piena.qtAggregato = "45";
    piena.qtAggregatoPeso = "44";
    piena.peso = "800";
    piena.descrizione = "DETTAGLIO";
    piena.titoloIdeale = "Ideale";
    piena.titoloReale = "Combinata";
    piena.titoloScarto = "Scarto %";
    piena.titoloVagli = "Vagli(mm)";
    piena.diametro = 4;
    piena.ideale = 45;
    piena.reale = 40;
    piena.nomeGrafico = "Fuller";
    piena.rigaVagli = true;
    piena.realeVero = 41;
    piena.idealeVero = 46;
    RigaGrafico vuota;
    vuota.ordine = 2;
    vuota.descrizione = "";

    // Both rows share Ordine 2, so the expected rows come back in the order they were written.
    tabella.scrivi("PONTE", std::vector<RigaGrafico>{piena, vuota});
    EXPECT_EQ(righe("PONTE"),
              (std::vector<std::string>{
                  "Nome=PONTE Ordine=2 CodiceAggregato=SAB01 QtAggregato=45 QtAggregatoPeso=44 Peso=800 "
                  "descrizione=DETTAGLIO TitoloIdeale=Ideale TitoloReale=Combinata TitoloScarto=Scarto % "
                  "TitoloVagli=Vagli(mm) diametro=4 Ideale=45 Reale=40 NomeGrafico=Fuller rigaVagli=1 RealeVero=41 "
                  "IdealeVero=46 IdealeGrafico=NULL RealeGrafico=NULL ",
                  "Nome=PONTE Ordine=2 CodiceAggregato=NULL QtAggregato=NULL QtAggregatoPeso=NULL Peso=NULL "
                  "descrizione= TitoloIdeale=NULL TitoloReale=NULL TitoloScarto=NULL TitoloVagli=NULL diametro=NULL "
                  "Ideale=NULL Reale=NULL NomeGrafico=NULL rigaVagli=NULL RealeVero=NULL IdealeVero=NULL "
                  "IdealeGrafico=NULL RealeGrafico=NULL ",
              }));
}

TEST_F(ChartTable, OneChartAtATimeReadInTheOrderOfTheChart) {
    RigaGrafico notaVuota;  // the blank line before the notes
    notaVuota.ordine = 2;
    notaVuota.descrizione = "";
    // PRIMA is written first, so that the write of SECONDA below can be seen to remove it.
    tabella.scrivi("PRIMA", std::vector<RigaGrafico>{testa(), notaVuota, vaglio(2, 40)});
    // Rows given out of their Ordine come back by Ordine, then as written.
    tabella.scrivi("SECONDA", std::vector<RigaGrafico>{vaglio(4, 50), testa(), vaglio(2, 40)});
    // Writing SECONDA left no row named PRIMA: the table holds one chart at a time.
    EXPECT_EQ(righe("PRIMA"), std::vector<std::string>{});
    // The head row, of Ordine 1, comes first, then the two rows of Ordine 3.
    EXPECT_EQ(ordini("SECONDA"), "133");
    db::Recordset letti = tabella.righe("SECONDA");
    // After one step the current row is the first Ordine 3 row; diameter 4 rather than 2 shows
    // that rows of equal Ordine keep their written order.
    letti.moveNext();
    EXPECT_EQ(letti["diametro"].toDouble(), 4);
    // A name that was never written reads back as an empty recordset, not an error.
    EXPECT_TRUE(tabella.righe("ALTRA").empty());
}

TEST_F(ChartTable, AWriteThatFailsKeepsTheChartBeforeIt) {
    tabella.scrivi("PRIMA", std::vector<RigaGrafico>{testa(), vaglio(2, 40)});
    const std::vector<std::string> prima = righe("PRIMA");
    // The trigger aborts only the third row of SECONDA, after two rows were already inserted, so
    // the checks below show those two were undone and PRIMA was not removed.
    database.connection().execute("CREATE TRIGGER pieno BEFORE INSERT ON Grafico WHEN NEW.diametro = 4 "
                                  "BEGIN SELECT RAISE(ABORT, 'pieno'); END");
    EXPECT_THROW(tabella.scrivi("SECONDA", std::vector<RigaGrafico>{testa(), vaglio(2, 45), vaglio(4, 50)}),
                 db::DbError);
    EXPECT_EQ(righe("PRIMA"), prima);
    EXPECT_TRUE(righe("SECONDA").empty());
}

}  // namespace
