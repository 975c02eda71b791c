/*
 * Builds and uses a description of the design record. The constructor checks that every column can
 * be written and prepares the comma-separated names and placeholders once. valori and inserisci
 * turn a design state into one row. leggi checks that every column exists, reads each readable
 * column into its field, then lets ricava combine them. variante derives another edition's
 * description from this one.
 */
#include "storage/design_record.h"

#include <algorithm>
#include <stdexcept>

namespace storage {

RigaMix::RigaMix(std::vector<ColonnaRiga> colonne, basic::Integer riduzioneAerante)
    : colonne_(std::move(colonne)), riduzioneAerante_(riduzioneAerante) {
    for (const ColonnaRiga& c : colonne_) {
        // Every column must be writable, since valori calls scrivi for each one. A replacement
        // without a writing never fails here, because variante keeps the writing it replaces.
        if (!c.scrivi) throw std::logic_error("Colonna senza scrittura nel record del Mix: " + std::string(c.nome));
        if (!nomi_.empty()) {
            nomi_ += ",";
            segnaposti_ += ",";
        }
        nomi_ += c.nome;
        segnaposti_ += "?";
    }
}

const ColonnaRiga& RigaMix::colonna(std::string_view nome) const {
    const auto it =
        std::find_if(colonne_.begin(), colonne_.end(), [&](const ColonnaRiga& c) { return c.nome == nome; });
    if (it == colonne_.end()) throw std::logic_error("Colonna assente dal record del Mix: " + std::string(nome));
    return *it;
}

db::Params RigaMix::valori(const session::DesignState& state, Scopo scopo) const {
    const Scrittura scrittura{state};
    db::Params valori;
    valori.reserve(colonne_.size());
    for (const ColonnaRiga& c : colonne_)
        valori.push_back(scopo == Scopo::stampa && c.stampa ? c.stampa(scrittura) : c.scrivi(scrittura));
    return valori;
}

void RigaMix::inserisci(db::Connection& connection, std::string_view tabella, const session::DesignState& state,
                        Scopo scopo) const {
    connection.execute("INSERT INTO " + std::string(tabella) + " (" + nomi_ + ") VALUES (" + segnaposti_ + ")",
                       valori(state, scopo));
}

void RigaMix::leggi(const db::Recordset& row, session::DesignState& state) const {
    // A column the database has lost is its failure, told before any value.
    for (const ColonnaRiga& c : colonne_) row.field(std::string(c.nome));
    try {
        for (const ColonnaRiga& c : colonne_) {
            if (c.leggi) c.leggi(row.field(std::string(c.nome)), state);
        }
        ricava(row, state);
    } catch (const DatoNonValido& dato) {
        throw MixNonCaricabile("Il mix " + row.field("NOMEMIX").toText() + " non si può caricare: tra i dati salvati " +
                               dato.what() + ".");
    }
}

RigaMix RigaMix::variante(std::initializer_list<std::string_view> senza, std::vector<ColonnaRiga> altre,
                          basic::Integer riduzioneAerante) const {
    std::vector<ColonnaRiga> colonne;
    for (std::string_view nome : senza) colonna(nome);  // each must be there
    for (const ColonnaRiga& c : colonne_) {
        if (std::find(senza.begin(), senza.end(), c.nome) == senza.end()) colonne.push_back(c);
    }
    for (ColonnaRiga& altra : altre) {
        // A replacement is looked up only among the columns kept, so it cannot name a column
        // listed in senza. It must also carry the same field and type as the column it replaces.
        const auto it =
            std::find_if(colonne.begin(), colonne.end(), [&](const ColonnaRiga& c) { return c.nome == altra.nome; });
        if (it == colonne.end() || it->campo != altra.campo || it->tipo != altra.tipo)
            throw std::logic_error("Variante che non corrisponde a una colonna del record del Mix: " +
                                   std::string(altra.nome));
        // The print form goes with the writing it belongs to.
        if (altra.scrivi) {
            it->scrivi = std::move(altra.scrivi);
            it->stampa = std::move(altra.stampa);
        }
        if (altra.leggi) it->leggi = std::move(altra.leggi);
    }
    return RigaMix(std::move(colonne), riduzioneAerante);
}

bool cilindrici(const session::DesignState& state) { return session::provini(state) == session::Provini::cilindri; }

}  // namespace storage
