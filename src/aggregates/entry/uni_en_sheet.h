#pragma once
// frmInserAggregati: the sieve analysis of one aggregate in the UNI EN
// series (23 sieves), with the choice between the base series and the full
// one.

#include "aggregates/entry/sieve_sheet.h"

namespace aggregates {

class frmInserAggregati : public SchedaAnalisi {
public:
    frmInserAggregati();
    void onLoad() override;

protected:
    int primaRiga() const override;
    bool serieBase() const override;
    void sceltaModo() override;
    void modoDigitato() override;
    void nomeCambiato() override;
};

}  // namespace aggregates
