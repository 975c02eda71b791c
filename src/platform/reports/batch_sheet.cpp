#include "platform/reports/batch_sheet.h"

#include <utility>

#include "platform/reports/row_text.h"

namespace reports {

namespace {

void composizione(Page& page, const db::Recordset& r) {
    page.text("Composizione per metro cubo", TextStyle::Heading);
    Table table;
    table.widths = {3, 2};
    table.firstColumnBold = true;
    table.rows.push_back({"Cemento", campo(r, "tpoCemento")});
    table.rows.push_back({"Dosaggio di cemento", conUnita(campo(r, "Cemento"), "kg/m³")});
    table.rows.push_back({"Acqua da aggiungere", conUnita(campo(r, "Acqua"), "l/m³")});
    std::string additivi;
    for (const char* name : {"aerante", "ritardante", "accelerante"}) {
        if (const std::string value = campo(r, name); !value.empty()) additivi += (additivi.empty() ? "" : "\n") + value;
    }
    if (const std::string fluid = campo(r, "fluidificante"); !fluid.empty()) {
        std::string line = fluid;
        if (numero(r, "valFluidificante") != 0) line += " (dosaggio " + campo(r, "valFluidificante") + " %)";
        additivi += (additivi.empty() ? "" : "\n") + line;
    }
    table.rows.push_back({"Additivi", additivi.empty() ? "nessuno" : additivi});
    page.table(std::move(table));
}

Table tabellaAggregati(const db::Recordset& header) {
    Table table;
    table.header = {campo(header, "codAggregato"), campo(header, "deAggregato"), campo(header, "DosaggioA") + " (kg/m³)",
                    campo(header, "Assorbimento"), campo(header, "Umidita")};
    table.widths = {2, 4, 2, 2, 2};
    table.aligns = {Align::Left, Align::Left, Align::Right, Align::Right, Align::Right};
    return table;
}

} // namespace

Document batchSheet(db::Recordset rows) {
    Document document;
    document.title = "Composizione del Mix";
    Page& page = document.newPage();
    Table aggregati;
    bool haAggregati = false;
    std::string totale;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (!nullo(rows, "Titolo") && !campo(rows, "Titolo").empty()) {
            document.title = campo(rows, "Titolo");
            page.text(campo(rows, "Titolo"), TextStyle::Title, Align::Center);
        } else if (!nullo(rows, "Acqua")) {
            composizione(page, rows);
        } else if (!nullo(rows, "titoloAgg")) {
            page.text(campo(rows, "titoloAgg"), TextStyle::Heading);
            aggregati = tabellaAggregati(rows);
            haAggregati = true;
        } else if (!nullo(rows, "qtAggreatoTot")) {
            totale = campo(rows, "qtAggreatoTot");
        } else if (!nullo(rows, "codAggregato")) {
            haAggregati = true;
            aggregati.rows.push_back({campo(rows, "codAggregato"), campo(rows, "deAggregato"), campo(rows, "DosaggioA"),
                                      campo(rows, "Assorbimento"), campo(rows, "Umidita")});
        }
    }
    if (haAggregati) page.table(std::move(aggregati));
    if (!totale.empty()) page.space(2).text("Totale aggregati: " + totale + " kg/m³", TextStyle::Heading, Align::Right);
    return document;
}

} // namespace reports
