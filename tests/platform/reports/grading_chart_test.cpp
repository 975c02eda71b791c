// The grading chart from the chart rows.

#include <gtest/gtest.h>

#include "document_text.h"
#include "platform/basic/numbers.h"
#include "platform/reports/grading_chart.h"
#include "support/schema_database.h"

namespace reporttest {

using testing_support::SchemaDatabase;

namespace {

// gtest builds a new fixture for each test, so each test gets its own database holding the PONTE
// rows: a header row (Ordine 1), the aggregate detail with its heading, column titles, two
// aggregates, a blank line and a note (Ordine 2), and the curve titles and points (Ordine 3).
class GradingChart : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test here expects numbers with the decimal comma ("0,45", "31,6"), so the
        // separator is set before any document is built.
        basic::setDecimalSeparator(',');
        // The stored values keep their stray blanks ('185 ', ' GHI02', 'Peso in '). Only the
        // points at 2 and 4 mm carry rigaVagli and a curve name; the points at 2.5 and 63 mm are
        // plain points.
        db_.connection().executeScript(
            "INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,Peso) VALUES "
            "('PONTE',1,'0,45','185 ','380','1820');"
            "INSERT INTO Grafico (Nome,Ordine,descrizione) VALUES ('PONTE',2,'DETTAGLIO DEGLI AGGREGATI');"
            "INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,peso) VALUES "
            "('PONTE',2,'Codice Aggregati','% in volume','% in peso','Peso in ');"
            "INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,Peso) VALUES "
            "('PONTE',2,' GHI02','55','56','1019');"
            "INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,Peso) VALUES "
            "('PONTE',2,'SAB01','45','44','800');"
            "INSERT INTO Grafico (Nome,Ordine,descrizione) VALUES ('PONTE',2,'');"
            "INSERT INTO Grafico (Nome,Ordine,descrizione) VALUES "
            "('PONTE',2,'Degli aggregati sono stati eliminati nella miscela');"
            "INSERT INTO Grafico (Nome,Ordine,TitoloIdeale,TitoloReale,TitoloScarto,TitoloVagli) VALUES "
            "('PONTE',3,'Ideale','Combinata','Scarto %','Vagli(mm)');"
            "INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale,NomeGrafico,rigaVagli,RealeVero,IdealeVero) "
            "VALUES ('PONTE',3,2,31.62,36.04,'Fuller',1,36.04,31.62);"
            "INSERT INTO Grafico (Nome,Ordine,diametro,Reale,Ideale) VALUES ('PONTE',3,2.5,38,35);"
            "INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale,NomeGrafico,rigaVagli,RealeVero,IdealeVero) "
            "VALUES ('PONTE',3,4,44.72,41.5,'Fuller',1,41.5,44.72);"
            "INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale) VALUES ('PONTE',3,63,100,100);");
    }
    // Puts the point back so that tests run after this one format numbers as they would by
    // default.
    void TearDown() override { basic::setDecimalSeparator('.'); }

    // The rows are ordered by Ordine, then ID, so rows that share an Ordine keep their insertion
    // order. dati_ is read at each call, so a test changes it before calling.
    reports::Document chart(reports::SieveSeries series) {
        return reports::gradingChart(
            db_.connection().query("SELECT * FROM Grafico WHERE Nome = 'PONTE' ORDER BY Ordine, ID"), series, dati_);
    }

    // A page holds several tables, so a table is found by its first heading. nullptr lets a test
    // assert that the table is absent or present.
    static const reports::Table* tabella(const reports::Page& page, const std::string& firstHeading) {
        for (const auto* t : blocchi<reports::Table>(page))
            if (!t->header.empty() && t->header[0] == firstHeading) return t;
        return nullptr;
    }

    SchemaDatabase db_;
    reports::DatiGrafico dati_;
};

