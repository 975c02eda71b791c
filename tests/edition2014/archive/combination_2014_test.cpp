// The earlier edition's automatic combination: the volume and weight shares
// of the worked examples, and the rows of table Grafico behind the chart.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "archive_2014_fixture.h"
#include "edition2014/archive/combination_2014.h"
#include "edition2014/archive/sieve_series_2014.h"
#include "grading/combination_sieves.h"
#include "questions/completion/design_aggregates.h"
#include "session/aggregate_slots.h"
#include "support/archived_figures.h"

namespace {

struct Aggregate {
    std::string code;
    double dMax, modulus, density;
};

// The fineness moduli of the Fuller curve (no cement) for a maximum size D,
// worked out by hand: the sum of 1 − √(d / D) over the fineness sieves d at
// or below D (0,125 0,25 0,5 1 2 4 8 16 32 63). For D = 16 the eight roots
// add up to (1 + √0,5)(1 + 0,5 + 0,25 + 0,125) = 3,2008252147247766; for
// D = 63 the ten to 3,3257609324039274.
constexpr double kModuloFuller16 = 4.7991747852752234;
constexpr double kModuloFuller63 = 6.6742390675960726;

class Combination2014Test : public Archive2014Test {
protected:
    void SetUp() override {
        Archive2014Test::SetUp();
        session::DesignState& s = session::designState();
        s.nomeFile = "MIX1";
        s.grafico = "Fuller";
        s.dMax = 63;
        s.qtAcqua = 185;
        s.qtCemento = 320;
        s.qtAggregato = 1850;
        s.ACRiferimento = 0.55;
        s.TipoVagli = 1;  // whatever it was, the earlier edition has one series
    }

    // The aggregates are stored with a grading that falls from the size
    // below their maximum; the shares depend only on size and modulus.
    void use(const std::vector<Aggregate>& aggregates) {
        session::SlotAggregati& slot = session::slotAggregati();
        for (std::size_t k = 0; k < aggregates.size(); ++k) {
            const Aggregate& a = aggregates[k];
            std::vector<std::string> columns{"codice", "dMax", "ModFinezza", "massaVolumica", "assorbimento"};
            std::vector<double> numbers{a.dMax, a.modulus, a.density, 1.0};
            const basic::Integer top = grading::dimensioniNum(a.dMax, grading::serieUNIEN);
            for (basic::Integer i = 0; i < 20; ++i) {
                columns.push_back(grading::colonna('c', edition2014::serieSetacci2014()[static_cast<std::size_t>(i)]));
                numbers.push_back(i <= top ? 0.0 : std::min(100.0, 6.0 * (i - top)));
            }
            db::Params values(numbers.begin(), numbers.end());
            values.insert(values.begin(), db::Value(a.code));
            std::string names, marks;
            for (const std::string& c : columns) {
                names += (names.empty() ? "" : ",") + c;
                marks += marks.empty() ? "?" : ",?";
            }
            session::cnn1().execute("INSERT INTO aggregati (" + names + ") VALUES (" + marks + ")", values);
            slot.codiciAggregati[k] = a.code;
        }
        session::designState().numeroDiAggregati = static_cast<basic::Integer>(aggregates.size());
    }

    struct DetailRow {
        std::string code, volume, weight, kg;
        friend bool operator==(const DetailRow&, const DetailRow&) = default;
    };
    static std::vector<DetailRow> detail() {
        std::vector<DetailRow> rows;
        db::Recordset r =
            session::cnn1().query("SELECT * FROM Grafico WHERE Ordine = 2 AND descrizione IS NULL ORDER BY ID");
        for (; !r.eof(); r.moveNext())
            rows.push_back({r["CodiceAggregato"].toText(), r["QtAggregato"].toText(), r["QtAggregatoPeso"].toText(),
                            r["Peso"].toText()});
        return rows;
    }
    static std::vector<std::string> notes() {
        std::vector<std::string> texts;
        db::Recordset r = session::cnn1().query(
            "SELECT descrizione FROM Grafico WHERE Ordine = 2 AND descrizione IS NOT NULL ORDER BY ID");
        for (; !r.eof(); r.moveNext()) texts.push_back(r["descrizione"].toText());
        return texts;
    }
    // The aggregates combined as the codes question hands them over.
    static void combine() {
        edition2014::ricavaDatiFinali(
            testing_support::figureArchiviate(questions::codiciDelProgetto(), grading::serieUNIEN));
    }
    static long long chartRows() {
        return session::cnn1().query("SELECT COUNT(*) AS n FROM Grafico").field("n").toInt64();
    }
};

// Step 1 gives the finest member 0.45, step 2 the coarsest 0.305.
std::vector<Aggregate> workedExample() {
    const double m16 = kModuloFuller16, m63 = kModuloFuller63;
    const double x = 0.695 * (m63 - m16) / 0.305;
    return {{"GHIAIA", 63, m63 + x, 2.72}, {"SABBIA", 4, m16 - 1.1, 2.65}, {"PIETRISCO", 16, m16 + 0.9, 2.70}};
}

TEST_F(Combination2014Test, VolumesAndWeightsOfTheWorkedExample) {
    session::cnn1().execute("INSERT INTO Grafico (Nome, Ordine, descrizione) VALUES ('ALTRO', 2, 'altro mix')");
    use(workedExample());
    combine();

    EXPECT_EQ(session::designState().TipoVagli, grading::serieUNIEN);
    // Coarsest first: 30, Int(70 x 0.55) = 38, the rest 32; with the
    // densities the weights are 30, 38 and 32 of 1850 kg.
    EXPECT_EQ(detail(), (std::vector<DetailRow>{{"Codice Aggregati", "% in volume", "% in peso", "Peso in "},
                                                {"GHIAIA", "30", "30", "555"},
                                                {"PIETRISCO", "38", "38", "703"},
                                                {"SABBIA", "32", "32", "592"}}));
    EXPECT_EQ(notes(), std::vector<std::string>{"DETTAGLIO DEGLI AGGREGATI"});
    // Header, 5 detail rows, titles, 20 sieves and 26 points; the other
    // mix's row is gone.
    EXPECT_EQ(chartRows(), 53);
    EXPECT_EQ(session::cnn1().query("SELECT COUNT(*) AS n FROM Grafico WHERE Nome <> 'MIX1'").field("n").toInt64(), 0);
    db::Recordset header = session::cnn1().query("SELECT * FROM Grafico WHERE Ordine = 1");
    EXPECT_EQ(header["CodiceAggregato"].toText(), "0,55");
    EXPECT_EQ(header["QtAggregato"].toText(), "185 ");
    EXPECT_EQ(header["QtAggregatoPeso"].toText(), "320");
    EXPECT_EQ(header["Peso"].toText(), "1850");
}

TEST_F(Combination2014Test, AggregatesLeftOutGetNothingAndANote) {
    // The middle aggregate is too fine for its own ideal curve: the first
    // pair combines at step 2, the finest aggregate is left out.
    const double m16 = kModuloFuller16, m63 = kModuloFuller63;
    const double fineModulus = m16 - 0.1;
    const double x = 0.595 * (m63 - fineModulus) / 0.405;
    use({{"SABBIA", 4, m16 - 1.1, 2.65}, {"PIETRISCO", 16, fineModulus, 2.65}, {"GHIAIA", 63, m63 + x, 2.65}});
    combine();
    EXPECT_EQ(session::slotAggregati().primoPasso, 2);
    const std::vector<DetailRow> rows = detail();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (DetailRow{"GHIAIA", "40", "40", "740"}));
    EXPECT_EQ(rows[2], (DetailRow{"PIETRISCO", "60", "60", "1110"}));
    EXPECT_EQ(rows[3], (DetailRow{"SABBIA", "0", "0", "0"}));
    EXPECT_EQ(notes(), (std::vector<std::string>{"DETTAGLIO DEGLI AGGREGATI", "",
                                                 "Degli aggregati sono stati eliminati nella miscela",
                                                 "Per utilizzare questi aggregati occore selezionare",
                                                 "*Combinazione personale * nella prossima finestra"}));
    EXPECT_EQ(chartRows(), 57);
}

