/*
 * MixSalvati runs its statements on MIXFILE and MisceleSalvate through one connection that it
 * holds by reference. salva and salvaGrafico each take the write lock first. They then look the
 * name up, and either stop or delete the rows stored under it, then insert and commit last.
 * copiaGrafico runs only inside salvaGrafico's transaction, so its inserts land or vanish together
 * with the delete.
 */
#include "storage/saved_designs.h"

#include <vector>

#include "platform/basic/text.h"

namespace storage {

db::Recordset MixSalvati::elenco() {
    return connection_.query("SELECT * FROM MIXFILE WHERE NOMEMIX <> '' order by NOMEMIX ");
}

db::Recordset MixSalvati::riga(const std::string& nome) {
    if (nome.empty()) return {};
    return connection_.query("SELECT * FROM MIXFILE WHERE NOMEMIX = ?", {nome});
}

void MixSalvati::cancella(const std::string& nome) {
    connection_.execute("DELETE FROM MIXFILE WHERE NOMEMIX = ?", {nome});
}

Salvataggio MixSalvati::salva(const session::DesignState& design, const RigaMix& riga, SeGiaSalvato seGiaSalvato) {
    // Left without commit, the transaction writes nothing.
    db::Transaction scrittura(connection_, db::Transaction::Blocco::Subito);
    const std::string& nome = design.nomeFile;
    if (!connection_.query("SELECT NOMEMIX FROM MIXFILE WHERE NOMEMIX = ?", {nome}).empty()) {
        if (seGiaSalvato == SeGiaSalvato::Lascia) return Salvataggio::NomeOccupato;
        // The old row goes before the insert in the same transaction, so MIXFILE keeps one row per
        // name.
        connection_.execute("DELETE FROM MIXFILE WHERE NOMEMIX = ?", {nome});
    }
    riga.inserisci(connection_, "MIXFILE", design, Scopo::salvataggio);
    scrittura.commit();
    return Salvataggio::Salvato;
}

Salvataggio MixSalvati::salvaGrafico(const std::string& nome, const db::Recordset& righe, SeGiaSalvato seGiaSalvato) {
    db::Transaction scrittura(connection_, db::Transaction::Blocco::Subito);
    if (!connection_.query("SELECT ID FROM MisceleSalvate WHERE nome = ? LIMIT 1", {nome}).empty()) {
        if (seGiaSalvato == SeGiaSalvato::Lascia) return Salvataggio::NomeOccupato;
        connection_.execute("delete from MisceleSalvate where nome = ?", {nome});
    }
    copiaGrafico(righe);
    scrittura.commit();
    return Salvataggio::Salvato;
}

void MixSalvati::copiaGrafico(const db::Recordset& righe) {
    // Field by field by name, leaving out the counter (the first field and
    // any field called ID): the stored rows get counters of their own.
    std::vector<std::size_t> copiati;
    std::string colonne;
    std::string segnaposti;
    for (std::size_t i = 1; i < righe.columns().size(); ++i) {
        const std::string& colonna = righe.columns()[i];
        if (basic::upper(colonna) == "ID") continue;
        copiati.push_back(i);
        // Each name is double-quoted with inner quotes doubled: a"b becomes "a""b".
        colonne += (colonne.empty() ? "\"" : ",\"") + basic::replaceAll(colonna, "\"", "\"\"") + "\"";
        segnaposti += segnaposti.empty() ? "?" : ",?";
    }
    // For columns ID, nome, Ordine this gives INSERT INTO MisceleSalvate ("nome","Ordine") VALUES
    // (?,?).
    const std::string inserimento = "INSERT INTO MisceleSalvate (" + colonne + ") VALUES (" + segnaposti + ")";
    for (const auto& riga : righe.rows()) {
        db::Params valori;
        // copiati holds source indices, so each row's values line up with the quoted column list.
        for (std::size_t i : copiati) valori.push_back(riga[i]);
        connection_.execute(inserimento, valori);
    }
}

db::Recordset MixSalvati::grafico(const std::string& nome) {
    // Rows sharing an Ordine fall back to id order.
    return connection_.query("Select * from MisceleSalvate where nome = ? order by Ordine,id", {nome});
}

}  // namespace storage
