#pragma once
// The rules an edition works out its own way where the answers both
// editions share call them: the shared answers call them through here, and
// the earlier edition puts its own in at start-up.

#include "platform/basic/numbers.h"

namespace rules {

struct RegoleEdizione {
    // ACRcksel and the steam limit restored after the exposure class
    // (RipristinaAcRckSel); returns the steam limit.
    double (*ripristinaAcRckSel)();
    // The quantities of one cubic metre worked out again and kept in the
    // design (ricalcolaSfondoACA).
    void (*ricalcolaSfondoACA)();
    // The strength classes of a standard (listaClassi), and their cube and
    // cylinder strengths (ConvRFck).
    const char* (*listaClassi)(basic::Integer norma, bool con115);
    double (*convRFck)(double valore, basic::Integer tipo);
};

// The rules of this run's edition; the current edition's until changed.
RegoleEdizione& regoleEdizione();

}  // namespace rules
