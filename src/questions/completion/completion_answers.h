#pragma once
// Answers of the questions that close a design: the ideal curve, the number
// and the codes of the aggregates, the after-mix menu and the moisture
// sheet. Saving and printing (codes "22", "23") are in save_answers.h.

#include <span>
#include <string>
#include <string_view>

#include "grading/sieve_series.h"
#include "grading/stored_aggregate.h"
#include "questions/completion/aggregate_refusals.h"

namespace questions {

// "24", after the prologue: the ideal curve, 1 Fuller, 2 Bolomey, 3 Cubica;
// the cement always enters it. Then the number of aggregates.
void risposta24();
// "26", after the prologue: how many aggregates to combine. Then their codes.
void risposta26();
// The codes answer of an edition: the archive as its windows know it, and
// the computation that combines a complete list, given the figures of its
// codes in slot order as the list's last check read them.
struct VarianteCodici {
    ArchivioEdizione archivio;
    void (*ricavaDatiFinali)(std::span<const grading::AggregatoInArchivio> aggregati);
};
// "27", after the prologue: one aggregate code, typed (without the blanks
// around it) or picked, or "L" for the picker. A code is taken, in the
// archive's spelling, when the archive holds it on the edition's series,
// it is no larger than the mix and its row has a figure for each of the
// twenty sieves the combination reads (a row of the earlier edition, without
// the 14, 10 and 6,3 mm sieves, is taken as it is); the last one starts the
// edition's combination and its chart when every code of the list still is
// so, checked again, and some aggregate has the mix's size: the combination
// combines the rows that check read, never reading them again.
void caso_27(VarianteCodici variante);
// This edition's sieves of the design's series (TipoVagli): the UNI EN
// sheet's 23, or the ASTM sheet's 20.
std::span<const grading::Setaccio> vagliDelProgetto();
// The archive as this edition's windows know it: on the design's series.
inline constexpr ArchivioEdizione archivioDelProgetto{.serieDelProgetto = true, .vagli = vagliDelProgetto};
// This edition's combination: the design's aggregates in the slots, given
// by their figures in slot order, combined, and the chart rows written from
// it.
void combinaAggregati(std::span<const grading::AggregatoInArchivio> aggregati);
// "28": the after-mix menu; 1 new design, 2 new combination, 3 the custom
// combination sheet, 4 the moisture sheet, whose rows are read as the
// edition knows the archive. The menu is never stacked.
void caso_28(const ArchivioEdizione& archivio);
// "29": the batch of the moisture sheet, corrected for the water the
// aggregates hold, written into dosaggi and shown as the batch sheet, under
// the edition's title for aggregates as they are (with moisture typed): the
// editions space that title differently.
void compilaDosaggi(const ArchivioEdizione& archivio, std::string_view titoloTalQuali);

// The codes accepted so far in the current list, each followed by ";".
std::string codiciAccettati();

// Back from the name question: past the name question itself, which a
// refused overwrite leaves on the stack, to the question before it.
void indietroDalNome();
// Back from the codes question: past the codes question's own answers to
// the number of aggregates, the list starting again.
void indietroDaiCodici();

}  // namespace questions
