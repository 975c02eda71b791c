#include "shell/editions.h"

#include "aggregates/entry/register_sheets.h"
#include "aggregates/list/register_list.h"
#include "platform/forms/application.h"
#include "rules/summary_panel.h"
#include "shell/design_list.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/report_windows.h"
#include "wizard/question_windows.h"

namespace shell {

void registerEdition(Edition) {
    auto& app = forms::app();
    app.registerForm("frmMDI", [] { return std::make_unique<frmMDI>(); });
    app.registerForm("frmHelp", [] { return std::make_unique<frmHelp>(); });
    app.registerForm("frmElenco", [] { return std::make_unique<frmElenco>(); });
    registerReportWindows();
    rules::registerSummaryPanel();
    wizard::registerQuestionWindows();
    aggregates::registerAggregateSheets();
    aggregates::registerAggregateList();
}

void openMainWindow(Edition) {
    mdi().show();
    forms::form("frmQuery1").show();
}

} // namespace shell
