// The rows of table Grafico: their number per series, the extra chart
// points and their interpolation, the rows above the maximum size and the
// header values.

#include "grading/chart_rows.h"
#include "grading_fixture.h"

using namespace grading;
using namespace session;

namespace {

// Three aggregates in slots 0..2, every step combining; column 6 and the
// ideal curve fall linearly from the coarsest position to the finest.
void treAggregati() {
    SlotAggregati& slot = slotAggregati();
    session::designState().numeroDiAggregati = 3;
    slot.ordineAggregati = {2, 1, 0, 6, 6, 6, 6, 6};
    slot.codiciAggregati = {"G", "M", "S"};
    slot.percVolume = {50, 30, 20};
    slot.percPeso = {50, 30, 21};
    slot.primoPasso = 1;
    for (std::size_t s = 0; s < numeroVagli; ++s) {
        slot.vetAggregati[s][slotCombinato] = 5.0 * double(s);  // retained
        slot.vetIdeale[s] = 100 - 4.0 * double(s);              // passing
    }
}

}  // namespace

class ChartRows : public GradingTest {
protected:
    // The chart of the design's combination in the slots.
    static void scrivi(Combinazione combinazione) {
        scriviGrafico(session::cnn1(), session::designState(), slotAggregati(), combinazione);
    }
    static db::Recordset punto(double diametro) {
        return riga("SELECT Reale, Ideale, rigaVagli FROM Grafico WHERE Ordine=3 AND abs(diametro - ?) < 1e-9",
                    {diametro});
    }
};

TEST_F(ChartRows, UniEnMaxSize32WithThreeAggregates) {
    treAggregati();
    scrivi(Combinazione::Automatica);
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE Nome='prova'"), 53);
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE Ordine=1"), 1);
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE Ordine=2"), 5);
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE rigaVagli=1"), 13);
    for (double sopra : {40.0, 63.0, 160.0, 56.0, 92.0}) {
        db::Recordset r = punto(sopra);
        EXPECT_EQ(r["Reale"].toDouble(), 100) << sopra;
        EXPECT_EQ(r["Ideale"].toDouble(), 100) << sopra;
    }
    // 28 is the half of the way from 25 (position 8) to 32 (position 7).
    db::Recordset meta = punto(28);
    EXPECT_DOUBLE_EQ(meta["Reale"].toDouble(), ((100 - 40) + (100 - 35)) / 2.0);
    EXPECT_DOUBLE_EQ(meta["Ideale"].toDouble(), (68 + 72) / 2.0);
    db::Recordset vaglio = punto(0.075);
    EXPECT_EQ(vaglio["Reale"].toDouble(), 5);
    EXPECT_EQ(vaglio["Ideale"].toDouble(), 24);
    // Coarsest aggregate first, each with its mass rounded as the sheets
    // round it.
    db::Recordset dettaglio = riga("SELECT CodiceAggregato, Peso FROM Grafico WHERE Ordine=2 AND Peso<>'' "
                                   "ORDER BY ID");
    std::vector<std::string> codici;
    for (; !dettaglio.eof(); dettaglio.moveNext()) codici.push_back(dettaglio["CodiceAggregato"].toText());
    EXPECT_EQ(codici, (std::vector<std::string>{"Codice Aggregati", "G", "M", "S"}));
    EXPECT_EQ(riga("SELECT Peso FROM Grafico WHERE CodiceAggregato='S'")["Peso"].toText(), "389");  // 388.5
}

TEST_F(ChartRows, QuarterPointsInterpolateBetweenSieves) {
    treAggregati();
    session::designState().dMax = 4;
    auto& v = slotAggregati().vetAggregati;
    v[13][slotCombinato] = 50;  // 4 mm passes 50
    v[14][slotCombinato] = 70;  // 2 mm passes 30
    scrivi(Combinazione::Automatica);
    EXPECT_DOUBLE_EQ(punto(2.5)["Reale"].toDouble(), 35);
    EXPECT_DOUBLE_EQ(punto(3)["Reale"].toDouble(), 40);
    EXPECT_DOUBLE_EQ(punto(3.5)["Reale"].toDouble(), 45);
    for (double sopra : {5.0, 6.0, 7.0, 8.0}) EXPECT_EQ(punto(sopra)["Reale"].toDouble(), 100) << sopra;
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE NomeGrafico='Fuller'"), 7);
}

TEST_F(ChartRows, AstmSeriesHasTheSieveRowsAlone) {
    treAggregati();
    session::designState().TipoVagli = serieASTM;
    session::designState().dMax = 19.1;
    scrivi(Combinazione::Automatica);
    EXPECT_EQ(conta("SELECT * FROM Grafico"), 24 + 3);
    EXPECT_EQ(punto(25)["Reale"].toDouble(), 100);
    EXPECT_EQ(punto(19.1)["rigaVagli"].toDouble(), 1);
}

TEST_F(ChartRows, HeaderNotesAndOneChartAtATime) {
    treAggregati();
    slotAggregati().primoPasso = 2;
    scrivi(Combinazione::Automatica);
    db::Recordset testa = riga("SELECT * FROM Grafico WHERE Ordine=1");
    EXPECT_EQ(testa["CodiceAggregato"].toText(), "0,5");
    EXPECT_EQ(testa["QtAggregato"].toText(), "185 ");
    EXPECT_EQ(testa["QtAggregatoPeso"].toText(), "350");
    EXPECT_EQ(testa["Peso"].toText(), "1850");
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE Ordine=2 AND CodiceAggregato IS NULL"), 5);

    session::designState().nomeFile = "seconda";
    scrivi(Combinazione::Personale);
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE Nome<>'seconda'"), 0);
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE descrizione='COMBINAZIONE DEGLI AGGREGATI'"), 1);
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE descrizione LIKE 'Degli%'"), 0);  // never on a custom chart
}
