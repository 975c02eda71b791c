#pragma once
// frmInserAggregati2: the sieve analysis of one aggregate in the ASTM
// series (20 sieves).

#include "aggregates/entry/sieve_sheet.h"

namespace aggregates {

class frmInserAggregati2 : public SchedaAnalisi {
public:
    frmInserAggregati2();

protected:
    // Another 20-sieve series on the same layout and entry rules; no
    // heading when intestazione is empty.
    frmInserAggregati2(const std::string& nome, std::span<const grading::Setaccio> serie, Integer tipoVaglio,
                       const std::string& intestazione);

    void sceltaModo() override;
    void modoDigitato() override;
};

}  // namespace aggregates
