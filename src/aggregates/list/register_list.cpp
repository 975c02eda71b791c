/*
 * Registers the current edition's archive list and aggregate picker by name, each with a factory
 * that builds a new window.
 */
#include "aggregates/list/register_list.h"

#include "aggregates/list/aggregate_picker.h"
#include "aggregates/list/archive_list.h"
#include "platform/forms/application.h"

namespace aggregates {

void registerAggregateList() {
    auto& app = forms::app();
    app.registerForm(nomeElencoArchivio, [] { return std::make_unique<frmElencoAggregati>(); });
    app.registerForm("frmElencoAggregatiSel", [] { return std::make_unique<frmElencoAggregatiSel>(); });
}

}  // namespace aggregates
