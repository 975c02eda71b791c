/*
 * Lays out the summary sheet: summarySheet walks the rows of stampa together with the
 * CifreRiepilogo at the same index, adding one page per row. Each page prints the title and the
 * mix name, then its sections in a fixed order, each built by a helper that takes the row and only
 * the part of the figures it needs. Most sections go through elenco and sezione, which drop any
 * row whose value is empty and skip the heading when nothing is left, so a helper hides a line by
 * yielding "". The strength tables, the admixtures and the header table bypass that heading rule.
 * Steam curing and formwork removal appear only when the row has them.
 */
#include "platform/reports/summary_sheet.h"

#include <utility>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/row_text.h"

namespace reports {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Unit of every stress value on the sheet and of the shortfall rows; the table headers spell it
// out themselves.
const char* const kNmm = "N/mm²";

// Two columns, caption and value; rows without a value are left out.
Table elenco(const Rows& rows) {
    Table table;
    table.widths = {3, 2};
    table.firstColumnBold = true;
    // row.at(1) throws std::out_of_range for a row with fewer than two cells, and only the value
    // cell is checked, so a caption whose value is empty never prints.
    for (const auto& row : rows)
        if (!row.at(1).empty()) table.rows.push_back(row);
    return table;
}

void sezione(Page& page, const char* heading, const Rows& rows) {
    Table table = elenco(rows);
    // An empty table adds nothing, not even the heading, so a section whose values are all empty
    // disappears from the page.
    if (table.rows.empty()) return;
    page.text(heading, TextStyle::Heading);
    page.table(std::move(table));
}

// The specimens as the current edition names them: the earlier edition's
// "Cylinder" are "Cilindrici".
std::string provini(const RigaRiepilogo& r, bool cilindri) { return cilindri ? "Cilindrici" : basic::trim(r.provini); }

// "cilindrica" or "cubica", as a strength of the design's specimens is named.
const char* specie(bool cilindri) { return cilindri ? "cilindrica" : "cubica"; }

// The stored text goes through cifra; when that gives "non richiesta" it prints bare, anything
// else gets N/mm².
std::string richiesta(const std::string& testo) {
    const std::string value = cifra(testo);
    return value == "non richiesta" ? value : conUnita(value, kNmm);
}

// A figure that 0 means the design has none of.
template <class Figura> std::string seNonZero(const Figura& figura, const std::string& unit) {
    // Works for Intero and Reale alike; a zero yields "", which elenco then drops, so
    // ritiroStandard 0 leaves out the shrinkage row.
    return numero(figura) == 0 ? "" : conUnita(cifra(figura), unit);
}

std::string dmax(const RigaRiepilogo& r) {
    // Stored as the number followed by "mm".
    std::string text = basic::trim(r.dmax);
    // A stored "20mm" becomes "20", which is read through valComma and printed with " mm"; an
    // empty field stays empty, so elenco drops the row.
    if (text.ends_with("mm")) text.resize(text.size() - 2);
    return text.empty() ? text : cifra(basic::valComma(text)) + " mm";
}

void intestazione(Page& page, const RigaRiepilogo& r, const DatiFogli& dati) {
    // No heading and no sezione: this table goes straight onto the page, with an empty date or
    // standard left out by elenco.
    page.table(elenco({
        {"Data", dati.data},
        {"Norma di riferimento", basic::trim(r.tipoNorma)},
    }));
}

void esposizione(Page& page, const RigaRiepilogo& r, const LimitiClasse& limiti) {
    const std::string classe = basic::trim(r.classeEsposizione);
    const std::string agenti = righe(basic::trim(r.codCompostiScelti));
    // The agents row is never empty ("nessuno" when none were chosen), so this section always
    // prints; a limit of 0 means the class sets none, and its row is dropped.
    sezione(page, "Esposizione ambientale",
            {
                {"Classe di esposizione", classe},
                {"Rapporto acqua/cemento massimo della classe", limiti.rapportoAC > 0 ? cifra(limiti.rapportoAC) : ""},
                {"Resistenza minima della classe (Rck)",
                 limiti.rckMinima > 0 ? conUnita(cifra(limiti.rckMinima), kNmm) : ""},
                {"Agenti aggressivi", agenti.empty() ? "nessuno" : agenti},
                {"Impermeabilità", basic::trim(r.impermeabilita)},
            });
}

void requisiti(Page& page, const RigaRiepilogo& r, bool cilindri) {
    const std::string controllo = basic::trim(r.controlloTipo);
    // controlloTipo "A" prints as "Tipo A", and an empty one drops the row rather than printing
    // "Tipo ". The requested strength's caption follows the specimens: fck for cylinders, Rck for
    // cubes.
    sezione(page, "Requisiti del calcestruzzo",
            {
                {std::string("Resistenza caratteristica richiesta ") + (cilindri ? "fck" : "Rck"),
                 conUnita(cifra(r.rckRichiesta), kNmm)},
                {"Provini", provini(r, cilindri)},
                {"Controllo di accettazione", controllo.empty() ? "" : "Tipo " + controllo},
                {"Margine del controllo", conUnita(cifra(r.kDelta), kNmm)},
                {"Resistenza a flessione richiesta", richiesta(r.resistenzaFlessioneRic)},
                {"Resistenza a trazione richiesta", richiesta(r.resistenzaTrazioneRic)},
                {"Classe di consistenza al getto", basic::trim(r.classeConsistenza)},
                {"Tempo di trasporto", conUnita(basic::trim(r.tempoTrasporto), "min")},
                {"Temperatura durante il trasporto", conUnita(basic::trim(r.temperaturaTrasporto), "°C")},
                {"Diametro massimo dell'aggregato (Dmax)", dmax(r)},
                {"Tipo di aggregato", basic::trim(r.tipoAggregati)},
            });
}

void composizione(Page& page, const RigaRiepilogo& r, const Legante& legante) {
    Rows righe{{"Acqua", conUnita(cifra(r.acqua), "l/m³")}};
    // Water comes first, then the binder rows from righeLegante, then the rest; the ratio caption
    // reads acqua/legante only when the binder carries an addition code.
    for (auto& riga : righeLegante(legante, basic::trim(r.tipoClasseCemento))) righe.push_back(std::move(riga));
    const Rows resto{
        {captionRapporto(!legante.codice.empty()), cifra(r.rapportoAC)},
        {"Aria inglobata o intrappolata", conUnita(cifra(r.aria), "%")},
        {"Aggregati", conUnita(cifra(r.aggregati), kKgM3)},
        {"Massa volumica media degli aggregati", conUnita(cifra(r.massaVolumica), "kg/dm³")},
        {"Abbassamento al cono al confezionamento", conUnita(cifra(r.classeConsistenzaMiscela), "cm")},
    };
    righe.insert(righe.end(), resto.begin(), resto.end());
    sezione(page, "Composizione per metro cubo", righe);
}

void additivi(Page& page, const std::vector<Additivo>& elenco) {
    // The heading prints even without admixtures, with "nessuno" under it, unlike the sections
    // that vanish when empty.
    page.text("Additivi", TextStyle::Heading);
    if (elenco.empty()) page.text("nessuno");
    else page.table(tabellaAdditivi(elenco));
}

// Mean strength at 20 °C at each age, and in the two temperature bands,
// with the developments of the bands (modTemp) they come from.
void resistenzeNelTempo(Page& page, const RigaRiepilogo& r, const ResistenzeMedie& resistenze, bool cilindri) {
    // Built directly rather than through elenco, so all three temperature rows and all four ages
    // always print.
    Table table;
    table.header = {std::string("Resistenza media ") + specie(cilindri) + (cilindri ? " fcm" : " Rcm") + " (N/mm²)",
                    "1 giorno", "3 giorni", "7 giorni", "28 giorni"};
    table.widths = {3, 1, 1, 1, 1};
    table.aligns = {Align::Left, Align::Right, Align::Right, Align::Right, Align::Right};
    auto riga = [&](const std::string& caption, const std::array<double, 4>& valori) {
        std::vector<std::string> row{caption};
        for (const double valore : valori) row.push_back(cifra(valore));
        table.rows.push_back(std::move(row));
    };
    riga("a 20 °C", resistenze.a20);
    riga("a 5-9 °C", resistenze.a5);
    riga("a 31-37 °C", resistenze.a35);
    page.text("Resistenza nel tempo", TextStyle::Heading);
    page.table(std::move(table));
    // The note lists both bands' developments, four figures each, separated by commas, closed by "
    // %" and joined by " e ". With 5-9 °C figures p1..p4 and 31-37 °C figures q1..q4 it reads
    // "(p1, p2, p3, p4 % e q1, q2, q3, q4 %)".
    std::string sviluppo;
    for (const std::array<Intero, 4>& banda : {sviluppoA5(r), sviluppoA35(r)}) {
        sviluppo += sviluppo.empty() ? "" : " e ";
        for (std::size_t i = 0; i < banda.size(); ++i)
            sviluppo += cifra(numero(banda[i])) + (i + 1 == banda.size() ? " %" : ", ");
    }
    page.text("A 5-9 °C e a 31-37 °C: la resistenza a 20 °C per lo sviluppo nella fascia (" + sviluppo + ").",
              TextStyle::Note);
}

// The classes asked that the certified class falls short of, each with
// the class asked: the exposure class's minimum, a cube strength, and the
// strength requested, of the design's kind.
Rows classiNonRaggiunte(const RigaRiepilogo& r, const CifreRiepilogo& cifre) {
    Rows righe;
    // Each row is pushed only when its flag is set, and its value is never empty, so once added it
    // survives elenco.
    if (cifre.minimaNonRaggiunta)
        righe.push_back({"Resistenza minima della classe di esposizione non raggiunta",
                         "Rck " + cifra(cifre.limiti.rckMinima) + " " + kNmm});
    if (cifre.richiestaNonRaggiunta)
        righe.push_back({"Resistenza richiesta ai fini statici non raggiunta",
                         std::string(cifre.cilindrici ? "fck " : "Rck ") + cifra(numero(r.rckRichiesta)) + " " + kNmm});
    return righe;
}

void prestazioni(Page& page, const RigaRiepilogo& r, const CifreRiepilogo& cifre) {
    Rows righe{
        {"Resistenza caratteristica cubica Rck", conUnita(cifra(r.rckFinale), kNmm)},
        {"Resistenza caratteristica cilindrica fck", conUnita(cifra(r.fck), kNmm)},
    };
    // The shortfall rows sit right after the certified strengths they concern, before the other
    // performances.
    for (auto& riga : classiNonRaggiunte(r, cifre)) righe.push_back(std::move(riga));
    const Rows resto{
        {"Resistenza a flessione", seNonZero(r.resistenzaFlessione, kNmm)},
        {"Resistenza a trazione", seNonZero(r.resistenzaTrazione, kNmm)},
        {"Modulo elastico secante", conUnita(cifra(r.ModuloElasticoSec), kNmm)},
        {"Modulo elastico a 28 giorni", conUnita(cifra(r.ModuloEuro28g), kNmm)},
        {"Ritiro standard", seNonZero(r.ritiroStandard, "µm/m")},
        {"Innalzamento massimo di temperatura", seNonZero(r.maxRiscaldamento, "°C")},
    };
    righe.insert(righe.end(), resto.begin(), resto.end());
    sezione(page, "Prestazioni previste", righe);
}

// A strength the design asks for at an age, "—" where it asks for none.
std::string richiestaAllEta(const Intero& richiesta) { return numero(richiesta) == 0 ? kNessuno : cifra(richiesta); }

void vapore(Page& page, const RigaRiepilogo& r, bool cilindri) {
    // An empty prestagionatura means no steam curing, so neither the settings nor the strength
    // table print.
    if (basic::trim(r.prestagionatura).empty()) return;
    sezione(page, "Maturazione a vapore",
            {
                {"Prestagionatura", basic::trim(r.prestagionatura)},
                {"Velocità di riscaldamento", basic::trim(r.velocitaRiscaldamento)},
                {"Temperatura di regime", basic::trim(r.temperaturaRegime)},
            });
    // Unlike the settings, this table bypasses elenco, so both rows always print; an age with no
    // requested strength shows kNessuno, as rcmv18sel 0 does under "18 ore".
    Table resistenze;
    resistenze.header = {std::string("Resistenza ") + specie(cilindri) + " (N/mm²)",
                         "18 ore",
                         "1 giorno",
                         "3 giorni",
                         "7 giorni",
                         "28 giorni"};
    resistenze.widths = {3, 1, 1, 1, 1, 1};
    resistenze.aligns = {Align::Left, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right};
    resistenze.rows.push_back({"Richiesta", richiestaAllEta(r.rcmv18sel), richiestaAllEta(r.rcmv1sel),
                               richiestaAllEta(r.rcmv3sel), richiestaAllEta(r.rcmv7sel), richiestaAllEta(r.rcmv28sel)});
    resistenze.rows.push_back(
        {"Prevista", cifra(r.rcmv18), cifra(r.rcmv1), cifra(r.rcmv3), cifra(r.rcmv7), cifra(r.rcmv28)});
    page.space(2).table(std::move(resistenze));
}

void disarmo(Page& page, const RigaRiepilogo& r, bool cilindri) {
    // Zero or negative days means there is no formwork-removal figure, so the whole section is
    // skipped.
    if (numero(r.giorniScassero) < 1) return;
    sezione(page, "Disarmo",
            {
                {std::string("Resistenza ") + specie(cilindri) + " richiesta al disarmo",
                 conUnita(cifra(r.rckScassero), kNmm)},
                {"Giorni al disarmo", conUnita(cifra(r.giorniScassero), "giorni")},
                {"Temperatura di maturazione", conUnita(basic::trim(r.temperaturaScassero), "°C")},
            });
}

}  // namespace

