// Table stampa through its storage unit: the design as the summary sheet
// prints it in place of the row before, read back typed as the table's
// columns, and a write that fails leaving that row whole.

#include "storage/print_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/db_error.h"
#include "storage_fixture.h"
#include "support/schema_database.h"

namespace storagetest {
namespace {

// Each test gets a fresh SchemaDatabase and a TabellaStampa on its connection. The members start
// in the order they are declared, so database must stay declared before tabella, whose initializer
// reads database.connection().
class PrintTable : public ::testing::Test {
protected:
    // The rows as "NOMEMIX rckScassero", in the order written.
    std::string righe() {
        // Reads every row back through the unit under test. An absent rckScassero prints as
        // nothing, so a row with an empty name and no value shows as "[ ]", and "PONTE A" with 20
        // shows as "[PONTE A 20]".
        std::string testo;
        for (const reports::RigaRiepilogo& r : tabella.righe())
            testo += "[" + r.NOMEMIX + " " + (r.rckScassero ? std::to_string(*r.rckScassero) : "") + "]";
        return testo;
    }

    testing_support::SchemaDatabase database;
    storage::TabellaStampa tabella{database.connection()};
};

// Rows without a name stay; the saved designs are never touched. The
// cylinder design's strength at formwork removal is printed as its
// cylinder value, 25 × 0,8.
TEST_F(PrintTable, TheDesignAsPrintedInPlaceOfTheRowsWithAName) {
    // Three stampa rows are seeded: one named 'A', one with an empty name and one with NULL.
    // MIXFILE gets one saved design, also named 'A', to check that scrivi leaves it alone.
    database.connection().executeScript(
        "INSERT INTO stampa (NOMEMIX) VALUES ('A'); INSERT INTO stampa (NOMEMIX) VALUES ('');"
        "INSERT INTO stampa (NOMEMIX) VALUES (NULL); INSERT INTO MIXFILE (NOMEMIX) VALUES ('A');");
    // The expected text needs the NULL name to read back as "" like the empty one, since both
    // print "[ ]". Row 'A' is gone and the design's row comes last.
    tabella.scrivi(completeDesign(), storage::rigaMix());
    EXPECT_EQ(righe(), "[ ][ ][PONTE A 20]");
    // Still exactly the one seeded MIXFILE row.
    EXPECT_EQ(database.connection().query("SELECT * FROM MIXFILE").recordCount(), 1);
}

TEST_F(PrintTable, AWriteThatFailsKeepsTheRowBeforeIt) {
    // This first write leaves a single row, "[PONTE A 20]", which the failed write below must not
    // lose.
    tabella.scrivi(completeDesign(), storage::rigaMix());
    // The trigger aborts only an insert of a row named 'PONTE B', so the second write fails at its
    // insert. The expectation then requires that removing the old row and inserting the new one
    // take effect together or not at all.
    database.connection().execute("CREATE TRIGGER pieno BEFORE INSERT ON stampa WHEN NEW.NOMEMIX = 'PONTE B' "
                                  "BEGIN SELECT RAISE(ABORT, 'pieno'); END");
    session::DesignState altro = completeDesign();
    // The copy differs only in its name, which is what the trigger matches.
    altro.nomeFile = "PONTE B";
    // The abort reaches the caller as db::DbError rather than being swallowed.
    EXPECT_THROW(tabella.scrivi(altro, storage::rigaMix()), db::DbError);
    EXPECT_EQ(righe(), "[PONTE A 20]");
}

// Each column into its member as the table holds it: a text with its
// blanks, a number as a number (0 too), nothing as none or "".
TEST_F(PrintTable, EachColumnReadsBackTypedAsTheTableHoldsIt) {
    // The values are picked to catch mistyping: the text keeps its trailing blank, 37 is an
    // integer and 4.5 a real, and '3,5' is a text with a comma that must not be parsed. fck 0 must
    // come back as 0, not as none. Columns not named here are NULL.
    database.connection().execute("INSERT INTO stampa (NOMEMIX, fluidificanti, rckRichiesta, aria, kDelta, fck) "
                                  "VALUES ('A', 'PL 0.36 ', 37, 4.5, '3,5', 0)");
    const std::vector<reports::RigaRiepilogo> righe = tabella.righe();
    // Uses ASSERT so the test stops before indexing an empty vector.
    ASSERT_EQ(righe.size(), 1u);
    const reports::RigaRiepilogo& r = righe[0];
    EXPECT_EQ(r.fluidificanti, "PL 0.36 ");
    EXPECT_EQ(r.rckRichiesta, 37);
    EXPECT_EQ(r.aria, 4.5);
    EXPECT_EQ(r.kDelta, "3,5");
    EXPECT_EQ(r.fck, 0);
    EXPECT_EQ(r.ModuloElasticoSec, std::nullopt);
    EXPECT_EQ(r.resistenzaFlessione, std::nullopt);
    EXPECT_EQ(r.provini, "");
}

// Each column into the member of its name: a row whose text columns hold
// their names and whose number columns their places in the table. Columns
// the sheet does not print (ID, valRidfluidificante, tipovaglio) have no
// member.
TEST_F(PrintTable, EachColumnIntoTheMemberOfItsName) {
    std::vector<std::string> testi, colonne;
    std::vector<long long> interi;
    std::vector<double> reali;
    db::Params valori;
    const db::Recordset layout = database.connection().query("SELECT cid, name, type FROM pragma_table_info('stampa')");
    for (const auto& c : layout.rows()) {
        const std::string nome = c[1].toText(), tipo = c[2].toText();
        const long long posto = c[0].toInt64();
        if (nome == "ID" || nome == "valRidfluidificante" || nome == "tipovaglio") continue;
        colonne.push_back(nome);
        // Each column gets a value unique to it: a TEXT column its own name, an INTEGER column its
        // cid, and any other column its cid as a double. A member read from the wrong column then
        // shows a wrong value. For example, an INTEGER column at cid 5 is stored as 5.
        if (tipo == "TEXT") testi.push_back(nome), valori.emplace_back(nome);
        else if (tipo == "INTEGER") interi.push_back(posto), valori.emplace_back(posto);
        else reali.push_back(static_cast<double>(posto)), valori.emplace_back(static_cast<double>(posto));
    }
    // This builds "a,b,c" and "?,?,?" with equal counts, adding a comma only after the first
    // entry.
    std::string elenco, marche;
    for (const std::string& colonna : colonne) {
        elenco += (elenco.empty() ? "" : ",") + colonna;
        marche += marche.empty() ? "?" : ",?";
    }
    // The parameters bind in the order of colonne, so each value lands in its own column.
    database.connection().execute("INSERT INTO stampa (" + elenco + ") VALUES (" + marche + ")", valori);
    // at(0) throws if the insert left no row, instead of reading past the end.
    const reports::RigaRiepilogo r = tabella.righe().at(0);
    // testi follows the table's column order, so this list must name the members in that same
    // order. The comparison checks both the values and their order.
    EXPECT_EQ((std::vector<std::string>{r.tipoClasseCemento,
                                        r.controlloTipo,
                                        r.provini,
                                        r.kDelta,
                                        r.resistenzaFlessioneRic,
                                        r.resistenzaTrazioneRic,
                                        r.classeEsposizione,
                                        r.codCompostiScelti,
                                        r.impermeabilita,
                                        r.prestagionatura,
                                        r.velocitaRiscaldamento,
                                        r.temperaturaRegime,
                                        r.classeConsistenza,
                                        r.tempoTrasporto,
                                        r.temperaturaTrasporto,
                                        r.tipoAggregati,
                                        r.dmax,
                                        r.massaVolumica,
                                        r.rapportoAC,
                                        r.classeConsistenzaMiscela,
                                        r.NOMEMIX,
                                        r.rckFinale,
                                        r.aerante,
                                        r.fluidificanti,
                                        r.accelerante,
                                        r.ritardante,
                                        r.valRitardante,
                                        r.temperaturaScassero,
                                        r.tipoNorma}),
              testi);
    std::vector<long long> numeri;
    // An empty member becomes -1, which no cid (always 0 or more) equals, so a column missed by
    // the reader fails the comparison.
    for (const reports::Intero& n : {r.rckRichiesta,
                                     r.rcmv18sel,
                                     r.rcmv1sel,
                                     r.rcmv3sel,
                                     r.rcmv7sel,
                                     r.rcmv28sel,
                                     r.acqua,
                                     r.cemento,
                                     r.aggregati,
                                     r.rcmv18,
                                     r.rcmv1,
                                     r.rcmv3,
                                     r.rcmv7,
                                     r.rcmv28,
                                     r.rck1,
                                     r.rck3,
                                     r.rck7,
                                     r.rck28,
                                     r.ModuloElasticoSec,
                                     r.ModuloEuro28g,
                                     r.fck,
                                     r.ritiroStandard,
                                     r.maxRiscaldamento,
                                     r.modTemp1gg5,
                                     r.modTemp3gg5,
                                     r.modTemp7gg5,
                                     r.modTemp28gg5,
                                     r.modTemp1gg35,
                                     r.modTemp3gg35,
                                     r.modTemp7gg35,
                                     r.modTemp28gg35,
                                     r.rckScassero,
                                     r.giorniScassero,
                                     r.tipoCenere})
        numeri.push_back(n.value_or(-1));
    EXPECT_EQ(numeri, interi);
    std::vector<double> misure;
    // The same check for the real columns, each expected to equal its place as a double.
    for (const reports::Reale& n : {r.resistenzaFlessione, r.resistenzaTrazione, r.valfluidificante, r.aria})
        misure.push_back(n.value_or(-1));
    EXPECT_EQ(misure, reali);
}

}  // namespace
}  // namespace storagetest
