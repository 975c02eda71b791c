#pragma once
// A row of the aggregate archive as either edition reads it, whichever
// program stored it: the sieve series it is on, and the sieves it holds no
// figures for. The earlier edition stores rows without a series and without
// the 14, 10 and 6,3 mm sieves; they are on the UNI EN sieves.

#include <span>
#include <string>
#include <vector>

#include "grading/sieve_series.h"
#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace grading {

// The rows of aggregati on one series in a query: the condition and its
// two parameters.
inline constexpr const char* condizioneSerie = "coalesce(TipoVaglio, ?) = ?";
db::Params parametriSerie(basic::Integer tipoVaglio);
// The row of one code on one series: the condition and its three parameters.
inline constexpr const char* condizioneCodiceSerie = "codice = ? and coalesce(TipoVaglio, ?) = ?";
db::Params parametriCodiceSerie(const std::string& codice, basic::Integer tipoVaglio);

// TipoVaglio of the row; serieUNIEN for a row without one.
basic::Integer serieInArchivio(const db::Recordset& record);

// The sieves of `serie` without a cumulative figure in the row, coarsest
// first: an empty figure is never read as 0.
std::vector<Setaccio> vagliVuoti(const db::Recordset& record, std::span<const Setaccio> serie);

// The sieves in words, by their labels in the user's notation: "14 mm,
// 10 mm e 6,3 mm".
std::string testoVagli(std::span<const Setaccio> vagli);

}  // namespace grading
