#include "sheets/design_loading.h"

#include "panel/panel_steps.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "sheets/design_saving.h"

namespace sheets {

void caricaDati(const std::string& name, const storage::RigaMix& riga) {
    const db::Recordset rec =
        name.empty() ? db::Recordset()
                     : session::cnn1().query("SELECT * FROM MIXFILE WHERE NOMEMIX = ? order by NOMEMIX ", {name});
    if (rec.eof()) {
        forms::msgBox("Selezionare il Mix da aprire");
        return;
    }
    if (forms::Window* list = forms::app().loaded("frmElenco")) list->unload();

    // Loaded into a copy first: a value the state cannot hold leaves the
    // design in memory as it was.
    session::DesignState loaded = session::designState();
    riga.leggi(rec, loaded);
    loaded.dettagliAggregati = true;
    session::designState() = loaded;
    panel::mostraDesignCaricato();

    stampaRiepilogo(riga);
}

}  // namespace sheets
