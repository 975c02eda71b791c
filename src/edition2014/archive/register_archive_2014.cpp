/*
 * Replaces the current edition's aggregate sheet, list and picker by registering earlier-edition
 * windows under the same names.
 */
#include "edition2014/archive/register_archive_2014.h"

#include <memory>

#include "edition2014/archive/aggregate_picker_2014.h"
#include "edition2014/archive/archive_list_2014.h"
#include "edition2014/archive/sieve_sheet_2014.h"
#include "platform/forms/application.h"

namespace edition2014 {

// Each name must match the current edition's exactly, or that window would stay in place:
// "frmInserAggregati", nomeElencoArchivio and "frmElencoAggregatiSel".
void registraArchivio2014() {
    auto& app = forms::app();
    app.registerForm("frmInserAggregati", [] { return std::make_unique<frmInserAggregati2014>(); });
    app.registerForm(aggregates::nomeElencoArchivio, [] { return std::make_unique<frmElencoAggregati2014>(); });
    app.registerForm("frmElencoAggregatiSel", [] { return std::make_unique<frmElencoAggregatiSel2014>(); });
}

}  // namespace edition2014
