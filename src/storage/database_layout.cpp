#include "storage/database_layout.h"

#include <cstddef>
#include <set>
#include <vector>

#include "platform/basic/text.h"

namespace storage {

namespace {

struct Colonna {
    std::string tabella;
    std::string nome;
};

// Every column of every table, in the order the tables were made.
std::vector<Colonna> colonne(db::Connection& connessione) {
    const db::Recordset righe = connessione.query(
        "SELECT m.name AS tabella, c.name AS colonna FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS c "
        "WHERE m.type = 'table' ORDER BY m.rowid, c.cid");
    std::vector<Colonna> tutte;
    for (const auto& riga : righe.rows()) tutte.push_back({riga[0].toText(), riga[1].toText()});
    return tutte;
}

const std::vector<Colonna>& colonneAttese() {
    static const std::vector<Colonna> attese = [] {
        db::Connection memoria;
        memoria.openInMemory();
        memoria.executeScript(schemaDatabase());
        return colonne(memoria);
    }();
    return attese;
}

// Names of tables and columns are compared as the engine does, without
// regard to letter case: each is kept once in capitals.
std::string chiave(const std::string& tabella, const std::string& colonna = "") {
    return basic::upper(tabella) + '\0' + basic::upper(colonna);
}

std::string elenco(const std::vector<std::string>& nomi) {
    std::string testo;
    for (const std::string& n : nomi) testo += (testo.empty() ? "" : ", ") + n;
    return testo;
}

std::string tabelleMancanti(const std::vector<std::string>& mancanti, std::size_t tutte) {
    if (mancanti.size() == tutte) return "il file non contiene nessuna delle tabelle del programma";
    return mancanti.size() == 1 ? "nel database manca la tabella " + mancanti.front()
                                : "nel database mancano le tabelle " + elenco(mancanti);
}

// By table, in the order of the layout; a long list is cut.
std::string colonneMancanti(const std::vector<Colonna>& mancanti) {
    constexpr std::size_t mostrate = 8;
    std::string testo;
    std::vector<std::string> nomi;
    auto chiudiTabella = [&](const std::string& tabella) {
        testo += (testo.empty() ? "" : "; ") + elenco(nomi) + " della tabella " + tabella;
        nomi.clear();
    };
    for (std::size_t i = 0; i < mancanti.size() && i < mostrate; ++i) {
        nomi.push_back(mancanti[i].nome);
        const bool ultimaDellaTabella =
            i + 1 == mancanti.size() || i + 1 == mostrate || mancanti[i + 1].tabella != mancanti[i].tabella;
        if (ultimaDellaTabella) chiudiTabella(mancanti[i].tabella);
    }
    if (mancanti.size() > mostrate) testo += " e altre " + std::to_string(mancanti.size() - mostrate);
    return (mancanti.size() == 1 ? "nel database manca la colonna " : "nel database mancano le colonne ") + testo;
}

}  // namespace

std::string mancanzeDellaStruttura(db::Connection& connessione) {
    std::set<std::string> presenti;
    for (const Colonna& c : colonne(connessione)) {
        presenti.insert(chiave(c.tabella));
        presenti.insert(chiave(c.tabella, c.nome));
    }
    auto ha = [&](const Colonna& attesa, bool ancheLaColonna) {
        return presenti.contains(ancheLaColonna ? chiave(attesa.tabella, attesa.nome) : chiave(attesa.tabella));
    };
    std::vector<std::string> tabelle;
    std::vector<std::string> tabelleAssenti;
    std::vector<Colonna> colonneAssenti;
    for (const Colonna& attesa : colonneAttese()) {
        if (tabelle.empty() || tabelle.back() != attesa.tabella) {
            tabelle.push_back(attesa.tabella);
            if (!ha(attesa, false)) tabelleAssenti.push_back(attesa.tabella);
        }
        if (tabelleAssenti.empty() || tabelleAssenti.back() != attesa.tabella)
            if (!ha(attesa, true)) colonneAssenti.push_back(attesa);
    }
    if (!tabelleAssenti.empty()) return tabelleMancanti(tabelleAssenti, tabelle.size());
    if (!colonneAssenti.empty()) return colonneMancanti(colonneAssenti);
    return "";
}

}  // namespace storage
