#include "sheets/sheet_figures.h"

#include <chrono>
#include <ctime>

#include "platform/basic/text.h"
#include "platform/reports/batch_sheet.h"
#include "platform/reports/row_text.h"
#include "rules/admixture_products.h"
#include "rules/exposure_limits.h"
#include "rules/mix_quantities.h"
#include "rules/strength_classes.h"
#include "storage/design_record.h"

namespace sheets {

namespace {

// Today, as the sheets print it.
std::string oggi() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

// The standard as the design row writes it: its name, or (earlier
// edition) its number.
basic::Integer norma(const std::string& testo) {
    if (const basic::Integer perNome = storage::tipoNormaDaTesto(testo); perNome != 0) return perNome;
    const double numero = basic::val(testo);
    return numero == rules::kUni11104 ? rules::kUni11104 : numero == rules::kUniEn206 ? rules::kUniEn206 : 0;
}

reports::Legante legante(double qtCemento, basic::Integer CenereOFumo) {
    const rules::MasseLegante masse = rules::masseLegante(qtCemento, CenereOFumo);
    return {masse.cemento, masse.aggiunta, masse.codice};
}

reports::LimitiClasse limiti(const db::Recordset& row) {
    const std::string classe = reports::campo(row, "classeEsposizione");
    if (classe.empty()) return {};
    const basic::Integer n = norma(reports::campo(row, "tipoNorma"));
    return {rules::acDaClasse(classe, n), static_cast<double>(rules::rckDaClasse(classe, n))};
}

}  // namespace

reports::DatiFogli datiFogli() {
    static const std::vector<reports::Prodotto> prodotti = [] {
        std::vector<reports::Prodotto> elenco;
        for (const rules::ProdottoAdditivo& p : rules::prodottiAdditivi())
            elenco.push_back({std::string(p.codice), p.tipo, static_cast<double>(p.riduzioneAcqua),
                              static_cast<double>(p.riduzionePerdita)});
        return elenco;
    }();
    return {oggi(), rules::kFattoreCilindroCubo, prodotti};
}

std::vector<reports::CifreRiepilogo> cifreRiepilogo(db::Recordset& rows) {
    std::vector<reports::CifreRiepilogo> cifre;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const auto tipoCenere = static_cast<basic::Integer>(static_cast<int>(reports::numero(rows, "tipoCenere")));
        cifre.push_back({legante(reports::numero(rows, "cemento"), tipoCenere), limiti(rows)});
    }
    return cifre;
}

reports::Legante leganteImpasto(db::Recordset& rows, basic::Integer CenereOFumo) {
    double qtCemento = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        if (reports::rigaImpasto(rows)) qtCemento = reports::numero(rows, "Cemento");
    return legante(qtCemento, CenereOFumo);
}

std::map<std::string, std::string> nomiAggregati(const std::vector<std::string>& codici, db::Connection& connection) {
    std::map<std::string, std::string> nomi;
    for (const std::string& codice : codici) {
        if (nomi.contains(codice)) continue;
        const db::Recordset record = connection.query("SELECT NomeAggregato FROM aggregati WHERE codice = ?", {codice});
        if (!record.empty()) nomi.emplace(codice, basic::trim(record["NomeAggregato"].toText()));
    }
    return nomi;
}

}  // namespace sheets
