/*
 * Stores the rows of a grading chart in table Grafico under a chart name and reads them back in
 * chart order. scrivi removes the old chart rows and inserts the new ones in one transaction,
 * writing each absent optional field as NULL.
 */
#include "storage/chart_table.h"

#include <optional>

namespace storage {

namespace {

template <class T> db::Value valore(const std::optional<T>& campo) { return campo ? db::Value(*campo) : db::Value(); }

}  // namespace

void TabellaGrafico::scrivi(const std::string& nome, std::span<const grading::RigaGrafico> righe) {
    db::Transaction transaction(connection_);
    // A row is deleted only when one of the four comparisons is true. Under SQL's NULL rules, a
    // row whose compared fields are each NULL, or equal to 0, '', '' and ' ', stays, whatever its
    // Nome.
    connection_.execute("DELETE FROM Grafico WHERE diametro <> 0 or CodiceAggregato<>'' or  TitoloVagli<>'' OR "
                        "descrizione<>' '");
    for (const grading::RigaGrafico& riga : righe)
        connection_.execute(
            "INSERT INTO Grafico (Nome,Ordine,CodiceAggregato,QtAggregato,QtAggregatoPeso,Peso,descrizione,"
            "TitoloIdeale,TitoloReale,TitoloScarto,TitoloVagli,diametro,Ideale,Reale,NomeGrafico,rigaVagli,RealeVero,"
            "IdealeVero) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {nome, riga.ordine, valore(riga.codiceAggregato), valore(riga.qtAggregato), valore(riga.qtAggregatoPeso),
             valore(riga.peso), valore(riga.descrizione), valore(riga.titoloIdeale), valore(riga.titoloReale),
             valore(riga.titoloScarto), valore(riga.titoloVagli), valore(riga.diametro), valore(riga.ideale),
             valore(riga.reale), valore(riga.nomeGrafico), riga.rigaVagli ? db::Value(1) : db::Value(),
             valore(riga.realeVero), valore(riga.idealeVero)});
    transaction.commit();
}

db::Recordset TabellaGrafico::righe(const std::string& nome) {
    return connection_.query("Select * from Grafico where nome = ? order by Ordine,ID", {nome});
}

}  // namespace storage
