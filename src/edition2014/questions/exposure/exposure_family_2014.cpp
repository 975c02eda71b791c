#include "edition2014/questions/exposure/exposure_family_2014.h"

#include <array>

#include "edition2014/questions/exposure/exposure_2014.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_registry.h"
#include "wizard/question_window.h"

namespace edition2014 {

namespace {

constexpr std::array codici{
    wizard::Codice{"0_3", nullptr, false},
    wizard::Codice{"1_3_n_s", risposta1_3_n_s},
    wizard::Codice{"1B", metodo1b, false},
    wizard::Codice{"1B_X_F", metodo1b_x_f, false},
    wizard::Codice{"1B_X_F_X", metodo1b_x_f_x, false},
};

}  // namespace

void registraFamigliaEsposizione2014() {
    wizard::registraDomande(finestreEsposizione2014());
    wizard::sovrapponiCodici(codici);
}

}  // namespace edition2014
