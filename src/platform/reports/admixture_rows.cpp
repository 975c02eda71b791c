#include "platform/reports/admixture_rows.h"

#include <algorithm>

#include "platform/basic/numbers.h"
#include "platform/reports/row_text.h"

namespace reports {

namespace {

// What the product saves: "riduzione d'acqua 20 %, della perdita di
// lavorabilità 50 %".
std::string risparmio(const Prodotto& p) {
    std::string nota;
    if (p.riduzioneAcqua > 0) nota = "riduzione d'acqua " + cifra(p.riduzioneAcqua) + " %";
    if (p.riduzionePerdita > 0)
        nota += (nota.empty() ? "riduzione " : ", ") + std::string("della perdita di lavorabilità ") +
                cifra(p.riduzionePerdita) + " %";
    return nota;
}

const Prodotto* prodotto(const std::string& codice, std::span<const Prodotto> prodotti) {
    const auto trovato =
        std::find_if(prodotti.begin(), prodotti.end(), [&](const Prodotto& p) { return p.codice == codice; });
    return trovato == prodotti.end() ? nullptr : &*trovato;
}

}  // namespace

std::vector<Additivo> elencoAdditivi(const AdditiviMix& mix, std::span<const Prodotto> prodotti) {
    std::vector<Additivo> elenco;
    if (mix.aerante) elenco.push_back({"Aerante", "", std::nullopt, ""});
    if (!mix.riduttore.empty()) {
        const Prodotto* p = prodotto(mix.riduttore, prodotti);
        elenco.push_back({p ? p->tipo : "Fluidificante", mix.riduttore, mix.doseRiduttore, p ? risparmio(*p) : ""});
    }
    // A retarder saves no water, and the slump loss it saves gives way to an
    // acrylic water reducer dosed with it: no note.
    if (!mix.ritardante.empty() && mix.ritardante != mix.riduttore) {
        const Prodotto* p = prodotto(mix.ritardante, prodotti);
        elenco.push_back({p ? p->tipo : "Ritardante", mix.ritardante, mix.doseRitardante, ""});
    }
    if (mix.accelerante) elenco.push_back({"Accelerante", "", std::nullopt, ""});
    return elenco;
}

double chiliAdditivo(double dose, double cemento) { return basic::roundHalfUp(dose * cemento) / 100; }

Table tabellaAdditivi(const std::vector<Additivo>& additivi, double cemento) {
    Table table;
    table.header = {"Additivo", "Prodotto", "% sul cemento", "kg/m³", "Note"};
    table.widths = {2, 2, 2, 2, 3};
    table.aligns = {Align::Left, Align::Left, Align::Right, Align::Right, Align::Left};
    for (const Additivo& a : additivi) {
        // Where the design gives no dose, it is set at the plant.
        std::string percentuale = kNessuno, chili = kNessuno;
        if (a.dose) {
            percentuale = cifra(*a.dose);
            chili = cifra(chiliAdditivo(*a.dose, cemento));
        }
        table.rows.push_back({a.tipo, a.prodotto, percentuale, chili, a.nota});
    }
    return table;
}

}  // namespace reports
