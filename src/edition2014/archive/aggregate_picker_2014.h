#pragma once
// frmElencoAggregatiSel of the earlier edition: the picker of the codes
// question, showing the stored aggregates on the UNI sieves, the only ones
// the earlier edition knows, an empty code included. Conferma, Esci and
// the double click answer as the current picker does.

#include "aggregates/list/aggregate_picker.h"

namespace edition2014 {

class frmElencoAggregatiSel2014 : public aggregates::frmElencoAggregatiSel {
protected:
    // The UNI EN series, whatever the design holds.
    basic::Integer serieMostrata() const override;
};

}  // namespace edition2014
