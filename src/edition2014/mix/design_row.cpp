#include "edition2014/mix/design_row.h"

#include "edition2014/mix/strength_classes.h"
#include "platform/basic/text.h"
#include "rules/rounding.h"
#include "shell/design_record.h"
#include "shell/design_saving.h"

namespace edition2014 {

namespace {

// Positions in the row of the columns this edition writes otherwise.
enum Colonna : std::size_t {
    impermeabilita = 9,
    classeConsistenza = 18,
    tipoAggregati = 21,
    rckFinale = 32,
    fck = 52,
    tipoNorma = 66,
};

// The class of the other kind paired with a strength class, else the
// strength converted by the cylinder factor: never 0.
double altraSpecie(basic::Integer netta, bool daCilindro) {
    const double classe = ConvRFck(netta, daCilindro ? 2 : 1);
    if (classe != 0) return classe;
    return rules::tronca(daCilindro ? netta / 0.8 + 0.5 : netta * 0.8 + 0.5);
}

std::string norma(basic::Integer tipo) {
    if (tipo == 1) return "UNI 11104";
    if (tipo == 2) return "UNI EN 206";
    return std::to_string(tipo);
}

}  // namespace

db::Params valoriRigaMix(const shell::DesignState& s, std::string_view table, const std::string& name) {
    db::Params v = shell::valoriRigaMix(s, table, name);
    v.resize(kColonneRiga);
    // The saved design keeps the characteristic strength as it is for either
    // specimen, and fck its cylinder class, as reloading reads them. The print
    // row holds the cube and the cylinder strength of the design that the
    // summary sheet prints, for cylinders ("Cylinder") as for cubes.
    const basic::Integer netta = basic::toInteger(static_cast<long long>(s.rckFinale) - rules::intM(s.kDelta));
    const bool stampa = basic::upper(table) == "STAMPA";
    const bool cilindri = shell::provini(s) == shell::Provini::cilindri;
    v[impermeabilita] = db::Value(s.Impermeabile ? "impermeabile secondo norma UNI EN 12390-8" : "non richiesta");
    v[classeConsistenza] =
        db::Value(s.slumpGet >= 6 ? std::string("SCC") : std::string("S").append(std::to_string(s.slumpGet)));
    v[tipoAggregati] = db::Value(s.Aggregato);
    if (stampa && cilindri) {
        v[rckFinale] = db::Value(basic::numberText(altraSpecie(netta, true)));
        v[fck] = db::Value(static_cast<long long>(netta));
    } else {
        v[rckFinale] = db::Value(std::to_string(netta));
        v[fck] = db::Value(static_cast<long long>(stampa ? altraSpecie(netta, false) : ConvRFck(netta, 1)));
    }
    v[tipoNorma] = db::Value(norma(s.TipoNorma));
    return v;
}

void scriviRigaMix(db::Connection& connection, const shell::DesignState& state, const std::string& table,
                   const std::string& name) {
    std::string columns;
    std::string marks;
    const auto& colonne = shell::colonneRigaMix();
    for (std::size_t i = 0; i < kColonneRiga; ++i) {
        if (i > 0) {
            columns += ",";
            marks += ",";
        }
        columns += colonne[i];
        marks += "?";
    }
    // The table name cannot be bound: only the two tables of the row pass.
    const std::string tabella = basic::upper(table) == "MIXFILE" ? "MIXFILE"
                                : basic::upper(table) == "STAMPA"
                                    ? "stampa"
                                    : throw basic::RuntimeError("Tabella non prevista per la riga del Mix: " + table);
    connection.execute("INSERT INTO " + tabella + " (" + columns + ") VALUES (" + marks + ")",
                       edition2014::valoriRigaMix(state, table, name));
}

void caso_22() { shell::caso_22Con(scriviRigaMix); }

void caso_23() { shell::caso_23Con(scriviRigaMix); }

}  // namespace edition2014
