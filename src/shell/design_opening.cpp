#include "shell/design_opening.h"

#include "panel/panel_steps.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "sheets/design_loading.h"
#include "sheets/report_windows.h"
#include "storage/saved_designs.h"

namespace shell {

Caricamento caricaDati(const std::string& name, const storage::RigaMix& riga) {
    if (name.empty()) {
        forms::msgBox("Selezionare il Mix da aprire");
        return Caricamento::NessunaScelta;
    }
    const db::Recordset rec = storage::MixSalvati(session::cnn1()).riga(name);
    if (rec.eof()) return Caricamento::NonPiuSalvato;
    if (forms::Window* list = forms::app().loaded("frmElenco")) list->unload();
    // A value the state cannot hold leaves the design in memory as it was.
    session::designState() = sheets::designSalvato(rec, riga, session::designState());
    panel::mostraDesignCaricato();
    sheets::stampaRiepilogo(riga);
    return Caricamento::Caricato;
}

}  // namespace shell
