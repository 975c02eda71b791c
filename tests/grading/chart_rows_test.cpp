// The rows behind the grading chart, as grading works them out: their
// number per series, the extra chart points and their interpolation, the
// rows above the maximum size, the header values and the note rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grading/chart_rows.h"
#include "grading/combination_sieves.h"
#include "grading/sieve_series.h"
#include "platform/basic/numbers.h"

using namespace grading;
using namespace session;

// Fixture that builds chart rows straight from an in-memory design state and slot set, with no
// archive; the helpers count rows by a predicate and fetch one chart row by size.
class ChartRows : public ::testing::Test {
protected:
    // A finished design (UNI EN, Dmax 32, Fuller) with three aggregates in
    // slots 0..2, every step combining; column 6 and the ideal curve fall
    // linearly from the coarsest position to the finest.
    void SetUp() override {
        // The header cells are formatted with this separator, so "0,5" is expected below; TearDown
        // puts '.' back so later tests see the default.
        basic::setDecimalSeparator(',');
        stato.TipoVagli = serieUNIEN;
        stato.dMax = 32;
        stato.grafico = "Fuller";
        stato.qtAcqua = 185;
        stato.qtCemento = 350;
        stato.qtAggregato = 1850;
        stato.ACRiferimento = 0.5;
        stato.numeroDiAggregati = 3;
        // Slot 2 comes first in the order and slot 0 last, yet the chart lists G, M, S; positions
        // past the three aggregates are padded with 6, as the sorting pads them.
        slot.ordineAggregati = {2, 1, 0, 6, 6, 6, 6, 6};
        slot.codiciAggregati = {"G", "M", "S"};
        slot.percVolume = {50, 30, 20};
        // These add up to 101; slot 2's 21 % of the 1850 kg aggregate mass is 388,5, which the
        // last check of the first test expects as 389.
        slot.percPeso = {50, 30, 21};
        // HeaderAndNoteRowsOfEachCombination sets this to 2 to get the rows that depend on the
        // first step.
        slot.primoPasso = 1;
        for (std::size_t s = 0; s < numeroVagli; ++s) {
            // Retained 5·s means passing 100 − 5·s: at position 19 (0,075) that is 5 passing,
            // while the ideal is 100 − 76 = 24, the values checked on the 0,075 row.
            slot.vetAggregati[s][slotCombinato] = 5.0 * double(s);  // retained
            slot.vetIdeale[s] = 100 - 4.0 * double(s);              // passing
        }
    }
    void TearDown() override { basic::setDecimalSeparator('.'); }

    // Automatic combination unless a test asks for the custom one.
    std::vector<RigaGrafico> righe(Combinazione combinazione = Combinazione::Automatica) const {
        return righeGrafico(stato, slot, combinazione);
    }
    static long long conta(const std::vector<RigaGrafico>& righe, const std::function<bool(const RigaGrafico&)>& se) {
        return std::count_if(righe.begin(), righe.end(), se);
    }
    // The sieve row or chart point of that size; an empty row when none.
    static RigaGrafico punto(const std::vector<RigaGrafico>& righe, double diametro) {
        // Only rows of ordine 3 carry sieve sizes and chart points; the tolerance lets
        // interpolated sizes such as 2,5 match.
        const auto trovato = std::find_if(righe.begin(), righe.end(), [&](const RigaGrafico& r) {
            return r.ordine == 3 && r.diametro && std::abs(*r.diametro - diametro) < 1e-9;
        });
        // A missing size fails the check but still returns an empty row, so the caller's
        // comparisons fail instead of dereferencing end().
        EXPECT_NE(trovato, righe.end()) << diametro;
        return trovato == righe.end() ? RigaGrafico{} : *trovato;
    }

    DesignState stato;
    SlotAggregati slot;
};

