#include "questions/setup/setup_family.h"

#include <array>

#include "questions/question_names.h"
#include "questions/setup/setup_answers.h"
#include "questions/setup/setup_windows.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_window.h"

namespace questions {

namespace {

// This edition's texts of the structure and of the steam cycle.
constexpr PassoVapore prestagionatura[] = {
    {"1", "1", "t: meno di 1 ", "t: meno di 1 "},
    {"2", "2", "t: 1 - 2  ", "t: 1 - 2  "},
    {"3", "3", "t: più di 2 ", "t: più di 2 "},
};

// The stored and the shown text of 16 - 25 differ by one blank.
constexpr PassoVapore riscaldamento[] = {
    {"1", "10", "v:   6 - 15 ", "v:   6 - 15 "},
    {"2", "20", "v:   16 - 25 ", "v:  16 - 25 "},
    {"3", "30", "v:  26 - 35 ", "v:  26 - 35 "},
};

constexpr std::array codici{
    wizard::Codice{"2", [] { risposta2("Struttura  Armata", "Struttura  Precompressa"); }},
    wizard::Codice{"3", risposta3},
    wizard::Codice{"3_V", [] { risposta3V(prestagionatura); }},
    wizard::Codice{"3_V_X", [] { risposta3VX(riscaldamento); }},
    wizard::Codice{"3_V_X_X", risposta3VXX},
    wizard::Codice{"3_5", Caso3_5},
};

}  // namespace

void registraFamigliaImpostazione() {
    registraDomande(finestreImpostazione());
    wizard::registraCodici(codici);
}

}  // namespace questions
