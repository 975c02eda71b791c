/*
 * Reads the stored aggregates of the given codes on one series through the design connection, and
 * keeps only each result's aggregate, moved out of it.
 */
#include "support/archived_figures.h"

#include <utility>

#include "session/connection.h"
#include "storage/aggregate_archive.h"

namespace testing_support {

std::vector<grading::AggregatoInArchivio> figureArchiviate(std::span<const std::string> codici, basic::Integer serie) {
    std::vector<grading::AggregatoInArchivio> figure;
    for (storage::AggregatoPerProgetto& esito : storage::ArchivioAggregati(session::cnn1()).delProgetto(codici, serie))
        figure.push_back(std::move(esito.aggregato));
    return figure;
}

}  // namespace testing_support
