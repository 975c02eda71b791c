#pragma once
// frmElencoAggregatiSel of the earlier edition: the picker of the codes
// question, showing every stored aggregate (the earlier edition has one
// sieve series, so there is none to keep apart). Conferma, Esci and the
// double click answer as the current picker does.

#include "aggregates/list/aggregate_picker.h"

namespace edition2014 {

class frmElencoAggregatiSel2014 : public aggregates::frmElencoAggregatiSel {
protected:
    // Every stored record, an empty code included, in the database's order.
    db::Recordset aggregatiMostrati() const override;
};

}  // namespace edition2014
