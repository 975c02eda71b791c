#include "storage/archive_row_check.h"

#include <cmath>
#include <string_view>
#include <tuple>
#include <utility>

#include "grading/aggregate_limits.h"
#include "grading/sieve_series.h"

namespace storage {

namespace {

bool numerico(const db::Value& v) { return !v.isText() && std::isfinite(v.toDouble()); }

std::optional<double> assorbimento(const db::Value& v) {
    if (v.isNull() || v.isText()) return std::nullopt;
    return v.toDouble();
}

// The first number of the row that is none (an infinity, a text, or no
// density at all, as an older program stored "inf" and "nan" typed on the
// sheet), else an absorption or a density out of its limits, with the value
// and the limits; "" when every number can be used. An absorption that is
// no number is no absorption: the moisture sheet says so when it needs it.
std::string difetto(const db::Recordset& riga) {
    if (riga["massaVolumica"].isNull()) return "un valore non numerico per Massa volumica";
    const bool conAssorbimento = assorbimento(riga["assorbimento"]).has_value();
    const std::pair<const char*, const char*> valori[] = {{"dMax", "Diametro massimo"},
                                                          {"assorbimento", "Assorbimento"},
                                                          {"ModFinezza", "Modulo di finezza"},
                                                          {"massaVolumica", "Massa volumica"}};
    for (const auto& [colonna, nome] : valori)
        if ((colonna != std::string_view("assorbimento") || conAssorbimento) && !numerico(riga[colonna]))
            return std::string("un valore non numerico per ") + nome;
    for (int i = 0; i < grading::numeroVagli; ++i)
        if (!numerico(riga[grading::colonnaVaglio(i)])) return "un valore non numerico per i trattenuti cumulativi";
    const std::tuple<const char*, const char*, const grading::LimitiValore&> misure[] = {
        {"assorbimento", "Assorbimento", grading::limitiAssorbimento},
        {"massaVolumica", "Massa volumica", grading::limitiMassaVolumica}};
    for (const auto& [colonna, nome, limiti] : misure) {
        if (colonna == std::string_view("assorbimento") && !conAssorbimento) continue;
        const double valore = riga[colonna].toDouble();
        if (!grading::entroLimiti(limiti, valore))
            return std::string("un valore non ammesso per ") + nome + " (" + basic::numberText(valore) + "; " +
                   grading::testoLimiti(limiti) + ")";
    }
    return "";
}

grading::AggregatoInArchivio figure(const db::Recordset& riga) {
    grading::AggregatoInArchivio a;
    a.nome = riga["NomeAggregato"].toText();
    a.dMax = riga["dMax"].toDouble();
    a.moduloFinezza = riga["ModFinezza"].toDouble();
    a.massaVolumica = riga["massaVolumica"].toDouble();
    a.assorbimento = assorbimento(riga["assorbimento"]);
    for (int i = 0; i < grading::numeroVagli; ++i)
        a.trattenuti[static_cast<std::size_t>(i)] = riga[grading::colonnaVaglio(i)].toDouble();
    return a;
}

}  // namespace

basic::Integer serieDellaRiga(const db::Value& tipoVaglio) {
    if (tipoVaglio.isNull()) return grading::serieUNIEN;
    if (tipoVaglio.isText()) return nessunaSerie;
    const double serie = tipoVaglio.toDouble();
    if (serie == grading::serieASTM) return grading::serieASTM;
    if (serie == grading::serieUNIEN) return grading::serieUNIEN;
    return nessunaSerie;
}

AggregatoPerProgetto verificaPerProgetto(const db::Recordset& riga, const std::string& codice,
                                         basic::Integer tipoVagli) {
    AggregatoPerProgetto esito;
    esito.codice = codice;
    if (riga.empty()) return esito;
    esito.codice = riga["codice"].toText();
    esito.serie = serieDellaRiga(riga["TipoVaglio"]);
    const db::Value& dMax = riga["dMax"];
    if (!dMax.isNull()) esito.dMax = dMax.toDouble();
    if (esito.serie == nessunaSerie || esito.serie != tipoVagli) {
        esito.idoneita = Idoneita::FuoriSerie;
        return esito;
    }
    // An infinity or a text is a figure that is no number (difetto).
    if (!dMax.isText() && std::isfinite(dMax.toDouble()) && !(dMax.toDouble() > 0)) {
        esito.idoneita = Idoneita::SenzaDiametroMassimo;
        return esito;
    }
    for (int i = 0; i < grading::numeroVagli; ++i)
        if (riga[grading::colonnaVaglio(i)].isNull()) esito.posizioniVuote.push_back(i);
    if (!esito.posizioniVuote.empty()) {
        esito.idoneita = Idoneita::VagliVuoti;
        return esito;
    }
    esito.difetto = difetto(riga);
    if (!esito.difetto.empty()) {
        esito.idoneita = Idoneita::ValoreNonAmmesso;
        return esito;
    }
    esito.idoneita = Idoneita::Usabile;
    esito.aggregato = figure(riga);
    return esito;
}

}  // namespace storage
