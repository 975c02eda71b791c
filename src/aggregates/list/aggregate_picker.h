#pragma once
// frmElencoAggregatiSel: the aggregates of the design's sieve series in a
// grid, from which the aggregate-codes question takes a code instead of
// having it typed. The wizard opens it by name; it answers as the codes
// window does (FormResponse, then formShell) and closes itself. It sets no
// window code, so the answer is handled under the codes window's.

#include <string>

#include "platform/basic/numbers.h"
#include "platform/forms/window.h"

namespace aggregates {

class frmElencoAggregatiSel : public forms::Window {
public:
    frmElencoAggregatiSel();
    void onLoad() override;

    // The code in the grid's current row; "" when the grid has no row.
    std::string codiceCorrente() const;

protected:
    // The series whose rows the grid shows, read afresh at every opening in
    // the database's order: the design's (TipoVagli).
    virtual basic::Integer serieMostrata() const;

private:
    void conferma();
    void esci();
    void rispondi(const std::string& risposta);
};

}  // namespace aggregates
