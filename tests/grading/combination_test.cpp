// The combination sieves, the sorting of the slots, the combination step
// against the three ideal curves and the automatic combination with its
// volume and weight percentages.

#include <cmath>

#include "grading/automatic_combination.h"
#include "grading/combination_step.h"
#include "grading_fixture.h"
#include "questions/completion/completion_answers.h"
#include "questions/completion/design_aggregates.h"
#include "support/archived_figures.h"
#include "support/headless_application.h"

using namespace grading;
using namespace session;

namespace {

// The slot set lives in the session and is shared across tests in the process, so each test sets
// what it reads.
SlotAggregati& slot() { return slotAggregati(); }

// The design's aggregates combined as the codes question hands them over.
void combina() {
    // Used only after scegli has archived the aggregates and placed their codes in the slots.
    questions::combinaAggregati(testing_support::figureArchiviate(questions::codiciDelProgetto(), serieUNIEN));
}

// Writes the two rows of column s that sorting and combining read: the maximum size and the
// fineness modulus.
void colonna(int s, double dMax, double moduloFinezza) {
    slot().vetAggregati[rigaDMax][static_cast<std::size_t>(s)] = dMax;
    slot().vetAggregati[rigaModuloFinezza][static_cast<std::size_t>(s)] = moduloFinezza;
}

}  // namespace

TEST(CombinationSieves, PositionsAndSizesOfBothSeries) {
    struct Caso {
        basic::Integer tipo;
        int indice;
        double dimensione;
    };
    // Both series put 0,075 at position 19; positions outside 0..19, here 20 and −1, give size 0.
    for (const Caso& c : {Caso{2, 19, 0.075}, Caso{1, 19, 0.075}, Caso{2, 20, 0}, Caso{1, -1, 0}, Caso{2, 7, 32},
                          Caso{1, 7, 19.1}, Caso{0, 4, 38.1}, Caso{2, 11, 12}, Caso{1, 0, 100}}) {
        EXPECT_EQ(dimensioneVaglio(c.indice, c.tipo), c.dimensione) << c.tipo << "/" << c.indice;
    }
    struct Ricerca {
        basic::Integer tipo;
        double dimensione;
        int indice;
    };
    // Reverse lookup; matching is exact, so the double just above 0,075 does not find position 19
    // and gets 0.
    for (const Ricerca& r : {Ricerca{2, 160, 0}, Ricerca{2, 0.075, 19}, Ricerca{1, 0.075, 19}, Ricerca{1, 31.5, 5},
                             Ricerca{2, 31.5, 0}, Ricerca{1, 32, 0}, Ricerca{0, 9.52, 10}, Ricerca{2, 14, 0},
                             Ricerca{2, std::nextafter(0.075, 1.0), 0}}) {  // exact, no tolerance
        EXPECT_EQ(dimensioniNum(r.dimensione, r.tipo), r.indice) << r.tipo << "/" << r.dimensione;
    }
    // The archive column of a position is 'c' followed by its size without the decimal point:
    // 0,075 gives c0075.
    EXPECT_EQ(colonnaVaglio(7), "c32");
    EXPECT_EQ(colonnaVaglio(19), "c0075");
}