TEST_F(Combination2014Test, WithoutACombinedPairEveryShareIsZeroWhateverEarlierRunsLeft) {
    use(workedExample());
    combine();
    // A curve the combination does not know runs no step.
    session::designState().grafico = "fuller";
    combine();
    EXPECT_EQ(session::slotAggregati().primoPasso, -1);
    for (const DetailRow& row : detail()) {
        if (row.code == "Codice Aggregati") continue;
        EXPECT_EQ(row, (DetailRow{row.code, "0", "0", "0"}));
    }
    EXPECT_EQ(notes(), std::vector<std::string>{"DETTAGLIO DEGLI AGGREGATI"});
}

TEST_F(Combination2014Test, ChartRowsAboveAndBelowTheMaximumSize) {
    use(workedExample());
    session::designState().dMax = 8;
    combine();

    struct Point {
        double ideal, real;
        bool sieve;
    };
    std::map<double, Point> chart;
    db::Recordset r =
        session::cnn1().query("SELECT * FROM Grafico WHERE Ordine = 3 AND diametro IS NOT NULL ORDER BY ID");
    std::vector<double> order;
    for (; !r.eof(); r.moveNext()) {
        const double d = r["diametro"].toDouble();
        order.push_back(d);
        chart[d] = {r["Ideale"].toDouble(), r["Reale"].toDouble(), !r["rigaVagli"].isNull()};
        if (!r["rigaVagli"].isNull()) {
            EXPECT_EQ(r["NomeGrafico"].toText(), "Fuller");
            EXPECT_EQ(r["RealeVero"], r["Reale"]);
            EXPECT_EQ(r["IdealeVero"], r["Ideale"]);
        }
    }
    ASSERT_EQ(order.size(), 46u);
    EXPECT_EQ(order.front(), 0.075);  // finest first
    EXPECT_EQ(order.back(), 160);

    // Sieves from 12 mm up and the points between them pass 100 on both curves.
    for (double d :
         {12.0, 16.0, 20.0, 25.0, 32.0, 40.0, 50.0, 63.0, 80.0, 100.0, 125.0, 160.0, 10.0, 14.0, 28.0, 56.0, 92.0}) {
        EXPECT_EQ(chart.at(d).ideal, 100) << d;
        EXPECT_EQ(chart.at(d).real, 100) << d;
        EXPECT_FALSE(chart.at(d).sieve) << d;
    }
    EXPECT_TRUE(chart.at(8).sieve);
    // Points at a quarter, a half and three quarters of the way up.
    auto between = [&](double lower, double upper, std::vector<double> points) {
        const double fractions[] = {0.25, 0.5, 0.75};
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Point& p = chart.at(points[k]);
            EXPECT_NEAR(p.real, chart.at(lower).real + (chart.at(upper).real - chart.at(lower).real) * fractions[k],
                        1e-9)
                << points[k];
            EXPECT_NEAR(p.ideal, chart.at(lower).ideal + (chart.at(upper).ideal - chart.at(lower).ideal) * fractions[k],
                        1e-9)
                << points[k];
        }
    };
    between(4, 8, {5, 6, 7});
    between(0.075, 0.125, {0.088, 0.100, 0.113});
    EXPECT_LT(chart.at(0.088).real, chart.at(0.113).real);
}

}  // namespace
