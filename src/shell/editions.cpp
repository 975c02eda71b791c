/*
 * Registers the window factories of the session's edition with the application, then opens the
 * main window and the start window. registerEdition first installs the current windows, report
 * windows, summary panel, question families and aggregate sheets. For the earlier edition,
 * registraEdizionePrecedente then registers frmMDI and frmElenco again under the same names and
 * installs the 2014 edition, coming last so that its windows go over the current ones.
 */
#include "shell/editions.h"

#include "aggregates/entry/register_sheets.h"
#include "aggregates/list/register_list.h"
#include "edition2014/edition_2014.h"
#include "edition2014/mix/design_row.h"
#include "edition2014/mix/main_window_2014.h"
#include "panel/summary_panel.h"
#include "platform/forms/application.h"
#include "questions/question_families.h"
#include "session/session.h"
#include "sheets/report_windows.h"
#include "shell/design_list.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "wizard/engine.h"
#include "wizard/question_window.h"

namespace shell {

namespace {

// The earlier edition: the current windows, then its own over them.
void registraEdizionePrecedente() {
    auto& app = forms::app();
    app.registerForm("frmMDI", [] {
        auto principale = std::make_unique<frmMDI>();
        // The 2014 main window is the current one, adapted after it is built.
        edition2014::adattaFinestraPrincipale(*principale);
        return principale;
    });
    // The earlier edition's list opens designs with the 2014 design row instead of the default
    // one.
    app.registerForm("frmElenco", [] { return std::make_unique<frmElenco>(edition2014::rigaMix2014()); });
    edition2014::installaEdizione2014();
}

}  // namespace

void registerEdition() {
    auto& app = forms::app();
    app.registerForm("frmMDI", [] { return std::make_unique<frmMDI>(); });
    app.registerForm("frmHelp", [] { return std::make_unique<frmHelp>(); });
    app.registerForm("frmElenco", [] { return std::make_unique<frmElenco>(); });
    sheets::registerReportWindows();
    panel::registerSummaryPanel();
    questions::registraFamiglie();
    aggregates::registerAggregateSheets();
    aggregates::registerAggregateList();
    if (session::Session::current().edition() == session::Edition::Earlier) registraEdizionePrecedente();
}

void openMainWindow() {
    // The main window is shown first, so the start window opens over it.
    mdi().show();
    auto& partenza = forms::form<wizard::QuestionWindow>(wizard::partenza().finestraDiAvvio);
    partenza.attendiNuovo();
    partenza.show();
}

}  // namespace shell
