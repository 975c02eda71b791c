#pragma once
// An aggregate of the archive as a design uses it: the figures of its row,
// read and checked by the archive (storage/aggregate_archive.h) before any
// step of a design takes them, so that no step reads the row again on its
// own.

#include <array>
#include <optional>
#include <string>

#include "grading/combination_sieves.h"

namespace grading {

struct AggregatoInArchivio {
    std::string nome;  // NomeAggregato as stored
    double dMax = 0;
    double moduloFinezza = 0;
    double massaVolumica = 0;  // kg/l
    // % of the dry mass; none when the field is empty or holds a text.
    std::optional<double> assorbimento;
    // Cumulative % retained on the twenty sieve positions, coarsest first.
    std::array<double, numeroVagli> trattenuti{};
};

// The absorption as a sheet shows it: the number in the user's notation,
// "" for none.
std::string testoAssorbimento(const AggregatoInArchivio& aggregato);

}  // namespace grading
