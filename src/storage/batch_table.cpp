/*
 * Writes the batch sheet of a design into table dosaggi as a run of rows, and reads such a run
 * back into a sheet. scrivi clears the table and, inside one transaction, inserts the title row,
 * the mix row, the header row of captions, one row per aggregate and the total row. foglio reads
 * the rows in ID order and sorts each one into its part of the sheet by the first of its tested
 * fields that is not NULL.
 */
#include "storage/batch_table.h"

#include "platform/basic/text.h"

namespace storage {

namespace {

// What the mix row holds for an admixture the mix has not: a blank.
std::string oBianco(bool presente, const std::string& testo) { return presente ? testo : " "; }

// A field counts as written when its text holds more than blanks, so the single blank that scrivi
// stores for an absent admixture reads back as absent.
bool scritto(const db::Value& valore) { return !basic::trim(valore.toText()).empty(); }

basic::Integer intero(const db::Value& valore) { return basic::toInteger(valore.toDouble()); }

reports::ImpastoDosaggi impasto(const db::Recordset& r) {
    return {r["Acqua"].toInt64(),
            intero(r["Cemento"]),
            scritto(r["aerante"]),
            scritto(r["ritardante"]),
            basic::trim(r["fluidificante"].toText()),
            r["valFluidificante"].toDouble(),
            scritto(r["accelerante"]),
            r["tpoCemento"].toText()};
}

// The mass to weigh, kept as text beside the header row's caption.
reports::AggregatoDosaggi aggregato(const db::Recordset& r) {
    // DosaggioA is stored as text (std::to_string of the mass), so it is parsed with valComma and
    // rounded back to an Integer.
    return {r["codAggregato"].toText(), r["deAggregato"].toText(),
            basic::toInteger(basic::valComma(r["DosaggioA"].toText())), r["Assorbimento"].toText(),
            r["Umidita"].toText()};
}

}  // namespace

void TabellaDosaggi::scrivi(const reports::FoglioDosaggi& foglio) {
    const reports::ImpastoDosaggi& impasto = foglio.impasto;
    db::Transaction transaction(connection_);
    // The table holds one sheet: every row of the last one goes.
    connection_.execute("DELETE FROM dosaggi");
    connection_.execute("INSERT INTO dosaggi (Titolo) VALUES (?)", {foglio.titolo});
    connection_.execute(
        "INSERT INTO dosaggi (Acqua,Cemento,aerante,ritardante,fluidificante,valFluidificante,accelerante,"
        "tpoCemento) VALUES (?,?,?,?,?,?,?,?)",
        {impasto.acqua, impasto.cemento, oBianco(impasto.aerante, "aerante"), oBianco(impasto.ritardante, "ritardante"),
         oBianco(!impasto.fluidificante.empty(), impasto.fluidificante), impasto.doseFluidificante,
         oBianco(impasto.accelerante, "accelerante"), impasto.tipoCemento});
    // The header row puts captions in the aggregate fields and also fills titoloAgg. Because
    // foglio tests titoloAgg before codAggregato, this row is never read back as an aggregate.
    connection_.execute("INSERT INTO dosaggi (codAggregato,deAggregato,DosaggioA,Assorbimento,Umidita,titoloAgg) "
                        "VALUES ('Codice','Nome','Dosaggio','Assorbimento %','Umidità %',?)",
                        {foglio.titoloAggregati});
    for (const reports::AggregatoDosaggi& a : foglio.aggregati)
        connection_.execute("INSERT INTO dosaggi (codAggregato,deAggregato,DosaggioA,Assorbimento,Umidita) "
                            "VALUES (?,?,?,?,?)",
                            {a.codice, a.nome, std::to_string(a.massa), a.assorbimento, a.umidita});
    connection_.execute("INSERT INTO dosaggi (qtAggreatoTot) VALUES (?)", {foglio.totale});
    transaction.commit();
}

std::optional<reports::FoglioDosaggi> TabellaDosaggi::foglio() {
    db::Recordset r = connection_.query("SELECT * FROM dosaggi ORDER BY ID");
    // No row at all means no sheet. A table holding only some kinds of row still gives a sheet,
    // with the missing parts left at their defaults.
    if (r.empty()) return std::nullopt;
    reports::FoglioDosaggi foglio;
    // Each row is told by the field it alone fills (the header row fills
    // the aggregates' fields too, with their captions).
    for (; !r.eof(); r.moveNext()) {
        if (!r["Titolo"].isNull()) foglio.titolo = r["Titolo"].toText();
        else if (!r["Acqua"].isNull()) foglio.impasto = impasto(r);
        else if (!r["titoloAgg"].isNull()) foglio.titoloAggregati = r["titoloAgg"].toText();
        else if (!r["qtAggreatoTot"].isNull()) foglio.totale = intero(r["qtAggreatoTot"]);
        else if (!r["codAggregato"].isNull()) foglio.aggregati.push_back(aggregato(r));
    }
    return foglio;
}

}  // namespace storage
