/*
 * Registers the UNI EN and ASTM sieve-analysis sheets with the forms application, each under its
 * class name, with a factory that builds a new instance.
 */
#include "aggregates/entry/register_sheets.h"

#include <memory>

#include "aggregates/entry/astm_sheet.h"
#include "aggregates/entry/uni_en_sheet.h"
#include "platform/forms/application.h"

namespace aggregates {

void registerAggregateSheets() {
    auto& app = forms::app();
    app.registerForm("frmInserAggregati", [] { return std::make_unique<frmInserAggregati>(); });
    app.registerForm("frmInserAggregati2", [] { return std::make_unique<frmInserAggregati2>(); });
}

}  // namespace aggregates
