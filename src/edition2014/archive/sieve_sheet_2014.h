#pragma once
// frmInserAggregati of the earlier edition: the only sieve-analysis sheet,
// 20 rows of the earlier series, laid out and entered as the current
// 20-row sheet, without a series heading; its save writes the earlier
// edition's record.

#include "aggregates/entry/astm_sheet.h"

namespace edition2014 {

class frmInserAggregati2014 : public aggregates::frmInserAggregati2 {
public:
    frmInserAggregati2014();

protected:
    // The earlier sheet refuses both with the message about exceeding 100.
    const char* msgCumulativoDecrescente() const override;
    const char* msgPassantePrimaRiga() const override;
};

}  // namespace edition2014
