/*
 * Reads and writes the help text kept for each window code in table Help, using only the first row
 * of a code by rowid, so a code's lookup and its save both reach the same row.
 */
#include "storage/help_texts.h"

namespace storage {

std::optional<std::string> TestiHelp::testo(const std::string& finestra) {
    const db::Recordset righe =
        connection_.query("SELECT Help FROM Help WHERE Finestra = ? ORDER BY rowid LIMIT 1", {finestra});
    if (righe.empty()) return std::nullopt;
    return righe["Help"].toText();
}

void TestiHelp::salva(const std::string& finestra, const std::string& testo) {
    db::Transaction scrittura(connection_, db::Transaction::Blocco::Subito);
    const db::Recordset righe =
        connection_.query("SELECT rowid AS riga FROM Help WHERE Finestra = ? ORDER BY rowid LIMIT 1", {finestra});
    // Only that first row is updated, so any later rows of the same code keep their old text.
    if (righe.empty()) connection_.execute("INSERT INTO Help (Finestra, Help) VALUES (?, ?)", {finestra, testo});
    else connection_.execute("UPDATE Help SET Help = ? WHERE rowid = ?", {testo, righe["riga"]});
    scrittura.commit();
}

}  // namespace storage
