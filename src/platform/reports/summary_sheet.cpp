#include "platform/reports/summary_sheet.h"

#include <utility>

#include "platform/reports/row_text.h"

namespace reports {

namespace {

using Rows = std::vector<std::vector<std::string>>;

const char* const kNmm = "N/mm²";

// Two columns, caption and value; rows without a value are left out.
Table elenco(const Rows& rows) {
    Table table;
    table.widths = {3, 2};
    table.firstColumnBold = true;
    for (const auto& row : rows)
        if (!row.at(1).empty()) table.rows.push_back(row);
    return table;
}

std::string aggiuntaMinerale(const db::Recordset& r) {
    switch (static_cast<int>(numero(r, "tipoCenere"))) {
    case 1:
    case 2: return "Ceneri volanti";
    case 3:
    case 4: return "Fumo di silice";
    default: return "";
    }
}

std::string richiesta(const std::string& value) {
    return value == "non richiesta" ? value : conUnita(value, kNmm);
}

void requisiti(Page& page, const db::Recordset& r) {
    page.text("Requisiti del calcestruzzo", TextStyle::Heading);
    const std::string agenti = righe(campo(r, "codCompostiScelti"));
    const std::string controllo = campo(r, "controlloTipo");
    page.table(elenco({
        {"Norma di riferimento", campo(r, "tipoNorma")},
        {"Classe di esposizione", campo(r, "classeEsposizione")},
        {"Agenti aggressivi", agenti.empty() ? "nessuno" : agenti},
        {"Resistenza caratteristica richiesta Rck", conUnita(campo(r, "rckRichiesta"), kNmm)},
        {"Provini", campo(r, "provini")},
        {"Controllo di accettazione", controllo.empty() ? "" : "Tipo " + controllo},
        {"Margine del controllo", conUnita(campo(r, "kDelta"), kNmm)},
        {"Resistenza a flessione richiesta", richiesta(campo(r, "resistenzaFlessioneRic"))},
        {"Resistenza a trazione richiesta", richiesta(campo(r, "resistenzaTrazioneRic"))},
        {"Impermeabilità", campo(r, "impermeabilita")},
        {"Classe di consistenza al getto", campo(r, "classeConsistenza")},
        {"Tempo di trasporto", campo(r, "tempoTrasporto")},
        {"Temperatura durante il trasporto", campo(r, "temperaturaTrasporto")},
    }));
}

void vapore(Page& page, const db::Recordset& r) {
    if (campo(r, "prestagionatura").empty()) return;
    page.text("Maturazione a vapore", TextStyle::Heading);
    page.table(elenco({
        {"Prestagionatura", campo(r, "prestagionatura")},
        {"Velocità di riscaldamento", campo(r, "velocitaRiscaldamento")},
        {"Temperatura di regime", campo(r, "temperaturaRegime")},
    }));
    Table resistenze;
    resistenze.header = {"Resistenza (N/mm²)", "18 ore", "1 giorno", "3 giorni", "7 giorni", "28 giorni"};
    resistenze.widths = {3, 1, 1, 1, 1, 1};
    resistenze.aligns = {Align::Left, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right};
    resistenze.rows.push_back({"Richiesta", campo(r, "rcmv18sel"), campo(r, "rcmv1sel"), campo(r, "rcmv3sel"),
                               campo(r, "rcmv7sel"), campo(r, "rcmv28sel")});
    resistenze.rows.push_back({"Prevista", campo(r, "rcmv18"), campo(r, "rcmv1"), campo(r, "rcmv3"),
                               campo(r, "rcmv7"), campo(r, "rcmv28")});
    page.space(2).table(std::move(resistenze));
}

std::string additivi(const db::Recordset& r) {
    std::string lines;
    auto add = [&lines](const std::string& line) {
        if (line.empty()) return;
        if (!lines.empty()) lines += "\n";
        lines += line;
    };
    add(campo(r, "aerante"));
    if (const std::string fluid = campo(r, "fluidificanti"); !fluid.empty()) {
        std::string line = fluid;
        if (numero(r, "valRidfluidificante") != 0)
            line += " (riduzione d'acqua " + campo(r, "valRidfluidificante") + " %)";
        add(line);
    }
    add(campo(r, "accelerante"));
    if (const std::string ritardante = campo(r, "ritardante"); !ritardante.empty())
        add(ritardante + " " + conUnita(campo(r, "valRitardante"), "%"));
    return lines.empty() ? "nessuno" : lines;
}

void composizione(Page& page, const db::Recordset& r) {
    page.text("Composizione per metro cubo", TextStyle::Heading);
    std::string aggregati = campo(r, "tipoAggregati");
    if (const std::string dmax = campo(r, "dmax"); !dmax.empty()) aggregati += ", Dmax " + dmax;
    page.table(elenco({
        {"Cemento", campo(r, "tipoClasseCemento")},
        {"Dosaggio di cemento", conUnita(campo(r, "cemento"), "kg/m³")},
        {"Aggiunta minerale", aggiuntaMinerale(r)},
        {"Acqua", conUnita(campo(r, "acqua"), "l/m³")},
        {"Rapporto acqua/cemento", campo(r, "rapportoAC")},
        {"Aggregati", aggregati},
        {"Massa volumica degli aggregati", campo(r, "massaVolumica")},
        {"Dosaggio degli aggregati", conUnita(campo(r, "aggregati"), "kg/m³")},
        {"Aria inglobata o intrappolata", conUnita(campo(r, "aria"), "%")},
        {"Abbassamento al cono al confezionamento", conUnita(campo(r, "classeConsistenzaMiscela"), "cm")},
        {"Additivi", additivi(r)},
    }));
}

std::string seNonZero(const db::Recordset& r, const std::string& name, const std::string& unit) {
    return numero(r, name) == 0 ? "" : conUnita(campo(r, name), unit);
}

void prestazioni(Page& page, const db::Recordset& r) {
    page.text("Prestazioni previste", TextStyle::Heading);
    page.table(elenco({
        {"Resistenza caratteristica cubica Rck", conUnita(campo(r, "rckFinale"), kNmm)},
        {"Resistenza caratteristica cilindrica fck", conUnita(campo(r, "fck"), kNmm)},
        {"Resistenza a flessione", seNonZero(r, "resistenzaFlessione", kNmm)},
        {"Resistenza a trazione", seNonZero(r, "resistenzaTrazione", kNmm)},
        {"Modulo elastico secante", conUnita(campo(r, "ModuloElasticoSec"), kNmm)},
        {"Modulo elastico a 28 giorni", conUnita(campo(r, "ModuloEuro28g"), kNmm)},
        {"Ritiro standard", seNonZero(r, "ritiroStandard", "µm/m")},
        {"Innalzamento massimo di temperatura", seNonZero(r, "maxRiscaldamento", "°C")},
    }));
    Table eta;
    eta.header = {"Resistenza (N/mm²)", "1 giorno", "3 giorni", "7 giorni", "28 giorni"};
    eta.widths = {3, 1, 1, 1, 1};
    eta.aligns = {Align::Left, Align::Right, Align::Right, Align::Right, Align::Right};
    eta.rows.push_back({"a 20 °C", campo(r, "rck1"), campo(r, "rck3"), campo(r, "rck7"), campo(r, "rck28")});
    eta.rows.push_back({"a 5 °C", campo(r, "modTemp1gg5"), campo(r, "modTemp3gg5"), campo(r, "modTemp7gg5"),
                        campo(r, "modTemp28gg5")});
    eta.rows.push_back({"a 35 °C", campo(r, "modTemp1gg35"), campo(r, "modTemp3gg35"), campo(r, "modTemp7gg35"),
                        campo(r, "modTemp28gg35")});
    page.space(2).table(std::move(eta));

    if (numero(r, "giorniScassero") >= 1) {
        page.text("Disarmo", TextStyle::Heading);
        page.table(elenco({
            {"Resistenza richiesta al disarmo", conUnita(campo(r, "rckScassero"), kNmm)},
            {"Giorni al disarmo", campo(r, "giorniScassero")},
            {"Temperatura", conUnita(campo(r, "temperaturaScassero"), "°C")},
        }));
    }
}

} // namespace

Document summarySheet(db::Recordset rows) {
    Document document;
    document.title = "Informazioni Riepilogative";
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        Page& page = document.newPage();
        page.text("INFORMAZIONI RIEPILOGATIVE", TextStyle::Title, Align::Center);
        page.text("Mix Design: " + campo(rows, "NOMEMIX"), TextStyle::Subtitle, Align::Center);
        requisiti(page, rows);
        vapore(page, rows);
        composizione(page, rows);
        prestazioni(page, rows);
        if (document.pages.size() == 1) document.title += " - " + campo(rows, "NOMEMIX");
    }
    return document;
}

} // namespace reports
