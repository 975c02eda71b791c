#include "shell/main_window.h"

#include "aggregates/list/archive_list.h"
#include "panel/panel_lines.h"
#include "panel/summary_panel.h"
#include "platform/forms/application.h"
#include "platform/forms/frame_size.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "shell/design_list.h"
#include "shell/help_window.h"
#include "wizard/dispatcher.h"
#include "wizard/navigation.h"

namespace shell {

namespace {
forms::Menu voce(const char* name, const char* caption, std::function<void()> onClick) {
    forms::Menu menu;
    menu.name = name;
    menu.caption = caption;
    menu.onClick = std::move(onClick);
    return menu;
}
}  // namespace

frmMDI::frmMDI() : forms::Window("frmMDI") {
    caption = "   ------- @@ Tessa 2015 - MIX DESIGN @@ -------";
    mdiFrame = true;
    mdiChild = false;
    width = forms::kLarghezzaPrincipale;
    height = forms::kAltezzaPrincipale;
    backColor = forms::grigioMedio;
    picture = "sfondo";

    forms::Menu file = voce("mnuFile", "&File", {});
    file.items.push_back(voce("mnuNew", "&Nuovo", [this] { aperturaFinestra(); }));
    file.items.push_back(voce("mnuCarica", "&Carica", [this] { carica(); }));
    file.items.push_back(voce("mnuScore1", "-", {}));
    file.items.push_back(voce("mnuExit", "&Esci", [this] { esci(); }));
    menus.push_back(file);
    menus.push_back(voce("mnuAggregati", "&Aggregati", [this] { aggregati(); }));
    menus.push_back(voce("mnuHelp", "&?", [] { mostraHelp(); }));
}

void frmMDI::onLoad() {
    top = 20;
    left = 20;
    // The design state already holds its start values; the summary panel
    // is loaded once and kept hidden until a design starts.
    panel::getFine(false);
    panel::sfondo().hide();
}

void frmMDI::aperturaFinestra() {
    // The design in progress ends first, as at Carica: a chart whose store
    // finds the file busy stops Nuovo in the chart's own words, before the
    // design connection is opened anew with the rows of its sheets.
    wizard::concludiDesign(sheets::FineDesign::NuovoMix);
    panel::sfondo().show();
    session::designState().TabForm = "0";
    session::apriConnessioneDesign();
    wizard::formShell();
}

void frmMDI::carica() {
    // The design in progress ends as at Nuovo, the start window with it:
    // nothing of it stays beside the design loaded.
    wizard::concludiDesign(sheets::FineDesign::NuovoMix);
    session::designState().contaAggregati = 1;
    frmElenco& list = elenco();
    list.show();
    session::apriConnessioneDesign();
    list.riempi();
}

void frmMDI::aggregati() {
    session::apriConnessioneDesign();
    wizard::rilasciaForm();
    // The list opens (its Load runs) before it is filled; an open list
    // starts again from the UNI EN series.
    aggregates::frmElencoAggregati& lista = aggregates::elencoAggregati();
    lista.show();
    lista.selezionaEN();
    lista.riempi(session::cnn1());
    // The keyboard on the list, wherever it was in the window before.
    lista.control("lstAggregati").setFocus();
}

void frmMDI::esci() {
    // The design in progress ends as at Nuovo (its chart stored, its
    // questions asked) before the program does.
    wizard::concludiDesign(sheets::FineDesign::FineProgramma);
    forms::app().quit();
}

void frmMDI::onUserClose() { esci(); }

frmMDI& mdi() { return forms::form<frmMDI>("frmMDI"); }

}  // namespace shell
