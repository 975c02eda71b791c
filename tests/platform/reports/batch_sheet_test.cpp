// The batch sheet from the rows of dosaggi and the figures the program
// gives it, laid out as given.

#include <gtest/gtest.h>

#include <optional>

#include "document_text.h"
#include "platform/reports/batch_sheet.h"
#include "support/headless_application.h"

namespace reporttest {

namespace {

// A mix row of 190 l of water to add and 380 kg of binder, without
// admixtures.
const reports::ImpastoDosaggi kSenzaAdditivi{190, 380, false, false, "", 0, false, "CEM I42.5 R"};

// The batch sheet of design M from its mix row (water, binder, air
// entrainer, retarder, water reducer and its dose) and the aggregates' total
// alone, built with the decimal comma.
reports::Document foglioSenzaAggregati(const reports::ImpastoDosaggi& impasto, basic::Integer totaleAggregati,
                                       const reports::ProgettoImpasto& progetto) {
    const reports::FoglioDosaggi foglio{
        "Composizione con aggregati in S.S.A. del Mix M", impasto, "Aggregati in s.s.a", {}, totaleAggregati};
    const testing_support::DecimalSeparatorScope comma(',');
    return reports::batchSheet(foglio, {"05/03/2025"}, progetto);
}

// A fly-ash design with a water reducer and a retarder; the sand carries
// 3,5 % of moisture, the gravel goes in saturated surface-dry.
TEST(BatchSheet, EverythingAPlantNeedsToBatchOneCubicMetre) {
    const reports::FoglioDosaggi foglio{"Composizione con aggregati tal-quali  del Mix PONTE",
                                        {203, 429, false, true, "PL 0.36", 0.36, false, "CEM I42.5 R"},
                                        "Aggregati tal-quali",
                                        {{"S4", "Sabbia fine", 294, "1,2", "3,5"}, {"G20", "Ghiaia", 1308, "0.8", ""}},
                                        1602};
    // The design's 210 l of water, its binder of 429 kg as cement and fly
    // ash, the water reducer and the retarder each at 0,36 % of the 375 kg of
    // cement, and the dry masses of the two aggregates.
    const reports::ProgettoImpasto progetto{
        "PONTE",
        "",
        210,
        {375, 54, "CV"},
        {{"Fluidificante", "PL 0.36", 0.36, 1.35, "riduzione d'acqua 7 %"}, {"Ritardante", "R", 0.36, 1.35, ""}},
        {284, 1298}};
    // Built with the decimal comma, read back after it is put back.
    const reports::Document document = [&] {
        const testing_support::DecimalSeparatorScope comma(',');
        return reports::batchSheet(foglio, {"05/03/2025"}, progetto);
    }();

    ASSERT_EQ(document.pages.size(), 1u);
    const reports::Page& page = document.pages[0];
    EXPECT_EQ(document.title, "Composizione con aggregati tal-quali  del Mix PONTE");
    EXPECT_TRUE(contiene(page, document.title));
    EXPECT_EQ(valoreDi(page, "Mix Design"), "PONTE");
    EXPECT_EQ(valoreDi(page, "Data"), "05/03/2025");
    EXPECT_EQ(valoreDi(page, "Cemento CEM I42.5 R"), "375 kg/m³");
    // Cement and ash, and their sum: 375 + 54 = 429.
    EXPECT_EQ(valoreDi(page, "Ceneri volanti"), "54 kg/m³");
    EXPECT_EQ(valoreDi(page, "Legante (cemento + aggiunta)"), "429 kg/m³");
    EXPECT_EQ(valoreDi(page, "Acqua di progetto"), "210 l/m³");
    EXPECT_EQ(valoreDi(page, "Acqua da aggiungere"), "203 l/m³");
    EXPECT_EQ(valoreDi(page, "Acqua portata dall'umidità degli aggregati"), "7 l/m³");

    const auto tables = blocchi<reports::Table>(page);
    ASSERT_EQ(tables.size(), 4u);
    // Doses in % of the cement and in kg, one line per product.
    EXPECT_EQ(tables[2]->header[2], "% sul cemento");
    EXPECT_EQ(tables[2]->rows, (std::vector<std::vector<std::string>>{
                                   {"Fluidificante", "PL 0.36", "0,36", "1,35", "riduzione d'acqua 7 %"},
                                   {"Ritardante", "R", "0,36", "1,35", ""}}));
    EXPECT_TRUE(contiene(page, "Aggregati tal-quali"));
    EXPECT_EQ(tables[3]->header, (std::vector<std::string>{"Codice", "Nome", "Assorbimento (%)", "Umidità (%)",
                                                           "Massa secca (kg/m³)", "Massa da pesare (kg/m³)"}));
    // The dry masses as given, beside the masses to weigh; numbers in this
    // session's notation.
    EXPECT_EQ(tables[3]->rows,
              (std::vector<std::vector<std::string>>{{"S4", "Sabbia fine", "1,2", "3,5", "284", "294"},
                                                     {"G20", "Ghiaia", "0,8", "s.s.a.", "1298", "1308"},
                                                     {"Totale", "", "", "", "1582", "1602"}}));
    // 429 + 203 + 1602 + 1,35 + 1,35
    EXPECT_TRUE(contiene(page, "Massa totale per metro cubo: 2236,7 kg/m³"));
}

TEST(BatchSheet, WithoutAdditionOrAdmixturesTheCementIsTheBinder) {
    const reports::Document document =
        foglioSenzaAggregati(kSenzaAdditivi, 0, {"M", "CEM I 42.5 R", 190, {380, 0, ""}, {}, {}});
    const reports::Page& page = document.pages.at(0);
    // The design's own designation, where the mix row runs type and class together.
    EXPECT_EQ(valoreDi(page, "Cemento CEM I 42.5 R"), "380 kg/m³");
    EXPECT_EQ(valoreDi(page, "Legante (cemento + aggiunta)"), "");
    EXPECT_EQ(valoreDi(page, "Acqua portata dall'umidità degli aggregati"), "0 l/m³");
    EXPECT_TRUE(contiene(page, "nessuno"));
}

// The retarding superplasticiser chosen against the slump loss is one
// product: one line, with what it saves, its kg in the total mass.
TEST(BatchSheet, ARetardingWaterReducerIsOneLine) {
    const reports::Document document =
        foglioSenzaAggregati({170, 400, false, true, "SR 1.0", 1.0, false, "CEM I42.5 R"}, 1800,
                             {"M",
                              "CEM I 42.5 R",
                              170,
                              {400, 0, ""},
                              {{"Superfluidificante ritardante", "SR 1.0", 1, 4,
                                "riduzione d'acqua 15 %, della perdita di lavorabilità 45 %"}},
                              {}});
    const auto tables = blocchi<reports::Table>(document.pages.at(0));
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[2]->rows,
              (std::vector<std::vector<std::string>>{{"Superfluidificante ritardante", "SR 1.0", "1", "4",
                                                      "riduzione d'acqua 15 %, della perdita di lavorabilità 45 %"}}));
    // 400 + 170 + 1800 + 4
    EXPECT_TRUE(contiene(document.pages.at(0), "Massa totale per metro cubo: 2374 kg/m³"));
}

// Each aggregate row with the dry mass given for it, beside its mass to
// weigh and the moisture it is weighed at: "s.s.a." for an empty moisture
// box, 0 for a box of blanks, "—" for no absorption and no dry mass.
TEST(BatchSheet, EachAggregateWithItsDryMass) {
    struct Case {
        const char* assorbimento;
        const char* umidita;
        basic::Integer daPesare;
        std::optional<double> secca;
        std::vector<std::string> riga;  // absorption, moisture, dry mass, mass to weigh
    };
    const Case cases[] = {
        {"0,7", "1", 654, 647, {"0,7", "1", "647", "654"}},
        {"0,8", "0,5", 562, 560, {"0,8", "0,5", "560", "562"}},
        {"1,5", "3", 175, 169, {"1,5", "3", "169", "175"}},
        {"1,2", " ", 284, 284, {"1,2", "0", "284", "284"}},
        {"1,2", "", 287, 284, {"1,2", "s.s.a.", "284", "287"}},
        {"", "", 287, std::nullopt, {"—", "s.s.a.", "—", "287"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.assorbimento) + " % / " + c.umidita + " %");
        const reports::FoglioDosaggi foglio{
            "", kSenzaAdditivi, "", {{"A", "Aggregato", c.daPesare, c.assorbimento, c.umidita}}, c.daPesare};
        const testing_support::DecimalSeparatorScope comma(',');
        const reports::Document document =
            reports::batchSheet(foglio, {"05/03/2025"}, {"M", "CEM I 42.5 R", 190, {380, 0, ""}, {}, {c.secca}});
        const auto tables = blocchi<reports::Table>(document.pages.at(0));
        ASSERT_EQ(tables.size(), 3u);
        std::vector<std::string> riga{"A", "Aggregato"};
        riga.insert(riga.end(), c.riga.begin(), c.riga.end());
        ASSERT_EQ(tables[2]->rows.size(), 2u);
        EXPECT_EQ(tables[2]->rows[0], riga);
        EXPECT_EQ(tables[2]->rows[1][4], c.riga[2]);  // the total of the one aggregate
    }
}

// The name as every sheet prints the fields of its rows: a name stored with
// blanks around it by an older build is printed without them.
TEST(BatchSheet, TheNameIsPrintedWithoutTheBlanksAroundIt) {
    const reports::Document document =
        foglioSenzaAggregati(kSenzaAdditivi, 0, {"   VIADOTTO ", "CEM I 42.5 R", 190, {380, 0, ""}, {}, {}});
    EXPECT_EQ(valoreDi(document.pages.at(0), "Mix Design"), "VIADOTTO");
}

}  // namespace
}  // namespace reporttest
