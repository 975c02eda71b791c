// The figures the program gathers for the batch sheet of the design at
// work: its name, cement and water, the binder of the mix row split by the
// design's addition, the admixtures with their kg, the dry masses.

#include <optional>
#include <string>
#include <vector>

#include "figures_fixture.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/batch_sheet.h"
#include "session/design_state.h"
#include "sheets/batch_figures.h"

namespace figurestest {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The sheet of design M with the mix row given (water to add, binder, air
// entrainer, whether the mix has a retarder, water reducer and its dose) and
// no aggregates yet.
reports::FoglioDosaggi foglio(long long acqua, basic::Integer cemento, bool ritardante,
                              const std::string& fluidificante, double dose) {
    return {"Composizione con aggregati del Mix M",
            {acqua, cemento, false, ritardante, fluidificante, dose, false, "CEM I42.5 R"},
            "Aggregati in s.s.a",
            {},
            0};
}

reports::AggregatoDosaggi aggregato(const std::string& codice, const std::string& assorbimento,
                                    const std::string& umidita) {
    return {codice, "Aggregato", 300, assorbimento, umidita};
}

class BatchFigures : public FiguresTest {};

// A fly-ash design (CenereOFumo 1) with a water reducer and a retarder
// chosen against the slump loss.
TEST_F(BatchFigures, TheBatchOfTheDesignAtWork) {
    reports::FoglioDosaggi righe = foglio(203, 429, true, "PL 0.36", 0.36);
    righe.aggregati = {aggregato("S4", "1,2", "3,5"), aggregato("G20", "0.8", "")};
    righe.totale = 1602;
    session::DesignState design;
    design.nomeFile = "PONTE";
    design.tpoCemento = "CEM II/A-L";
    design.codCemento = "42.5 R";
    design.qtAcqua = 210;
    design.CenereOFumo = 1;
    design.ritardante = "R ";
    design.valRitardantePerc = 0.36;
    const reports::ProgettoImpasto figure = sheets::progettoImpasto(righe, design, {287, 1308});
    EXPECT_EQ(figure.nome, "PONTE");
    EXPECT_EQ(figure.cemento, "CEM II/A-L 42.5 R");
    EXPECT_EQ(figure.acquaProgetto, 210);
    // 429 × 0,875 = 375,4: 375 kg of cement and 54 of ash.
    EXPECT_EQ(figure.legante.cemento, 375);
    EXPECT_EQ(figure.legante.aggiunta, 54);
    EXPECT_EQ(figure.legante.codice, "CV");
    // Doses in % of the 375 kg of cement (not of the 429 of binder):
    // 0,36 × 375 / 100 = 1,35 kg; the retarder, a product of its own, on a
    // line of its own.
    EXPECT_EQ(reports::tabellaAdditivi(figure.additivi).rows,
              (Rows{{"Fluidificante", "PL 0.36", "0,36", "1,35", "riduzione d'acqua 7 %"},
                    {"Ritardante", "R", "0,36", "1,35", ""}}));
    // 287 × 100 / 101,2 = 283,6 and 1308 × 100 / 100,8 = 1297,6.
    EXPECT_EQ(figure.masseSecche, (std::vector<std::optional<double>>{284, 1298}));
}

// The retarding superplasticiser chosen against the slump loss is one
// product: one line, with what it saves, and no retarder line; 1 % of 400
// kg is 4 kg.
TEST_F(BatchFigures, ARetardingWaterReducerIsOneLine) {
    session::DesignState design;
    design.ritardante = "SR 1.0";
    EXPECT_EQ(
        reports::tabellaAdditivi(sheets::progettoImpasto(foglio(170, 400, true, "SR 1.0", 1.0), design, {}).additivi)
            .rows,
        (Rows{{"Superfluidificante ritardante", "SR 1.0", "1", "4",
               "riduzione d'acqua 15 %, della perdita di lavorabilità 45 %"}}));
}

// One aggregate has one dry mass, worked from its saturated surface-dry
// mass m, whatever the moisture it is weighed at: round(m × 100 / (100 +
// absorption)). Worked back from the mass to weigh it would be 648, 559,
// 170 and 281 in the first four rows. No absorption, or no mass for the
// row: no dry mass.
TEST_F(BatchFigures, TheDryMassComesFromTheSaturatedSurfaceDryMass) {
    reports::FoglioDosaggi righe = foglio(190, 380, false, "", 0);
    righe.aggregati = {
        aggregato("A", "0,7", "1"),    // 652 / 1,007 = 647,47
        aggregato("B", "0,8", "0,5"),  // 564 / 1,008 = 559,52
        aggregato("C", "1,5", "3"),    // 172 / 1,015 = 169,46
        aggregato("D", "1,2", " "),    // 287 / 1,012 = 283,60
        aggregato("E", "1,2", ""),    aggregato("F", "", ""), aggregato("G", "1,2", ""),
    };
    const reports::ProgettoImpasto figure =
        sheets::progettoImpasto(righe, session::DesignState{}, {652, 564, 172, 287, 287, 287});
    EXPECT_EQ(figure.masseSecche,
              (std::vector<std::optional<double>>{647, 560, 169, 284, 284, std::nullopt, std::nullopt}));
}

// The name of the design at work as it stands: a design loaded under a
// name stored with blanks by an older build keeps them.
TEST_F(BatchFigures, TheNameIsTheDesignsAsItStands) {
    session::DesignState design;
    design.nomeFile = "   VIADOTTO";
    EXPECT_EQ(sheets::progettoImpasto(foglio(190, 380, false, "", 0), design, {}).nome, "   VIADOTTO");
}

}  // namespace
}  // namespace figurestest
