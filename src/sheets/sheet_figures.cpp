/*
 * Works out, from the rows of the stampa and dosaggi tables and the design state, the figures the
 * sheets print beyond what the rows hold. cifreRiepilogo rewinds the summary rows and turns each
 * one into a CifreRiepilogo through cifreRiga. There the binder, the limits and the specimen kind
 * come first, because the admixture kg, the strengths in time and the unmet classes are worked
 * from them. progettoImpasto walks the dosaggi rows once, taking the binder and the admixtures
 * from the mix row and a dry mass from each aggregate row. nomiAggregati queries the aggregati
 * table once for each code it has not yet found.
 */
#include "sheets/sheet_figures.h"

#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <span>

#include "platform/basic/text.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/row_text.h"
#include "rules/admixture_products.h"
#include "rules/certified_figures.h"
#include "rules/exposure_limits.h"
#include "rules/mix_quantities.h"
#include "rules/unmet_classes.h"
#include "storage/design_record.h"

namespace sheets {

namespace {

// Today, as the sheets print it.
std::string oggi() {
    // localtime_r gives the local calendar day; the format writes a two-digit day and month and a
    // four-digit year, ten characters, well inside the 16-byte buffer.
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
    // A nonzero code read from the text wins; otherwise the text is read as a number, and it is
    // kept only if it equals one of the two known standard codes, so any other text or number
    // gives 0.
    if (const basic::Integer perNome = storage::tipoNormaDaTesto(testo); perNome != 0) return perNome;
    const double numero = basic::val(testo);
    return numero == rules::kUni11104 ? rules::kUni11104 : numero == rules::kUniEn206 ? rules::kUniEn206 : 0;
}

reports::Legante legante(double qtCemento, basic::Integer CenereOFumo) {
    // The cement quantity is split by the addition code, and the cement, addition and code are
    // returned in that order.
    const rules::MasseLegante masse = rules::masseLegante(qtCemento, CenereOFumo);
    return {masse.cemento, masse.aggiunta, masse.codice};
}

reports::LimitiClasse limiti(const db::Recordset& row) {
    const std::string classe = reports::campo(row, "classeEsposizione");
    // With no exposure class the limits stay default-constructed, so there is no class minimum for
    // the unmet-class check.
    if (classe.empty()) return {};
    const basic::Integer n = norma(reports::campo(row, "tipoNorma"));
    return {rules::acDaClasse(classe, n), static_cast<double>(rules::rckDaClasse(classe, n))};
}

// The products a design may name.
std::span<const reports::Prodotto> prodotti() {
    // The list is built once, on the first call; every later call returns the same static vector,
    // so the span stays valid for the whole run.
    static const std::vector<reports::Prodotto> elenco = [] {
        std::vector<reports::Prodotto> tutti;
        for (const rules::ProdottoAdditivo& p : rules::prodottiAdditivi())
            tutti.push_back({std::string(p.codice), p.tipo, static_cast<double>(p.riduzioneAcqua),
                             static_cast<double>(p.riduzionePerdita)});
        return tutti;
    }();
    return elenco;
}

// The admixtures of a mix, each dose weighed on the cement.
std::vector<reports::Additivo> additivi(const reports::AdditiviMix& mix, double cemento) {
    std::vector<reports::Additivo> elenco = reports::elencoAdditivi(mix, prodotti());
    // The kg are worked from the dose and the cement only for an admixture that has a dose; one
    // without a dose keeps what elencoAdditivi gave it.
    for (reports::Additivo& a : elenco)
        if (a.dose) a.chili = rules::chiliAdditivo(*a.dose, cemento);
    return elenco;
}

// The fields prefix1suffix, prefix3suffix, prefix7suffix, prefix28suffix:
// a figure at each age.
std::array<double, 4> perEta(const db::Recordset& row, const std::string& prefisso, const std::string& suffisso) {
    // For example, prefisso "modTemp" and suffisso "gg5" read modTemp1gg5, modTemp3gg5,
    // modTemp7gg5 and modTemp28gg5, in the index order 1, 3, 7, 28.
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
    // A blank field gives no value rather than 0, so a figure never written stays apart from one
    // written as zero.
    if (reports::campo(row, name).empty()) return std::nullopt;
    return reports::numero(row, name);
}

reports::CifreRiepilogo cifreRiga(const db::Recordset& row) {
    reports::CifreRiepilogo cifre;
    // The stored number is truncated to an int before it becomes a code, so 2.7 reads as 2.
    const auto tipoCenere = static_cast<basic::Integer>(static_cast<int>(reports::numero(row, "tipoCenere")));
    cifre.legante = legante(reports::numero(row, "cemento"), tipoCenere);
    cifre.limiti = limiti(row);
    // The specimen kind is set before the strengths and the unmet classes, and both of them read
    // it.
    cifre.cilindrici = session::provini(reports::campo(row, "provini")) == session::Provini::cilindri;
    cifre.additivi = additivi(reports::additiviRiepilogo(row), cifre.legante.cemento);
    // Three series of four ages each go in: the rck figures, and the modTemp figures at gg5 and at
    // gg35; the result fills the 20, 5 and 35 slots in that order.
    const rules::ResistenzeNelTempo resistenze = rules::resistenzeNelTempo(
        perEta(row, "rck", ""), perEta(row, "modTemp", "gg5"), perEta(row, "modTemp", "gg35"), cifre.cilindrici);
    cifre.resistenze = {resistenze.a20, resistenze.a5, resistenze.a35};
    // The class minimum comes from the limits worked out above; the final rck and fck may be
    // absent, and they pass as empty optionals.
    const rules::ClassiNonRaggiunteRiga mancate =
        rules::classiNonRaggiunteRiga(cifre.limiti.rckMinima, reports::numero(row, "rckRichiesta"),
                                      seScritto(row, "rckFinale"), seScritto(row, "fck"), cifre.cilindrici);
    cifre.minimaNonRaggiunta = mancate.esposizione;
    cifre.richiestaNonRaggiunta = mancate.richiesta;
    return cifre;
}

}  // namespace

reports::DatiFogli datiFogli() { return {oggi()}; }

std::vector<reports::CifreRiepilogo> cifreRiepilogo(db::Recordset& rows) {
    std::vector<reports::CifreRiepilogo> cifre;
    // moveFirst rewinds first, so a recordset that was read before still gives every row; the loop
    // leaves it at eof.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) cifre.push_back(cifreRiga(rows));
    return cifre;
}

reports::ProgettoImpasto progettoImpasto(db::Recordset& rows, const session::DesignState& s,
                                         const std::vector<basic::Integer>& masseSSA) {
    reports::ProgettoImpasto progetto;
    progetto.nome = basic::trim(s.nomeFile);
    // The type and code are joined with a space and then trimmed, so an empty type leaves no
    // leading blank: "" and "X" give "X".
    progetto.cemento = basic::trim(s.tpoCemento + " " + s.codCemento);
    progetto.acquaProgetto = s.qtAcqua;
    // Both stay at their defaults when no mix row is met; when there are several mix rows, the
    // last one wins.
    double qtCemento = 0;
    reports::AdditiviMix mix;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const reports::RigaDosaggi riga = reports::tipoRiga(rows);
        if (riga == reports::RigaDosaggi::impasto) {
            qtCemento = reports::numero(rows, "Cemento");
            mix = reports::additiviImpasto(rows, basic::trim(s.ritardante), s.valRitardantePerc);
        } else if (riga == reports::RigaDosaggi::aggregato) {
            // n counts the aggregate rows seen so far, so the nth aggregate row pairs with
            // masseSSA[n]. A row past the end of masseSSA, or one with no absorption, still takes
            // a slot, as nullopt, so the positions stay aligned.
            const std::size_t n = progetto.masseSecche.size();
            const std::optional<double> assorbimento = reports::assorbimentoRiga(rows);
            progetto.masseSecche.push_back(n < masseSSA.size() && assorbimento
                                               ? std::optional<double>(rules::massaSecca(masseSSA[n], *assorbimento))
                                               : std::nullopt);
        }
    }
    // The binder is worked out after the loop, because the cement of the mix row is only known
    // once the rows have been walked.
    progetto.legante = legante(qtCemento, s.CenereOFumo);
    progetto.additivi = additivi(mix, progetto.legante.cemento);
    return progetto;
}

std::map<std::string, std::string> nomiAggregati(const std::vector<std::string>& codici, db::Connection& connection) {
    std::map<std::string, std::string> nomi;
    for (const std::string& codice : codici) {
        // A code already named is skipped; a code the table lacks is left out of the map, and it
        // is queried again if it repeats.
        if (nomi.contains(codice)) continue;
        const db::Recordset record = connection.query("SELECT NomeAggregato FROM aggregati WHERE codice = ?", {codice});
        if (!record.empty()) nomi.emplace(codice, basic::trim(record["NomeAggregato"].toText()));
    }
    return nomi;
}

}  // namespace sheets
