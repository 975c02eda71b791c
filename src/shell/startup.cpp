#include "shell/startup.h"

#include <filesystem>

#include "platform/forms/messages.h"
#include "shell/config.h"
#include "shell/connection.h"
#include "shell/editions.h"

namespace shell {

void startProgram(const StartOptions& options) {
    leggiFileIni(options.iniFolders);
    if (!std::filesystem::exists(databaseFile())) {
        if (options.templateDatabase.empty() || !std::filesystem::exists(options.templateDatabase)) {
            forms::msgBox("Database non trovato: " + databaseFile(), forms::MsgButtons::OK, forms::MsgIcon::Critical);
        } else {
            ensureDatabase(options.templateDatabase);
            forms::msgBox("Il database di lavoro è stato creato in:\r" + databaseFile(), forms::MsgButtons::OK,
                          forms::MsgIcon::Information);
        }
    }
    registerEdition(options.edition);
    openMainWindow(options.edition);
}

std::string templateBeside(const std::string& programPath) {
    return (std::filesystem::path(programPath).parent_path() / "korvane-template.sqlite").string();
}

} // namespace shell
