/*
 * Builds a mix's admixture list and turns it into a report table. An AdditiviMix is filled either
 * from a RigaRiepilogo, whose text fields are trimmed and whose doses are parsed, or from an
 * ImpastoDosaggi. elencoAdditivi then looks each named product up by code to get its type and
 * savings note, and tabellaAdditivi lays the list out in five columns.
 */
#include "platform/reports/admixture_rows.h"

#include <algorithm>

#include "platform/basic/text.h"
#include "platform/reports/row_text.h"

namespace reports {

namespace {

// What the product saves: "riduzione d'acqua 20 %, della perdita di
// lavorabilità 50 %".
std::string risparmio(const Prodotto& p) {
    std::string nota;
    // A value of zero or less leaves its part out. With riduzioneAcqua 0 and riduzionePerdita 50
    // the note is "riduzione della perdita di lavorabilità 50 %"; with both at zero it is "".
    if (p.riduzioneAcqua > 0) nota = "riduzione d'acqua " + cifra(p.riduzioneAcqua) + " %";
    if (p.riduzionePerdita > 0)
        nota += (nota.empty() ? "riduzione " : ", ") + std::string("della perdita di lavorabilità ") +
                cifra(p.riduzionePerdita) + " %";
    return nota;
}

const Prodotto* prodotto(const std::string& codice, std::span<const Prodotto> prodotti) {
    // The first product whose code matches exactly, or nullptr; callers then fall back to a
    // generic type and no note.
    const auto trovato =
        std::find_if(prodotti.begin(), prodotti.end(), [&](const Prodotto& p) { return p.codice == codice; });
    return trovato == prodotti.end() ? nullptr : &*trovato;
}

}  // namespace

AdditiviMix additiviRiepilogo(const RigaRiepilogo& r) {
    // The air entrainer and the accelerator become flags that are true when their trimmed text is
    // not empty.
    return {!basic::trim(r.aerante).empty(), basic::trim(r.fluidificanti), numero(r.valfluidificante),
            basic::trim(r.ritardante),       numero(r.valRitardante),      !basic::trim(r.accelerante).empty()};
}

AdditiviMix additiviImpasto(const ImpastoDosaggi& impasto, const std::string& ritardante, double doseRitardante) {
    // Without the batch's retarder flag the code is left empty, so elencoAdditivi lists no
    // retarder even though the dose is passed on.
    return {impasto.aerante, impasto.fluidificante, impasto.doseFluidificante, impasto.ritardante ? ritardante : "",
            doseRitardante,  impasto.accelerante};
}

std::vector<Additivo> elencoAdditivi(const AdditiviMix& mix, std::span<const Prodotto> prodotti) {
    std::vector<Additivo> elenco;
    // Rows always come in this order: air entrainer, reducer, retarder, accelerator.
    if (mix.aerante) elenco.push_back({"Aerante", "", std::nullopt, std::nullopt, ""});
    if (!mix.riduttore.empty()) {
        const Prodotto* p = prodotto(mix.riduttore, prodotti);
        elenco.push_back(
            {p ? p->tipo : "Fluidificante", mix.riduttore, mix.doseRiduttore, std::nullopt, p ? risparmio(*p) : ""});
    }
    // A retarder saves no water, and the slump loss it saves gives way to an
    // acrylic water reducer dosed with it: no note.
    if (!mix.ritardante.empty() && mix.ritardante != mix.riduttore) {
        // A retarder with the same code as the reducer already has its row and is not listed
        // again.
        const Prodotto* p = prodotto(mix.ritardante, prodotti);
        elenco.push_back({p ? p->tipo : "Ritardante", mix.ritardante, mix.doseRitardante, std::nullopt, ""});
    }
    if (mix.accelerante) elenco.push_back({"Accelerante", "", std::nullopt, std::nullopt, ""});
    return elenco;
}

Table tabellaAdditivi(const std::vector<Additivo>& additivi) {
    Table table;
    table.header = {"Additivo", "Prodotto", "% sul cemento", "kg/m³", "Note"};
    table.widths = {2, 2, 2, 2, 3};
    table.aligns = {Align::Left, Align::Left, Align::Right, Align::Right, Align::Left};
    // Where the design gives no dose, it is set at the plant.
    for (const Additivo& a : additivi)
        table.rows.push_back(
            {a.tipo, a.prodotto, a.dose ? cifra(*a.dose) : kNessuno, a.chili ? cifra(*a.chili) : kNessuno, a.nota});
    return table;
}

}  // namespace reports
