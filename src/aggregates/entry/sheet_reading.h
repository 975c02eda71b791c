#pragma once
// The row of aggregati read off a sieve-analysis sheet, each value checked
// as a number within its limits.

#include "aggregates/entry/aggregate_record.h"

namespace aggregates {

class SchedaAnalisi;

// Reads the sheet with an edition's choices: whether the grams are part of
// the analysis (otherwise the sample mass, the grams and the partial
// percentages are taken as 0, as the save writes them), and whether the row
// carries its sieve series (TipoVaglio).
struct VarianteRecord {
    bool grammiInUso;
    bool conTipoVaglio;
};
LetturaScheda leggiRecord(const SchedaAnalisi& scheda, VarianteRecord variante);

}  // namespace aggregates
