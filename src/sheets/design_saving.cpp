#include "sheets/design_saving.h"

#include <string>

#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "sheets/report_windows.h"
#include "storage/design_record.h"

namespace sheets {

namespace {

void mostra(const char* name) { forms::form(name).show(); }

}  // namespace

void caso_22() { caso_22Con(storage::rigaMix()); }

void caso_22Con(const storage::RigaMix& riga) {
    session::DesignState& s = session::designState();
    const std::string nome = s.FormResponse;
    if (nome == "N") {
        mostra("frmQuery23");
        s.nomeFile = "momentaneo";
        return;
    }
    if (basic::characterCount(nome) > kLunghezzaNomeMix) {
        forms::msgBox("Il nome del Mix non può superare i " + std::to_string(kLunghezzaNomeMix) + " caratteri",
                      forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        mostra("frmQuery22");
        return;
    }
    s.nomeFile = nome;
    db::Connection& connection = session::cnn1();
    const bool esiste = !connection.query("Select * from MIXFILE where NOMEMIX = ?", {nome}).empty();
    if (esiste && forms::msgBox("Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?",
                                forms::MsgButtons::YesNo, forms::MsgIcon::Information) != forms::MsgResult::Yes) {
        mostra("frmQuery22");
        return;
    }
    db::Transaction transaction(connection);
    if (esiste) connection.execute("DELETE FROM MIXFILE WHERE NOMEMIX = ?", {nome});
    riga.scrivi(connection, s, storage::Scopo::salvataggio, nome);
    transaction.commit();
    mostra("frmQuery23");
}

void caso_23() { caso_23Con(storage::rigaMix()); }

void caso_23Con(const storage::RigaMix& riga) {
    session::DesignState& s = session::designState();
    s.dettagliAggregati = basic::upper(s.FormResponse) == "S";
    if (!s.dettagliAggregati)
        if (forms::Window* panel = forms::app().loaded("frmSfondo")) panel->unload();

    stampaRiepilogo(riga);
}

void stampaRiepilogo(const storage::RigaMix& riga) {
    db::Connection& connection = session::cnn1();
    db::Transaction transaction(connection);
    storage::svuotaTabella(connection, "stampa");
    riga.scrivi(connection, session::designState(), storage::Scopo::stampa, session::designState().nomeFile);
    transaction.commit();
    // The sheet reads the row on the design connection, which holds it.
    mostraRiepilogo();
    session::apriConnessioneDesign();
}

}  // namespace sheets
