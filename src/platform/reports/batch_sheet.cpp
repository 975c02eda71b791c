#include "platform/reports/batch_sheet.h"

#include <optional>
#include <utility>

#include "platform/basic/numbers.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/row_text.h"

namespace reports {

namespace {

struct Impasto {
    double acqua = 0;  // water to add, l/m³
    std::string tipoCemento;
    std::vector<Additivo> additivi;
};

struct Aggregato {
    std::string codice, nome, assorbimento;
    std::optional<std::string> umidita;  // as typed; none where no moisture was typed
    double daPesare = 0;                 // kg/m³, as it goes into the batch
    std::optional<double> secco;         // kg/m³, when the absorption is known
};

// The dry mass of an aggregate from its saturated surface-dry mass, which
// holds its absorption: the same whatever the moisture it is weighed at.
double massaSecca(double ssa, double assorbimento) { return basic::roundHalfEven(ssa * 100 / (100 + assorbimento)); }

// A box holding anything, blanks alone included, was typed: the batch step
// counts it by its leading number.
Aggregato aggregato(const db::Recordset& r, std::optional<double> ssa) {
    Aggregato a{campo(r, "codAggregato"), campo(r, "deAggregato"),
                campo(r, "Assorbimento"), std::nullopt,
                numero(r, "DosaggioA"),   std::nullopt};
    if (const std::string umidita = r.field("Umidita").toText(); !umidita.empty()) a.umidita = umidita;
    if (ssa && !a.assorbimento.empty()) a.secco = massaSecca(*ssa, basic::valComma(a.assorbimento));
    return a;
}

Table tabellaAggregati(const std::vector<Aggregato>& aggregati, const std::string& totale) {
    Table table;
    table.header = {
        "Codice", "Nome", "Assorbimento (%)", "Umidità (%)", "Massa secca (kg/m³)", "Massa da pesare (kg/m³)"};
    table.widths = {2, 3, 2, 2, 2.2, 2.2};
    table.aligns = {Align::Left, Align::Left, Align::Right, Align::Right, Align::Right, Align::Right};
    double secca = 0;
    bool tuttiSecchi = true;
    for (const Aggregato& a : aggregati) {
        const std::string assorbimento = a.assorbimento.empty() ? kNessuno : cifra(basic::valComma(a.assorbimento));
        table.rows.push_back({a.codice, a.nome, assorbimento, a.umidita ? cifra(basic::valComma(*a.umidita)) : "s.s.a.",
                              a.secco ? cifra(*a.secco) : kNessuno, cifra(a.daPesare)});
        if (a.secco) secca += *a.secco;
        else tuttiSecchi = false;
    }
    table.rows.push_back({"Totale", "", "", "", tuttiSecchi ? cifra(secca) : kNessuno, totale});
    return table;
}

std::vector<Additivo> additivi(const db::Recordset& mix, const ProgettoImpasto& progetto, const DatiFogli& dati) {
    const AdditiviMix a{!campo(mix, "aerante").empty(),  campo(mix, "fluidificante"),
                        numero(mix, "valFluidificante"), campo(mix, "ritardante").empty() ? "" : progetto.ritardante,
                        progetto.doseRitardante,         !campo(mix, "accelerante").empty()};
    return elencoAdditivi(a, dati.prodotti);
}

double chiliAdditivi(const std::vector<Additivo>& elenco, double cemento) {
    double chili = 0;
    for (const Additivo& a : elenco)
        if (a.dose) chili += chiliAdditivo(*a.dose, cemento);
    return chili;
}

}  // namespace

bool rigaImpasto(const db::Recordset& row) { return campo(row, "Titolo").empty() && !nullo(row, "Acqua"); }

Document batchSheet(db::Recordset rows, const DatiFogli& dati, const ProgettoImpasto& progetto) {
    Document document;
    document.title = "Composizione del Mix";
    std::optional<Impasto> impasto;
    std::string titoloAggregati, totale;
    double massaAggregati = 0;
    std::vector<Aggregato> aggregati;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (!campo(rows, "Titolo").empty()) document.title = campo(rows, "Titolo");
        else if (rigaImpasto(rows))
            impasto =
                Impasto{numero(rows, "Acqua"), progetto.cemento.empty() ? campo(rows, "tpoCemento") : progetto.cemento,
                        additivi(rows, progetto, dati)};
        else if (!nullo(rows, "titoloAgg")) titoloAggregati = campo(rows, "titoloAgg");
        else if (!nullo(rows, "qtAggreatoTot")) {
            totale = cifra(rows, "qtAggreatoTot");
            massaAggregati = numero(rows, "qtAggreatoTot");
        } else if (!nullo(rows, "codAggregato")) {
            const std::size_t riga = aggregati.size();
            aggregati.push_back(aggregato(
                rows, riga < progetto.masseSSA.size() ? std::optional<double>(progetto.masseSSA[riga]) : std::nullopt));
        }
    }

    Page& page = document.newPage();
    page.text("COMPOSIZIONE DEL MIX", TextStyle::Title, Align::Center);
    page.text(document.title, TextStyle::Subtitle, Align::Center);
    Table intestazione;
    intestazione.widths = {3, 2};
    intestazione.firstColumnBold = true;
    intestazione.rows = {{"Mix Design", progetto.nome}, {"Data", dati.data}};
    page.table(std::move(intestazione));
    if (!impasto) return document;

    const Legante& legante = progetto.legante;
    const double totaleLegante = legante.cemento + legante.aggiunta;
    Table dosi;
    dosi.widths = {3, 2};
    dosi.firstColumnBold = true;
    dosi.rows = righeLegante(legante, impasto->tipoCemento);
    dosi.rows.push_back({"Acqua di progetto", conUnita(cifra(progetto.acquaProgetto), "l/m³")});
    dosi.rows.push_back({"Acqua da aggiungere", conUnita(cifra(impasto->acqua), "l/m³")});
    dosi.rows.push_back({"Acqua portata dall'umidità degli aggregati",
                         conUnita(cifra(progetto.acquaProgetto - impasto->acqua), "l/m³")});
    page.text("Composizione per metro cubo", TextStyle::Heading);
    page.table(std::move(dosi));

    page.text("Additivi", TextStyle::Heading);
    if (impasto->additivi.empty()) page.text("nessuno");
    else page.table(tabellaAdditivi(impasto->additivi, legante.cemento));

    page.text(titoloAggregati.empty() ? "Aggregati" : titoloAggregati, TextStyle::Heading);
    page.table(tabellaAggregati(aggregati, totale));

    const double massa =
        totaleLegante + impasto->acqua + massaAggregati + chiliAdditivi(impasto->additivi, legante.cemento);
    page.space(2).text("Massa totale per metro cubo: " + conUnita(cifra(massa), kKgM3), TextStyle::Heading,
                       Align::Right);
    return document;
}

}  // namespace reports
