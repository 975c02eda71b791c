/*
 * Takes and puts back the design: its state, aggregate slots, every loaded window flagged ofDesign
 * and the active one. Restoring closes windows outside the snapshot, loads the rest, restores each
 * window, then writes state and slots, refreshes the panel and sets visibility. The summary panel
 * keeps only name and visibility, because it is repainted from the restored state.
 */
#include "wizard/design_snapshot.h"

#include <algorithm>

#include "panel/summary_panel.h"
#include "platform/forms/application.h"

namespace wizard {

namespace {

bool inIstantanea(const Istantanea& i, const std::string& nome) {
    return std::any_of(i.finestre.begin(), i.finestre.end(), [&](const auto& f) { return f.name == nome; });
}

// Names are gathered first and unloaded in one call, so the loaded-window list is not walked while
// windows close.
template <class Condizione> void chiudiFinestre(Condizione chiudere) {
    std::vector<std::string> nomi;
    for (const forms::Window* w : forms::app().loadedWindows())
        if (w->ofDesign && chiudere(w->name())) nomi.push_back(w->name());
    forms::app().unloadNamed(nomi);
}

void chiudiEstranee(const Istantanea& i) {
    chiudiFinestre([&](const std::string& nome) { return !inIstantanea(i, nome); });
}

// The summary panel is painted from the design state: its snapshot keeps
// whether it is open and shown, not its lines.
bool dipintoDalloStato(const forms::Window& w) { return dynamic_cast<const panel::frmSfondo*>(&w) != nullptr; }

forms::WindowSnapshot fotografa(const forms::Window& w) {
    if (!dipintoDalloStato(w)) return forms::snapshotOf(w);
    forms::WindowSnapshot aperta;
    aperta.name = w.name();
    aperta.visible = w.visible();
    return aperta;
}

}  // namespace

std::shared_ptr<const Istantanea> fotografaDesign() {
    auto i = std::make_shared<Istantanea>();
    i->stato = session::designState();
    i->slot = session::slotAggregati();
    for (const forms::Window* w : forms::app().loadedWindows())
        if (w->ofDesign) i->finestre.push_back(fotografa(*w));
    if (const forms::Window* attiva = forms::app().activeWindow(); attiva && attiva->ofDesign)
        i->attiva = attiva->name();
    return i;
}

void chiudiFinestreDesign() {
    chiudiFinestre([](const std::string&) { return true; });
}

void ripristinaDesign(const Istantanea& i) {
    chiudiEstranee(i);
    // Opening a window runs its Load, which may open others or write the
    // state: both are set right below.
    for (const auto& f : i.finestre) forms::form(f.name);
    // A second pass closes any window that the Loads just run opened and that the snapshot lacks.
    chiudiEstranee(i);
    for (const auto& f : i.finestre) {
        forms::Window& w = forms::form(f.name);
        // The panel is skipped: aggiornaPannello repaints it from the state set below.
        if (!dipintoDalloStato(w)) forms::restoreWindow(w, f);
    }
    // State and slots are written after every Load has run, so anything a Load wrote is
    // overwritten.
    session::designState() = i.stato;
    session::slotAggregati() = i.slot;
    panel::aggiornaPannello();
    // Visibility comes last, after the panel refresh, so each window ends shown or hidden as
    // recorded.
    for (const auto& f : i.finestre) {
        forms::Window& w = forms::form(f.name);
        if (f.visible) w.show();
        else w.hide();
    }
    if (!i.attiva.empty()) forms::form(i.attiva).show();
}

}  // namespace wizard
