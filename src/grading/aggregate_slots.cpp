#include "grading/aggregate_slots.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "grading/aggregate_limits.h"
#include "grading/archive_rows.h"
#include "grading/combination_sieves.h"
#include "grading/whole_shares.h"

namespace grading {

using session::rigaAssorbimento;
using session::rigaDMax;
using session::rigaMassaVolumica;
using session::rigaModuloFinezza;
using session::SlotAggregati;
using session::slotCombinato;

db::Recordset leggiAggregato(db::Connection& connection, const std::string& codice) {
    db::Recordset rec = connection.query("SELECT * FROM aggregati WHERE codice=?", {codice});
    if (rec.eof()) throw basic::RuntimeError("l'aggregato " + codice + " non è più in archivio");
    return rec;
}

std::string difettoInArchivio(const db::Recordset& record) {
    // An absorption may be missing: the moisture sheet says so when it needs it.
    if (record["massaVolumica"].isNull()) return "un valore non numerico per Massa volumica";
    const bool conAssorbimento = assorbimentoInArchivio(record).has_value();
    const std::pair<const char*, const char*> valori[] = {{"dMax", "Diametro massimo"},
                                                          {"assorbimento", "Assorbimento"},
                                                          {"ModFinezza", "Modulo di finezza"},
                                                          {"massaVolumica", "Massa volumica"}};
    auto numerico = [](const db::Value& v) { return !v.isText() && std::isfinite(v.toDouble()); };
    for (const auto& [colonna, nome] : valori)
        if ((colonna != std::string_view("assorbimento") || conAssorbimento) && !numerico(record[colonna]))
            return std::string("un valore non numerico per ") + nome;
    for (int i = 0; i < numeroVagli; ++i)
        if (!numerico(record[colonnaVaglio(i)])) return "un valore non numerico per i trattenuti cumulativi";
    const std::tuple<const char*, const char*, const LimitiValore&> misure[] = {
        {"assorbimento", "Assorbimento", limitiAssorbimento}, {"massaVolumica", "Massa volumica", limitiMassaVolumica}};
    for (const auto& [colonna, nome, limiti] : misure) {
        if (colonna == std::string_view("assorbimento") && !conAssorbimento) continue;
        const double valore = record[colonna].toDouble();
        if (!entroLimiti(limiti, valore))
            return std::string("un valore non ammesso per ") + nome + " (" + basic::numberText(valore) + "; " +
                   testoLimiti(limiti) + ")";
    }
    return "";
}

std::optional<double> assorbimentoInArchivio(const db::Recordset& record) {
    const db::Value& assorbimento = record["assorbimento"];
    if (assorbimento.isNull() || assorbimento.isText()) return std::nullopt;
    return assorbimento.toDouble();
}

std::string testoAssorbimento(const db::Recordset& record) {
    const std::optional<double> assorbimento = assorbimentoInArchivio(record);
    return assorbimento ? basic::numberText(*assorbimento) : "";
}

void caricaSlot(db::Connection& connection, SlotAggregati& slot, int n, basic::Integer tipoVagli) {
    for (int s = 0; s < n; ++s) {
        const std::string& codice = slot.codiciAggregati.at(static_cast<std::size_t>(s));
        const db::Recordset rec = leggiAggregato(connection, codice);
        // The codes question took the row on the design's sieves, with a
        // figure for each; another program may have stored it anew since, so
        // the sieves combined here are checked again.
        if (serieInArchivio(rec) != tipoVagli)
            throw basic::RuntimeError("l'aggregato " + codice +
                                      " non è più in archivio sulla serie di vagli del progetto");
        for (int i = 0; i < numeroVagli; ++i)
            if (rec[colonnaVaglio(i)].isNull())
                throw basic::RuntimeError("l'aggregato " + codice +
                                          " non ha in archivio tutti i trattenuti cumulativi");
        const double dMax = rec["dMax"].toDouble();
        if (!(dMax > 0)) throw basic::RuntimeError("l'aggregato " + codice + " non ha il diametro massimo");
        auto colonna = [&](int riga) -> double& {
            return slot.vetAggregati[static_cast<std::size_t>(riga)][static_cast<std::size_t>(s)];
        };
        for (int i = 0; i < numeroVagli; ++i) colonna(i) = rec[colonnaVaglio(i)].toDouble();
        colonna(rigaDMax) = dMax;
        colonna(rigaModuloFinezza) = rec["ModFinezza"].toDouble();
        colonna(rigaMassaVolumica) = rec["massaVolumica"].toDouble();
        colonna(rigaAssorbimento) = rec["assorbimento"].toDouble();
    }
}

void ordinaVettori(SlotAggregati& slot, int n) {
    auto& ordine = slot.ordineAggregati;
    const auto& v = slot.vetAggregati;
    for (int j = 0; j <= 6; ++j) ordine[static_cast<std::size_t>(j)] = slotCombinato;

    for (int i = 0; i < n; ++i) {
        // Slot i goes before the first entry that is empty or has a larger
        // Dmax or a larger fineness modulus.
        std::array<basic::Integer, 7> nuovo{};
        std::size_t posto = 0;
        bool collocato = false;
        const auto si = static_cast<std::size_t>(i);
        for (std::size_t j = 0; j < 6; ++j) {
            const basic::Integer b = ordine[j];
            const auto sb = static_cast<std::size_t>(b);
            const bool precede = b != slotCombinato && v[rigaDMax][si] >= v[rigaDMax][sb] &&
                                 v[rigaModuloFinezza][si] >= v[rigaModuloFinezza][sb];
            if (!collocato && !precede) {
                nuovo[posto++] = static_cast<basic::Integer>(i);
                collocato = true;
            }
            nuovo[posto++] = b;
        }
        for (std::size_t j = 0; j < 6; ++j) ordine[j] = nuovo[j];
    }
}

std::array<basic::Integer, 8> masseSSA(const SlotAggregati& slot, int n, basic::Integer qtAggregato) {
    auto posto = [&](int p) { return static_cast<std::size_t>(slot.ordineAggregati.at(static_cast<std::size_t>(p))); };
    std::vector<double> esatte;
    esatte.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int p = 0; p < n; ++p) esatte.push_back(qtAggregato * static_cast<double>(slot.percPeso.at(posto(p))) / 100);
    const std::vector<long long> masse = quoteIntere(esatte, basic::roundHalfUp);
    std::array<basic::Integer, 8> perSlot{};
    for (int p = 0; p < n; ++p) perSlot.at(posto(p)) = basic::toInteger(masse[static_cast<std::size_t>(p)]);
    return perSlot;
}

