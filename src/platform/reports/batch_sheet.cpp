#include "platform/reports/batch_sheet.h"

#include <optional>
#include <utility>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/row_text.h"

namespace reports {

namespace {

struct Impasto {
    double acqua = 0;  // water to add, l/m³
    std::string tipoCemento;
};

struct Aggregato {
    std::string codice, nome;
    std::optional<double> assorbimento;
    std::optional<std::string> umidita;  // as typed; none where no moisture was typed
    double daPesare = 0;                 // kg/m³, as it goes into the batch
    std::optional<double> secco;         // kg/m³, when it is known
};

// A box holding anything, blanks alone included, was typed: the batch step
// counts it by its leading number.
Aggregato aggregato(const db::Recordset& r, std::optional<double> secco) {
    Aggregato a{campo(r, "codAggregato"), campo(r, "deAggregato"),
                assorbimentoRiga(r),      std::nullopt,
                numero(r, "DosaggioA"),   secco};
    if (const std::string umidita = r.field("Umidita").toText(); !umidita.empty()) a.umidita = umidita;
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
        table.rows.push_back({a.codice, a.nome, a.assorbimento ? cifra(*a.assorbimento) : kNessuno,
                              a.umidita ? cifra(basic::valComma(*a.umidita)) : "s.s.a.",
                              a.secco ? cifra(*a.secco) : kNessuno, cifra(a.daPesare)});
        if (a.secco) secca += *a.secco;
        else tuttiSecchi = false;
    }
    table.rows.push_back({"Totale", "", "", "", tuttiSecchi ? cifra(secca) : kNessuno, totale});
    return table;
}

double chiliAdditivi(const std::vector<Additivo>& elenco) {
    double chili = 0;
    for (const Additivo& a : elenco)
        if (a.chili) chili += *a.chili;
    return chili;
}

}  // namespace

RigaDosaggi tipoRiga(const db::Recordset& row) {
    if (!campo(row, "Titolo").empty()) return RigaDosaggi::titolo;
    if (!nullo(row, "Acqua")) return RigaDosaggi::impasto;
    if (!nullo(row, "titoloAgg")) return RigaDosaggi::intestazione;
    if (!nullo(row, "qtAggreatoTot")) return RigaDosaggi::totale;
    if (!nullo(row, "codAggregato")) return RigaDosaggi::aggregato;
    return RigaDosaggi::altra;
}

std::optional<double> assorbimentoRiga(const db::Recordset& row) {
    const std::string assorbimento = campo(row, "Assorbimento");
    if (assorbimento.empty()) return std::nullopt;
    return basic::valComma(assorbimento);
}

Document batchSheet(db::Recordset rows, const DatiFogli& dati, const ProgettoImpasto& progetto) {
    Document document;
    document.title = "Composizione del Mix";
    std::optional<Impasto> impasto;
    std::string titoloAggregati, totale;
    double massaAggregati = 0;
    std::vector<Aggregato> aggregati;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        switch (tipoRiga(rows)) {
        case RigaDosaggi::titolo: document.title = campo(rows, "Titolo"); break;
        case RigaDosaggi::impasto:
            impasto =
                Impasto{numero(rows, "Acqua"), progetto.cemento.empty() ? campo(rows, "tpoCemento") : progetto.cemento};
            break;
        case RigaDosaggi::intestazione: titoloAggregati = campo(rows, "titoloAgg"); break;
        case RigaDosaggi::totale:
            totale = cifra(rows, "qtAggreatoTot");
            massaAggregati = numero(rows, "qtAggreatoTot");
            break;
        case RigaDosaggi::aggregato: {
            const std::size_t riga = aggregati.size();
            aggregati.push_back(
                aggregato(rows, riga < progetto.masseSecche.size() ? progetto.masseSecche[riga] : std::nullopt));
            break;
        }
        case RigaDosaggi::altra: break;
        }
    }

    Page& page = document.newPage();
    page.text("COMPOSIZIONE DEL MIX", TextStyle::Title, Align::Center);
    page.text(document.title, TextStyle::Subtitle, Align::Center);
    Table intestazione;
    intestazione.widths = {3, 2};
    intestazione.firstColumnBold = true;
    // The name as every sheet prints its fields, without blanks at either end.
    intestazione.rows = {{"Mix Design", basic::trim(progetto.nome)}, {"Data", dati.data}};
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
    if (progetto.additivi.empty()) page.text("nessuno");
    else page.table(tabellaAdditivi(progetto.additivi));

    page.text(titoloAggregati.empty() ? "Aggregati" : titoloAggregati, TextStyle::Heading);
    page.table(tabellaAggregati(aggregati, totale));

    const double massa = totaleLegante + impasto->acqua + massaAggregati + chiliAdditivi(progetto.additivi);
    page.space(2).text("Massa totale per metro cubo: " + conUnita(cifra(massa), kKgM3), TextStyle::Heading,
                       Align::Right);
    return document;
}

}  // namespace reports
