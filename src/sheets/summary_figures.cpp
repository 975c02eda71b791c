#include "sheets/summary_figures.h"

#include <array>
#include <optional>
#include <string>

#include "platform/reports/admixture_rows.h"
#include "platform/reports/row_text.h"
#include "rules/certified_figures.h"
#include "rules/exposure_limits.h"
#include "rules/unmet_classes.h"
#include "session/design_state.h"
#include "sheets/mix_figures.h"
#include "storage/design_record.h"

namespace sheets {

namespace {

// The standard as the design row writes it: its name, or (earlier
// edition) its number.
basic::Integer norma(const std::string& testo) {
    if (const basic::Integer perNome = storage::tipoNormaDaTesto(testo); perNome != 0) return perNome;
    const double numero = basic::val(testo);
    return numero == rules::kUni11104 ? rules::kUni11104 : numero == rules::kUniEn206 ? rules::kUniEn206 : 0;
}

reports::LimitiClasse limiti(const db::Recordset& row) {
    const std::string classe = reports::campo(row, "classeEsposizione");
    if (classe.empty()) return {};
    const basic::Integer n = norma(reports::campo(row, "tipoNorma"));
    return {rules::acDaClasse(classe, n), static_cast<double>(rules::rckDaClasse(classe, n))};
}

// The fields prefix1suffix, prefix3suffix, prefix7suffix, prefix28suffix:
// a figure at each age.
std::array<double, 4> perEta(const db::Recordset& row, const std::string& prefisso, const std::string& suffisso) {
    std::array<double, 4> valori{};
    const char* const eta[] = {"1", "3", "7", "28"};
    for (std::size_t i = 0; i < valori.size(); ++i) {
        std::string nome = prefisso;
        nome.append(eta[i]).append(suffisso);
        valori[i] = reports::numero(row, nome);
    }
    return valori;
}

// A figure the row may hold none of.
std::optional<double> seScritto(const db::Recordset& row, const char* name) {
    if (reports::campo(row, name).empty()) return std::nullopt;
    return reports::numero(row, name);
}

reports::CifreRiepilogo cifreRiga(const db::Recordset& row) {
    reports::CifreRiepilogo cifre;
    const auto tipoCenere = static_cast<basic::Integer>(static_cast<int>(reports::numero(row, "tipoCenere")));
    cifre.legante = legante(reports::numero(row, "cemento"), tipoCenere);
    cifre.limiti = limiti(row);
    cifre.cilindrici = session::provini(reports::campo(row, "provini")) == session::Provini::cilindri;
    cifre.additivi = additivi(reports::additiviRiepilogo(row), cifre.legante.cemento);
    const rules::ResistenzeNelTempo resistenze = rules::resistenzeNelTempo(
        perEta(row, "rck", ""), perEta(row, "modTemp", "gg5"), perEta(row, "modTemp", "gg35"), cifre.cilindrici);
    cifre.resistenze = {resistenze.a20, resistenze.a5, resistenze.a35};
    const rules::ClassiNonRaggiunteRiga mancate =
        rules::classiNonRaggiunteRiga(cifre.limiti.rckMinima, reports::numero(row, "rckRichiesta"),
                                      seScritto(row, "rckFinale"), seScritto(row, "fck"), cifre.cilindrici);
    cifre.minimaNonRaggiunta = mancate.esposizione;
    cifre.richiestaNonRaggiunta = mancate.richiesta;
    return cifre;
}

}  // namespace

std::vector<reports::CifreRiepilogo> cifreRiepilogo(db::Recordset& rows) {
    std::vector<reports::CifreRiepilogo> cifre;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) cifre.push_back(cifreRiga(rows));
    return cifre;
}

}  // namespace sheets
