/*
 * Wires the completion questions into the wizard: a constant table pairs each answer code with the
 * handler that runs it, binding the edition's design record, its archive view, its combination and
 * its batch title into shared handlers. registraFamigliaCompletamento registers the window rows,
 * the after-mix sheets and their follow-ups, then this table of codes.
 */
#include "questions/completion/completion_family.h"

#include <array>

#include "questions/completion/after_mix_sheets.h"
#include "questions/completion/completion_answers.h"
#include "questions/completion/completion_windows.h"
#include "questions/completion/custom_combination.h"
#include "questions/completion/save_answers.h"
#include "questions/completion/sheet_steps.h"
#include "questions/question_names.h"
#include "storage/design_record.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_window.h"

namespace questions {

namespace {

// "27" hands caso_27 this edition's archive view and combinaAggregati, the computation run once a
// complete list passes its last check; "29" fixes the batch sheet's title for aggregates as they
// are.
constexpr std::array codici{
    wizard::Codice{"22", [] { caso_22(storage::rigaMix()); }},
    wizard::Codice{"23", [] { caso_23(storage::rigaMix()); }},
    wizard::Codice{"24", risposta24},
    wizard::Codice{"26", risposta26},
    wizard::Codice{"27", [] { caso_27({.archivio = archivioDelProgetto, .ricavaDatiFinali = combinaAggregati}); }},
    wizard::Codice{"28", [] { caso_28(archivioDelProgetto); }, false},  // the menu and the two sheets are never stacked
    wizard::Codice{"29", [] { compilaDosaggi(archivioDelProgetto, "Composizione con aggregati tal-quali  del Mix "); },
                   false},
    wizard::Codice{"30", questions::graficoPersonalizzato, false},
};

}  // namespace

void registraFamigliaCompletamento() {
    // The rows of frmQuery22 to frmQuery28, built once by finestreCompletamento and kept for the
    // program's life.
    registraDomande(finestreCompletamento());
    registraFogliDopoMiscela();
    registraSeguitoFogli();
    wizard::registraCodici(codici);
}

}  // namespace questions
