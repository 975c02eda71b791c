/*
 * Handles the saving and summary answers. caso_22 normalises the typed name, saves the design
 * through MixSalvati, asking before replacing a taken name, and moves to question 23; caso_23
 * records whether details are wanted and prints the summary from the same design record.
 */
#include "questions/completion/save_answers.h"

#include <string>

#include "panel/summary_panel.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "sheets/report_windows.h"
#include "storage/saved_designs.h"

namespace questions {

namespace {

void mostra(const char* name) { forms::form(name).show(); }

}  // namespace

void caso_22(const storage::RigaMix& riga) {
    session::DesignState& s = session::designState();
    // The name is kept, looked up and printed as it is made here, without
    // the blanks before and after it and in capitals: "ponte " is the
    // design PONTE, and " n" the answer N.
    const std::string nome = basic::upper(basic::trim(s.FormResponse));
    // Tested before the length check, so the refusal is never measured against the name limit.
    if (nome == "N") {
        mostra("frmQuery23");
        s.nomeFile = "momentaneo";
        return;
    }
    // Counts characters, not bytes, so a name with accented letters is measured by its letters.
    if (basic::characterCount(nome) > storage::kLunghezzaNomeMix) {
        forms::msgBox("Il nome del Mix non può superare i " + std::to_string(storage::kLunghezzaNomeMix) + " caratteri",
                      forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        mostra("frmQuery22");
        return;
    }
    s.nomeFile = nome;
    storage::MixSalvati mix(session::cnn1());
    // The first attempt leaves a design of that name untouched and only reports the name as taken.
    if (mix.salva(s, riga, storage::SeGiaSalvato::Lascia) == storage::Salvataggio::NomeOccupato) {
        if (forms::msgBox("Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?",
                          forms::MsgButtons::YesNo, forms::MsgIcon::Information) != forms::MsgResult::Yes) {
            mostra("frmQuery22");
            return;
        }
        // Reached only after Yes: the stored design of that name is replaced.
        mix.salva(s, riga, storage::SeGiaSalvato::Sostituisci);
    }
    mostra("frmQuery23");
}

void caso_23(const storage::RigaMix& riga) {
    session::DesignState& s = session::designState();
    s.dettagliAggregati = basic::upper(s.FormResponse) == "S";
    // With N the panel closes before the summary is printed.
    if (!s.dettagliAggregati) panel::chiudiSfondo();

    sheets::stampaRiepilogo(riga);
}

}  // namespace questions
