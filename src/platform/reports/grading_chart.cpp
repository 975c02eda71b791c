/*
 * Turns chart rows into a document in one pass, dispatching each row by its Ordine. Ordine 1 is
 * the header table and 2 the aggregate detail, which Dettaglio gathers into texts and tables.
 * Ordine 3 rows feed the ideal and combined curves and the sieve table. After the pass the last
 * detail table is flushed and points are sorted by diameter. The logarithmic axis then takes the
 * series' span, is cut at fineAsse when sieves are given, and is widened to hold every point.
 */
#include "platform/reports/grading_chart.h"

#include <algorithm>
#include <utility>

#include "platform/basic/numbers.h"
#include "platform/reports/row_text.h"
#include "platform/reports/sheet_figures.h"

namespace reports {

namespace {

struct SeriesLayout {
    const char* caption;
    double finest;    // mm
    double coarsest;  // mm
};

// UniEn, and any value outside the cases, falls through to the UNI EN layout.
SeriesLayout layout(SieveSeries series) {
    switch (series) {
    case SieveSeries::Astm: return {"Serie di vagli ASTM", 0.075, 100};
    case SieveSeries::Uni: return {"Serie di vagli UNI", 0.075, 160};
    case SieveSeries::UniEn: break;
    }
    return {"Serie di vagli UNI EN", 0.063, 160};
}

// Percentages to one decimal, as a chart table reads them.
std::string percentuale(double value) { return basic::numberText(basic::roundHalfUp(value * 10) / 10); }

bool riga(const db::Recordset& r, int ordine) { return static_cast<int>(numero(r, "Ordine")) == ordine; }

void intestazione(Page& page, const db::Recordset& r, bool conAggiunta) {
    Table table;
    table.header = {captionRapporto(conAggiunta), "Acqua (l/m³)", "Legante (kg/m³)", "Aggregati (kg/m³)"};
    // Under the four captions go the row's CodiceAggregato, QtAggregato, QtAggregatoPeso and Peso
    // fields, in that order.
    table.rows.push_back(
        {cifra(r, "CodiceAggregato"), cifra(r, "QtAggregato"), cifra(r, "QtAggregatoPeso"), cifra(r, "Peso")});
    table.aligns = {Align::Center, Align::Center, Align::Center, Align::Center};
    page.table(std::move(table));
}

// The rows of the aggregate detail: text rows, and code rows gathered into
// one table whose first row is its heading.
enum class RigaDettaglio { Testo, Intestazione, Aggregato };

// Gathers the detail rows. open_ tells whether a table is being filled, and table_ reaches the
// page only on flush, so flush must follow the last row or the last table is lost.
class Dettaglio {
public:
    Dettaglio(Page& page, const DatiGrafico& dati) : page_(page), dati_(dati) {}

    // The kind of the next detail row, given the rows before it.
    static RigaDettaglio tipo(const db::Recordset& r, bool tabellaAperta) {
        // A NULL code marks a text row. The first code row after a text row, or at the start, is a
        // heading, and the code rows after it are aggregates.
        if (nullo(r, "CodiceAggregato")) return RigaDettaglio::Testo;
        return tabellaAperta ? RigaDettaglio::Aggregato : RigaDettaglio::Intestazione;
    }

    void add(const db::Recordset& r) {
        const RigaDettaglio riga = tipo(r, open_);
        if (riga == RigaDettaglio::Testo) {
            // Closing the open table first keeps it above this text on the page.
            flush();
            const std::string text = campo(r, "descrizione");
            if (text.empty()) page_.space(2);
            else page_.text(text, text == "DETTAGLIO DEGLI AGGREGATI" ? TextStyle::Heading : TextStyle::Body);
            return;
        }
        const std::string codice = campo(r, "CodiceAggregato");
        if (riga == RigaDettaglio::Intestazione) {
            table_ = Table{};
            table_.widths = {2, 3, 2, 2, 2};
            table_.aligns = {Align::Left, Align::Left, Align::Right, Align::Right, Align::Right};
            std::string peso = campo(r, "Peso");
            // The header is trimmed, so "Peso in " arrives as "Peso in" and becomes "Peso in
            // kg/m³".
            if (peso.ends_with(" in")) peso += " kg/m³";  // "Peso in " names no unit
            table_.header = {codice, "Nome", campo(r, "QtAggregato"), campo(r, "QtAggregatoPeso"), peso};
            open_ = true;
            return;
        }
        // The name is found under the code as the archive holds it, blanks
        // an older build stored around it included.
        const auto nome = dati_.nomiAggregati.find(r.field("CodiceAggregato").toText());
        // The printed code is trimmed, and a code without a name prints an empty name.
        table_.rows.push_back({codice, nome == dati_.nomiAggregati.end() ? "" : nome->second, cifra(r, "QtAggregato"),
                               cifra(r, "QtAggregatoPeso"), cifra(r, "Peso")});
    }

