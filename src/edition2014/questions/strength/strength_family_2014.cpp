#include "edition2014/questions/strength/strength_family_2014.h"

#include <array>

#include "edition2014/mix/strength_classes.h"
#include "edition2014/questions/strength/formwork_2014.h"
#include "edition2014/questions/strength/strength_2014.h"
#include "questions/question_names.h"
#include "questions/strength/formwork_answers.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_window.h"

namespace edition2014 {

namespace {

// The formwork answers with this edition's classes, the strength at
// removal taken as typed for cylinders too, and the chloride class after
// them.
constexpr questions::ScasseroEdizione scassero{kClassi2014, false, domandaCloruro};

constexpr std::array codici{
    wizard::Codice{"5", risposta5},
    wizard::Codice{"12_B", risposta12B},
    wizard::Codice{"13", risposta13},
    wizard::Codice{"14", risposta14},
    wizard::Codice{"14_1_1", risposta14_1_1},
    wizard::Codice{"14_2_1", risposta14_2_1},
    wizard::Codice{"15", [] { questions::risposta15(scassero); }},
    wizard::Codice{"15_x_x_n", [] { questions::risposta15_x_x_n(scassero); }},
    wizard::Codice{"15b", metodo_15b},
};

}  // namespace

void registraFamigliaResistenza2014() {
    questions::registraDomande(finestreResistenza2014());
    questions::registraDomande(finestreScassero2014());
    wizard::sovrapponiCodici(codici);
}

}  // namespace edition2014
