#include "storage/batch_table.h"

namespace storage {

namespace {

// What the mix row holds for an admixture the mix has not: a blank.
std::string oBianco(bool presente, const std::string& testo) { return presente ? testo : " "; }

}  // namespace

void TabellaDosaggi::scrivi(const FoglioDosaggi& foglio) {
    const ImpastoDosaggi& impasto = foglio.impasto;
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
    connection_.execute("INSERT INTO dosaggi (codaggregato,deaggregato,dosaggioa,assorbimento,umidita,titoloAgg) "
                        "VALUES ('Codice','Nome','Dosaggio','Assorbimento %','Umidità %',?)",
                        {foglio.titoloAggregati});
    for (const AggregatoDosaggi& a : foglio.aggregati)
        connection_.execute("INSERT INTO dosaggi (codaggregato,deaggregato,dosaggioa,assorbimento,umidita) "
                            "VALUES (?,?,?,?,?)",
                            {a.codice, a.nome, std::to_string(a.massa), a.assorbimento, a.umidita});
    connection_.execute("INSERT INTO dosaggi (qtAggreatoTot) VALUES (?)", {foglio.totale});
    transaction.commit();
}

db::Recordset TabellaDosaggi::righe() { return connection_.query("SELECT * FROM dosaggi ORDER BY ID"); }

}  // namespace storage
