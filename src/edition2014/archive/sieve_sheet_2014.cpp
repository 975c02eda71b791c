/*
 * Builds the earlier sheet on the current 20-row sheet with this edition's series, replaces the
 * SALVA handler with the earlier save, and gives both refusals one message about exceeding 100.
 */
#include "edition2014/archive/sieve_sheet_2014.h"

#include "edition2014/archive/aggregate_save_2014.h"
#include "edition2014/archive/sieve_series_2014.h"

namespace edition2014 {

namespace {
const char* const msgCumulativoOltre100 = "Il valore del cumulativo non puo' superare 100";
}  // namespace

frmInserAggregati2014::frmInserAggregati2014() : frmInserAggregati2("frmInserAggregati", serieSetacci2014(), 0, "") {
    caption = "Aggregati";
    // Overrides the handler the base sheet gave SALVA, so saving writes the 89-column record.
    control("cmdSalva").onClick = [this] { salvaAggregato2014(*this); };
}

const char* frmInserAggregati2014::msgCumulativoDecrescente() const { return msgCumulativoOltre100; }
const char* frmInserAggregati2014::msgPassantePrimaRiga() const { return msgCumulativoOltre100; }

}  // namespace edition2014