TEST_F(GradingChart, HeaderAndDetailOfTheAggregatesWithTheirNames) {
    // GHI02 is stored as an older build kept it, with a blank before it:
    // printed without the blank, named under the code as it stands.
    dati_.nomiAggregati = {{"SAB01", "Sabbia fine"}, {" GHI02", "Ghiaia"}};
    const reports::Document document = chart(reports::SieveSeries::UniEn);
    ASSERT_EQ(document.pages.size(), 1u);
    const reports::Page& page = document.pages[0];
    EXPECT_EQ(document.title, "Curva granulometrica - PONTE");
    EXPECT_TRUE(contiene(page, "Mix Design: PONTE - Serie di vagli UNI EN"));
    // The header row comes back trimmed: '185 ' is printed as "185".
    const reports::Table* header = tabella(page, "Rapporto acqua/cemento");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->rows.at(0), (std::vector<std::string>{"0,45", "185", "380", "1820"}));
    // With a mineral addition the ratio is named as the summary sheet names it.
    dati_.conAggiunta = true;
    EXPECT_NE(tabella(chart(reports::SieveSeries::UniEn).pages.at(0), "Rapporto acqua/legante"), nullptr);
    const reports::Table* detail = tabella(page, "Codice Aggregati");
    ASSERT_NE(detail, nullptr);
    // The stored title 'Peso in ' is expected to come out as "Peso in kg/m³".
    EXPECT_EQ(detail->header,
              (std::vector<std::string>{"Codice Aggregati", "Nome", "% in volume", "% in peso", "Peso in kg/m³"}));
    // Coarsest first, as written.
    EXPECT_EQ(detail->rows, (std::vector<std::vector<std::string>>{{"GHI02", "Ghiaia", "55", "56", "1019"},
                                                                   {"SAB01", "Sabbia fine", "45", "44", "800"}}));
    // The heading and the closing note stored in descrizione must both appear as text on the page.
    EXPECT_TRUE(contiene(page, "DETTAGLIO DEGLI AGGREGATI"));
    EXPECT_TRUE(contiene(page, "Degli aggregati sono stati eliminati nella miscela"));
}

// Expected axis ends for each series: UniEn from 0.063 to 160, Astm from 0.075 to 100, Uni from
// 0.075 to 160. The sieve axis is logarithmic and the percentage axis is linear.
TEST_F(GradingChart, CurvesOnALogarithmicSieveAxis) {
    const reports::Document uniEn = chart(reports::SieveSeries::UniEn);
    const auto charts = blocchi<reports::Chart>(uniEn.pages[0]);
    ASSERT_EQ(charts.size(), 1u);
    const reports::Chart& c = *charts[0];
    EXPECT_TRUE(c.x.logarithmic);
    EXPECT_FALSE(c.y.logarithmic);
    EXPECT_EQ(c.x.min, 0.063);
    EXPECT_EQ(c.x.max, 160);
    ASSERT_EQ(c.series.size(), 2u);
    // The ideal curve takes its name from NomeGrafico, "Fuller".
    EXPECT_EQ(c.series[0].name, "Curva ideale (Fuller)");
    // Every chart point, sieves and the points between them, finest first.
    EXPECT_EQ(c.series[0].points, (std::vector<reports::Point>{{2, 31.62}, {2.5, 35}, {4, 44.72}, {63, 100}}));
    // The combined curve takes its values from Reale at the same diameters.
    EXPECT_EQ(c.series[1].points, (std::vector<reports::Point>{{2, 36.04}, {2.5, 38}, {4, 41.5}, {63, 100}}));

    const reports::Document astmChart = chart(reports::SieveSeries::Astm);
    const auto astm = blocchi<reports::Chart>(astmChart.pages[0]);
    EXPECT_EQ(astm.at(0)->x.min, 0.075);
    EXPECT_EQ(astm.at(0)->x.max, 100);
    const reports::Document uniChart = chart(reports::SieveSeries::Uni);
    const auto uni = blocchi<reports::Chart>(uniChart.pages[0]);
    EXPECT_EQ(uni.at(0)->x.min, 0.075);
    EXPECT_EQ(uni.at(0)->x.max, 160);
}