std::array<basic::Integer, 8> percentualiVolumeDaPeso(const SlotAggregati& slot, int n,
                                                      const std::vector<double>& pesi) {
    auto posto = [&](int p) { return static_cast<std::size_t>(slot.ordineAggregati.at(static_cast<std::size_t>(p))); };
    std::vector<double> volumi;
    double somma = 0;
    for (int p = 0; p < n; ++p) {
        const double densita = slot.vetAggregati[rigaMassaVolumica].at(posto(p));
        volumi.push_back(densita > 0 ? pesi.at(static_cast<std::size_t>(p)) / densita : 0);
        somma += volumi.back();
    }
    for (double& v : volumi) v = somma > 0 ? v / somma * 100 : 0;
    const std::vector<long long> intere = quoteIntere(volumi, basic::roundHalfEven);
    std::array<basic::Integer, 8> perSlot{};
    for (int p = 0; p < n; ++p) perSlot.at(posto(p)) = basic::toInteger(intere[static_cast<std::size_t>(p)]);
    return perSlot;
}

std::vector<basic::Integer> masseSSAInOrdine(const SlotAggregati& slot, int n, basic::Integer qtAggregato) {
    const std::array<basic::Integer, 8> perSlot = masseSSA(slot, n, qtAggregato);
    std::vector<basic::Integer> masse;
    masse.reserve(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p)
        masse.push_back(perSlot.at(static_cast<std::size_t>(slot.ordineAggregati.at(static_cast<std::size_t>(p)))));
    return masse;
}

}  // namespace grading
