// The grading chart from the chart rows.

#include <gtest/gtest.h>

#include "document_text.h"
#include "platform/basic/numbers.h"
#include "platform/reports/grading_chart.h"
#include "schema_rows.h"

namespace reporttest {
namespace {

class GradingChart : public ::testing::Test {
protected:
    void SetUp() override {
        basic::setDecimalSeparator(',');
        db_.connection().executeScript(
            "INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,Peso) VALUES "
            "('PONTE',1,'0,45','185 ','380','1820');"
            "INSERT INTO Grafico (Nome,Ordine,descrizione) VALUES ('PONTE',2,'DETTAGLIO DEGLI AGGREGATI');"
            "INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,peso) VALUES "
            "('PONTE',2,'Codice Aggregati','% in volume','% in peso','Peso in ');"
            "INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,Peso) VALUES "
            "('PONTE',2,'GHI02','55','56','1019');"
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
    void TearDown() override { basic::setDecimalSeparator('.'); }

    reports::Document chart(reports::SieveSeries series) {
        return reports::gradingChart(
            db_.connection().query("SELECT * FROM Grafico WHERE Nome = 'PONTE' ORDER BY Ordine, ID"), series);
    }

    SchemaDatabase db_;
};

TEST_F(GradingChart, HeaderAndDetailOfTheAggregates) {
    const reports::Document document = chart(reports::SieveSeries::UniEn);
    ASSERT_EQ(document.pages.size(), 2u);
    const reports::Page& page = document.pages[0];
    EXPECT_EQ(document.title, "Curva granulometrica - PONTE");
    EXPECT_TRUE(contiene(page, "Mix Design: PONTE - Serie di vagli UNI EN"));
    const auto tables = blocchi<reports::Table>(page);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0]->rows.at(0), (std::vector<std::string>{"0,45", "185", "380", "1820"}));
    EXPECT_EQ(tables[1]->header,
              (std::vector<std::string>{"Codice Aggregati", "% in volume", "% in peso", "Peso in kg/m³"}));
    ASSERT_EQ(tables[1]->rows.size(), 2u);
    EXPECT_EQ(tables[1]->rows[0][0], "GHI02");  // coarsest first, as written
    EXPECT_TRUE(contiene(page, "DETTAGLIO DEGLI AGGREGATI"));
    EXPECT_TRUE(contiene(page, "Degli aggregati sono stati eliminati nella miscela"));
}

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
    EXPECT_EQ(c.series[0].name, "Curva ideale (Fuller)");
    // Every chart point, sieves and the points between them, finest first.
    EXPECT_EQ(c.series[0].points, (std::vector<reports::Point>{{2, 31.62}, {2.5, 35}, {4, 44.72}, {63, 100}}));
    EXPECT_EQ(c.series[1].points, (std::vector<reports::Point>{{2, 36.04}, {2.5, 38}, {4, 41.5}, {63, 100}}));

    const reports::Document astmChart = chart(reports::SieveSeries::Astm);
    const auto astm = blocchi<reports::Chart>(astmChart.pages[0]);
    EXPECT_EQ(astm.at(0)->x.min, 0.075);
    EXPECT_EQ(astm.at(0)->x.max, 100);
    EXPECT_STREQ(reports::reportName(reports::SieveSeries::Astm), "curva2");
    EXPECT_STREQ(reports::reportName(reports::SieveSeries::UniEn), "curva");
}

TEST_F(GradingChart, SieveTableHoldsTheSievesWithinTheMaximumSize) {
    const reports::Document document = chart(reports::SieveSeries::UniEn);
    const reports::Page& page = document.pages.at(1);
    const auto tables = blocchi<reports::Table>(page);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->header, (std::vector<std::string>{"Vagli(mm)", "Ideale", "Combinata", "Scarto %"}));
    ASSERT_EQ(tables[0]->rows.size(), 2u);
    EXPECT_EQ(tables[0]->rows[0], (std::vector<std::string>{"2", "31,6", "36", "4,4"}));
    EXPECT_EQ(tables[0]->rows[1], (std::vector<std::string>{"4", "44,7", "41,5", "-3,2"}));
}

TEST(GradingChartEmpty, NoRowsGiveAnEmptyChart) {
    SchemaDatabase db;
    const reports::Document document =
        reports::gradingChart(db.connection().query("SELECT * FROM Grafico"), reports::SieveSeries::UniEn);
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(blocchi<reports::Chart>(document.pages[0]).at(0)->series.at(0).points.size(), 0u);
}

} // namespace
} // namespace reporttest