    void flush() {
        if (open_) page_.table(std::move(table_));
        open_ = false;
    }

private:
    Page& page_;
    const DatiGrafico& dati_;
    Table table_;
    bool open_ = false;
};

// The first sieve of the series above the size, or the coarsest sieve.
double vaglioSopra(const std::vector<double>& vagli, double size) {
    double sopra = 0;
    for (double v : vagli)
        if (v > size && (sopra == 0 || v < sopra)) sopra = v;
    return sopra > 0 ? sopra : *std::max_element(vagli.begin(), vagli.end());
}

// The axis ends at the first sieve of the series above the maximum size of
// the mix, which is the sieve above the coarsest one that retains 5 % or
// more on either curve.
double fineAsse(const std::vector<double>& vagli, const std::vector<Series>& curve) {
    // Only points exactly at a sieve of the series count. With sieves 4 to 63 and the coarsest
    // such point at 16, the maximum size is 31.5 and the axis ends at 63. With no such point the
    // search starts from 0.
    double trattiene = 0;
    for (const Series& serie : curve)
        for (const Point& p : serie.points) {
            const bool vaglio = std::find(vagli.begin(), vagli.end(), p.x) != vagli.end();
            if (vaglio && p.y <= 95) trattiene = std::max(trattiene, p.x);
        }
    return vaglioSopra(vagli, vaglioSopra(vagli, trattiene));
}

}  // namespace

std::vector<std::string> codiciAggregati(db::Recordset& rows) {
    std::vector<std::string> codici;
    bool tabellaAperta = false;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        // Only detail rows count, and the open state follows Dettaglio: a text row closes the
        // table, while a heading or aggregate row keeps it open.
        if (!riga(rows, 2)) continue;
        const RigaDettaglio tipo = Dettaglio::tipo(rows, tabellaAperta);
        // Codes stay untrimmed, matching the untrimmed key Dettaglio looks names up by.
        if (tipo == RigaDettaglio::Aggregato) codici.push_back(rows.field("CodiceAggregato").toText());
        tabellaAperta = tipo != RigaDettaglio::Testo;
    }
    return codici;
}

Document gradingChart(db::Recordset rows, SieveSeries series, const DatiGrafico& dati) {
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

    Dettaglio dettaglio(page, dati);
    rows.moveFirst();
    // Title and subtitle appear only when there are rows, and the design name comes from the first
    // row.
    if (!rows.eof()) {
        nome = campo(rows, "Nome");
        page.text("CURVA GRANULOMETRICA", TextStyle::Title, Align::Center);
        page.text("Mix Design: " + nome + " - " + sieves.caption, TextStyle::Subtitle, Align::Center);
    }
    for (; !rows.eof(); rows.moveNext()) {
        if (riga(rows, 1)) {
            intestazione(page, rows, dati.conAggiunta);
        } else if (riga(rows, 2)) {
            dettaglio.add(rows);
        } else if (riga(rows, 3)) {
            // A row with a sieve title carries the table heading and no point.
            if (!campo(rows, "TitoloVagli").empty()) {
                vagli.header = {campo(rows, "TitoloVagli"), campo(rows, "TitoloIdeale"), campo(rows, "TitoloReale"),
                                campo(rows, "TitoloScarto")};
                continue;
            }
            // A diameter of 0 or below cannot sit on the logarithmic axis.
            if (nullo(rows, "diametro") || numero(rows, "diametro") <= 0) continue;
            const double d = numero(rows, "diametro");
            ideale.points.push_back({d, numero(rows, "Ideale")});
            combinata.points.push_back({d, numero(rows, "Reale")});
            // Every row with a positive diameter adds points to both curves, but only rows with
            // rigaVagli 1 enter the table. The curve name comes from the first of those rows.
            if (numero(rows, "rigaVagli") == 1) {
                if (curva.empty()) curva = campo(rows, "NomeGrafico");
                // Reale 62.4 and Ideale 60 give a deviation of 2.4.
                const double scarto = numero(rows, "Reale") - numero(rows, "Ideale");
                vagli.rows.push_back({cifra(d), percentuale(numero(rows, "Ideale")), percentuale(numero(rows, "Reale")),
                                      percentuale(scarto)});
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
    chart.series = {std::move(ideale), std::move(combinata)};
    // With sieves given, the axis end becomes fineAsse's sieve and points beyond it are dropped.
    if (!dati.vagli.empty()) {
        chart.x.max = fineAsse(dati.vagli, chart.series);
        for (Series& serie : chart.series)
            std::erase_if(serie.points, [&](const Point& p) { return p.x > chart.x.max; });
    }
    // The axis widens to hold every remaining point. Without sieves, a point beyond either end of
    // the series moves that end.
    for (const Series& serie : chart.series)
        for (const Point& p : serie.points) {
            chart.x.min = std::min(chart.x.min, p.x);
            chart.x.max = std::max(chart.x.max, p.x);
        }
    // The table of the sieves reads with its chart: they go on one sheet.
    chart.keepWithNext = !vagli.rows.empty();
    page.space(3).chart(std::move(chart));

    if (!vagli.rows.empty()) {
        page.text("Passante ai vagli" + (curva.empty() ? std::string() : " - curva " + curva), TextStyle::Heading);
        page.table(std::move(vagli));
    }
    return document;
}

}  // namespace reports
