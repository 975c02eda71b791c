#include "shell/design_opening.h"

#include <string>
#include <utility>

#include "panel/panel_steps.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "sheets/design_loading.h"
#include "sheets/report_windows.h"
#include "storage/saved_designs.h"

namespace shell {

namespace {

// The design the row gives. A row changed by hand so that it holds no
// design is a state of the file, not a fault of the program: the user is
// still in the list, where another design can be chosen, or this one
// again once its row is mended.
session::DesignState designDellaRiga(const db::Recordset& rec, const storage::RigaMix& riga) {
    try {
        return sheets::designSalvato(rec, riga, session::designState());
    } catch (const storage::MixNonCaricabile& rifiuto) {
        throw basic::Situazione(std::string(rifiuto.what()) +
                                "\rScegliere un altro mix dall'elenco, oppure correggere il dato salvato e premere "
                                "di nuovo Conferma.");
    }
}

}  // namespace

Caricamento caricaDati(const std::string& name, const storage::RigaMix& riga) {
    if (name.empty()) {
        forms::msgBox("Selezionare il Mix da aprire");
        return Caricamento::NessunaScelta;
    }
    const db::Recordset rec = storage::MixSalvati(session::cnn1()).riga(name);
    if (rec.eof()) return Caricamento::NonPiuSalvato;
    // Read before the list closes: a row refused leaves the list and the
    // design in memory as they were.
    session::DesignState caricato = designDellaRiga(rec, riga);
    if (forms::Window* list = forms::app().loaded("frmElenco")) list->unload();
    session::designState() = std::move(caricato);
    panel::mostraDesignCaricato();
    sheets::stampaRiepilogo(riga);
    return Caricamento::Caricato;
}

}  // namespace shell
