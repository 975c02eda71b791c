#pragma once
// The figures the sheets take from the program, as the tests give them: fly
// ash (1) gives the cement 7/8 of the binder cut to whole kg and the rest
// to the ash, other codes leave it all cement; XC4+XF3 under UNI EN 206
// has limits, other classes none; three admixture products. What the
// program's rules work out of a row's own fields (the kind of specimens,
// the admixtures' kg, the strengths in time, the classes not reached, the
// dry masses) they work out here too.

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/batch_sheet.h"
#include "platform/reports/row_text.h"
#include "platform/reports/sheet_figures.h"
#include "platform/reports/summary_sheet.h"
#include "rules/admixture_products.h"
#include "rules/certified_figures.h"
#include "rules/mix_quantities.h"
#include "rules/unmet_classes.h"
#include "session/design_state.h"

namespace reporttest {

inline reports::DatiFogli datiDiProva() { return {"05/03/2025"}; }

inline std::span<const reports::Prodotto> prodottiDiProva() {
    static const reports::Prodotto prodotti[] = {{"PL 0.36", "Fluidificante", 7, 0},
                                                 {"SR 1.0", "Superfluidificante ritardante", 15, 45},
                                                 {"R", "Ritardante", 0, 50}};
    return prodotti;
}

inline reports::Legante leganteDiProva(double legante, int tipo) {
    const double cemento = std::floor(legante * 0.875);
    return tipo == 1 ? reports::Legante{cemento, legante - cemento, "CV"} : reports::Legante{legante, 0, ""};
}

inline reports::LimitiClasse limitiDiProva(const std::string& classe, const std::string& norma) {
    return classe == "XC4+XF3" && norma == "UNI EN 206" ? reports::LimitiClasse{0.5, 37} : reports::LimitiClasse{};
}

inline std::vector<reports::Additivo> additiviDiProva(const reports::AdditiviMix& mix, double cemento) {
    std::vector<reports::Additivo> elenco = reports::elencoAdditivi(mix, prodottiDiProva());
    for (reports::Additivo& a : elenco)
        if (a.dose) a.chili = rules::chiliAdditivo(*a.dose, cemento);
    return elenco;
}

inline std::array<double, 4> perEta(const db::Recordset& row, const std::string& prefisso,
                                    const std::string& suffisso) {
    return {reports::numero(row, prefisso + "1" + suffisso), reports::numero(row, prefisso + "3" + suffisso),
            reports::numero(row, prefisso + "7" + suffisso), reports::numero(row, prefisso + "28" + suffisso)};
}

inline std::optional<double> seScritto(const db::Recordset& row, const char* name) {
    if (reports::campo(row, name).empty()) return std::nullopt;
    return reports::numero(row, name);
}

// The figures of each row of stampa: its binder (cemento, tipoCenere), its
// class's limits (classeEsposizione, tipoNorma), and what the rules make of
// its specimens, admixtures, curves and certified strengths.
inline std::vector<reports::CifreRiepilogo> cifreDiProva(db::Recordset rows) {
    std::vector<reports::CifreRiepilogo> cifre;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        reports::CifreRiepilogo c;
        c.legante =
            leganteDiProva(reports::numero(rows, "cemento"), static_cast<int>(reports::numero(rows, "tipoCenere")));
        c.limiti = limitiDiProva(reports::campo(rows, "classeEsposizione"), reports::campo(rows, "tipoNorma"));
        c.cilindrici = session::provini(reports::campo(rows, "provini")) == session::Provini::cilindri;
        c.additivi = additiviDiProva(reports::additiviRiepilogo(rows), c.legante.cemento);
        const rules::ResistenzeNelTempo r = rules::resistenzeNelTempo(
            perEta(rows, "rck", ""), perEta(rows, "modTemp", "gg5"), perEta(rows, "modTemp", "gg35"), c.cilindrici);
        c.resistenze = {r.a20, r.a5, r.a35};
        const rules::ClassiNonRaggiunteRiga mancate =
            rules::classiNonRaggiunteRiga(c.limiti.rckMinima, reports::numero(rows, "rckRichiesta"),
                                          seScritto(rows, "rckFinale"), seScritto(rows, "fck"), c.cilindrici);
        c.minimaNonRaggiunta = mancate.esposizione;
        c.richiestaNonRaggiunta = mancate.richiesta;
        cifre.push_back(std::move(c));
    }
    return cifre;
}

// The design at work behind a batch sheet: its name, cement, water and
// binder, the retarder chosen against the slump loss ("" none) with its
// dose, and each aggregate's saturated surface-dry mass in the order of the
// aggregate rows.
struct ImpastoDiProva {
    std::string nome;
    std::string cemento;
    double acquaProgetto = 0;
    reports::Legante legante;
    std::string ritardante;
    double doseRitardante = 0;
    std::vector<double> masseSSA;
};

// The batch's figures from the rows of dosaggi: the mix row's admixtures
// with their kg, each aggregate row's dry mass where its absorption is
// known.
inline reports::ProgettoImpasto progettoDiProva(db::Recordset rows, const ImpastoDiProva& impasto) {
    reports::ProgettoImpasto progetto{impasto.nome, impasto.cemento, impasto.acquaProgetto, impasto.legante, {}, {}};
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const reports::RigaDosaggi riga = reports::tipoRiga(rows);
        if (riga == reports::RigaDosaggi::impasto)
            progetto.additivi = additiviDiProva(
                reports::additiviImpasto(rows, impasto.ritardante, impasto.doseRitardante), impasto.legante.cemento);
        if (riga != reports::RigaDosaggi::aggregato) continue;
        const std::size_t n = progetto.masseSecche.size();
        const std::optional<double> assorbimento = reports::assorbimentoRiga(rows);
        progetto.masseSecche.push_back(
            n < impasto.masseSSA.size() && assorbimento
                ? std::optional<double>(rules::massaSecca(impasto.masseSSA[n], *assorbimento))
                : std::nullopt);
    }
    return progetto;
}

}  // namespace reporttest
