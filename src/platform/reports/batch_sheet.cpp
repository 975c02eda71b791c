/*
 * Lays out the batch sheet for one cubic metre from the rows of table dosaggi and the design's
 * figures. The title and the table of design name and date come first in every case. Only with
 * rows do the binder and water table, the admixtures, the aggregate table and the total mass
 * follow. Aggregate rows take the design's dry masses by position.
 */
#include "platform/reports/batch_sheet.h"

#include <optional>
#include <utility>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/row_text.h"

namespace reports {

namespace {

// An aggregate row ready to print. Code and name are trimmed, the absorption is read as a number
// and the moisture is kept as its raw text.
struct Aggregato {
    std::string codice, nome;
    std::optional<double> assorbimento;
    std::optional<std::string> umidita;  // as typed; none where no moisture was typed
    double daPesare = 0;                 // kg/m³, as it goes into the batch
    std::optional<double> secco;         // kg/m³, when it is known
};

// The fields as every sheet prints them, without blanks at either end. A
// box holding anything, blanks alone included, was typed: the batch step
// counts it by its leading number.
Aggregato aggregato(const AggregatoDosaggi& a, std::optional<double> secco) {
    Aggregato riga{basic::trim(a.codice), basic::trim(a.nome),          assorbimento(a),
                   std::nullopt,          static_cast<double>(a.massa), secco};
    // An empty box leaves the moisture at none, which the table prints as "s.s.a."; a typed text
    // is kept untrimmed.
    if (!a.umidita.empty()) riga.umidita = a.umidita;
    return riga;
}

// The last row is the total. The dry total appears only when every aggregate has a dry mass: 800
// and 1000 give 1800, and one unknown gives the dash. The mass to weigh is the sheet's own total,
// passed in as text. An empty list gives a dry total of 0.
Table tabellaAggregati(const std::vector<Aggregato>& aggregati, const std::string& totale) {
    Table table;
    table.header = {
        "Codice", "Nome", "Assorbimento (%)", "Umidità (%)", "Massa secca (kg/m³)", "Massa da pesare (kg/m³)"};
    table.widths = {2, 3, 2, 2, 2.2, 2.2};
    table.aligns = {Align::Left, Align::Left, Align::Right, Align::Right, Align::Right, Align::Right};
    double secca = 0;
    bool tuttiSecchi = true;
    for (const Aggregato& a : aggregati) {
        table.rows.push_back({a.codice, a.nome, a.assorbimento ? cifra(*a.assorbimento) : kNessuno,
                              a.umidita ? cifra(basic::valComma(*a.umidita)) : "s.s.a.",
                              a.secco ? cifra(*a.secco) : kNessuno, cifra(a.daPesare)});
        if (a.secco) secca += *a.secco;
        else tuttiSecchi = false;
    }
    table.rows.push_back({"Totale", "", "", "", tuttiSecchi ? cifra(secca) : kNessuno, totale});
    return table;
}

// Admixtures without kg add nothing, and an empty list gives 0.
double chiliAdditivi(const std::vector<Additivo>& elenco) {
    double chili = 0;
    for (const Additivo& a : elenco)
        if (a.chili) chili += *a.chili;
    return chili;
}

}  // namespace

std::optional<double> assorbimento(const AggregatoDosaggi& aggregato) {
    const std::string testo = basic::trim(aggregato.assorbimento);
    // A box of blanks alone counts as no absorption, not as 0.
    if (testo.empty()) return std::nullopt;
    return basic::valComma(testo);
}

Document batchSheet(const std::optional<FoglioDosaggi>& foglio, const DatiFogli& dati,
                    const ProgettoImpasto& progetto) {
    Document document;
    document.title = "Composizione del Mix";
    // A missing sheet or a blank title keeps "Composizione del Mix".
    if (foglio && !basic::trim(foglio->titolo).empty()) document.title = basic::trim(foglio->titolo);

    Page& page = document.newPage();
    page.text("COMPOSIZIONE DEL MIX", TextStyle::Title, Align::Center);
    page.text(document.title, TextStyle::Subtitle, Align::Center);
    Table intestazione;
    intestazione.widths = {3, 2};
    intestazione.firstColumnBold = true;
    // The name as every sheet prints its fields, without blanks at either end.
    intestazione.rows = {{"Mix Design", basic::trim(progetto.nome)}, {"Data", dati.data}};
    page.table(std::move(intestazione));
    if (!foglio) return document;
    const ImpastoDosaggi& impasto = foglio->impasto;
    const auto acqua = static_cast<double>(impasto.acqua);
    std::vector<Aggregato> aggregati;
    for (const AggregatoDosaggi& a : foglio->aggregati) {
        const std::size_t riga = aggregati.size();
        // Dry masses pair with aggregate rows by position. Rows beyond the list get none, so their
        // dry mass prints as the dash.
        aggregati.push_back(
            aggregato(a, riga < progetto.masseSecche.size() ? progetto.masseSecche[riga] : std::nullopt));
    }

    const Legante& legante = progetto.legante;
    const double totaleLegante = legante.cemento + legante.aggiunta;
    Table dosi;
    dosi.widths = {3, 2};
    dosi.firstColumnBold = true;
    // The design's cement type comes first; the mix row's trimmed type is used only when the
    // design gives none.
    dosi.rows = righeLegante(legante, progetto.cemento.empty() ? basic::trim(impasto.tipoCemento) : progetto.cemento);
    dosi.rows.push_back({"Acqua di progetto", conUnita(cifra(progetto.acquaProgetto), "l/m³")});
    dosi.rows.push_back({"Acqua da aggiungere", conUnita(cifra(acqua), "l/m³")});
    // The design water minus the water to add: 180 and 150 give 30 l/m³. It comes out negative
    // when more water is added than designed.
    dosi.rows.push_back(
        {"Acqua portata dall'umidità degli aggregati", conUnita(cifra(progetto.acquaProgetto - acqua), "l/m³")});
    page.text("Composizione per metro cubo", TextStyle::Heading);
    page.table(std::move(dosi));

    page.text("Additivi", TextStyle::Heading);
    if (progetto.additivi.empty()) page.text("nessuno");
    else page.table(tabellaAdditivi(progetto.additivi));

    const std::string titoloAggregati = basic::trim(foglio->titoloAggregati);
    page.text(titoloAggregati.empty() ? "Aggregati" : titoloAggregati, TextStyle::Heading);
    page.table(tabellaAggregati(aggregati, cifra(foglio->totale)));

    // Binder 350 + 0, water to add 150, aggregates 1850 and admixtures 3.5 kg give 2353.5. The sum
    // counts the sheet's aggregate total, not the dry masses.
    const double massa = totaleLegante + acqua + foglio->totale + chiliAdditivi(progetto.additivi);
    page.space(2).text("Massa totale per metro cubo: " + conUnita(cifra(massa), kKgM3), TextStyle::Heading,
                       Align::Right);
    return document;
}

}  // namespace reports
