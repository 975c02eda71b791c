/*
 * Registers the earlier edition's exposure windows and then overlays the exposure family's
 * dispatch codes. Most codes reuse the current answers through conEdizione, which passes
 * kEsposizione2014 so that each settled class takes this edition's air loss and strength-limit
 * restoring. The direct-choice codes and 1_3_n_s use this edition's own handlers instead.
 */
#include "edition2014/questions/exposure/exposure_family_2014.h"

#include <array>

#include "edition2014/questions/exposure/exposure_2014.h"
#include "questions/exposure/direct_choice_answers.h"
#include "questions/exposure/exposure_answers.h"
#include "questions/question_names.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_window.h"

namespace edition2014 {

namespace {

// A current answer that settles a class, with this edition's way of
// settling it.
template <void (*risposta)(const questions::EdizioneEsposizione&)> void conEdizione() { risposta(kEsposizione2014); }

// 0_3 has no handler, so the overlay drops it. 1_6_13 and 1_6_4_x go to the same answer.
constexpr std::array codici{
    wizard::Codice{"0_3", nullptr, false},
    wizard::Codice{"1_1", conEdizione<questions::risposta1_1>},
    wizard::Codice{"1_1_4", conEdizione<questions::risposta1_1_4>},
    wizard::Codice{"1_2", conEdizione<questions::risposta1_2>},
    wizard::Codice{"1_3", conEdizione<questions::risposta1_3>},
    wizard::Codice{"1_3_n", conEdizione<questions::risposta1_3_n>},
    wizard::Codice{"1_3_n_s", risposta1_3_n_s},
    wizard::Codice{"1_4_2_n", conEdizione<questions::risposta1_4_2_n>},
    wizard::Codice{"1_4_1_s_x", conEdizione<questions::risposta1_4_1_s_x>},
    wizard::Codice{"1_4_1_n", conEdizione<questions::risposta1_4_1_n>},
    wizard::Codice{"1_5", conEdizione<questions::risposta1_5>},
    wizard::Codice{"1_5_1", conEdizione<questions::risposta1_5_1>},
    wizard::Codice{"1_5_3", conEdizione<questions::risposta1_5_3>},
    wizard::Codice{"1_6_13", conEdizione<questions::rispostaGeloIdraulico>},
    wizard::Codice{"1_6_4_x", conEdizione<questions::rispostaGeloIdraulico>},
    wizard::Codice{"1B", metodo1b, false},
    wizard::Codice{"1B_X", conEdizione<questions::metodo1b_x>, false},
    wizard::Codice{"1B_X_F", metodo1b_x_f, false},
    wizard::Codice{"1B_X_F_X", metodo1b_x_f_x, false},
};

}  // namespace

void registraFamigliaEsposizione2014() {
    questions::registraDomande(finestreEsposizione2014());
    wizard::sovrapponiCodici(codici);
}

}  // namespace edition2014
