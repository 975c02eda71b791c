#pragma once
// The rows of table Grafico behind the grading chart: header, aggregate
// detail, the column titles and one row per sieve with the ideal and the
// combined passing percentage, plus extra chart points between the UNI EN
// sieves. The table holds one chart at a time.

#include "platform/db/connection.h"
#include "session/aggregate_slots.h"
#include "session/design_state.h"

namespace grading {

enum class Combinazione {
    Automatica,  // column 6, "DETTAGLIO DEGLI AGGREGATI", note rows when aggregates were left out
    Personale,   // column 7, "COMBINAZIONE DEGLI AGGREGATI", never the note rows
};

// Replaces every row of Grafico by the chart of the design's current
// combination in the slots, in one transaction.
void scriviGrafico(db::Connection& connection, const session::DesignState& stato, const session::SlotAggregati& slot,
                   Combinazione combinazione);

}  // namespace grading
