#include "platform/reports/grading_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/basic/numbers.h"
#include "platform/reports/row_text.h"

namespace reports {

namespace {

struct SeriesLayout {
    const char* caption;
    double finest;    // mm
    double coarsest;  // mm
};

SeriesLayout layout(SieveSeries series) {
    if (series == SieveSeries::Astm) return {"Serie di vagli ASTM", 0.075, 100};
    return {"Serie di vagli UNI EN", 0.063, 160};
}

// Percentages to one decimal, as a chart table reads them.
std::string percentuale(double value) { return basic::numberText(std::round(value * 10) / 10); }

bool riga(const db::Recordset& r, int ordine) { return static_cast<int>(numero(r, "Ordine")) == ordine; }

void intestazione(Page& page, const db::Recordset& r) {
    Table table;
    table.header = {"Rapporto a/c", "Acqua (l/m³)", "Cemento (kg/m³)", "Aggregati (kg/m³)"};
    table.rows.push_back(
        {campo(r, "CodiceAggregato"), campo(r, "QtAggregato"), campo(r, "QtAggregatoPeso"), campo(r, "Peso")});
    table.aligns = {Align::Center, Align::Center, Align::Center, Align::Center};
    page.table(std::move(table));
}

// The aggregate detail: text rows in place, code rows gathered into one
// table whose first row is its heading.
class Dettaglio {
public:
    explicit Dettaglio(Page& page) : page_(page) {}

    void add(const db::Recordset& r) {
        if (nullo(r, "CodiceAggregato")) {
            flush();
            const std::string text = campo(r, "descrizione");
            if (text.empty()) page_.space(2);
            else page_.text(text, text == "DETTAGLIO DEGLI AGGREGATI" ? TextStyle::Heading : TextStyle::Body);
            return;
        }
        std::vector<std::string> cells{campo(r, "CodiceAggregato"), campo(r, "QtAggregato"),
                                       campo(r, "QtAggregatoPeso"), campo(r, "Peso")};
        if (!open_) {
            table_ = Table{};
            table_.widths = {3, 2, 2, 2};
            table_.aligns = {Align::Left, Align::Right, Align::Right, Align::Right};
            if (cells[3].ends_with(" in")) cells[3] += " kg/m³";  // "Peso in " names no unit
            table_.header = std::move(cells);
            open_ = true;
        } else {
            table_.rows.push_back(std::move(cells));
        }
    }

    void flush() {
        if (open_) page_.table(std::move(table_));
        open_ = false;
    }

private:
    Page& page_;
    Table table_;
    bool open_ = false;
};

} // namespace

const char* reportName(SieveSeries series) { return series == SieveSeries::Astm ? "curva2" : "curva"; }

Document gradingChart(db::Recordset rows, SieveSeries series) {
    const SeriesLayout sieves = layout(series);
    Document document;
    Page& page = document.newPage();
    std::string nome;
    std::string curva;
    Series ideale{"Curva ideale", {}, LineStyle::Dashed, false};
    Series combinata{"Curva combinata", {}, LineStyle::Solid, true};
    Table vagli;
    vagli.widths = {2, 2, 2, 2};
    vagli.aligns = {Align::Right, Align::Right, Align::Right, Align::Right};

    Dettaglio dettaglio(page);
    rows.moveFirst();
    if (!rows.eof()) {
        nome = campo(rows, "Nome");
        page.text("CURVA GRANULOMETRICA", TextStyle::Title, Align::Center);
        page.text("Mix Design: " + nome + " - " + sieves.caption, TextStyle::Subtitle, Align::Center);
    }
    for (; !rows.eof(); rows.moveNext()) {
        if (riga(rows, 1)) {
            intestazione(page, rows);
        } else if (riga(rows, 2)) {
            dettaglio.add(rows);
        } else if (riga(rows, 3)) {
            if (!campo(rows, "TitoloVagli").empty()) {
                vagli.header = {campo(rows, "TitoloVagli"), campo(rows, "TitoloIdeale"), campo(rows, "TitoloReale"),
                                campo(rows, "TitoloScarto")};
                continue;
            }
            if (nullo(rows, "diametro") || numero(rows, "diametro") <= 0) continue;
            const double d = numero(rows, "diametro");
            ideale.points.push_back({d, numero(rows, "Ideale")});
            combinata.points.push_back({d, numero(rows, "Reale")});
            if (numero(rows, "rigaVagli") == 1) {
                if (curva.empty()) curva = campo(rows, "NomeGrafico");
                const double scarto = numero(rows, "Reale") - numero(rows, "Ideale");
                vagli.rows.push_back({campo(rows, "diametro"), percentuale(numero(rows, "Ideale")),
                                      percentuale(numero(rows, "Reale")), percentuale(scarto)});
            }
        }
    }
    dettaglio.flush();
    document.title = std::string("Curva granulometrica") + (nome.empty() ? "" : " - " + nome);

    auto byDiameter = [](const Point& a, const Point& b) { return a.x < b.x; };
    std::stable_sort(ideale.points.begin(), ideale.points.end(), byDiameter);
    std::stable_sort(combinata.points.begin(), combinata.points.end(), byDiameter);
    if (!curva.empty()) ideale.name += " (" + curva + ")";

    Chart chart;
    chart.title = "Passante cumulativo";
    chart.x = Axis{"Apertura dei vagli (mm)", sieves.finest, sieves.coarsest, true};
    chart.y = Axis{"Passante (%)", 0, 100, false};
    for (const Point& p : combinata.points) {
        chart.x.min = std::min(chart.x.min, p.x);
        chart.x.max = std::max(chart.x.max, p.x);
    }
    chart.series = {std::move(ideale), std::move(combinata)};
    page.space(3).chart(std::move(chart));

    if (!vagli.rows.empty()) {
        Page& tabella = document.newPage();
        tabella.text("Passante ai vagli" + (curva.empty() ? std::string() : " - curva " + curva), TextStyle::Heading);
        tabella.table(std::move(vagli));
    }
    return document;
}

} // namespace reports
