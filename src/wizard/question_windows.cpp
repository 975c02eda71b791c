/*
 * Registers the question windows of each subsystem with registraDomande, together with the
 * steam-strength panel and the grading windows. It then hands the rules the dispatcher's prologue
 * and installs the per-event undo.
 */
#include "wizard/question_windows.h"

#include "grading/grading_windows.h"
#include "questions/cement/cement_windows.h"
#include "questions/completion/completion_windows.h"
#include "questions/exposure/exposure_windows.h"
#include "questions/setup/setup_windows.h"
#include "questions/setup/steam_strength_panel.h"
#include "questions/setup/strength_windows.h"
#include "questions/workability/workability_windows.h"
#include "rules/wizard_windows.h"
#include "wizard/dispatcher.h"
#include "wizard/question_window.h"
#include "wizard/step_undo.h"

namespace wizard {

void registerQuestionWindows() {
    registraDomande(questions::finestreEsposizione());
    registraDomande(questions::finestreImpostazione());
    registraDomande(questions::finestreResistenza());
    questions::registraPannelloVapore();
    registraDomande(questions::finestreCemento());
    registraDomande(questions::finestreLavorabilita());
    registraDomande(questions::finestreAggregati());
    registraDomande(questions::finestreCompletamento());
    grading::registerGradingWindows();
    // The rules receive the prologue itself, not a result of it, so they can retire an answering
    // window for the codes they handle.
    rules::impostaRitiro(prologo);
    installaAnnullamento();
}

} // namespace wizard
