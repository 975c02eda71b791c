#include "questions/question_families.h"

#include "questions/cement/cement_family.h"
#include "questions/completion/completion_family.h"
#include "questions/exposure/exposure_family.h"
#include "questions/setup/setup_family.h"
#include "questions/strength/strength_family.h"
#include "questions/workability/workability_family.h"
#include "wizard/engine.h"

namespace questions {

void registraFamiglie() {
    // The program opens on the type of work; a design starts at the
    // structure question.
    wizard::avviaMotore({.finestraDiAvvio = "frmQuery1", .primaDomanda = "frmQuery2"});
    registraFamigliaEsposizione();
    registraFamigliaImpostazione();
    registraFamigliaResistenza();
    registraFamigliaCemento();
    registraFamigliaLavorabilita();
    registraFamigliaCompletamento();
}

}  // namespace questions