TEST_F(ChartRows, UniEnMaxSize32WithThreeAggregates) {
    const std::vector<RigaGrafico> grafico = righe();
    // 53 rows: one header, five rows of ordine 2 and 47 more, of which 13 are flagged as sieve
    // rows.
    EXPECT_EQ(grafico.size(), 53u);
    EXPECT_EQ(conta(grafico, [](const RigaGrafico& r) { return r.ordine == 1; }), 1);
    EXPECT_EQ(conta(grafico, [](const RigaGrafico& r) { return r.ordine == 2; }), 5);
    EXPECT_EQ(conta(grafico, [](const RigaGrafico& r) { return r.rigaVagli; }), 13);
    // Header first, then the ordine-2 rows, then the chart rows.
    EXPECT_TRUE(std::is_sorted(grafico.begin(), grafico.end(),
                               [](const RigaGrafico& a, const RigaGrafico& b) { return a.ordine < b.ordine; }));
    // Sizes above Dmax 32 pass 100 % on both curves and are added points, not sieve rows; their
    // order in this list does not matter.
    for (double sopra : {40.0, 63.0, 160.0, 56.0, 92.0}) {
        const RigaGrafico r = punto(grafico, sopra);
        EXPECT_EQ(r.reale, 100) << sopra;
        EXPECT_EQ(r.ideale, 100) << sopra;
        EXPECT_FALSE(r.rigaVagli) << sopra;
    }
    // Points halfway: 28 from 25 (position 8) to 32 (position 7), 10 from 8
    // (position 12) to 12 (position 11).
    struct Meta {
        double diametro, reale, ideale;
    };
    // 28 mm: passing (60 + 65) / 2 = 62,5 and ideal (68 + 72) / 2 = 70; 10 mm: (40 + 45) / 2 =
    // 42,5 and (52 + 56) / 2 = 54.
    for (const Meta& m : {Meta{28, ((100 - 40) + (100 - 35)) / 2.0, (68 + 72) / 2.0},
                          Meta{10, ((100 - 60) + (100 - 55)) / 2.0, (52 + 56) / 2.0}}) {
        const RigaGrafico meta = punto(grafico, m.diametro);
        EXPECT_DOUBLE_EQ(meta.reale.value_or(0), m.reale) << m.diametro;
        EXPECT_DOUBLE_EQ(meta.ideale.value_or(0), m.ideale) << m.diametro;
    }
    // On a real sieve row the plotted and the true values are the same.
    const RigaGrafico vaglio = punto(grafico, 0.075);
    EXPECT_EQ(vaglio.reale, 5);
    EXPECT_EQ(vaglio.ideale, 24);
    EXPECT_EQ(vaglio.realeVero, 5);
    EXPECT_EQ(vaglio.idealeVero, 24);
    EXPECT_EQ(vaglio.nomeGrafico, "Fuller");
    // Coarsest aggregate first, each with its mass rounded as the sheets
    // round it.
    std::vector<std::string> codici;
    std::optional<std::string> pesoS;
    // The rows of ordine 2 that have a mass include the "Codice Aggregati" heading row, which is
    // why it leads the expected codes.
    for (const RigaGrafico& r : grafico)
        if (r.ordine == 2 && !r.peso.value_or("").empty()) {
            codici.push_back(r.codiceAggregato.value_or(""));
            if (r.codiceAggregato == "S") pesoS = r.peso;
        }
    EXPECT_EQ(codici, (std::vector<std::string>{"Codice Aggregati", "G", "M", "S"}));
    EXPECT_EQ(pesoS, "389");  // 388.5
}

// With Dmax 4 the points 2,5, 3 and 3,5 fall between the 4 mm and 2 mm sieves: passing 30 + 20·(d
// − 2)/2 gives 35, 40 and 45.
TEST_F(ChartRows, QuarterPointsInterpolateBetweenSieves) {
    stato.dMax = 4;
    // 50 retained means 50 passing at 4 mm.
    slot.vetAggregati[13][slotCombinato] = 50;  // 4 mm passes 50
    // 70 retained means 30 passing at 2 mm.
    slot.vetAggregati[14][slotCombinato] = 70;  // 2 mm passes 30
    const std::vector<RigaGrafico> grafico = righe();
    EXPECT_DOUBLE_EQ(punto(grafico, 2.5).reale.value_or(0), 35);
    EXPECT_DOUBLE_EQ(punto(grafico, 3).reale.value_or(0), 40);
    EXPECT_DOUBLE_EQ(punto(grafico, 3.5).reale.value_or(0), 45);
    for (double sopra : {5.0, 6.0, 7.0, 8.0}) EXPECT_EQ(punto(grafico, sopra).reale, 100) << sopra;
    EXPECT_EQ(conta(grafico, [](const RigaGrafico& r) { return r.nomeGrafico == "Fuller"; }), 7);
}

// No halfway or quarter points are added for this ASTM design.
TEST_F(ChartRows, AstmSeriesHasTheSieveRowsAlone) {
    stato.TipoVagli = serieASTM;
    stato.dMax = 19.1;
    const std::vector<RigaGrafico> grafico = righe();
    EXPECT_EQ(grafico.size(), 24u + 3);
    // 25 lies above Dmax 19,1, so it passes 100 %.
    EXPECT_EQ(punto(grafico, 25).reale, 100);
    EXPECT_TRUE(punto(grafico, 19.1).rigaVagli);
}

TEST_F(ChartRows, HeaderAndNoteRowsOfEachCombination) {
    // 2 marks a design whose first step did not combine, which brings in the note rows checked
    // below.
    slot.primoPasso = 2;
    const std::vector<RigaGrafico> automatica = righe(Combinazione::Automatica);
    const RigaGrafico& testa = automatica.front();
    EXPECT_EQ(testa.ordine, 1);
    // The A/C ratio is written with the decimal comma set in SetUp; the water amount keeps a
    // trailing space.
    EXPECT_EQ(testa.codiceAggregato, "0,5");
    EXPECT_EQ(testa.qtAggregato, "185 ");
    EXPECT_EQ(testa.qtAggregatoPeso, "350");
    EXPECT_EQ(testa.peso, "1850");
    // With the first step failing, five ordine-2 rows carry no aggregate code.
    EXPECT_EQ(conta(automatica, [](const RigaGrafico& r) { return r.ordine == 2 && !r.codiceAggregato; }), 5);
    EXPECT_EQ(conta(automatica, [](const RigaGrafico& r) { return r.descrizione == "DETTAGLIO DEGLI AGGREGATI"; }), 1);

    const std::vector<RigaGrafico> personale = righe(Combinazione::Personale);
    EXPECT_EQ(conta(personale, [](const RigaGrafico& r) { return r.descrizione == "COMBINAZIONE DEGLI AGGREGATI"; }),
              1);
    // Never on a custom chart.
    EXPECT_EQ(conta(personale,
                    [](const RigaGrafico& r) { return r.descrizione.value_or("").starts_with("Degli aggregati"); }),
              0);
}
