/*
 * Works out the figures both sheets print: today's date, the binder split from the cement mass and
 * the addition code, and the admixtures with kg from their doses.
 */
#include "sheets/mix_figures.h"

#include <chrono>
#include <ctime>
#include <span>
#include <string>

#include "rules/admixture_products.h"
#include "rules/mix_quantities.h"

namespace sheets {

namespace {

// The products a design may name.
std::span<const reports::Prodotto> prodotti() {
    // Built once, on first call, from the rules' admixture products, turning the code into a
    // string and the reductions into double.
    static const std::vector<reports::Prodotto> elenco = [] {
        std::vector<reports::Prodotto> tutti;
        for (const rules::ProdottoAdditivo& p : rules::prodottiAdditivi())
            tutti.push_back({std::string(p.codice), p.tipo, static_cast<double>(p.riduzioneAcqua),
                             static_cast<double>(p.riduzionePerdita)});
        return tutti;
    }();
    return elenco;
}

}  // namespace

reports::DatiFogli datiFogli() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r is POSIX; the date is in local time.
    localtime_r(&now, &local);
    char text[16];
    // The ten characters plus terminator fit in the 16-byte buffer.
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return {text};
}

reports::Legante legante(double qtCemento, basic::Integer CenereOFumo) {
    const rules::MasseLegante masse = rules::masseLegante(qtCemento, CenereOFumo);
    return {masse.cemento, masse.aggiunta, masse.codice};
}

std::vector<reports::Additivo> additivi(const reports::AdditiviMix& mix, double cemento) {
    std::vector<reports::Additivo> elenco = reports::elencoAdditivi(mix, prodotti());
    for (reports::Additivo& a : elenco)
        if (a.dose) a.chili = rules::chiliAdditivo(*a.dose, cemento);
    return elenco;
}

}  // namespace sheets
