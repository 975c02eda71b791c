#include "wizard/question_windows.h"

#include "questions/cement/cement_windows.h"
#include "questions/exposure/exposure_windows.h"
#include "questions/setup/setup_windows.h"
#include "rules/wizard_windows.h"
#include "wizard/dispatcher.h"
#include "wizard/question_window.h"

namespace wizard {

void registerQuestionWindows() {
    registraDomande(questions::finestreEsposizione());
    registraDomande(questions::finestreImpostazione());
    registraDomande(questions::finestreCemento());
    rules::impostaRitiro(prologo);
}

} // namespace wizard
