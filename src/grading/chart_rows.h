#pragma once
// The rows behind the grading chart: header, aggregate detail, the column
// titles and one row per sieve with the ideal and the combined passing
// percentage, plus extra chart points between the UNI EN sieves. Worked
// out as values; table Grafico stores them (storage/chart_table.h).

#include <optional>
#include <string>
#include <vector>

#include "session/aggregate_slots.h"
#include "session/design_state.h"

namespace grading {

enum class Combinazione {
    Automatica,  // column 6, "DETTAGLIO DEGLI AGGREGATI", note rows when aggregates were left out
    Personale,   // column 7, "COMBINAZIONE DEGLI AGGREGATI", never the note rows
};

// One row, a field per column of Grafico; an empty field is a column the
// row leaves without a value.
struct RigaGrafico {
    int ordine = 0;  // 1 the header, 2 the aggregate detail, 3 the sieves and chart points
    std::optional<std::string> codiceAggregato;
    std::optional<std::string> qtAggregato;
    std::optional<std::string> qtAggregatoPeso;
    std::optional<std::string> peso;
    std::optional<std::string> descrizione;
    std::optional<std::string> titoloIdeale;
    std::optional<std::string> titoloReale;
    std::optional<std::string> titoloScarto;
    std::optional<std::string> titoloVagli;
    std::optional<double> diametro;
    std::optional<double> ideale;
    std::optional<double> reale;
    std::optional<std::string> nomeGrafico;
    bool rigaVagli = false;  // a sieve of the design's series up to its maximum size
    std::optional<double> realeVero;
    std::optional<double> idealeVero;

    bool operator==(const RigaGrafico&) const = default;
};

// The chart of the design's current combination in the slots, in the order
// the rows are stored.
std::vector<RigaGrafico> righeGrafico(const session::DesignState& stato, const session::SlotAggregati& slot,
                                      Combinazione combinazione);

}  // namespace grading
