/*
 * Turns a record's column list into a parameterised INSERT on table aggregati, with one ? per
 * column.
 */
#include "aggregates/entry/aggregate_record.h"

namespace aggregates {

std::string istruzioneInsert(const RecordAggregato& record) {
    std::string colonne, segnaposto;
    for (const std::string& c : record.colonne) {
        // Separators precede every column but the first.
        if (!colonne.empty()) {
            colonne += ", ";
            segnaposto += ", ";
        }
        colonne += c;
        segnaposto += "?";
    }
    return "INSERT INTO aggregati (" + colonne + ") VALUES (" + segnaposto + ")";
}

}  // namespace aggregates
