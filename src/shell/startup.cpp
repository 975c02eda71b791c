/*
 * Runs the start in a fixed order: the configuration file, then the working database, then the
 * edition's windows and the main window. A configuration error or an unusable database ends it
 * with one message, before any window is registered.
 */
#include "shell/startup.h"

#include <filesystem>

#include "platform/forms/messages.h"
#include "session/config.h"
#include "shell/editions.h"
#include "storage/working_database.h"

namespace shell {

void startProgram(const StartOptions& options) {
    const session::FileIni fileIni = session::leggiFileIni(options.iniFolders);
    if (!fileIni.errore.empty()) {
        forms::msgBox(fileIni.errore, forms::MsgButtons::OK, forms::MsgIcon::Critical);
        return;
    }
    const storage::EsitoDatabase esito = storage::preparaDatabase(options.templateDatabase, fileIni.percorso);
    using Stato = storage::EsitoDatabase::Stato;
    // A created or read-only database is reported and the start goes on; only Inutilizzabile stops
    // it.
    switch (esito.stato) {
    case Stato::Pronto: break;
    case Stato::Creato: forms::msgBox(esito.messaggio, forms::MsgButtons::OK, forms::MsgIcon::Information); break;
    case Stato::SolaLettura: forms::msgBox(esito.messaggio, forms::MsgButtons::OK, forms::MsgIcon::Exclamation); break;
    case Stato::Inutilizzabile:
        // Nothing opens: the program ends once the user has read why.
        forms::msgBox(esito.messaggio, forms::MsgButtons::OK, forms::MsgIcon::Critical);
        return;
    }
    registerEdition();
    openMainWindow();
}

// For example, /opt/prog/tessa gives /opt/prog/korvane-template.sqlite.
std::string templateBeside(const std::string& programPath) {
    return (std::filesystem::path(programPath).parent_path() / "korvane-template.sqlite").string();
}

}  // namespace shell
