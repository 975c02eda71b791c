#pragma once
// What a sieve sheet asks of the archive list it hands back to (the list of
// either edition): to show an aggregate the sheet has just stored.

#include <string>

#include "platform/basic/numbers.h"

namespace aggregates {

// The name the archive list of either edition is registered under.
inline constexpr const char* nomeElencoArchivio = "frmElencoAggregati";

class ElencoArchivio {
public:
    // The aggregate `codice` of the series `tipoVaglio` (0 in an edition
    // with one series) is stored: the list shows it, selected.
    virtual void mostraSalvato(basic::Integer tipoVaglio, const std::string& codice) = 0;

protected:
    ~ElencoArchivio() = default;
};

}  // namespace aggregates
