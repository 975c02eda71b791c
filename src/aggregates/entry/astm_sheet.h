#pragma once
// frmInserAggregati2: the sieve analysis of one aggregate in the ASTM
// series (20 sieves).

#include "aggregates/entry/sieve_sheet.h"

namespace aggregates {

class frmInserAggregati2 : public SchedaAnalisi {
public:
    frmInserAggregati2();

protected:
    void sceltaModo() override;
    void modoDigitato() override;
};

} // namespace aggregates
