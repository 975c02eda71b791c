/*
 * Builds query parameters that read a row without TipoVaglio as a UNI EN row, and reads a row's
 * series and the sieves it lacks figures for.
 */
#include "grading/archive_rows.h"

namespace grading {

// The first value fills coalesce's default and the second is the series being compared.
db::Params parametriSerie(basic::Integer tipoVaglio) { return {serieUNIEN, tipoVaglio}; }

db::Params parametriCodiceSerie(const std::string& codice, basic::Integer tipoVaglio) {
    return {codice, serieUNIEN, tipoVaglio};
}

basic::Integer serieInArchivio(const db::Recordset& record) {
    const db::Value& serie = record["TipoVaglio"];
    // Treats a null series as UNI EN, the same default the coalesce conditions use.
    return serie.isNull() ? serieUNIEN : basic::toInteger(serie.toDouble());
}

std::vector<Setaccio> vagliVuoti(const db::Recordset& record, std::span<const Setaccio> serie) {
    std::vector<Setaccio> vuoti;
    for (const Setaccio& s : serie)
        if (record[colonna('c', s)].isNull()) vuoti.push_back(s);
    return vuoti;
}

std::string testoVagli(std::span<const Setaccio> vagli) {
    std::string testo;
    for (std::size_t k = 0; k < vagli.size(); ++k) {
        // ", " goes between sieves and " e " before the last one; a single sieve gets no
        // separator.
        if (k > 0) testo += k + 1 == vagli.size() ? " e " : ", ";
        testo += basic::numberText(basic::val(vagli[k].etichetta)) + " mm";
    }
    return testo;
}

}  // namespace grading
