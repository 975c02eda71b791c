// The batch sheet from the rows of dosaggi.

#include <gtest/gtest.h>

#include "document_text.h"
#include "platform/reports/batch_sheet.h"
#include "schema_rows.h"
#include "sheet_figures_for_tests.h"
#include "support/headless_application.h"

namespace reporttest {
namespace {

// The batch sheet of design M from its mix row (water, binder, air
// entrainer, retarder, water reducer and its dose) and the aggregates' total
// alone, built with the decimal comma.
reports::Document foglioSenzaAggregati(const std::string& rigaMix, int totaleAggregati, const ImpastoDiProva& impasto) {
    SchemaDatabase db;
    db.connection().executeScript(
        "INSERT INTO Dosaggi (Titolo) VALUES ('Composizione con aggregati in S.S.A. del Mix M');"
        "INSERT INTO Dosaggi (Acqua,Cemento,aerante,ritardante,fluidificante,valFluidificante,accelerante,tpoCemento)"
        " VALUES (" +
        rigaMix + ",' ','CEM I42.5 R');");
    db.connection().execute("INSERT INTO dosaggi (qtAggreatoTot) VALUES (?)", {totaleAggregati});
    const testing_support::DecimalSeparatorScope comma(',');
    const db::Recordset rows = db.connection().query(reports::kQueryDosaggi);
    return reports::batchSheet(rows, datiDiProva(), progettoDiProva(rows, impasto));
}

// A fly-ash design with a water reducer and a retarder; the sand carries
// 3,5 % of moisture, the gravel goes in saturated surface-dry.
TEST(BatchSheet, EverythingAPlantNeedsToBatchOneCubicMetre) {
    SchemaDatabase db;
    db.connection().executeScript(
        "INSERT INTO Dosaggi (Titolo) VALUES ('Composizione con aggregati tal-quali  del Mix PONTE');"
        "INSERT INTO Dosaggi (Acqua,Cemento,aerante,ritardante,fluidificante,valFluidificante,accelerante,tpoCemento)"
        " VALUES (203,429,' ','ritardante','PL 0.36',0.36,' ','CEM I42.5 R');"
        "INSERT INTO dosaggi (codaggregato,deaggregato,dosaggioa,assorbimento,umidita,titoloAgg) VALUES "
        "('Codice','Nome','Dosaggio','Assorbimento %','Umidità %','Aggregati tal-quali');"
        "INSERT INTO dosaggi (codaggregato,deaggregato,dosaggioa,assorbimento,umidita) VALUES "
        "('S4','Sabbia fine','294','1,2','3,5');"
        "INSERT INTO dosaggi (codaggregato,deaggregato,dosaggioa,assorbimento,umidita) VALUES "
        "('G20','Ghiaia','1308','0.8','');"
        "INSERT INTO dosaggi (qtAggreatoTot) VALUES (1602);");
    // Built with the decimal comma, read back after it is put back.
    const reports::Document document = [&] {
        const testing_support::DecimalSeparatorScope comma(',');
        const db::Recordset rows = db.connection().query(reports::kQueryDosaggi);
        return reports::batchSheet(
            rows, datiDiProva(),
            progettoDiProva(rows, {"PONTE", "", 210, leganteDiProva(429, 1), "R", 0.36, {287, 1308}}));
    }();

    ASSERT_EQ(document.pages.size(), 1u);
    const reports::Page& page = document.pages[0];
    EXPECT_EQ(document.title, "Composizione con aggregati tal-quali  del Mix PONTE");
    EXPECT_TRUE(contiene(page, document.title));
    EXPECT_EQ(valoreDi(page, "Mix Design"), "PONTE");
    EXPECT_EQ(valoreDi(page, "Data"), "05/03/2025");
    EXPECT_EQ(valoreDi(page, "Cemento CEM I42.5 R"), "375 kg/m³");
    // The ash is the rest of the binder: 375 + 54 = 429.
    EXPECT_EQ(valoreDi(page, "Ceneri volanti"), "54 kg/m³");
    EXPECT_EQ(valoreDi(page, "Legante (cemento + aggiunta)"), "429 kg/m³");
    EXPECT_EQ(valoreDi(page, "Acqua di progetto"), "210 l/m³");
    EXPECT_EQ(valoreDi(page, "Acqua da aggiungere"), "203 l/m³");
    EXPECT_EQ(valoreDi(page, "Acqua portata dall'umidità degli aggregati"), "7 l/m³");

    const auto tables = blocchi<reports::Table>(page);
    ASSERT_EQ(tables.size(), 4u);
    // Doses in % of the 375 kg of cement (not of the 429 of binder) and in
    // kg; the retarder, a product of its own, on a line of its own.
    EXPECT_EQ(tables[2]->header[2], "% sul cemento");
    EXPECT_EQ(tables[2]->rows, (std::vector<std::vector<std::string>>{
                                   {"Fluidificante", "PL 0.36", "0,36", "1,35", "riduzione d'acqua 7 %"},
                                   {"Ritardante", "R", "0,36", "1,35", ""}}));
    EXPECT_TRUE(contiene(page, "Aggregati tal-quali"));
    EXPECT_EQ(tables[3]->header, (std::vector<std::string>{"Codice", "Nome", "Assorbimento (%)", "Umidità (%)",
                                                           "Massa secca (kg/m³)", "Massa da pesare (kg/m³)"}));
    // Dry mass from the saturated surface-dry mass: 287 / 1,012 and 1308 /
    // 1,008; numbers in this session's notation.
    EXPECT_EQ(tables[3]->rows,
              (std::vector<std::vector<std::string>>{{"S4", "Sabbia fine", "1,2", "3,5", "284", "294"},
                                                     {"G20", "Ghiaia", "0,8", "s.s.a.", "1298", "1308"},
                                                     {"Totale", "", "", "", "1582", "1602"}}));
    // 429 + 203 + 1602 + 1,35 + 1,35
    EXPECT_TRUE(contiene(page, "Massa totale per metro cubo: 2236,7 kg/m³"));
}

TEST(BatchSheet, WithoutAdditionOrAdmixturesTheCementIsTheBinder) {
    const reports::Document document = foglioSenzaAggregati(
        "190,380,' ',' ',' ',0", 0, ImpastoDiProva{"M", "CEM I 42.5 R", 190, leganteDiProva(380, 0), "", 0, {}});
    const reports::Page& page = document.pages.at(0);
    // The design's own designation, where the mix row runs type and class together.
    EXPECT_EQ(valoreDi(page, "Cemento CEM I 42.5 R"), "380 kg/m³");
    EXPECT_EQ(valoreDi(page, "Legante (cemento + aggiunta)"), "");
    EXPECT_EQ(valoreDi(page, "Acqua portata dall'umidità degli aggregati"), "0 l/m³");
    EXPECT_TRUE(contiene(page, "nessuno"));
}

// The retarding superplasticiser chosen against the slump loss is one
// product: one line, with what it saves, and no retarder line.
TEST(BatchSheet, ARetardingWaterReducerIsOneLine) {
    const reports::Document document =
        foglioSenzaAggregati("170,400,' ','ritardante','SR 1.0',1.0", 1800,
                             ImpastoDiProva{"M", "CEM I 42.5 R", 170, leganteDiProva(400, 0), "SR 1.0", 0, {}});
    const auto tables = blocchi<reports::Table>(document.pages.at(0));
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[2]->rows,
              (std::vector<std::vector<std::string>>{{"Superfluidificante ritardante", "SR 1.0", "1", "4",
                                                      "riduzione d'acqua 15 %, della perdita di lavorabilità 45 %"}}));
    // 400 + 170 + 1800 + 4
    EXPECT_TRUE(contiene(document.pages.at(0), "Massa totale per metro cubo: 2374 kg/m³"));
}

// One aggregate has one dry mass, worked from its saturated surface-dry
// mass m, whatever the moisture it is weighed at: round(m × 100 / (100 +
// absorption)). Worked back from the mass to weigh it would be 648, 559,
// 170 and 281 in the first four rows. A box of blanks was typed: 0 %.
TEST(BatchSheet, TheDryMassComesFromTheSaturatedSurfaceDryMass) {
    struct Case {
        double ssa;
        const char* assorbimento;
        const char* umidita;
        int daPesare;
        std::vector<std::string> riga;  // absorption, moisture, dry mass, mass to weigh
    };
    const Case cases[] = {
        // 652 × 101 / 100,7 = 653,9; 652 / 1,007 = 647,5
        {652, "0,7", "1", 654, {"0,7", "1", "647", "654"}},
        // 564 × 100,5 / 100,8 = 562,3; 564 / 1,008 = 559,5
        {564, "0,8", "0,5", 562, {"0,8", "0,5", "560", "562"}},
        // 172 × 103 / 101,5 = 174,5; 172 / 1,015 = 169,5
        {172, "1,5", "3", 175, {"1,5", "3", "169", "175"}},
        // 287 × 100 / 101,2 = 283,6 to weigh and dry alike
        {287, "1,2", " ", 284, {"1,2", "0", "284", "284"}},
        {287, "1,2", "", 287, {"1,2", "s.s.a.", "284", "287"}},
        // No absorption: no dry mass.
        {287, "", "", 287, {"—", "s.s.a.", "—", "287"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.assorbimento) + " % / " + c.umidita + " %");
        SchemaDatabase db;
        db.connection().executeScript(
            "INSERT INTO Dosaggi (Acqua,Cemento,aerante,ritardante,fluidificante,valFluidificante,accelerante,"
            "tpoCemento) VALUES (190,380,' ',' ',' ',0,' ','CEM I42.5 R');");
        db.connection().execute("INSERT INTO dosaggi (codaggregato,deaggregato,dosaggioa,assorbimento,umidita) VALUES "
                                "('A','Aggregato',?,?,?)",
                                {std::to_string(c.daPesare), c.assorbimento, c.umidita});
        const testing_support::DecimalSeparatorScope comma(',');
        const db::Recordset rows = db.connection().query(reports::kQueryDosaggi);
        const reports::Document document = reports::batchSheet(
            rows, datiDiProva(),
            progettoDiProva(rows, {"M", "CEM I 42.5 R", 190, leganteDiProva(380, 0), "", 0, {c.ssa}}));
        const auto tables = blocchi<reports::Table>(document.pages.at(0));
        ASSERT_EQ(tables.size(), 3u);
        std::vector<std::string> riga{"A", "Aggregato"};
        riga.insert(riga.end(), c.riga.begin(), c.riga.end());
        ASSERT_EQ(tables[2]->rows.size(), 2u);
        EXPECT_EQ(tables[2]->rows[0], riga);
        EXPECT_EQ(tables[2]->rows[1][4], c.riga[2]);  // the total of the one aggregate
    }
}

}  // namespace
}  // namespace reporttest