Document summarySheet(const std::vector<RigaRiepilogo>& righe, const DatiFogli& dati,
                      const std::vector<CifreRiepilogo>& cifre) {
    Document document;
    document.title = "Informazioni Riepilogative";
    for (std::size_t n = 0; n < righe.size(); ++n) {
        const RigaRiepilogo& r = righe[n];
        // cifre.at(n) throws std::out_of_range when cifre has fewer entries than righe; extra
        // entries are ignored.
        const CifreRiepilogo& cifreRiga = cifre.at(n);
        Page& page = document.newPage();
        page.text("INFORMAZIONI RIEPILOGATIVE", TextStyle::Title, Align::Center);
        page.text("Mix Design: " + basic::trim(r.NOMEMIX), TextStyle::Subtitle, Align::Center);
        // Sections are added in the order they print; vapore and disarmo may add nothing.
        intestazione(page, r, dati);
        esposizione(page, r, cifreRiga.limiti);
        requisiti(page, r, cifreRiga.cilindrici);
        composizione(page, r, cifreRiga.legante);
        additivi(page, cifreRiga.additivi);
        resistenzeNelTempo(page, r, cifreRiga.resistenze, cifreRiga.cilindrici);
        prestazioni(page, r, cifreRiga);
        vapore(page, r, cifreRiga.cilindrici);
        disarmo(page, r, cifreRiga.cilindrici);
        // True only while the document holds a single page, so the title takes the first design's
        // name and later rows leave it alone; with no rows the title stays bare.
        if (document.pages.size() == 1) document.title += " - " + basic::trim(r.NOMEMIX);
    }
    return document;
}

}  // namespace reports
