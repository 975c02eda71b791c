#include "questions/setup/setup_family.h"

#include <array>

#include "questions/setup/setup_answers.h"
#include "questions/setup/setup_windows.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_registry.h"
#include "wizard/question_window.h"

namespace questions {

namespace {

constexpr std::array codici{
    wizard::Codice{"2", risposta2},       wizard::Codice{"3", risposta3},          wizard::Codice{"3_V", risposta3V},
    wizard::Codice{"3_V_X", risposta3VX}, wizard::Codice{"3_V_X_X", risposta3VXX}, wizard::Codice{"3_5", Caso3_5},
};

}  // namespace

void registraFamigliaImpostazione() {
    wizard::registraDomande(finestreImpostazione());
    wizard::registraCodici(codici);
}

}  // namespace questions