TEST_F(GradingChart, SieveTableHoldsTheSievesWithinTheMaximumSizeAndGoesWithTheChart) {
    const reports::Document document = chart(reports::SieveSeries::UniEn);
    const reports::Page& page = document.pages.at(0);
    const reports::Table* table = tabella(page, "Vagli(mm)");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->header, (std::vector<std::string>{"Vagli(mm)", "Ideale", "Combinata", "Scarto %"}));
    // Only the rows marked rigaVagli appear. Scarto is Combinata minus Ideale: 36.04 − 31.62 =
    // 4.42, printed "4,4", and 41.5 − 44.72 = −3.22, printed "-3,2". 31.62 is printed "31,6", and
    // 36.04 is printed "36", with no trailing zero.
    EXPECT_EQ(table->rows,
              (std::vector<std::vector<std::string>>{{"2", "31,6", "36", "4,4"}, {"4", "44,7", "41,5", "-3,2"}}));
    // The chart is flagged to be kept with the block that follows it.
    EXPECT_TRUE(blocchi<reports::Chart>(page).at(0)->keepWithNext);
    EXPECT_TRUE(contiene(page, "Passante ai vagli - curva Fuller"));
}

// A 20 mm mix: the coarsest sieve retaining 5 % or more is 16 mm, so the
// maximum size is 20 mm and the axis ends at the next sieve, 25 mm.
TEST_F(GradingChart, TheSieveAxisEndsAtTheFirstSieveAboveTheMaximumSize) {
    // Deleting only the rows with diametro > 0 keeps the titles row of Ordine 3, whose diametro is
    // not set.
    db_.connection().executeScript(
        "DELETE FROM Grafico WHERE Ordine = 3 AND diametro > 0;"
        "INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale,rigaVagli) VALUES ('PONTE',3,8,63.2,60,1);"
        "INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale,rigaVagli) VALUES ('PONTE',3,16,89.4,82,1);"
        "INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale,rigaVagli) VALUES ('PONTE',3,20,100,97,1);"
        "INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale) VALUES ('PONTE',3,25,100,100);"
        "INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale) VALUES ('PONTE',3,28,100,100);"
        "INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale) VALUES ('PONTE',3,32,100,100);"
        "INSERT INTO Grafico (Nome,Ordine,diametro,Ideale,Reale) VALUES ('PONTE',3,160,100,100);");
    // The sieves are listed coarsest first, and 28 is not among them.
    dati_.vagli = {160, 125, 100, 80, 63, 50, 40, 32, 25, 20, 16, 12, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.075};
    const reports::Document document = chart(reports::SieveSeries::UniEn);
    const reports::Chart& c = *blocchi<reports::Chart>(document.pages.at(0)).at(0);
    // The combined curve retains 100 − 82 = 18 % at 16 mm and 3 % at 20 mm. The points at 28, 32
    // and 160 mm lie beyond the axis end of 25 and are not plotted.
    EXPECT_EQ(c.x.max, 25);
    EXPECT_EQ(c.series[1].points, (std::vector<reports::Point>{{8, 60}, {16, 82}, {20, 97}, {25, 100}}));

    // A combined curve still retaining 5 % at 25 mm: its maximum size is 32
    // mm, the axis ends at 40 (the point at 28 lies between sieves).
    db_.connection().execute("UPDATE Grafico SET Reale = 95 WHERE diametro IN (20, 25, 28)");
    const reports::Document coarser = chart(reports::SieveSeries::UniEn);
    EXPECT_EQ(blocchi<reports::Chart>(coarser.pages.at(0)).at(0)->x.max, 40);
}

// This test has no fixture, so there are no PONTE rows and the decimal separator is left as it is.
// Empty rows still give one page, with a chart whose first series has no points.
TEST(GradingChartEmpty, NoRowsGiveAnEmptyChart) {
    SchemaDatabase db;
    const reports::Document document =
        reports::gradingChart(db.connection().query("SELECT * FROM Grafico"), reports::SieveSeries::UniEn, {});
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(blocchi<reports::Chart>(document.pages[0]).at(0)->series.at(0).points.size(), 0u);
}

}  // namespace
}  // namespace reporttest
