/*
 * Builds the borderless help window and fills it for the window in use. mostraHelp reads the
 * TabForm code from the design state and shows a fixed menu overview when the code is blank.
 * Otherwise it looks the code up in the help texts, asking a second time if nothing comes back.
 * The code is kept in the hidden txtForm, so salva can write the edited text back under that code
 * on a write connection. Saving and editing are open only in DEBUG.
 */
#include "shell/help_window.h"

#include <optional>
#include <string>

#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "session/config.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "storage/help_texts.h"

namespace shell {

namespace {

// Shown when no window code is set; its lines end in \r\n for the multi-line box.
const char* const panoramica =
    "- File :\r\n"
    "  - Nuovo    = Creazione di un nuovo mix \r\n"
    "  - Carica   = Caricare i dati inseriti e calcolati di un mix già realizzato e salvato in memoria\r\n"
    "  - Esci       = Per uscire dal programma\r\n"
    "- Aggregati = Inserire e/o modificare le curve granulometriche degli aggregati\r\n"
    "- ?              = Richiamare l'aiuto della finestra attualmente aperta";

frmHelp& help() { return forms::form<frmHelp>("frmHelp"); }

// The help texts are read on the operation's connection, so that help works
// before any design has opened the design connection.
std::optional<std::string> cercaHelp(const std::string& code) {
    // The connection serves this lookup only and is released when the function returns.
    const session::ConnessioneOperazione connection;
    return storage::TestiHelp(*connection).testo(code);
}

}  // namespace

frmHelp::frmHelp() : forms::Window("frmHelp") {
    borderless = true;
    width = 11595;
    height = 7485;
    backColor = forms::celeste;

    auto& title = add(forms::ControlKind::Label, "lblTitle");
    title.caption = "HELP";
    title.alignment = forms::Alignment::Center;
    title.font.size = 18;
    title.font.bold = true;
    title.foreColor = forms::celeste;
    title.backColor = forms::blu;
    title.left = 0, title.top = 0, title.width = 11595, title.height = 492;

    auto& text = add(forms::ControlKind::TextBox, "txtHelp");
    text.multiLine = true;
    text.scrollBars = true;
    text.locked = true;
    text.font.name = "Arial";
    text.font.size = 12;
    text.left = 240, text.top = 720, text.width = 11115, text.height = 5640;

    auto& code = add(forms::ControlKind::TextBox, "txtForm");
    // Holds the code of the window whose help is shown, for salva to read.
    code.visible = false;

    auto& save = add(forms::ControlKind::CommandButton, "cmdSalva");
    save.caption = "Salva";
    save.font.size = 13.5;
    save.font.bold = true;
    save.left = 5880, save.top = 6600, save.width = 2412, save.height = 732;
    save.onClick = [this] { salva(); };

    auto& close = add(forms::ControlKind::CommandButton, "cdmEsc");
    close.caption = "Esci";
    close.font.size = 13.5;
    close.font.bold = true;
    close.left = 8520, close.top = 6600, close.width = 2412, close.height = 732;
    close.onClick = [this] { unload(); };
    close.cancel = true;
}

void frmHelp::onLoad() {
    top = 1000;
    left = 1000;
}

void mostraHelp() {
    const std::string code = session::designState().TabForm;
    if (basic::trim(code).empty()) {
        help().control("txtHelp").setText(panoramica);
        help().show();
        return;
    }
    std::optional<std::string> text = cercaHelp(code);
    // Asked once more before telling the user the text is missing.
    if (!text) text = cercaHelp(code);
    if (text) help().control("txtHelp").setText(*text);
    else forms::msgBox("Help Mancante : " + code);
    help().control("txtForm").setText(code);
    help().show();
    // The DEBUG flags are applied after show and again every time help is asked for.
    help().control("cmdSalva").visible = session::config().DEBUG;
    help().control("txtHelp").locked = !session::config().DEBUG;
}

void frmHelp::salva() {
    const std::string code = basic::trim(control("txtForm").text());
    // With no code there is no help row to write the text under.
    if (code.empty()) {
        forms::msgBox("Non è possibile salvare i dati di questa finestra");
        return;
    }
    {
        // The inner braces close the write connection before the message box waits on the user.
        const session::ConnessioneOperazione connection(db::Operazione::Scrittura);
        storage::TestiHelp(*connection).salva(code, basic::trim(control("txtHelp").text()));
    }
    forms::msgBox("I dati sono stati salvati inmaniera corretta");
}

}  // namespace shell