// Each series has ten modulus positions; they differ only at the coarse end (4, 7, 10, 12 against
// 1, 4, 7, 10), and neither includes position 19.
TEST(CombinationSieves, FinenessModulusPositions) {
    auto posizioni = [](basic::Integer tipo) {
        std::vector<int> p;
        for (int i = 0; i < numeroVagli; ++i)
            if (vaglioModuloFinezza(i, tipo)) p.push_back(i);
        return p;
    };
    EXPECT_EQ(posizioni(2), (std::vector<int>{4, 7, 10, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(posizioni(1), (std::vector<int>{1, 4, 7, 10, 13, 14, 15, 16, 17, 18}));
}

// Slots sort finest first: in the first case slot 1 (4 mm), then slot 2 (12 mm), then slot 0 (20
// mm), and the unused positions hold 6.
TEST(SortingSlots, FinestFirstByDmaxAndFinenessModulus) {
    const testing_support::FreshSession session;
    struct Caso {
        std::vector<std::pair<double, double>> slots;  // Dmax, fineness modulus
        std::array<basic::Integer, 7> ordine;
    };
    const std::vector<Caso> casi{
        {{{20, 6.1}, {4, 2.9}, {12, 5.2}}, {1, 2, 0, 6, 6, 6, 6}},
        {{{8, 3.0}, {8, 3.0}}, {0, 1, 6, 6, 6, 6, 6}},    // equal: slot order kept
        {{{20, 5.0}, {10, 6.0}}, {1, 0, 6, 6, 6, 6, 6}},  // they disagree: the later slot first
        {{{10, 6.0}, {20, 5.0}}, {1, 0, 6, 6, 6, 6, 6}},
    };
    for (const Caso& c : casi) {
        // Each case starts from empty slots so earlier columns do not leak into the sort.
        slot() = SlotAggregati{};
        for (std::size_t s = 0; s < c.slots.size(); ++s) colonna(int(s), c.slots[s].first, c.slots[s].second);
        session::designState().numeroDiAggregati = static_cast<basic::Integer>(c.slots.size());
        ordinaVettori(slot(), session::designState().numeroDiAggregati);
        for (std::size_t p = 0; p < 7; ++p) EXPECT_EQ(slot().ordineAggregati[p], c.ordine[p]) << p;
    }
    // Resets the number of aggregates and series set here so later tests start from a default
    // state.
    session::designState() = session::DesignState{};
}

// One step with a coarse member that always combines (fineness modulus 9)
// and a fine one of 0: the combined slot's modulus is the ideal one.
class CombinationStep : public ::testing::Test {
protected:
    testing_support::FreshSession session_;
    void SetUp() override {
        session::designState().TipoVagli = serieUNIEN;
        slot().passoCorrente = 1;
        slot().ultimoPasso = 1;
        // −1 means no step has combined yet; a successful step sets it to the step number.
        slot().primoPasso = -1;
    }

    // Slot 1 is the coarse member and slot 0 the fine one; the ideal modulus is read back from the
    // combined column's modulus row.
    double moduloIdeale(double D, const CurvaIdeale& curva) {
        colonna(1, D, 9);
        colonna(0, 4, 0);
        bool trovato = false;
        vettoreCombinato(slot(), session::designState().TipoVagli, 1, 0, curva, trovato);
        EXPECT_TRUE(trovato);
        return slot().vetAggregati[rigaModuloFinezza][slotCombinato];
    }
};

TEST_F(CombinationStep, IdealCurvesAndTheirFinenessModulus) {
    struct Caso {
        const char* nome;
        basic::Integer tipo;
        double D;
        CurvaIdeale curva;
        double F;
    };
    // The second field is the cement share CbP and the third the exponent: 0,5 for Fuller, 1/3 for
    // the cubic curve; Bolomey sets 12 in the first.
    for (const Caso& c :
         {Caso{"Fuller", 2, 32, {0, 0, 0.5}, 5.7367}, Caso{"Bolomey", 2, 32, {12, 0, 0.5}, 5.0483},
          Caso{"Cubica", 2, 32, {0, 0, 1.0 / 3}, 4.7586}, Caso{"Fuller con cemento", 2, 32, {0, 15.909, 0.5}, 6.5825},
          Caso{"ASTM 19.1", 1, 19.1, {0, 0, 0.5}, 4.8019}, Caso{"ASTM 100", 1, 100, {0, 0, 0.5}, 7.1133}}) {
        // The ASTM cases compute the modulus on the ASTM positions, so the series must change with
        // them.
        session::designState().TipoVagli = c.tipo;
        EXPECT_NEAR(moduloIdeale(c.D, c.curva), c.F, 5e-5) << c.nome;
    }
}

// Fuller passing is 100·√(d/32): 16 mm gives 70,711, 8 mm gives 50, 0,075 gives 4,841.
TEST_F(CombinationStep, FullerPassingValuesAndShares) {
    colonna(1, 32, 6.8);
    colonna(0, 4, 2.9);
    // The result must stay −1, showing that positions above Dmax are left untouched.
    slot().vetIdeale[4] = -1;  // above Dmax: not visited
    bool trovato = false;
    vettoreCombinato(slot(), session::designState().TipoVagli, 1, 0, {0, 0, 0.5}, trovato);
    const std::vector<std::pair<int, double>> attesi{{7, 100},   {10, 70.711}, {12, 50},   {13, 35.355},
                                                     {14, 25},   {15, 17.678}, {16, 12.5}, {17, 8.839},
                                                     {18, 6.25}, {19, 4.841}};
    for (const auto& [s, p] : attesi) EXPECT_NEAR(slot().vetIdeale[std::size_t(s)], p, 5e-4) << s;
    EXPECT_EQ(slot().vetIdeale[4], -1);
    // The shares fit the lever rule: (6,8 − 5,7367) / (6,8 − 2,9) ≈ 0,2726 for the fine slot 0 and
    // the rest for the coarse slot 1.
    EXPECT_NEAR(slot().quotaAggregati[0], 0.27265, 5e-6);
    EXPECT_NEAR(slot().quotaAggregati[1], 0.72735, 5e-6);
    EXPECT_EQ(slot().primoPasso, 1);
}

// When the ideal modulus equals either member's modulus the step does not combine: the shares stay
// 0, the combined column takes the coarse member and primoPasso stays −1.
TEST_F(CombinationStep, IdealEqualToAModulusDoesNotCombine) {
    const CurvaIdeale fuller{0, 0, 0.5};
    const double F = moduloIdeale(32, fuller);
    for (const auto& [Fg, Fs] : {std::pair{F, 2.9}, std::pair{6.8, F}}) {
        // Puts the step fields back between the two cases.
        SetUp();
        colonna(1, 32, Fg);
        colonna(0, 4, Fs);
        slot().vetAggregati[10][1] = 42;
        bool trovato = false;
        vettoreCombinato(slot(), session::designState().TipoVagli, 1, 0, fuller, trovato);
        EXPECT_FALSE(trovato);
        EXPECT_EQ(slot().quotaAggregati[0], 0);
        EXPECT_EQ(slot().quotaAggregati[1], 0);
        EXPECT_EQ(slot().vetAggregati[10][slotCombinato], 42);  // the coarse member alone
        EXPECT_EQ(slot().primoPasso, -1);
    }
}

TEST_F(CombinationStep, AFailingStepAfterACombinationLeavesTheMixture) {
    colonna(1, 32, 6.8);
    colonna(0, 4, 2.9);
    for (std::size_t s = 0; s < numeroVagli; ++s) {
        // Real gradings, so that the combined column is not all zeros and a later change would
        // show.
        slot().vetAggregati[s][1] = ghiaia[s];
        slot().vetAggregati[s][0] = sabbia[s];
    }
    bool trovato = false;
    vettoreCombinato(slot(), session::designState().TipoVagli, 1, 0, {0, 0, 0.5}, trovato);
    auto colonnaCombinata = [] {
        std::vector<double> c;
        for (const auto& riga : slot().vetAggregati) c.push_back(riga[slotCombinato]);
        return c;
    };
    const std::vector<double> combinato = colonnaCombinata();
    EXPECT_GT(combinato[14], 0);
    colonna(2, 32, 5.0);
    slot().passoCorrente = 2;
    // The previous mixture is now the fine member; a coarse modulus of 5,0 below the ideal 5,74
    // makes this step fail.
    vettoreCombinato(slot(), session::designState().TipoVagli, 2, slotCombinato, {0, 0, 0.5}, trovato);
    EXPECT_EQ(slot().quotaAggregati[2], 0);
    // The failing step must leave the combined column and ultimoPasso as the first step set them.
    EXPECT_EQ(colonnaCombinata(), combinato);
    EXPECT_EQ(slot().ultimoPasso, 1);
}

TEST(BolomeyConstant, ByConsistencyAndAggregateType) {
    const testing_support::FreshSession session;
    struct Caso {
        basic::Integer slump;
        const char* aggregato;
        basic::Integer A;
    };
    for (const Caso& c :
         {Caso{1, "Naturale", 8}, Caso{1, "Frantumato", 10}, Caso{2, "Naturale", 10}, Caso{3, "Frantumato", 12},
          Caso{4, "Naturale", 12}, Caso{0, "Frantumato", 14}, Caso{6, "naturale", 14}}) {
        // Slump 0 and 6 both give 14 here, whatever the aggregate name.
        EXPECT_EQ(costanteBolomey(c.slump, c.aggregato), c.A) << c.slump << c.aggregato;
    }
}

TEST(IdealCurveOfTheDesign, CementShareOnlyWithCementDosage) {
    const testing_support::FreshSession session;
    session::DesignState& s = session::designState();
    s = session::DesignState{};
    s.qtCemento = 350;
    s.qtAggregato = 1850;
    s.grafico = "Cubica";
    // Without the cement dosage flag CbP is 0 even when cement and aggregate amounts are set.
    EXPECT_EQ(curvaDelDesign(session::designState())->CbP, 0);
    EXPECT_EQ(curvaDelDesign(session::designState())->elevato, 1.0 / 3);
    s.dosaggioCemento = true;
    // 100 · 350 / (350 + 1850) = 15,909.
    EXPECT_NEAR(curvaDelDesign(session::designState())->CbP, 15.909, 5e-4);
    s.grafico = "fuller";
    // Curve names match case-sensitively: "fuller" finds no curve.
    EXPECT_FALSE(curvaDelDesign(session::designState()).has_value());
    s = session::DesignState{};
}

using AutomaticCombination = GradingTest;

TEST_F(AutomaticCombination, TwoAggregatesOneStep) {
    scegli({{"G1", 32, 6.8, 2.65}, {"S1", 4, 2.9, 2.70, 1, sabbia}});
    combina();
    EXPECT_EQ(slot().ordineAggregati[0], 1);
    // Ideal 5,7367 between 6,8 and 2,9 gives the coarse slot about 0,727 of the volume, 72 % once
    // floored.
    EXPECT_EQ(slot().percVolume[0], 72);
    EXPECT_EQ(slot().percVolume[1], 28);
    EXPECT_EQ(slot().percPeso[0], 72);
    EXPECT_EQ(slot().percPeso[1], 28);
    // 72 · 2,65 + 28 · 2,70 = 190,8 + 75,6 = 266,4.
    EXPECT_NEAR(slot().sommaVolDensita, 266.4, 1e-9);
    // Combined grading = shares of the members on every sieve up to Dmax.
    const double qg = slot().quotaAggregati[0];
    EXPECT_NEAR(slot().vetAggregati[14][slotCombinato], ghiaia[14] * qg + sabbia[14] * (1 - qg), 1e-9);
    // The chart rows are stored under the design's file name set by the fixture.
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE Nome='prova'"), 52);
    db::Recordset g = riga("SELECT * FROM Grafico WHERE CodiceAggregato='G1'");
    EXPECT_EQ(g["QtAggregato"].toText(), "72");
    // 1850 kg · 72 % = 1332 kg.
    EXPECT_EQ(g["Peso"].toText(), "1332");
}

TEST_F(AutomaticCombination, ThreeAggregatesFirstStepFails) {
    scegli({{"C", 32, 6.8}, {"A", 4, 2.5, 2.65, 1, sabbia}, {"B", 8, 3.0}});
    combina();
    // Sorted finest first, A is left out of the first step, so combining starts at step 2 with C
    // and B alone.
    EXPECT_EQ(slot().primoPasso, 2);
    const double qg = slot().quotaAggregati[0];
    const auto grosso = static_cast<basic::Integer>(std::floor(100 * qg));
    EXPECT_EQ(slot().percVolume[0], grosso);
    EXPECT_EQ(slot().percVolume[2], 100 - grosso);
    EXPECT_EQ(slot().percVolume[1], 0);
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE Ordine=2 AND descrizione LIKE 'Degli aggregati%'"), 1);
    EXPECT_EQ(conta("SELECT * FROM Grafico"), 57);
}

TEST_F(AutomaticCombination, ThreeAggregatesEveryStepCombines) {
    scegli({{"C", 32, 7.2}, {"A", 4, 2.5, 2.65, 1, sabbia}, {"B", 16, 4.9}});
    combina();
    ASSERT_EQ(slot().primoPasso, 1);
    // The coarse share of 100 is floored first, the middle share of the rest next, and the finest
    // takes what remains, so the three add up to 100.
    const int coarse = static_cast<int>(std::floor(100 * slot().quotaAggregati[0]));
    const int middle = static_cast<int>(std::floor((100 - coarse) * slot().quotaAggregati[2]));
    EXPECT_EQ(slot().percVolume[0], coarse);
    EXPECT_EQ(slot().percVolume[2], middle);
    EXPECT_EQ(slot().percVolume[1], 100 - coarse - middle);
}

TEST_F(AutomaticCombination, ALastStepThatCannotCombineLeavesTheCoarsestOut) {
    // Step 1 (16 mm against the sand) combines; at 32 mm the ideal modulus
    // 5.74 lies above the coarsest aggregate's 5.0.
    scegli({{"C", 32, 5.0}, {"A", 4, 2.5, 2.65, 1, sabbia}, {"B", 16, 4.9}});
    combina();
    ASSERT_EQ(slot().primoPasso, 1);
    // The coarsest gets nothing and the two finer aggregates share 100 as step 1 split them.
    EXPECT_EQ(slot().percVolume[0], 0);
    const int middle = static_cast<int>(std::floor(100 * slot().quotaAggregati[2]));
    EXPECT_GT(middle, 0);
    EXPECT_EQ(slot().percVolume[2], middle);
    EXPECT_EQ(slot().percVolume[1], 100 - middle);
    EXPECT_EQ(slot().percPeso[0], 0);
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE descrizione LIKE 'Degli%'"), 0);
}

TEST_F(AutomaticCombination, NoStepCombines) {
    scegli({{"G1", 32, 5.0}, {"S1", 4, 2.9, 2.65, 1, sabbia}});
    combina();
    // Nothing combines: all percentages stay 0, and the chart still gets its 52 rows, with no note
    // row.
    EXPECT_EQ(slot().primoPasso, -1);
    EXPECT_EQ(slot().percVolume[0] + slot().percVolume[1], 0);
    EXPECT_EQ(slot().percPeso[0] + slot().percPeso[1], 0);
    EXPECT_EQ(conta("SELECT * FROM Grafico WHERE descrizione LIKE 'Degli%'"), 0);
    EXPECT_EQ(conta("SELECT * FROM Grafico"), 52);
}
