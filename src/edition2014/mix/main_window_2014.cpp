/*
 * Adapts the main window, built the current edition's way, to the earlier edition, and fixes every
 * chart on the UNI sieve series.
 */
#include "edition2014/mix/main_window_2014.h"

#include "edition2014/archive/archive_list_2014.h"
#include "sheets/report_windows.h"

namespace edition2014 {

namespace {

// Searches depth first through each menu and its submenus, returning the first item with that
// name, or null when there is none.
forms::Menu* voce(std::vector<forms::Menu>& menus, const std::string& name) {
    for (forms::Menu& menu : menus) {
        if (menu.name == name) return &menu;
        if (forms::Menu* found = voce(menu.items, name)) return found;
    }
    return nullptr;
}

}  // namespace

void adattaFinestraPrincipale(forms::Window& principale) {
    principale.caption = kTitoloFinestraPrincipale;
    principale.picture = kImmagineFinestraPrincipale;
    // A menu that is not found is simply left alone, so the window still opens.
    if (forms::Menu* aggregati = voce(principale.menus, "mnuAggregati")) {
        aggregati->visible = true;
        aggregati->onClick = mnuAggregati;
    }
    if (forms::Menu* carica = voce(principale.menus, "mnuCarica")) carica->visible = true;
}

void registraMix2014() { sheets::usaSerieUnica(reports::SieveSeries::Uni); }

}  // namespace edition2014
