/*
 * Checks a database against the built-in layout and puts what it lacks into words for a message.
 * mancanzeDellaStruttura walks the layout's columns, asking the connection once per table whether
 * the table exists, then asking about each column of a present table. Missing tables are reported
 * instead of missing columns; missing columns are grouped by table, with at most eight shown.
 */
#include "storage/database_layout.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace storage {

namespace {

std::string elenco(const std::vector<std::string>& nomi) {
    std::string testo;
    for (const std::string& n : nomi) testo += (testo.empty() ? "" : ", ") + n;
    return testo;
}

std::string tabelleMancanti(const std::vector<std::string>& mancanti, std::size_t tutte) {
    // When every table of the layout is missing, the message says the file holds none of them
    // rather than listing them table by table.
    if (mancanti.size() == tutte) return "il file non contiene nessuna delle tabelle del programma";
    return mancanti.size() == 1 ? "nel database manca la tabella " + mancanti.front()
                                : "nel database mancano le tabelle " + elenco(mancanti);
}

// By table, in the order of the layout; a long list is cut.
std::string colonneMancanti(const std::vector<ColonnaDelLayout>& mancanti) {
    constexpr std::size_t mostrate = 8;
    std::string testo;
    std::vector<std::string> nomi;
    auto chiudiTabella = [&](const char* tabella) {
        testo += (testo.empty() ? "" : "; ") + elenco(nomi) + " della tabella " + tabella;
        nomi.clear();
    };
    // Example: missing x and y of table A and z of table B give "x, y della tabella A; z della
    // tabella B". With ten missing columns, the eighth closes its group and " e altre 2" follows.
    for (std::size_t i = 0; i < mancanti.size() && i < mostrate; ++i) {
        nomi.emplace_back(mancanti[i].colonna);
        const bool ultimaDellaTabella = i + 1 == mancanti.size() || i + 1 == mostrate ||
                                        std::strcmp(mancanti[i + 1].tabella, mancanti[i].tabella) != 0;
        if (ultimaDellaTabella) chiudiTabella(mancanti[i].tabella);
    }
    if (mancanti.size() > mostrate) testo += " e altre " + std::to_string(mancanti.size() - mostrate);
    return (mancanti.size() == 1 ? "nel database manca la colonna " : "nel database mancano le colonne ") + testo;
}

}  // namespace

std::string mancanzeDellaStruttura(db::Connection& connessione) {
    std::vector<std::string> tabelle;
    std::vector<std::string> tabelleAssenti;
    std::vector<ColonnaDelLayout> colonneAssenti;
    bool tabellaPresente = false;
    for (const ColonnaDelLayout& attesa : colonneDelLayout()) {
        // A new table starts wherever the name changes, so the table count relies on each table's
        // columns being consecutive in the layout.
        if (tabelle.empty() || tabelle.back() != attesa.tabella) {
            tabelle.emplace_back(attesa.tabella);
            tabellaPresente = connessione.ha(attesa.tabella);
            if (!tabellaPresente) tabelleAssenti.emplace_back(attesa.tabella);
        }
        if (tabellaPresente && !connessione.ha(attesa.tabella, attesa.colonna)) colonneAssenti.push_back(attesa);
    }
    if (!tabelleAssenti.empty()) return tabelleMancanti(tabelleAssenti, tabelle.size());
    if (!colonneAssenti.empty()) return colonneMancanti(colonneAssenti);
    return "";
}

}  // namespace storage
